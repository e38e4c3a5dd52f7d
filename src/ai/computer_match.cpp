#include "ai/computer_match.h"

#include <utility>

namespace hexfront {

ComputerMatch::ComputerMatch(BoardRegistry board, const TextLookup& texts, std::uint64_t seed,
                             MatchOptions matchOptions)
    : HeadlessMatch(std::move(board), texts, seed, matchOptions, MakeComputerPlayers),
      // The board controller made them with the factory above.
      computer(static_cast<ComputerPlayers&>(map().Computers())) {}

}  // namespace hexfront
