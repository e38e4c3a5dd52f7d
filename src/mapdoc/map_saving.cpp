/*
 * Turns a live board into the text records of a map document and writes them to a key-value store.
 * SaveMapInFile checks the name and the board, has BoardAsDocument turn each list of objects into
 * records, then gathers width, records and player count in one batch that reaches the store in a
 * single write. A record's place in its list becomes the number in its key, so list order is what
 * ties a tile record to its cell.
 */
#include "mapdoc/map_saving.h"

#include "mapdoc/map_document.h"
#include "mapdoc/record_tables.h"
#include "mapdoc/record_writers.h"
#include "model/board_registry.h"
#include "platform/log.h"

namespace hexfront {
namespace {

template <typename List>
std::vector<std::string> Records(const List& list) {
    std::vector<std::string> records;
    records.reserve(list.size());
    for (const auto& object : list) {
        records.push_back(GetObjectInSaveFormat(*object));
    }
    return records;
}

// Numbers run from 0 without gaps, so the thirteenth tile record goes under "tile12"; an empty
// family adds no key.
void AddFamily(KeyValueBatch& batch, const RecordFamily& family,
               const std::vector<std::string>& records) {
    for (std::size_t i = 0; i < records.size(); ++i) {
        batch.SetText(RecordKey(family.keyPrefix, i), records[i]);
    }
}

}  // namespace

MapDocument BoardAsDocument(const BoardRegistry& board) {
    MapDocument document;
    document.mapWidth = board.mapWidth;
    document.tileRecords = Records(board.grid);
    document.locationRecords = Records(board.listOfLocations);
    document.playerStartPosRecords = Records(board.listOfPlayerStartPos);
    document.unitRecords = Records(board.listOfUnitsCharacters);
    document.spawnerRecords = Records(board.listOfUnitSpawners);
    return document;
}

std::string EditorMapPath(std::string_view fileName) {
    return "Maps/" + std::string(fileName) + ".txt";
}

Status SaveMapInFile(const KeyValueStore& store, const BoardRegistry& board,
                     std::string_view fileName) {
    const std::string path = EditorMapPath(fileName);
    // An empty name would otherwise give the path "Maps/.txt".
    if (fileName.empty()) {
        return Status::Failure("A map needs a name to be saved");
    }
    if (!board.HasBoard()) {
        return Status::Failure(path + ": there is no board to save");
    }
    // The whole document is replaced, so records of a larger earlier version of the map cannot
    // linger behind the new ones and come back on loading.
    const MapDocument document = BoardAsDocument(board);
    KeyValueBatch batch;
    batch.SetInt(kMapWidthKey, board.mapWidth);
    AddFamily(batch, TileRecords(), document.tileRecords);
    AddFamily(batch, LocationRecords(), document.locationRecords);
    AddFamily(batch, PlayerStartPosRecords(), document.playerStartPosRecords);
    AddFamily(batch, UnitRecords(), document.unitRecords);
    AddFamily(batch, SpawnerRecords(), document.spawnerRecords);
    // Taken from the board itself, since BoardAsDocument fills in only the width and the records.
    batch.SetInt(kNumberOfPlayersKey, board.GetNumberOfPlayerPos());
    if (Status written = store.Write(path, batch); !written) {
        Log::Error("Map not saved: " + written.error());
        return written;
    }
    return Status::Ok();
}

}  // namespace hexfront
