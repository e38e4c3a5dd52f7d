#pragma once
// A match played by the game's own computer players without a screen: a headless match whose
// board controller makes them. The benchmarks and the computer players' own tests play on it.

#include <cstdint>

#include "ai/computer_player.h"
#include "model/board_registry.h"
#include "rules/match_options.h"
#include "turns/headless_match.h"

namespace hexfront {

class TextLookup;

class ComputerMatch : public HeadlessMatch {
  public:
    ComputerMatch(BoardRegistry board, const TextLookup& texts, std::uint64_t seed,
                  MatchOptions options = {});

    ComputerPlayers& computer;
};

}  // namespace hexfront
