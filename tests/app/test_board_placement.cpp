/*
 * Checks how FitBoard places a hexagonal board of a given side inside a screen rectangle. The
 * BoardPlacement it returns turns cells into screen centres and corners, and the tests measure
 * those rather than the steps of the calculation. Positions that have to match are compared with a
 * small tolerance, as they are floats.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/board_placement.h"
#include "platform/hex_grid.h"

namespace hexfront {
namespace {

// Starts inside out, so that the first corner replaces all four values.
struct Bounds {
    float left = 1e9f;
    float top = 1e9f;
    float right = -1e9f;
    float bottom = -1e9f;
};

// Measures corners and not centres, since the outer cells reach beyond their centres.
Bounds BoardBounds(const HexBoardShape& shape, const BoardPlacement& placement) {
    Bounds b;
    for (const HexPoint p : shape.Points()) {
        for (const Vec2 c : placement.ScreenCorners(p)) {
            b.left = std::min(b.left, c.x);
            b.right = std::max(b.right, c.x);
            b.top = std::min(b.top, c.y);
            b.bottom = std::max(b.bottom, c.y);
        }
    }
    return b;
}

// Wide, tall and square areas, small and large boards: the hexagon always fits, is centred and
// fills the area along its tighter direction.
TEST(BoardPlacement, FitsCentredAndAsLargeAsTheAreaAllows) {
    struct Case {
        int side;
        SpriteRect area;
    };
    const std::vector<Case> cases = {
        {10, {16, 16, 992, 560}}, {10, {0, 0, 400, 1200}}, {20, {0, 0, 1920, 1080}},
        {1, {10, 20, 100, 100}},  {2, {0, 0, 300, 300}},   {20, {5, 5, 600, 600}},
    };
    const float tolerance = 0.01f;
    for (const Case& c : cases) {
        const HexBoardShape shape(c.side);
        const BoardPlacement placement = FitBoard(c.side, c.area);
        const Bounds b = BoardBounds(shape, placement);
        SCOPED_TRACE(testing::Message()
                     << "side " << c.side << " area " << c.area.w << "x" << c.area.h);
        EXPECT_GE(b.left, c.area.x - tolerance);
        EXPECT_GE(b.top, c.area.y - tolerance);
        EXPECT_LE(b.right, c.area.x + c.area.w + tolerance);
        EXPECT_LE(b.bottom, c.area.y + c.area.h + tolerance);
        // For the first case the middle has to be at 512,296: 16 + 992 / 2 and 16 + 560 / 2.
        EXPECT_NEAR((b.left + b.right) * 0.5f, c.area.x + c.area.w * 0.5f, tolerance);
        EXPECT_NEAR((b.top + b.bottom) * 0.5f, c.area.y + c.area.h * 0.5f, tolerance);
        const bool fillsWidth = std::abs((b.right - b.left) - c.area.w) < 0.05f;
        const bool fillsHeight = std::abs((b.bottom - b.top) - c.area.h) < 0.05f;
        // An area of 400 by 1200 is tight in width, one of 1920 by 1080 in height. If neither were
        // filled, the board could still grow.
        EXPECT_TRUE(fillsWidth || fillsHeight);
    }
}

TEST(BoardPlacement, NeighboursShareAnEdgeAndTheTopRowIsDrawnAtTheTop) {
    const BoardPlacement placement = FitBoard(10, {0, 0, 1000, 800});
    const HexPoint centre{0, 0};
    const auto corners = placement.ScreenCorners(centre);
    // The board's y grows upward, the screen's downward.
    EXPECT_LT(placement.ScreenCentre({0, 9}).y, placement.ScreenCentre({0, -9}).y);
    EXPECT_LT(placement.ScreenCentre({-9, 0}).x, placement.ScreenCentre({9, 0}).x);
    // Every neighbour touches the centre cell along a whole edge: two shared corners.
    for (const HexPoint direction : kHexDirections) {
        const auto theirs = placement.ScreenCorners(centre + direction);
        int shared = 0;
        for (const Vec2 mine : corners) {
            for (const Vec2 other : theirs) {
                // Each cell works out its own corners, so shared ones may differ slightly.
                if (std::abs(mine.x - other.x) < 0.01f && std::abs(mine.y - other.y) < 0.01f) {
                    ++shared;
                }
            }
        }
        EXPECT_EQ(shared, 2) << "direction " << direction.x << "," << direction.y;
    }
}

// A radius worked out from a width of -50 would be negative and mirror the cells. It must be
// exactly 0, even though the height of 200 leaves room.
TEST(BoardPlacement, AnAreaWithNoRoomGivesAnEmptyBoardRatherThanAFlippedOne) {
    const BoardPlacement placement = FitBoard(10, {0, 0, -50, 200});
    EXPECT_EQ(placement.cellRadius, 0.0f);
}

}  // namespace
}  // namespace hexfront
