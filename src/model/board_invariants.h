#pragma once
// What no action of a match may ever leave broken on the board: one aircraft and one surface
// unit per cell, ground units and ships on cells they can stand on, passengers where and in what
// they ride, no negative move points, fuel or ammunition, no health above the maximum, no
// owner that is not a player, bases on land a ground unit can stand on (harbours aside), and
// spawners whose unit can stand where it appears. The simulation checks them after every unit's
// action, and every map document is checked against them before it is loaded.

#include <string>
#include <vector>

namespace hexfront {

class BoardRegistry;
class UnitCharacter;

struct InvariantBreach {
    std::string rule;
    const UnitCharacter* unit = nullptr;  // the unit breaking it, when there is one
    std::string detail;
};

std::vector<InvariantBreach> CheckBoardInvariants(const BoardRegistry& board);

}  // namespace hexfront
