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
    if (Status written = store.Write(path, batch); !written) {
        Log::Error("Map not saved: " + written.error());
        return written;
    }

    Result<KeyValueDocument> saved = store.Open(path);
    if (!saved) {
        return saved.status();
    }
    return saved.value().SetInt(kNumberOfPlayersKey, board.GetNumberOfPlayerPos());
}

}  // namespace hexfront
