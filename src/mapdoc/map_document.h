#pragma once
// A map document as the board builder reads it: the board side and the record texts of the five
// families, taken out of a key-value document and checked whole before any board is touched.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/key_value_store.h"
#include "platform/result.h"

namespace hexfront {

// Boards larger than this are no map anyone made; a hostile width must not exhaust memory.
inline constexpr int kMinMapWidth = 1;
inline constexpr int kMaxMapWidth = 64;
// Real maps hold tens to a few hundred objects per family.
inline constexpr std::size_t kMaxRecordsPerFamily = 10000;

inline constexpr std::string_view kMapWidthKey = "mapWidth";
inline constexpr std::string_view kNumberOfPlayersKey = "numberOfPlayers";

struct MapDocument {
    int mapWidth = 0;
    std::vector<std::string> tileRecords;  // one per cell, in cell order
    std::vector<std::string> locationRecords;
    std::vector<std::string> playerStartPosRecords;
    std::vector<std::string> unitRecords;
    std::vector<std::string> spawnerRecords;
};

// What was read, and every reason the document cannot be loaded (empty when it can).
struct MapDocumentReading {
    MapDocument document;
    std::vector<std::string> problems;
};

MapDocumentReading ReadMapDocumentRecords(const KeyValueDocument& source);

// The records of a loadable document, or a refusal naming the file and the first reason.
Result<MapDocument> ReadMapDocument(const KeyValueDocument& source);

// The document of a map name inside a folder of the data folder ("Maps/" + name); a name that
// would leave the folder is refused with a clear message.
Result<MapDocument> OpenMapDocument(const KeyValueStore& store, std::string_view relativeName);

}  // namespace hexfront
