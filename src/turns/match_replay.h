#pragma once
// A replay: the match as it stood when the first order was given (a saved match), the seed it
// was started with, and every order the match took since, in order. Orders depend on nothing but
// the board and each other, so giving them again to the restored match plays the same match.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/key_value_store.h"
#include "platform/result.h"
#include "turns/player_orders.h"
#include "turns/saved_match.h"

namespace hexfront {

struct MatchReplay {
    SavedMatch start;
    std::uint64_t seed = 0;
    std::vector<PlayerOrder> orders;
};

// The replay document: the starting match's keys, then the seed and one record per order.
KeyValueBatch WriteMatchReplay(const MatchReplay& replay);
// Checked whole, as a saved match is; a refusal names the document and the first reason.
Result<MatchReplay> ReadMatchReplay(const KeyValueDocument& document);

Status WriteMatchReplayFile(const KeyValueStore& store, std::string_view relativePath,
                            const MatchReplay& replay);
Result<MatchReplay> ReadMatchReplayFile(const KeyValueStore& store, std::string_view relativePath);

}  // namespace hexfront
