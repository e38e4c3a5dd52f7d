#include "mapdoc/record_readers.h"

#include <array>
#include <cstddef>

#include "mapdoc/record_fields.h"
#include "model/unit_character.h"
#include "model/walkable_cell.h"

namespace hexfront {
namespace {

// Experience that a saved veterancy level 1-5 stands for.
constexpr std::array<std::int32_t, 5> kExperienceOfVeterancy = {1, 3, 6, 9, 12};

// Records of this many fields or fewer come from versions without the transport kinds and the
// facing; records longer than kIdentityField carry the unit's identity.
constexpr std::size_t kOldUnitFields = 33;
constexpr std::size_t kIdentityField = 37;
constexpr std::size_t kOldTileFields = 12;

}  // namespace

void ShowCellOutline(WalkableCell& cell, bool showGrids, bool isMapEditor) {
    cell.view.grid.shown = showGrids && (cell.IsPartOfMap || isMapEditor);
}

void SetTileFromTheString(WalkableCell& cell, std::string_view text, CellPaintContext& context) {
    const RecordFieldList f(text);
    // The ground type goes first so the painters pick pictures of the right ground.
    if (f.size() > kOldTileFields) {
        f.Int(12, cell.typeOfGroundTerrain);
    }
    cell.IsPartOfMap = f.Bool(0);
    if (f.Bool(1)) {
        cell.SetWater(0, context.roads, context.cosmetic);
    }
    if (f.Bool(2)) {
        cell.SetWater(0, context.roads, context.cosmetic);
        cell.IsRiverEnd = true;
    }
    if (f.Bool(3)) {
        cell.SetHill(0, context.cosmetic);
    }
    if (f.Bool(4)) {
        cell.SetForest(0, context.cosmetic);
    }
    cell.hasBridge = f.Bool(5);
    if (f.Bool(6)) {
        cell.SetRoad(context.roads);
    }
    if (f.Bool(7)) {
        cell.SetRoad(context.roads);
        cell.IsRoadEnd = true;
    }
    if (f.Bool(8)) {
        cell.SetMountain(context.cosmetic);
    }
    cell.hasMud = f.Bool(9);
    f.Int(10, cell.terrainType);
    f.Int(11, cell.usefullValue);

    if (!cell.IsPartOfMap) {
        cell.RemoveTile(context.roads, context.cosmetic);
    }
    ShowCellOutline(cell, context.showGrids, context.isMapEditor);
    cell.SetGroundAccordingToTypeOfTerrain(context.cosmetic);
}

void ApplyUnitRecord(UnitCharacter& unit, std::string_view text, GameRandom& random) {
    const RecordFieldList f(text);
    if (const std::optional<std::int32_t> kind = f.ParsedInt(1)) {
        unit.SetNewUnit(*kind, random);
    }
    std::int32_t owner = unit.belongToPlayer;
    f.Int(2, owner);
    unit.belongToPlayer = owner;
    f.Statistic(3, unit.LineOfSight);
    f.Statistic(4, unit.NumberOfAttacks);
    f.Statistic(5, unit.NumberOfMoves);
    f.Statistic(6, unit.MaxNumberOfMoves);
    f.Statistic(7, unit.MaxAttackRange);
    f.Statistic(8, unit.currentFuel);
    f.Statistic(9, unit.maxFuel);
    f.Statistic(10, unit.currentHealth);
    f.Statistic(11, unit.maxHealth);
    f.Statistic(12, unit.currentAmmo);
    f.Statistic(13, unit.maxAmmo);
    unit.isTransportOfInfantry = f.Bool(14);
    unit.isRadar = f.Bool(15);
    f.Statistic(16, unit.currentTroopsTransporting);
    f.Statistic(17, unit.maxTroopsTransport);
    f.Statistic(18, unit.radarRange);
    // The level is applied after the experience: a veteran's experience is that of its level.
    f.Statistic(20, unit.currentxp);
    f.Int(19, unit.veterancyLevel);
    if (unit.veterancyLevel >= 1 && unit.veterancyLevel <= 5) {
        unit.currentxp = kExperienceOfVeterancy[static_cast<std::size_t>(unit.veterancyLevel - 1)];
    }
    f.Statistic(21, unit.promotionsLeft);
    f.Statistic(22, unit.attackVsInfantry);
    f.Statistic(23, unit.attackVsLightArmor);
    f.Statistic(24, unit.attackVsHeavyArmor);
    f.Statistic(25, unit.attackVsAircraft);
    f.Statistic(26, unit.attackVsNaval);
    const std::optional<std::int32_t> type = f.ParsedInt(27);
    if (type && *type >= 0 && *type <= 4) {
        unit.typeOfUnit = static_cast<TypeOfUnit>(*type);
    }
    f.Statistic(28, unit.MaxNumberOfAttacks);
    unit.isBeingTransported = f.Bool(29);
    unit.myTransport_ID_INTERNAL = std::string(f[30]);
    f.Statistic(31, unit.MinAttackRange);
    f.Statistic(32, unit.currentDefense);
    if (f.size() > kOldUnitFields) {
        unit.isTransportOfGroundUnits = f.Bool(33);
        unit.isTransportOfAirUnits = f.Bool(34);
        f.Int(35, unit.facingSide);
        f.Int(36, unit.facingDirection);
    }
    // A record without its identity (older versions) gets a fresh one.
    if (f.size() > kIdentityField) {
        unit.UNIT_ID_INTERNAL = std::string(f[kIdentityField]);
    } else {
        unit.SetInternalID(random);
    }
    // The saved class may differ from the kind's, and aircraft draw above the ground.
    unit.SetLayerOrder();
}

}  // namespace hexfront
