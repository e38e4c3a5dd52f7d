#pragma once
// Seeded practice boards for computer matches: a hexagon of grass with woods, hills, a few
// mountains and lakes, every player's headquarters spread round the ring with its units about
// it, and neutral cities to take. The soak matches and the benchmarks play on them.

#include <cstdint>

#include "model/board_registry.h"

namespace hexfront {

struct PracticeBoardSpec {
    int side = 8;
    int players = 2;
    int unitsPerPlayer = 6;
    int cpuDifficlty = 1;
    int credits = 500;
    std::uint64_t seed = 1;
};

// The players are computer slots 1..n with factions in turn (Germany, USA, Soviet), no teams.
BoardRegistry BuildPracticeBoard(const PracticeBoardSpec& spec);

}  // namespace hexfront
