/*
 * Turns a replay into a key-value document and back. Writing starts from the saved match's own
 * batch and adds the seed, the number of orders and one numbered text record for each. Reading
 * goes the same way and stops at the first thing it can't accept, so a caller gets either a
 * complete replay or a reason. The two directions share the key constants and the field order of a
 * record, which must change together.
 */
#include "turns/match_replay.h"

#include <charconv>
#include <string>

#include "mapdoc/map_document.h"
#include "mapdoc/record_fields.h"

namespace hexfront {
namespace {

constexpr std::string_view kSeedKey = "replay.seed";
constexpr std::string_view kOrderCountKey = "replay.orders";
constexpr std::string_view kOrderPrefix = "order";
// Far more orders than any match is given; a hostile count must not exhaust memory.
constexpr int kMostOrders = 10'000'000;
// Must name the last enumerator, here 15 counting from 0. A kind added after it would be refused
// on reading until this is moved, and reordering the kinds changes what stored numbers mean.
constexpr int kLastOrderKind = static_cast<int>(PlayerOrderKind::previousUnit);
constexpr int kMostCarried = 1000;

// "kind;x;y;button;index"
std::string WriteOrder(const PlayerOrder& order) {
    // The field order is the one ReadOrder expects. A click on cell (3, 4) gives 0;3;4;b;0, where
    // b is the number of the default button.
    RecordBuilder record;
    record.Int(static_cast<int>(order.kind))
        .Int(order.cell.x)
        .Int(order.cell.y)
        .Int(static_cast<int>(order.button))
        .Int(order.index);
    return record.Take();
}

Result<PlayerOrder> ReadOrder(std::string_view text) {
    const std::vector<std::string_view> fields = SplitRecord(text);
    constexpr int kFields = 5;
    // Checked first, because the loop below indexes the fields up to kFields without asking again.
    if (fields.size() != kFields) {
        return Result<PlayerOrder>::Failure(std::to_string(fields.size()) + " fields, " +
                                            std::to_string(kFields) + " expected");
    }
    struct Bound {
        const char* name;
        int least;
        int most;
    };
    // One row per field, in record order. A cell inside these bounds may still lie off the board;
    // that is judged when the order is dispatched.
    constexpr Bound kBounds[kFields] = {{"kind", 0, kLastOrderKind},
                                        {"x", -kMaxMapWidth, kMaxMapWidth},
                                        {"y", -kMaxMapWidth, kMaxMapWidth},
                                        {"button", 0, static_cast<int>(kActionButtonCount) - 1},
                                        {"index", 0, kMostCarried}};
    int values[kFields] = {};
    for (int i = 0; i < kFields; ++i) {
        const std::optional<std::int32_t> value =
            ParseIntField(fields[static_cast<std::size_t>(i)]);
        if (!value || *value < kBounds[i].least || *value > kBounds[i].most) {
            return Result<PlayerOrder>::Failure(
                std::string(kBounds[i].name) + " is not a number from " +
                std::to_string(kBounds[i].least) + " to " + std::to_string(kBounds[i].most));
        }
        values[i] = *value;
    }
    // The casts to the enums come after the bounds check, so a number outside their range never
    // becomes a kind or a button.
    return PlayerOrder{static_cast<PlayerOrderKind>(values[0]), HexPoint{values[1], values[2]},
                       static_cast<ActionButton>(values[3]), values[4]};
}

}  // namespace

KeyValueBatch WriteMatchReplay(const MatchReplay& replay) {
    KeyValueBatch batch = WriteSavedMatch(replay.start);
    // As a text: a document's integers do not hold every 64-bit seed.
    batch.SetText(kSeedKey, std::to_string(replay.seed));
    batch.SetInt(kOrderCountKey, static_cast<int>(replay.orders.size()));
    for (std::size_t i = 0; i < replay.orders.size(); ++i) {
        batch.SetText(RecordKey(kOrderPrefix, i), WriteOrder(replay.orders[i]));
    }
    return batch;
}

Result<MatchReplay> ReadMatchReplay(const KeyValueDocument& document) {
    const auto refuse = [&](const std::string& reason) {
        return Result<MatchReplay>::Failure(document.Name() + ": " + reason);
    };
    Result<SavedMatch> start = ReadSavedMatch(document);
    if (!start) {
        return Result<MatchReplay>::Failure(start.error());
    }
    MatchReplay replay;
    replay.start = std::move(start).value();

    const Result<std::string> seed = document.GetText(kSeedKey);
    // A missing seed is turned into a parse error here, so the text is not touched when there is
    // none. An empty text, a minus sign or a number above 64 bits also ends in an error.
    const auto [end, error] =
        seed ? std::from_chars(seed->data(), seed->data() + seed->size(), replay.seed)
             : std::from_chars_result{nullptr, std::errc::invalid_argument};
    // Parsing stops at the first character that is no digit: 12x would give 12 with the end on x.
    // Comparing the end with the end of the text refuses such a seed.
    if (!seed || error != std::errc() || end != seed->data() + seed->size()) {
        return refuse(std::string(kSeedKey) + " is not a seed (a whole number of 64 bits)");
    }
    const Result<int> count = document.GetInt(kOrderCountKey);
    if (!count || *count < 0 || *count > kMostOrders) {
        return refuse(std::string(kOrderCountKey) + " is not a count of orders from 0 to " +
                      std::to_string(kMostOrders));
    }
    // The list grows record by record instead of reserving the count, so a count larger than the
    // records present stops at the first missing key. A count of 0 gives a replay without orders.
    for (int i = 0; i < *count; ++i) {
        const std::string key = RecordKey(kOrderPrefix, static_cast<std::size_t>(i));
        const Result<std::string> text = document.GetText(key);
        if (!text) {
            return refuse(document.HasKey(key) ? key + " is not a text" : "no " + key);
        }
        const Result<PlayerOrder> order = ReadOrder(*text);
        if (!order) {
            return refuse(key + ": " + order.error());
        }
        replay.orders.push_back(order.value());
    }
    return replay;
}

Status WriteMatchReplayFile(const KeyValueStore& store, std::string_view relativePath,
                            const MatchReplay& replay) {
    return store.Write(relativePath, WriteMatchReplay(replay));
}

Result<MatchReplay> ReadMatchReplayFile(const KeyValueStore& store, std::string_view relativePath) {
    const Result<KeyValueDocument> document = OpenExistingDocument(store, relativePath, "replay");
    return document ? ReadMatchReplay(*document) : Result<MatchReplay>::Failure(document.error());
}

}  // namespace hexfront
