// The board-level record readers: each creates its object on the cell its record names and
// appends it to the registry's list, without touching the cell's terrain.

#include <memory>

#include "mapdoc/board_builder.h"
#include "mapdoc/record_fields.h"
#include "mapdoc/record_readers.h"

namespace hexfront {
namespace {

// A new object standing on the cell a record's first field names (cell 0 when it does not
// parse): point, number and, where the object has one, drawing order come from the cell. None
// for a number off the board, which a checked document never holds.
template <typename T>
std::unique_ptr<T> NewObjectOnRecordCell(const BoardRegistry& board, std::string_view text) {
    const int index = RecordFieldList(text).ParsedInt(0).value_or(0);
    if (index < 0 || static_cast<std::size_t>(index) >= board.grid.size()) {
        return nullptr;
    }
    const WalkableCell& cell = *board.grid[static_cast<std::size_t>(index)];
    auto object = std::make_unique<T>();
    object->myPoint = cell.myPoint;
    object->numberInGrid = cell.numberInGrid;
    if constexpr (requires { object->myLayerOrder; }) {
        object->myLayerOrder = cell.myLayerOrder;
    }
    return object;
}

}  // namespace

void BoardBuilder::SetTileFromTheString(WalkableCell& cell, std::string_view text) {
    CellPaintContext context{board_.roads, cosmetic_, options.showGrids, IsMapEditor()};
    hexfront::SetTileFromTheString(cell, text, context);
}

void BoardBuilder::SetLocationObjectsFromTheString(std::string_view text, std::size_t /*index*/) {
    auto location = NewObjectOnRecordCell<Location>(board_, text);
    if (location == nullptr) {
        return;
    }
    const RecordFieldList f(text);
    location->locationType = f.ParsedInt(1).value_or(0);
    location->belongToPlayer = f.ParsedInt(2).value_or(0);
    f.Int(3, location->usefullValue);
    location->SetLocationAccordingToType(cosmetic_);
    board_.listOfLocations.push_back(std::move(location));
}

void BoardBuilder::SetPlayerStartPosFromTheString(std::string_view text, std::size_t /*index*/) {
    // Neither the stored position number nor the faction is read: markers are numbered in
    // record order once all are placed.
    auto marker = NewObjectOnRecordCell<PlayerStartPos>(board_, text);
    if (marker == nullptr) {
        return;
    }
    board_.listOfPlayerStartPos.push_back(std::move(marker));
}

void BoardBuilder::SetUnitsFromTheString(std::string_view text, std::size_t /*index*/) {
    auto unit = NewObjectOnRecordCell<UnitCharacter>(board_, text);
    if (unit == nullptr) {
        return;
    }
    ApplyUnitRecord(*unit, text, random_);
    // A passenger rides inside its transport and is not drawn on the board.
    unit->view.spriteGroupShown = !unit->isBeingTransported;
    board_.listOfUnitsCharacters.push_back(std::move(unit));
}

void BoardBuilder::SetSpawnersFromTheString(std::string_view text, std::size_t /*index*/) {
    auto spawner = NewObjectOnRecordCell<SpawnerPoint>(board_, text);
    if (spawner == nullptr) {
        return;
    }
    const RecordFieldList f(text);
    f.Int(1, spawner->unit_spawn_ID);
    f.Int(2, spawner->start_after_x_turns);
    f.Int(3, spawner->spawn_every_x_turn);
    f.Int(4, spawner->spawn_limit);
    f.Int(5, spawner->belongToPlayer);
    f.Int(6, spawner->currentSpawnerCounter);
    f.Int(7, spawner->currentSpawnTimer);
    spawner->spawnerIsOver = f.Bool(8);
    spawner->SetSpawner();
    board_.listOfUnitSpawners.push_back(std::move(spawner));
}

}  // namespace hexfront
