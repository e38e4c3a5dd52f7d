#pragma once
// A start position marker placed by the map maker; the number of markers is the number of
// players the map is made for. The board keeps the numbering.

#include <cstdint>
#include <string>

#include "platform/hex_grid.h"

namespace hexfront {

inline constexpr int kMaxPlayerStartPositions = 8;

// What the screen shows of a marker: the marker and its label ("Player 2").
struct PlayerStartPosView {
    bool shown = true;
    std::string label;
};

class PlayerStartPos {
  public:
    std::int32_t playerPositionNumber = 0;  // place in the board's list plus one
    std::int32_t numberInGrid = 0;
    HexPoint myPoint{};
    std::int32_t faction = 0;  // kept in the map document only

    PlayerStartPosView view;
};

}  // namespace hexfront
