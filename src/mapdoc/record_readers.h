#pragma once
// Reading one record back onto its object: the fields down the family's table (record_tables.h),
// then what follows from them. The board-level readers that create bases, markers, units and
// spawners live with the board builder; these put a record onto an object that already exists.

#include <string_view>

namespace hexfront {

class GameRandom;
class RecordFieldList;
class WalkableCell;
class UnitCharacter;
struct RoadLists;

// What the tile reader needs of the board around a cell.
struct CellPaintContext {
    RoadLists& roads;
    GameRandom& cosmetic;
    bool showGrids = true;     // the hex outline option
    bool isMapEditor = false;  // holes keep their outline in the editor
};

// The hex outline follows the grid option; in play it is never drawn on a hole.
void ShowCellOutline(WalkableCell& cell, bool showGrids, bool isMapEditor);

// Paints a fresh cell from its tile record. Fields beyond the end of a short record read as
// absent (false, or the value the cell held).
void SetTileFromTheString(WalkableCell& cell, std::string_view text, CellPaintContext& context);

// Applies a unit record's fields after the first (the cell) to the unit: the kind first, then the
// statistics, then the identity. `random` is the rule source (kind set-up and identities).
void ApplyUnitRecord(UnitCharacter& unit, std::string_view text, GameRandom& random);
void ApplyUnitRecord(UnitCharacter& unit, const RecordFieldList& fields, GameRandom& random);

}  // namespace hexfront
