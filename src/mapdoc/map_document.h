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

    bool operator==(const MapDocument&) const = default;
};

// What was read, every reason the records cannot be read (empty when they can), every rule of
// the board the records break when they can, and what was repaired in the records on the way.
struct MapDocumentReading {
    MapDocument document;
    std::vector<std::string> problems;
    std::vector<std::string> ruleBreaches;
    std::vector<std::string> repairs;
};

// The records, checked whole: their form, then (unless told not to) the board's own rules on the
// board they build.
MapDocumentReading ReadMapDocumentRecords(const KeyValueDocument& source,
                                          bool checkBoardRules = true);

// A match refuses a map that breaks the board's rules; the editor opens it all the same, so that
// the map maker can mend it, and the log says what is wrong. The board of a saved match is read
// without them: its fallen units keep the cell they fell on until the match part of the save says
// which units stand, so the rules hold only once the whole match is restored.
enum class MapRules { refuse, warn, savedMatch };

// The records of a loadable document, or a refusal naming the file and the first reason. Repairs
// are written to the log.
Result<MapDocument> ReadMapDocument(const KeyValueDocument& source,
                                    MapRules rules = MapRules::refuse);

// The document of a map name inside a folder of the data folder ("Maps/" + name); a name that
// would leave the folder is refused with a clear message.
Result<MapDocument> OpenMapDocument(const KeyValueStore& store, std::string_view relativeName,
                                    MapRules rules = MapRules::refuse);

}  // namespace hexfront
