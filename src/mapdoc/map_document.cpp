/*
 * Reads a key-value document into a MapDocument in two stages: the form of the records first, then
 * the board's rules. DocumentReader collects problems in a list instead of stopping at the first,
 * and the board width has to be read before the records because the cell count derived from it
 * bounds them. ReadMapDocumentRecords returns that whole list, while ReadMapDocument reduces it to
 * a document or one refusal message, with MapRules deciding what a broken rule does.
 * OpenMapDocument puts finding the document in a store in front of this.
 */
#include "mapdoc/map_document.h"

#include <optional>

#include "mapdoc/map_rules_check.h"
#include "mapdoc/record_tables.h"
#include "platform/hex_grid.h"
#include "platform/log.h"

namespace hexfront {
namespace {

std::string Count(std::size_t n, const std::string& thing) {
    return std::to_string(n) + " " + thing + (n == 1 ? "" : "s");
}

// Fills one MapDocumentReading from one document. It holds references to both, so they must
// outlive it; ReadMapDocumentRecords uses it as a temporary for a single Read().
class DocumentReader {
  public:
    DocumentReader(const KeyValueDocument& source, MapDocumentReading& out)
        : source_(source), out_(out) {}

    void Read() {
        ReadWidth();
        // A refused width leaves no cell count, so no tiles are asked for and the width problem
        // isn't followed by one about missing tiles. The other families are still read, to report
        // their own problems in the same go.
        const int cells = cellCount_.value_or(0);
        ReadTiles(cells);
        out_.document.locationRecords = ReadFamily(LocationRecords());
        out_.document.playerStartPosRecords = ReadFamily(PlayerStartPosRecords());
        out_.document.unitRecords = ReadFamily(UnitRecords());
        out_.document.spawnerRecords = ReadFamily(SpawnerRecords());
    }

  private:
    void Problem(std::string text) { out_.problems.push_back(std::move(text)); }

    void ReadWidth() {
        if (!source_.HasKey(kMapWidthKey)) {
            Problem("no mapWidth");
            return;
        }
        const Result<int> width = source_.GetInt(kMapWidthKey);
        if (!width) {
            Problem("mapWidth is not an integer");
            return;
        }
        // The range is tested before the cell count is worked out, because ReadTiles reserves
        // memory for that many records.
        if (*width < kMinMapWidth || *width > kMaxMapWidth) {
            Problem("mapWidth " + std::to_string(*width) + " is outside " +
                    std::to_string(kMinMapWidth) + "-" + std::to_string(kMaxMapWidth));
            return;
        }
        out_.document.mapWidth = *width;
        cellCount_ = HexBoardShape::CellCountForSide(*width);
    }

    // The record text under key, or nothing (with the problem noted) when it is not a text.
    std::optional<std::string> Text(const std::string& key) {
        Result<std::string> text = source_.GetText(key);
        if (!text) {
            Problem(key + " is not a text");
            return std::nullopt;
        }
        return std::move(text).value();
    }

    void CheckRecord(const RecordFamily& family, const std::string& key, std::string_view record) {
        const RecordFieldList fields(record);
        // A record that is too short is reported once and left there; its cell is not looked up.
        if (fields.size() < family.minimumFields) {
            Problem(key + ": " + Count(fields.size(), "field") + ", at least " +
                    std::to_string(family.minimumFields) + " needed");
            return;
        }
        // A field that does not parse means cell 0, which every board has.
        const std::optional<std::int32_t> cell = RecordCell(family, fields);
        // Without a valid width there is no range to test against. On a board of 7 cells, 0 to 6
        // pass and 7 is reported.
        if (cell && cellCount_ && (*cell < 0 || *cell >= *cellCount_)) {
            Problem(key + ": cell " + std::to_string(*cell) + " is off the board of " +
                    std::to_string(*cellCount_) + " cells");
        }
    }

    void ReadTiles(int cells) {
        const RecordFamily& family = TileRecords();
        auto& tiles = out_.document.tileRecords;
        tiles.reserve(static_cast<std::size_t>(cells));
        for (int i = 0; i < cells; ++i) {
            const std::string key = RecordKey(family.keyPrefix, static_cast<std::size_t>(i));
            // Reading stops at the first missing tile, so a truncated document gives one problem
            // instead of one per absent cell. As keys count from 0, i is also the number of tile
            // keys found before the gap.
            if (!source_.HasKey(key)) {
                Problem(key + " missing: the board has " + std::to_string(cells) +
                        " cells, the document " + std::to_string(i) + " tile records");
                return;
            }
            // A tile that is not a text is left out, which shifts the later ones against their
            // cells; the problem noted by Text() marks such a document as unusable.
            std::optional<std::string> record = Text(key);
            if (record) {
                CheckRecord(family, key, *record);
                tiles.push_back(std::move(*record));
            }
        }
    }

    std::vector<std::string> ReadFamily(const RecordFamily& family) {
        std::vector<std::string> records;
        for (std::size_t i = 0;; ++i) {
            const std::string key = RecordKey(family.keyPrefix, i);
            // Records must be numbered from 0 without gaps: the first absent key ends the family,
            // and an absent key 0 means an empty one.
            if (!source_.HasKey(key)) {
                return records;
            }
            // Tested after the key is found, so a family of exactly kMaxRecordsPerFamily records
            // is accepted and only one more is a problem.
            if (i == kMaxRecordsPerFamily) {
                Problem("more than " + std::to_string(kMaxRecordsPerFamily) + " " +
                        std::string(family.keyPrefix) + " records");
                return records;
            }
            std::optional<std::string> record = Text(key);
            if (record) {
                CheckRecord(family, key, *record);
                records.push_back(std::move(*record));
            }
        }
    }

    const KeyValueDocument& source_;
    MapDocumentReading& out_;
    // Empty until ReadWidth accepts a width; CheckRecord then skips its range test.
    std::optional<int> cellCount_;
};

}  // namespace

MapDocumentReading ReadMapDocumentRecords(const KeyValueDocument& source, bool checkBoardRules) {
    MapDocumentReading reading;
    DocumentReader(source, reading).Read();
    // The rules are checked on a board built from the records, so they are asked only when the
    // records' form gave no problem.
    if (checkBoardRules && reading.problems.empty()) {
        MapRulesCheck rules = CheckMapRules(reading.document);
        reading.ruleBreaches = std::move(rules.refusals);
        reading.repairs = std::move(rules.repairs);
    }
    return reading;
}

Result<MapDocument> ReadMapDocument(const KeyValueDocument& source, MapRules rules) {
    MapDocumentReading reading = ReadMapDocumentRecords(source, rules != MapRules::savedMatch);
    for (const std::string& repair : reading.repairs) {
        Log::Warning(source.Name() + ": repaired " + repair);
    }
    if (rules == MapRules::warn) {
        for (const std::string& breach : reading.ruleBreaches) {
            Log::Warning(source.Name() + ": cannot be played until mended: " + breach);
        }
    } else if (rules == MapRules::refuse) {
        // Breaches are found only when there are no problems, so here the first breach becomes the
        // reason named in the refusal. Three breaches read as the first one followed by "(and 2
        // more problems)".
        reading.problems.insert(reading.problems.end(), reading.ruleBreaches.begin(),
                                reading.ruleBreaches.end());
    }
    if (reading.problems.empty()) {
        return std::move(reading.document);
    }
    std::string message = source.Name() + ": " + reading.problems.front();
    if (reading.problems.size() > 1) {
        message += " (and " + Count(reading.problems.size() - 1, "more problem") + ")";
    }
    return Result<MapDocument>::Failure(std::move(message));
}

Result<MapDocument> OpenMapDocument(const KeyValueStore& store, std::string_view relativeName,
                                    MapRules rules) {
    Log::Info("Loading map " + std::string(relativeName));
    Result<KeyValueDocument> opened = store.Open(relativeName);
    if (!opened) {
        return Result<MapDocument>::Failure(opened.error());
    }
    // Opening can succeed without a document being there, so a missing map is told apart here and
    // gets its own message.
    if (!opened->Exists()) {
        return Result<MapDocument>::Failure(std::string(relativeName) + ": no such map");
    }
    return ReadMapDocument(*opened, rules);
}

}  // namespace hexfront
