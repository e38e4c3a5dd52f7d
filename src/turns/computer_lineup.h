#pragma once
// A line-up of computer players as the command line gives it: "cpu:hard:0,cpu:normal:1:2", one
// seat a player, each with its difficulty, its faction (0 Germany, 1 USA, 2 Soviet) and its
// team (0 for none). The simulation and the watched match read the same text.

#include <string_view>
#include <vector>

#include "platform/result.h"

namespace hexfront {

struct ComputerEntrant {
    int difficulty = 1;  // 0 easy, 1 normal, 2 hard, 3 general
    int faction = 0;
    int team = 0;
};

// The seats of the text, 2 to 8 of them; a failure says which entry is wrong and why.
Result<std::vector<ComputerEntrant>> ParseComputerLineup(std::string_view text);

}  // namespace hexfront
