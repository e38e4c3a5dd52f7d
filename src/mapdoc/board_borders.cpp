/*
 * Walks the rows from bottom to top and sorts the border cells into six groups, with no cell in
 * two of them. On side 3 the groups hold 3, 2, 2, 3, 1 and 1 cells, the 12 cells of the ring.
 */
#include "mapdoc/board_borders.h"

namespace hexfront {

void BorderGroups::Clear() {
    *this = BorderGroups{};
}

BorderGroups ComputeBorderGroups(const HexBoardShape& shape) {
    BorderGroups groups;
    const int s = shape.Side();
    const int bottom = 1 - s;
    const int top = s - 1;
    for (int y = bottom; y <= top; ++y) {
        const int first = shape.RowStart(y);
        const int last = first + shape.RowLength(y) - 1;
        if (y == bottom) {
            for (int n = first; n <= last; ++n) {
                groups.allEndPointsLocationNumbersPart1.push_back(n);
            }
        }
        if (y == top) {
            // The first cell is left out because it belongs to Part6, or to Part4 on side 2, where
            // the top row is y = 1.
            for (int n = first + 1; n <= last; ++n) {
                groups.allEndPointsLocationNumbersPart2.push_back(n);
            }
        }
        if (y > bottom && y <= 0) {
            groups.allEndPointsLocationNumbersPart3.push_back(last);
        }
        if (y > bottom && y <= 1) {
            groups.allEndPointsLocationNumbersPart4.push_back(first);
        }
        if (y >= 1 && y < top) {
            groups.allEndPointsLocationNumbersPart5.push_back(last);
        }
        if (y >= 2) {
            groups.allEndPointsLocationNumbersPart6.push_back(first);
        }
    }
    return groups;
}

}  // namespace hexfront
