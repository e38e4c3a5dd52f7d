/*
 * Turns a board object into its stored text by pairing it with its family's table and leaving the
 * walk over the fields to WriteRecord. The argument's type picks the table, so a change of format
 * belongs in the table, not here.
 */
#include "mapdoc/record_writers.h"

#include "mapdoc/record_tables.h"
#include "model/location.h"
#include "model/player_start_pos.h"
#include "model/spawner_point.h"
#include "model/unit_character.h"
#include "model/walkable_cell.h"

namespace hexfront {

std::string GetObjectInSaveFormat(const WalkableCell& cell) {
    return WriteRecord(TileTable(), cell);
}

std::string GetObjectInSaveFormat(const UnitCharacter& unit) {
    return WriteRecord(UnitTable(), unit);
}

std::string GetObjectInSaveFormat(const Location& location) {
    return WriteRecord(LocationTable(), location);
}

std::string GetObjectInSaveFormat(const PlayerStartPos& startPos) {
    return WriteRecord(PlayerStartPosTable(), startPos);
}

std::string GetObjectInSaveFormat(const SpawnerPoint& spawner) {
    return WriteRecord(SpawnerTable(), spawner);
}

}  // namespace hexfront
