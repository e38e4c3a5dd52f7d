#include "ai/computer_match.h"

#include <utility>

namespace hexfront {

ComputerMatch::ComputerMatch(BoardRegistry board, const TextLookup& texts, std::uint64_t seed,
                             MatchOptions matchOptions, ComputerPlayer* sequencerSide)
    : HeadlessMatch(std::move(board), texts, seed, matchOptions,
                    sequencerSide != nullptr ? sequencerSide : &computer, &computer) {
    computer.Attach(PartsOf(map(), options, scheduler, random, prices));
}

ComputerMatch::~ComputerMatch() {
    computer.Detach();
}

}  // namespace hexfront
