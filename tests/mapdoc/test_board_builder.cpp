/*
 * Drives the board builder through the shared fixture: cell numbering, staged building, deletion,
 * whole-board painting and road pictures. BuildGrid only starts the work, and the scheduler's
 * ticks finish it, so tests that need a complete board call Build, which runs the frames until
 * canChangeMap is true again. The builder and the tests share that flag and the board, which is
 * how a test sees the effect of a step at once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "builder_test_support.h"
#include "mapdoc/map_saving.h"
#include "mapdoc/record_fields.h"

namespace hexfront::testing {
namespace {

using Numbers = std::vector<int>;

TEST_F(BuilderTest, BuildSpreadsOverThreeFramesAndOnlyThenAllowsAnotherMap) {
    ASSERT_TRUE(builder.BuildGrid(3).ok());
    EXPECT_FALSE(canChangeMap);
    // A side of n has 3n(n-1)+1 cells, here 3*3*2+1 = 19. They are there before any tick, so the
    // first step runs inside BuildGrid and two ticks remain.
    EXPECT_EQ(board.grid.size(), 19u) << "the cells exist after the first step";
    scheduler.Tick(Scheduler::kFixedStep);
    EXPECT_FALSE(canChangeMap);
    EXPECT_TRUE(builder.IsBuilding());
    scheduler.Tick(Scheduler::kFixedStep);
    EXPECT_TRUE(canChangeMap);
    EXPECT_FALSE(builder.IsBuilding());
}

TEST_F(BuilderTest, BoardsAreNumberedRowByRowFromTheBottom) {
    Build(1);
    ASSERT_EQ(board.grid.size(), 1u);
    EXPECT_EQ(Cell(0).myPoint, HexPoint(0, 0));

    Build(2);
    // Rows go up in y, and within a row x rises from the left. Cell 3 is the centre, which is why
    // the end points below skip it.
    const std::vector<HexPoint> expected = {{0, -1}, {1, -1}, {-1, 0}, {0, 0},
                                            {1, 0},  {-1, 1}, {0, 1}};
    ASSERT_EQ(board.grid.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(Cell(static_cast<int>(i)).myPoint, expected[i]) << i;
        EXPECT_EQ(Cell(static_cast<int>(i)).numberInGrid, static_cast<int>(i));
    }
    EXPECT_EQ(builder.GetAllEndPointsNumbers(), (Numbers{0, 1, 2, 4, 5, 6}));

    Build(10);
    EXPECT_EQ(board.grid.size(), 271u);
    for (int i = 0; i <= 9; ++i) {
        EXPECT_EQ(Cell(i).myPoint.y, -9) << i;
    }
    // The bottom row of side 10 takes numbers 0 to 9, so 10 opens the next row. At the other end
    // the top row holds the last ten of 271, from 261 on.
    EXPECT_EQ(Cell(10).myPoint.y, -8);
    EXPECT_EQ(Cell(260).myPoint.y, 8);
    EXPECT_EQ(Cell(261).myPoint, HexPoint(-9, 9));
    EXPECT_EQ(Cell(270).myPoint, HexPoint(0, 9));
    // Lower rows draw over upper rows.
    EXPECT_EQ(Cell(0).myLayerOrder, 200);
    // One row up lowers the order by 50.
    EXPECT_EQ(Cell(10).myLayerOrder, 150);
    EXPECT_EQ(builder.borderGroups.allEndPointsLocationNumbersPart1.size(), 10u);
    EXPECT_EQ(builder.GetMapWidth(), 10);
}

TEST_F(BuilderTest, NewBoardIsPlayableGroundOfTheEditorsType) {
    builder.options.newMapGroundType = kDesert;
    builder.options.showGrids = false;
    Build(3);
    for (const auto& cell : board.grid) {
        EXPECT_TRUE(cell->IsPartOfMap);
        EXPECT_EQ(cell->typeOfGroundTerrain, kDesert);
        EXPECT_TRUE(cell->view.ground.shown);
        EXPECT_FALSE(cell->view.grid.shown);
    }
    // The option was read while building; this call changes the cells that already exist.
    builder.SetGridOnTerrain(true);
    EXPECT_TRUE(Cell(4).view.grid.shown);
}

TEST_F(BuilderTest, SideOutsideTheLimitsIsRefusedAndChangesNothing) {
    Build(2);
    for (int size : {0, -3, 65}) {
        EXPECT_FALSE(builder.BuildGrid(size).ok()) << size;
    }
    // Still the seven cells of side 2, and the flag below shows that a refused size leaves no
    // build pending.
    EXPECT_EQ(board.grid.size(), 7u);
    EXPECT_TRUE(canChangeMap);
}

TEST_F(BuilderTest, DeletingTheBoardEmptiesEveryListAndStopsABuild) {
    Build(3);
    ASSERT_NE(board.AddCity(HexPoint(0, 0), cosmetic), nullptr);
    ASSERT_NE(board.AddPlayerStatPos(HexPoint(1, 0), texts), nullptr);
    Cell(0).SetRoad(board.roads);
    board.playersInfo.resize(2);
    board.turnCounter = 5;

    // Leaves a build unfinished, two ticks short of its end, for DeleteGrid to interrupt.
    ASSERT_TRUE(builder.BuildGrid(4).ok());
    builder.DeleteGrid();
    EXPECT_TRUE(canChangeMap) << "no build runs any more, so another map may be chosen";
    // Three frames are more than the build still needed, so a task that survived the deletion
    // would show itself here.
    scheduler.RunFrames(3);
    EXPECT_FALSE(builder.IsBuilding());
    EXPECT_TRUE(board.grid.empty()) << "the stopped build added nothing afterwards";
    EXPECT_TRUE(board.listOfLocations.empty());
    EXPECT_TRUE(board.listOfPlayerStartPos.empty());
    EXPECT_TRUE(board.roads.listOfRoads.empty());
    EXPECT_TRUE(builder.GetAllEndPointsNumbers().empty());
    EXPECT_TRUE(builder.borderGroups.allEndPointsLocationNumbersPart1.empty());
    EXPECT_EQ(builder.GetMapWidth(), 0);
    // Players and turn counter belong to the game, not to the grid, and outlive it.
    EXPECT_EQ(board.playersInfo.size(), 2u);
    EXPECT_EQ(board.turnCounter, 5);
}

TEST_F(BuilderTest, WholeBoardPainters) {
    Build(3);
    ASSERT_NE(board.AddHQ(HexPoint(0, 0), cosmetic), nullptr);
    // A hill and a hole, so that painting ground has to clear one and restore the other.
    Cell(2).SetHill(4, cosmetic);
    Cell(3).RemoveTile(board.roads, cosmetic);

    builder.SetAllGround();
    EXPECT_FALSE(Cell(2).hasHill);
    EXPECT_TRUE(Cell(3).IsPartOfMap);
    EXPECT_EQ(board.listOfLocations.size(), 1u) << "ground keeps the bases";

    builder.SetAllWater();
    EXPECT_TRUE(board.listOfLocations.empty());
    for (const auto& cell : board.grid) {
        EXPECT_TRUE(cell->hasRiver);
    }
    EXPECT_TRUE(Cell(0).IsRiverEnd);
    // Rows of side 3 hold 3, 4, 5, 4 and 3 cells. The middle row starts at 7, so 9 is its middle
    // cell.
    EXPECT_FALSE(Cell(9).IsRiverEnd) << "the centre is no border cell";
}

TEST_F(BuilderTest, RoadPicturesFollowTheirRoadNeighbours) {
    Build(3);
    // A road through the centre from West to East, and one more going NorthEast.
    const HexPoint centre(0, 0);
    for (HexPoint p : {HexPoint(-1, 0), centre, HexPoint(1, 0), HexPoint(0, 1)}) {
        board.GetCellWithPoint(p)->SetRoad(board.roads);
    }
    builder.SetRoadTiles();
    const auto picture = [&](HexPoint p) { return board.GetCellWithPoint(p)->view.road.picture; };
    // Bits in neighbour order: East 1, NorthEast 2, NorthWest 4, West 8, SouthWest 16,
    // SouthEast 32.
    EXPECT_EQ(picture(centre), 1 | 2 | 8);
    EXPECT_EQ(picture(HexPoint(1, 0)), 8 | 4);
    EXPECT_EQ(picture(HexPoint(0, 1)), 32 | 16);

    // A base standing on a road shows the plain road, whatever runs past it.
    auto city = std::make_unique<Location>();
    // Only the point is set and the base goes straight into the list, so its place there is enough
    // for SetRoadTiles to notice it.
    city->myPoint = centre;
    board.listOfLocations.push_back(std::move(city));
    builder.SetRoadTiles();
    EXPECT_EQ(picture(centre), kPlainRoadPicture);
    // The base changes its own cell's picture; neighbours still count that cell as a road.
    EXPECT_EQ(picture(HexPoint(1, 0)), 8 | 4);
}

}  // namespace
}  // namespace hexfront::testing
