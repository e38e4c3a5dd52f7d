#pragma once
// The six side groups of a board's border ring, which the road-end pictures use. The ring itself
// (every cell at the greatest distance from the centre) is the shape's BorderIndices.

#include <vector>

#include "platform/hex_grid.h"

namespace hexfront {

struct BorderGroups {
    std::vector<int> allEndPointsLocationNumbersPart1;  // bottom row
    std::vector<int> allEndPointsLocationNumbersPart2;  // top row without its first cell
    std::vector<int>
        allEndPointsLocationNumbersPart3;  // last cells, above the bottom to the middle
    std::vector<int>
        allEndPointsLocationNumbersPart4;  // first cells, above the bottom to middle + 1
    std::vector<int>
        allEndPointsLocationNumbersPart5;  // last cells, after the middle, below the top
    std::vector<int> allEndPointsLocationNumbersPart6;  // first cells, middle + 2 to the top

    void Clear();
};

// On a board of side 1 the one cell is the bottom row.
BorderGroups ComputeBorderGroups(const HexBoardShape& shape);

}  // namespace hexfront
