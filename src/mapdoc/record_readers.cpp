#include "mapdoc/record_readers.h"

#include <array>
#include <cstddef>

#include "mapdoc/record_tables.h"
#include "model/unit_character.h"
#include "model/walkable_cell.h"

namespace hexfront {
namespace {

// Experience that a saved veterancy level 1-5 stands for.
constexpr std::array<std::int32_t, 5> kExperienceOfVeterancy = {1, 3, 6, 9, 12};

}  // namespace

void ShowCellOutline(WalkableCell& cell, bool showGrids, bool isMapEditor) {
    cell.view.grid.shown = showGrids && (cell.IsPartOfMap || isMapEditor);
}

void SetTileFromTheString(WalkableCell& cell, std::string_view text, CellPaintContext& context) {
    ReadRecord(TileTable(), RecordFieldList(text), cell, context);
    if (!cell.IsPartOfMap) {
        cell.RemoveTile(context.roads, context.cosmetic);
    }
    ShowCellOutline(cell, context.showGrids, context.isMapEditor);
    cell.SetGroundAccordingToTypeOfTerrain(context.cosmetic);
}

void ApplyUnitRecord(UnitCharacter& unit, std::string_view text, GameRandom& random) {
    ApplyUnitRecord(unit, RecordFieldList(text), random);
}

void ApplyUnitRecord(UnitCharacter& unit, const RecordFieldList& fields, GameRandom& random) {
    ReadRecord(UnitTable(), fields, unit, random);
    // A veteran's experience is that of its level.
    if (unit.veterancyLevel >= 1 && unit.veterancyLevel <= 5) {
        unit.currentxp = kExperienceOfVeterancy[static_cast<std::size_t>(unit.veterancyLevel - 1)];
    }
    // The saved class may differ from the kind's, and aircraft draw above the ground.
    unit.SetLayerOrder();
}

}  // namespace hexfront
