#include "mapdoc/map_saving.h"

#include "mapdoc/map_document.h"
#include "mapdoc/record_tables.h"
#include "mapdoc/record_writers.h"
#include "model/board_registry.h"
#include "platform/log.h"

namespace hexfront {
namespace {

template <typename List>
void AddFamily(KeyValueBatch& batch, const RecordFamily& family, const List& list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        batch.SetText(RecordKey(family.keyPrefix, i), GetObjectInSaveFormat(*list[i]));
    }
}

}  // namespace

std::string EditorMapPath(std::string_view fileName) {
    return "Maps/" + std::string(fileName) + ".txt";
}

Status SaveMapInFile(const KeyValueStore& store, const BoardRegistry& board,
                     std::string_view fileName) {
    const std::string path = EditorMapPath(fileName);
    if (fileName.empty()) {
        return Status::Failure("A map needs a name to be saved");
    }
    if (!board.HasBoard()) {
        return Status::Failure(path + ": there is no board to save");
    }
    // The whole document is replaced, so records of a larger earlier version of the map cannot
    // linger behind the new ones and come back on loading.
    KeyValueBatch batch;
    batch.SetInt(kMapWidthKey, board.mapWidth);
    AddFamily(batch, TileRecords(), board.grid);
    AddFamily(batch, LocationRecords(), board.listOfLocations);
    AddFamily(batch, PlayerStartPosRecords(), board.listOfPlayerStartPos);
    AddFamily(batch, UnitRecords(), board.listOfUnitsCharacters);
    AddFamily(batch, SpawnerRecords(), board.listOfUnitSpawners);
    batch.SetInt(kNumberOfPlayersKey, board.GetNumberOfPlayerPos());
    if (Status written = store.Write(path, batch); !written) {
        Log::Error("Map not saved: " + written.error());
        return written;
    }
    return Status::Ok();
}

}  // namespace hexfront
