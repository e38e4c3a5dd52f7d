#pragma once
// The small board of the running-match tests: slot 1's three kinds of base by the sea, a carrier,
// a loaded APC, an engineer and a neutral city; slot 2's headquarters and one infantry group.

#include <string_view>

#include "platform/hex_grid.h"

namespace hexfront::testing {

// Slot 1 has a headquarters, an airstrip and a harbour by the sea, a carrier, an APC with two
// riders and an engineer; slot 2 a headquarters and one infantry group.
constexpr std::string_view kSmallBoard = R"(
      w w w
     w w . .
    . . . . .
     . . . .
      . . .
    base 0,0 type=0 owner=1
    base 1,0 type=1 owner=1
    base 0,1 type=4 owner=1
    base 0,-2 type=0 owner=2
    start 0,0
    start 0,-2
    unit -1,1 kind=40 owner=1
    unit -2,0 kind=25 owner=1 label=apc
    unit -2,0 kind=20 owner=1 in=apc
    unit -2,0 kind=21 owner=1 in=apc
    unit 2,-1 kind=23 owner=1
    unit 2,-2 kind=50 owner=2
    base 1,1 type=2 owner=0
    unit 1,1 kind=20 owner=1
)";

constexpr HexPoint kHQ{0, 0};
constexpr HexPoint kAirstrip{1, 0};
constexpr HexPoint kHarbor{0, 1};
constexpr HexPoint kCarrier{-1, 1};
constexpr HexPoint kApc{-2, 0};
constexpr HexPoint kEngineer{2, -1};
constexpr HexPoint kNeutralCity{1, 1};

}  // namespace hexfront::testing
