#include "mapdoc/board_borders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace hexfront {
namespace {

using Numbers = std::vector<int>;

TEST(BoardBorders, SmallBoardsSideGroups) {
    const BorderGroups one = ComputeBorderGroups(HexBoardShape(1));
    // The one cell of a side-1 board is the whole bottom row, so it is a border cell.
    EXPECT_EQ(one.allEndPointsLocationNumbersPart1, Numbers{0});
    EXPECT_TRUE(one.allEndPointsLocationNumbersPart2.empty());

    const BorderGroups two = ComputeBorderGroups(HexBoardShape(2));
    EXPECT_EQ(two.allEndPointsLocationNumbersPart1, (Numbers{0, 1}));
    EXPECT_EQ(two.allEndPointsLocationNumbersPart2, Numbers{6});
    EXPECT_EQ(two.allEndPointsLocationNumbersPart3, Numbers{4});
    EXPECT_EQ(two.allEndPointsLocationNumbersPart4, (Numbers{2, 5}));
    EXPECT_TRUE(two.allEndPointsLocationNumbersPart5.empty());
    EXPECT_TRUE(two.allEndPointsLocationNumbersPart6.empty());
}

TEST(BoardBorders, SideGroupsCoverTheRingOfASide10Board) {
    const HexBoardShape shape(10);
    const BorderGroups groups = ComputeBorderGroups(shape);
    const Numbers ring = shape.BorderIndices();
    EXPECT_EQ(ring.size(), 54u);
    // Bottom row 0-9, top row 261-270.
    Numbers bottom(10);
    for (int i = 0; i < 10; ++i) {
        bottom[static_cast<std::size_t>(i)] = i;
    }
    EXPECT_EQ(groups.allEndPointsLocationNumbersPart1, bottom);
    EXPECT_EQ(groups.allEndPointsLocationNumbersPart2.front(), 262);
    EXPECT_EQ(groups.allEndPointsLocationNumbersPart2.back(), 270);
    EXPECT_EQ(groups.allEndPointsLocationNumbersPart6.back(), 261);

    // The six groups together are the ring, each cell once, and every ring cell lies at
    // distance 9 from the centre.
    Numbers joined;
    for (const Numbers* part :
         {&groups.allEndPointsLocationNumbersPart1, &groups.allEndPointsLocationNumbersPart2,
          &groups.allEndPointsLocationNumbersPart3, &groups.allEndPointsLocationNumbersPart4,
          &groups.allEndPointsLocationNumbersPart5, &groups.allEndPointsLocationNumbersPart6}) {
        joined.insert(joined.end(), part->begin(), part->end());
    }
    std::sort(joined.begin(), joined.end());
    EXPECT_EQ(joined, ring);
    for (int n : ring) {
        EXPECT_EQ(HexDistance(shape.PointAt(n), HexPoint{0, 0}), 9) << n;
    }
}

}  // namespace
}  // namespace hexfront
