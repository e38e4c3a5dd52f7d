#pragma once

#include <cstdint>

namespace hexfront {

class BoardRegistry;

// A hash of the whole match state (players, units, bases, the turn counter), the same for the
// same state on every platform: two runs that part can be compared turn by turn.
std::uint64_t HashMatchState(const BoardRegistry& board);

}  // namespace hexfront
