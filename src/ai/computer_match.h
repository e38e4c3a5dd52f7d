#pragma once
// A match played by the game's own computer players without a screen: a headless match whose
// board controller is handed the computer players, which are attached to its parts once it
// stands. The simulation tool, the soak matches, the benchmarks and the computer players' own
// tests play on it.

#include <cstdint>

#include "ai/computer_player.h"
#include "model/board_registry.h"
#include "model/unit_prices.h"
#include "rules/match_options.h"
#include "turns/headless_match.h"

namespace hexfront {

class TextLookup;

// The computer players and their price lists. They come into being before the board controller
// they are handed to and go only after it, so no task on the clock outlives them.
struct ComputerSide {
    UnitPrices prices;
    ComputerPlayers computer;
};

class ComputerMatch : public ComputerSide, public HeadlessMatch {
  public:
    // The sequencer asks `sequencerSide` when one is given (a simulation puts a watcher there
    // that hands every call on to `computer`), else the computer players directly.
    ComputerMatch(BoardRegistry board, const TextLookup& texts, std::uint64_t seed,
                  MatchOptions options = {}, ComputerPlayer* sequencerSide = nullptr);
    ~ComputerMatch();
};

}  // namespace hexfront
