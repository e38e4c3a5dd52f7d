#pragma once
// The border ring of a board, with the six side groups the road-end pictures use, and the
// drawing order of each row (lower rows draw over the rows above them).

#include <vector>

#include "platform/hex_grid.h"

namespace hexfront {

struct BorderGroups {
    // Every border cell, ascending: the bottom row, the top row, and the first and the last cell
    // of every other row.
    std::vector<int> allEndPointsLocationNumbers;
    std::vector<int> allEndPointsLocationNumbersPart1;  // bottom row
    std::vector<int> allEndPointsLocationNumbersPart2;  // top row without its first cell
    std::vector<int> allEndPointsLocationNumbersPart3;  // last cells, above the bottom to the middle
    std::vector<int> allEndPointsLocationNumbersPart4;  // first cells, above the bottom to middle + 1
    std::vector<int> allEndPointsLocationNumbersPart5;  // last cells, after the middle, below the top
    std::vector<int> allEndPointsLocationNumbersPart6;  // first cells, middle + 2 to the top

    void Clear();
};

BorderGroups ComputeBorderGroups(const HexBoardShape& shape);

// Drawing order of the cells of row y: 20 x side for the bottom row, 50 less for each row above.
int RowDrawingOrder(int side, int y);

}  // namespace hexfront
