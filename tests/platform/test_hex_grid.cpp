/*
 * Checks the geometry of a hexagonal board and the searches that run on it. Points are (x, y)
 * pairs whose third cube coordinate is -x-y, and a board of side n holds those with all three
 * within n - 1 of zero. Small cases compare with answers written out by hand, while lines, paths
 * and ranges are tried on many random inputs drawn from fixed seeds. For the searches,
 * RandomTerrain supplies the callbacks and also a slow, simple Dijkstra whose distances are the
 * expected results.
 */
#include "platform/hex_grid.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "platform/random.h"

namespace hexfront {
namespace {

TEST(HexBoardShape, SmallBoardsNumberRowByRowFromTheBottom) {
    const HexBoardShape one(1);
    ASSERT_EQ(one.CellCount(), 1);
    EXPECT_EQ(one.PointAt(0), HexPoint(0, 0));
    // The only cell of a board of side 1 counts as border.
    EXPECT_EQ(one.BorderIndices(), std::vector<int>{0});

    const HexBoardShape two(2);
    // Rows run from y = -1 upwards, with x rising inside each row. The bottom row starts at x = 0
    // because (-1, -1) has the sum -2 and lies outside.
    const std::vector<HexPoint> expected = {{0, -1}, {1, -1}, {-1, 0}, {0, 0},
                                            {1, 0},  {-1, 1}, {0, 1}};
    EXPECT_EQ(two.Points(), expected);
    for (int i = 0; i < two.CellCount(); ++i) {
        EXPECT_EQ(two.IndexOf(two.PointAt(i)), i);
    }
    // Only index 3, the centre, has all six neighbours on the board.
    EXPECT_EQ(two.BorderIndices(), (std::vector<int>{0, 1, 2, 4, 5, 6}));
}

TEST(HexBoardShape, SideTenHas271CellsWithBottomAndTopRows) {
    const HexBoardShape ten(10);
    // A board of side n has 3n(n - 1) + 1 cells, here 3 * 10 * 9 + 1 = 271. The rows grow from 10
    // cells at the bottom to 19 in the middle and shrink back to 10.
    ASSERT_EQ(ten.CellCount(), 271);
    for (int i = 0; i <= 9; ++i) {
        EXPECT_EQ(ten.PointAt(i).y, -9) << i;
    }
    // The bottom row takes indices 0 to 9 and the top row the last ten, so 10 opens the second row
    // and 260 closes the one below the top.
    EXPECT_EQ(ten.PointAt(10).y, -8);
    EXPECT_EQ(ten.PointAt(260).y, 8);
    for (int i = 261; i <= 270; ++i) {
        EXPECT_EQ(ten.PointAt(i).y, 9) << i;
    }
    // The border has 6 * (side - 1) cells, here 6 * 9 = 54.
    EXPECT_EQ(ten.BorderIndices().size(), 54u);
    // (10, 0) has x beyond 9. (5, 5) has both coordinates in range, but their sum of 10 puts it
    // outside.
    EXPECT_EQ(ten.IndexOf({10, 0}), -1);
    EXPECT_EQ(ten.IndexOf({5, 5}), -1);
}

TEST(HexBoardShape, NeighboursComeInTheFixedOrderAndStayInside) {
    const HexBoardShape shape(3);
    const auto centre = shape.Neighbours({0, 0});
    const std::vector<HexPoint> all(centre.begin(), centre.end());
    EXPECT_EQ(all, (std::vector<HexPoint>{{1, 0}, {0, 1}, {-1, 1}, {-1, 0}, {0, -1}, {1, -1}}));

    // A corner keeps only the three neighbours inside, still in East..SouthEast order.
    const auto corner = shape.Neighbours({2, 0});
    const std::vector<HexPoint> inside(corner.begin(), corner.end());
    EXPECT_EQ(inside, (std::vector<HexPoint>{{1, 1}, {1, 0}, {2, -1}}));
}

// The distance is the largest of |dx|, |dy| and |dx + dy|. From (1, 1) to (-1, -1) these are 2, 2
// and 4, giving 4. From (-2, 2) to (2, -2) they are 4, 4 and 0, also giving 4.
TEST(HexDistance, CountsSingleSteps) {
    EXPECT_EQ(HexDistance({0, 0}, {0, 0}), 0);
    EXPECT_EQ(HexDistance({0, 0}, {3, 0}), 3);
    EXPECT_EQ(HexDistance({0, 0}, {2, -1}), 2);
    EXPECT_EQ(HexDistance({-2, 2}, {2, -2}), 4);
    EXPECT_EQ(HexDistance({1, 1}, {-1, -1}), 4);
}

TEST(HexLayout, WorldPositionRoundTripsThroughCubeRounding) {
    // The values are the cell width, the cell height and the world position of cell (0, 0). The
    // height is the width times 2 / sqrt(3), which makes the hexagons regular.
    const HexLayout layout{10.0f, 11.547f, {3.0f, -2.0f}};
    EXPECT_EQ(layout.ToWorld({0, 0}), (Vec2{3.0f, -2.0f}));
    // Each row shifts half a width to the right, so x is 10 * (1 + 2 / 2) = 20 from the origin.
    // Rows lie three quarters of a height apart, so two rows give 0.75 * 2 * 11.547.
    const Vec2 p = layout.ToWorld({1, 2});
    EXPECT_FLOAT_EQ(p.x, 3.0f + 20.0f);
    EXPECT_FLOAT_EQ(p.y, -2.0f + 0.75f * 2.0f * 11.547f);

    const HexBoardShape shape(8);
    for (const HexPoint point : shape.Points()) {
        // The shifted point below is about 2.8 from the centre, while the nearest edge is half a
        // width, 5, away.
        const Vec2 centre = layout.ToWorld(point);
        EXPECT_EQ(layout.FromWorld(centre), point);
        // Slightly off centre still finds the same cell.
        EXPECT_EQ(layout.FromWorld({centre.x + 2.0f, centre.y - 2.0f}), point);
    }
}

TEST(LineOfCells, HasOneCellPerStepBetweenItsEnds) {
    const HexBoardShape shape(9);
    GameRandom random(7);
    for (int trial = 0; trial < 500; ++trial) {
        const HexPoint a = random.Pick(shape.Points());
        const HexPoint b = random.Pick(shape.Points());
        const auto line = LineOfCells(a, b);
        const int n = HexDistance(a, b);
        // Both ends are counted, so a line from a cell to itself has one cell at distance 0.
        ASSERT_EQ(static_cast<int>(line.size()), n + 1);
        EXPECT_EQ(line.front(), a);
        EXPECT_EQ(line.back(), b);
        for (std::size_t i = 1; i < line.size(); ++i) {
            EXPECT_EQ(HexDistance(line[i - 1], line[i]), 1);
        }
        // The same ends always give the same line.
        EXPECT_EQ(LineOfCells(a, b), line);
    }
}

TEST(LineOfCells, BorderCasesFallTheSameWayEveryTime) {
    // (0,0) to (1,1) runs exactly along the border between (1,0) and (0,1).
    const auto line = LineOfCells({0, 0}, {1, 1});
    ASSERT_EQ(line.size(), 3u);
    // Either middle cell is acceptable here. What matters is the next check: the same line moved
    // by (2, 2) must pick the same side.
    EXPECT_TRUE(line[1] == HexPoint(1, 0) || line[1] == HexPoint(0, 1));
    EXPECT_EQ(LineOfCells({2, 2}, {3, 3})[1] - HexPoint(2, 2), line[1]);
}

// A board with random blocked cells and random step costs 1..3 for the path tests.
struct RandomTerrain {
    // The two lists below hold one entry per cell, in the order of this shape's indices.
    HexBoardShape shape;
    std::vector<bool> blocked;
    std::vector<int> cost;

    RandomTerrain(int side, GameRandom& random) : shape(side) {
        for (int i = 0; i < shape.CellCount(); ++i) {
            // The upper end of Range is exclusive, so about a quarter of the cells are blocked and
            // the costs are 1, 2 or 3.
            blocked.push_back(random.Range(0, 100) < 25);
            cost.push_back(random.Range(1, 4));
        }
    }
    // The point must be on the board, since IndexOf gives -1 for others and the cast would turn
    // that into a huge index.
    bool Accessible(HexPoint p) const {
        return !blocked[static_cast<std::size_t>(shape.IndexOf(p))];
    }
    // Only the cell being entered matters, so a path never pays for its start.
    int Cost(HexPoint, HexPoint to) const {
        return cost[static_cast<std::size_t>(shape.IndexOf(to))];
    }

    // Plain Dijkstra without a queue: the reference the searches are checked against.
    std::vector<int> Distances(HexPoint start) const {
        // Marks cells not reached. Such a cell is never chosen as best, so nothing is added to
        // this value and the sum cannot overflow.
        constexpr int kInf = std::numeric_limits<int>::max();
        std::vector<int> dist(static_cast<std::size_t>(shape.CellCount()), kInf);
        std::vector<bool> done(dist.size(), false);
        // The start gets 0 without asking whether it is accessible, the same rule the searches
        // follow.
        dist[static_cast<std::size_t>(shape.IndexOf(start))] = 0;
        for (;;) {
            // Looks through all cells for the nearest one that is reached but not done. On a tie
            // the lowest index wins.
            int best = -1;
            for (int i = 0; i < shape.CellCount(); ++i) {
                const auto at = static_cast<std::size_t>(i);
                if (!done[at] && dist[at] != kInf &&
                    (best < 0 || dist[at] < dist[static_cast<std::size_t>(best)])) {
                    best = i;
                }
            }
            // Nothing reachable is left. Blocked and cut-off cells keep kInf, except a blocked
            // start.
            if (best < 0) {
                return dist;
            }
            // The distance is final here, because every step costs at least 1 and no later cell
            // can offer a shorter way.
            done[static_cast<std::size_t>(best)] = true;
            const HexPoint here = shape.PointAt(best);
            for (const HexPoint n : shape.Neighbours(here)) {
                const auto ni = static_cast<std::size_t>(shape.IndexOf(n));
                if (Accessible(n) &&
                    dist[static_cast<std::size_t>(best)] + Cost(here, n) < dist[ni]) {
                    dist[ni] = dist[static_cast<std::size_t>(best)] + Cost(here, n);
                }
            }
        }
    }
};

TEST(FindPath, FindsACheapestPathOnRandomBoards) {
    GameRandom random(2024);
    for (int board = 0; board < 40; ++board) {
        // Sides run from 2 to 8. The generator is passed by reference, so each board continues the
        // same sequence instead of repeating the first.
        const RandomTerrain terrain(random.Range(2, 9), random);
        const auto accessible = [&](HexPoint p) { return terrain.Accessible(p); };
        const auto cost = [&](HexPoint a, HexPoint b) { return terrain.Cost(a, b); };
        for (int trial = 0; trial < 10; ++trial) {
            const HexPoint start = random.Pick(terrain.shape.Points());
            const HexPoint goal = random.Pick(terrain.shape.Points());
            const auto reference = terrain.Distances(start);
            const int expected = reference[static_cast<std::size_t>(terrain.shape.IndexOf(goal))];
            const auto path = FindPath(terrain.shape, start, goal, accessible, cost);
            // The goal is blocked or walled off, so no path may be returned. A blocked start that
            // is also the goal has distance 0 and does not come here.
            if (expected == std::numeric_limits<int>::max()) {
                EXPECT_FALSE(path.has_value());
                continue;
            }
            ASSERT_TRUE(path.has_value());
            EXPECT_EQ(path->front(), start);
            EXPECT_EQ(path->back(), goal);
            int total = 0;
            // Begins at 1 because the start may itself be blocked and costs nothing.
            for (std::size_t i = 1; i < path->size(); ++i) {
                EXPECT_EQ(HexDistance((*path)[i - 1], (*path)[i]), 1);
                EXPECT_TRUE(terrain.Accessible((*path)[i]));
                total += terrain.Cost((*path)[i - 1], (*path)[i]);
            }
            // Only the total is compared, since several different paths can be equally cheap.
            EXPECT_EQ(total, expected);
        }
    }
}

TEST(FindPath, StartEqualsGoalAndBlockedStart) {
    const HexBoardShape shape(3);
    const auto never = [](HexPoint) { return false; };
    const auto one = [](HexPoint, HexPoint) { return 1; };
    // The start is never tested, so even a start nobody could enter gives the one point.
    const auto same = FindPath(shape, {1, 0}, {1, 0}, never, one);
    ASSERT_TRUE(same.has_value());
    EXPECT_EQ(*same, (std::vector<HexPoint>{{1, 0}}));
    // The goal is a direct neighbour, but it cannot be entered. The goal on the next line is off
    // the board and also gives no path.
    EXPECT_FALSE(FindPath(shape, {1, 0}, {0, 0}, never, one).has_value());
    EXPECT_FALSE(FindPath(shape, {1, 0}, {9, 9}, never, one).has_value());
}

TEST(RangeSearch, MatchesDijkstraWithinTheBudgetStartFirstNonDecreasing) {
    GameRandom random(99);
    for (int board = 0; board < 40; ++board) {
        // Side 1 is included here, where the start is the only cell. The budgets below run from 0
        // to 6.
        const RandomTerrain terrain(random.Range(1, 9), random);
        const HexPoint start = random.Pick(terrain.shape.Points());
        const int budget = random.Range(0, 7);
        const auto range = RangeSearch(
            terrain.shape, start, budget, [&](HexPoint p) { return terrain.Accessible(p); },
            [&](HexPoint a, HexPoint b) { return terrain.Cost(a, b); });
        ASSERT_FALSE(range.empty());
        EXPECT_EQ(range.front().point, start);
        EXPECT_EQ(range.front().cost, 0);
        const auto reference = terrain.Distances(start);
        std::set<HexPoint> seen;
        for (std::size_t i = 0; i < range.size(); ++i) {
            if (i > 0) {
                EXPECT_LE(range[i - 1].cost, range[i].cost);
            }
            EXPECT_TRUE(seen.insert(range[i].point).second) << "listed twice";
            // Unreachable cells have kInf in the reference, so a match also shows that the cell
            // can be reached.
            EXPECT_EQ(range[i].cost,
                      reference[static_cast<std::size_t>(terrain.shape.IndexOf(range[i].point))]);
        }
        // The loop above sees only cells that were listed. Counting the reference cells within the
        // budget reveals any that were left out; unreachable ones exceed every budget here.
        int within = 0;
        for (const int d : reference) {
            within += d <= budget ? 1 : 0;
        }
        EXPECT_EQ(static_cast<int>(range.size()), within);
    }
}

}  // namespace
}  // namespace hexfront
