// The board-level record readers: each creates its object on the cell its record names and
// appends it to the registry's list, without touching the cell's terrain.

#include <memory>

#include "mapdoc/board_builder.h"
#include "mapdoc/record_readers.h"
#include "mapdoc/record_tables.h"

namespace hexfront {
namespace {

// A new object standing on the cell its record names: point, number and, where the object has
// one, drawing order come from the cell. None for a number off the board, which a checked
// document never holds.
template <typename T, typename Context>
std::unique_ptr<T> NewObjectOnRecordCell(const BoardRegistry& board,
                                         const RecordTable<T, Context>& table,
                                         const RecordFieldList& fields) {
    const std::optional<std::int32_t> index = RecordCell(table.family, fields);
    if (!index || *index < 0 || static_cast<std::size_t>(*index) >= board.grid.size()) {
        return nullptr;
    }
    const WalkableCell& cell = *board.grid[static_cast<std::size_t>(*index)];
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
    const RecordFieldList fields(text);
    auto location = NewObjectOnRecordCell(board_, LocationTable(), fields);
    if (location == nullptr) {
        return;
    }
    NoReadContext none;
    ReadRecord(LocationTable(), fields, *location, none);
    location->SetLocationAccordingToType(cosmetic_);
    board_.listOfLocations.push_back(std::move(location));
}

void BoardBuilder::SetPlayerStartPosFromTheString(std::string_view text, std::size_t /*index*/) {
    const RecordFieldList fields(text);
    auto marker = NewObjectOnRecordCell(board_, PlayerStartPosTable(), fields);
    if (marker == nullptr) {
        return;
    }
    NoReadContext none;
    ReadRecord(PlayerStartPosTable(), fields, *marker, none);
    board_.listOfPlayerStartPos.push_back(std::move(marker));
}

void BoardBuilder::SetUnitsFromTheString(std::string_view text, std::size_t /*index*/) {
    const RecordFieldList fields(text);
    auto unit = NewObjectOnRecordCell(board_, UnitTable(), fields);
    if (unit == nullptr) {
        return;
    }
    ApplyUnitRecord(*unit, fields, random_);
    // A passenger rides inside its transport and is not drawn on the board.
    unit->view.spriteGroupShown = !unit->isBeingTransported;
    board_.listOfUnitsCharacters.push_back(std::move(unit));
}

void BoardBuilder::SetSpawnersFromTheString(std::string_view text, std::size_t /*index*/) {
    const RecordFieldList fields(text);
    auto spawner = NewObjectOnRecordCell(board_, SpawnerTable(), fields);
    if (spawner == nullptr) {
        return;
    }
    NoReadContext none;
    ReadRecord(SpawnerTable(), fields, *spawner, none);
    spawner->SetSpawner();
    board_.listOfUnitSpawners.push_back(std::move(spawner));
}

}  // namespace hexfront
