/*
 * Checks how a BoardRegistry numbers its hexagonal cells and keeps roads, bases, unit spawners,
 * start markers and player slots tied to them. Apart from the two tests that call CreateCells
 * directly, boards come from BoardFromText, whose picture gives the top row first and whose
 * further lines place objects. An adder returns a pointer to the new object, or null off the
 * board, and the queries then find that object through its HexPoint. Queries about "the player"
 * read currentHumanPlayerIndexTurn, so a test changes that field to ask for somebody else.
 */
#include <gtest/gtest.h>

#include <string>

#include "fixtures/board_fixture.h"
#include "model/board_registry.h"

namespace hexfront {
namespace {

using testing::BoardFixture;
using testing::BoardFromText;

TEST(BoardCells, ASideGivesEveryCellInNumberingOrderWithRowOrdersAndBorders) {
    BoardRegistry board;
    ASSERT_TRUE(board.CreateCells(3).ok());
    EXPECT_EQ(board.mapWidth, 3);
    // A board of side n has 3n(n - 1) + 1 cells, here 1 + 6 + 12 = 19. The size must hold before
    // the loop below indexes the grid.
    ASSERT_EQ(board.grid.size(), 19u);
    for (int i = 0; i < 19; ++i) {
        const WalkableCell& cell = *board.grid[static_cast<std::size_t>(i)];
        // A cell's number is also its index in the grid, and looking up its point must lead to
        // that same object, not to a copy.
        EXPECT_EQ(cell.numberInGrid, i);
        EXPECT_EQ(board.GetCellWithPoint(cell.myPoint), &cell);
    }
    // The bottom row draws at 20 x side, each row above 50 lower.
    EXPECT_EQ(board.GetCellWithPoint({0, -2})->myLayerOrder, 60);
    // With side 3 the row y = -2 has 3 x 20 = 60. Two rows up that gives 60 - 100 = -40, and four
    // rows up 60 - 200 = -140.
    EXPECT_EQ(board.GetCellWithPoint({0, 0})->myLayerOrder, -40);
    EXPECT_EQ(board.GetCellWithPoint({0, 2})->myLayerOrder, -140);
    // The end points are the outer ring, which has 6 x (side - 1) cells, so 12 here. The cell 2,0
    // lies on that ring, while 1,0 is one step inside it.
    EXPECT_EQ(board.roads.allEndPointsLocationNumbers.size(), 12u);
    EXPECT_TRUE(board.roads.IsBorderCell(board.GetCellWithPoint({2, 0})->numberInGrid));
    EXPECT_FALSE(board.roads.IsBorderCell(board.GetCellWithPoint({1, 0})->numberInGrid));
}

// Row y = 0 of a side 3 board runs from x = -2 to x = 2, so 3,0 is the first point past its right
// end. The adders have to give null there without leaving a half-placed base or unit in the lists.
TEST(BoardCells, OffTheBoardThereIsNoCellAndNothingCanBePlaced) {
    BoardFixture f = BoardFromText(". . .\n . . . .\n. . . . .\n . . . .\n. . .");
    const HexPoint outside{3, 0};
    EXPECT_EQ(f.board.GetCellWithPoint(outside), nullptr);
    EXPECT_EQ(f.board.AddHQ(outside, f.cosmetic), nullptr);
    EXPECT_EQ(f.board.AddUnitSpawner(outside, f.cosmetic), nullptr);
    EXPECT_EQ(f.board.AddPlayerStatPos(outside, f.texts), nullptr);
    EXPECT_EQ(f.board.AddUnit(9, outside, f.random), nullptr);
    EXPECT_FALSE(f.board.PointCanBuildRoad(outside));
    EXPECT_TRUE(f.board.listOfLocations.empty());
    EXPECT_TRUE(f.board.listOfUnitsCharacters.empty());
}

TEST(BoardCells, ASideBelowOneIsRefusedAndTheBoardKept) {
    BoardRegistry board;
    ASSERT_TRUE(board.CreateCells(2).ok());
    // Both sides are tried on one board that already has 1 + 6 = 7 cells. The count shows that the
    // side is checked before the old grid is given up.
    for (const int side : {0, -3}) {
        const Status refused = board.CreateCells(side);
        EXPECT_FALSE(refused.ok());
        // Only one word of the message is searched for, so the rest of the wording can change
        // without breaking the test.
        EXPECT_NE(refused.error().find("side"), std::string::npos);
        EXPECT_EQ(board.grid.size(), 7u);
    }
}

// The text puts one object into each list that is checked after clearing, so that an empty list
// there means something was really dropped. Player slots and the turn counter belong to the match
// rather than to the cells, which is why they survive.
TEST(BoardCells, ClearingForgetsCellsAndObjectsButKeepsPlayersAndTurn) {
    BoardFixture f = BoardFromText(R"(
         . r
        r . .
         . .
        player 1 human
        player 2 cpu
        base 0,0 type=2 owner=1
        start 1,-1
        spawner -1,1 kind=3
        unit 1,0 kind=9 owner=1 label=tank
        turn 7
    )");
    // The slot holds a bare pointer to a unit that the board owns. Clearing the units without
    // emptying this list would leave the pointer dangling.
    f.board.playersInfo[0].listOfUnits.push_back(&f.Unit("tank"));
    // The two r cells of the picture fill the road list, so the check for an empty list further
    // down cannot pass by default.
    EXPECT_FALSE(f.board.roads.listOfRoads.empty());
    f.board.ClearBoard();
    EXPECT_FALSE(f.board.HasBoard());
    EXPECT_EQ(f.board.GetCellWithPoint({0, 0}), nullptr);
    EXPECT_TRUE(f.board.listOfLocations.empty());
    EXPECT_TRUE(f.board.listOfUnitSpawners.empty());
    EXPECT_TRUE(f.board.listOfPlayerStartPos.empty());
    EXPECT_TRUE(f.board.listOfUnitsCharacters.empty());
    EXPECT_TRUE(f.board.roads.listOfRoads.empty());
    EXPECT_TRUE(f.board.roads.allEndPointsLocationNumbers.empty());
    EXPECT_TRUE(f.board.playersInfo[0].listOfUnits.empty());  // no pointer outlives its unit
    EXPECT_EQ(f.board.playersInfo.size(), 2u);
    EXPECT_EQ(f.board.turnCounter, 7);
}

// A new base flattens the terrain under it and takes over the cell's point, number and layer
// order. Code that draws or looks up the base can then work without the cell.
TEST(BoardBases, AddingResetsTheCellAndCopiesItsPlace) {
    BoardFixture f = BoardFromText(" H r\nr m w\n . .");
    WalkableCell& cell = f.Cell({0, 0});
    ASSERT_TRUE(cell.isMountain);
    Location* hq = f.board.AddHQ({0, 0}, f.cosmetic);
    ASSERT_NE(hq, nullptr);
    EXPECT_FALSE(cell.isMountain);
    EXPECT_EQ(hq->myPoint, (HexPoint{0, 0}));
    EXPECT_EQ(hq->numberInGrid, cell.numberInGrid);
    EXPECT_EQ(hq->myLayerOrder, cell.myLayerOrder);
    // The picture gets an order 5 below its cell. On this side 2 board the middle row has 2 x 20 -
    // 50 = -10, so the picture is at -15.
    EXPECT_EQ(hq->view.pictureOrder, cell.myLayerOrder - 5);
    EXPECT_TRUE(hq->isHeadquarters());

    // A road cell loses its road and leaves the road list.
    const std::size_t roadsBefore = f.board.roads.listOfRoads.size();
    // The picture has two roads, at 0,1 and -1,0, so the list goes from 2 entries to 1. Clearing
    // only hasRoad would leave the road list naming a cell that has no road.
    f.board.AddCity({-1, 0}, f.cosmetic);
    EXPECT_FALSE(f.Cell({-1, 0}).hasRoad);
    EXPECT_EQ(f.board.roads.listOfRoads.size(), roadsBefore - 1);
}

// Types 0 to 4 each answer their own query. Type 5 answers none of them and still counts as a
// location, while 0,-1 has no base at all, so the last two rows of the table differ only in
// HasLocationWithPoint.
TEST(BoardBases, TypeQueriesAnswerForTheirTypeOnly) {
    BoardFixture f = BoardFromText(R"(
          . . .
         . . . .
        . . . . .
         . . . .
          . . .
        base -2,0 type=0
        base -1,0 type=1
        base 0,0 type=2
        base 1,0 type=3
        base 2,0 type=4
        base 0,1 type=5
    )");
    const struct {
        HexPoint p;
        bool hq, airstrip, city, bunker, harbor;
    } cases[] = {
        {{-2, 0}, true, false, false, false, false},  {{-1, 0}, false, true, false, false, false},
        {{0, 0}, false, false, true, false, false},   {{1, 0}, false, false, false, true, false},
        {{2, 0}, false, false, false, false, true},   {{0, 1}, false, false, false, false, false},
        {{0, -1}, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.p.x << "," << c.p.y);
        EXPECT_EQ(f.board.HasHeadquarters(c.p), c.hq);
        EXPECT_EQ(f.board.HasAirstrip(c.p), c.airstrip);
        EXPECT_EQ(f.board.HasCity(c.p), c.city);
        EXPECT_EQ(f.board.HasFortifiedBunker(c.p), c.bunker);
        // Type 3 serves as both bunker and power plant, so both queries are held to the same
        // column.
        EXPECT_EQ(f.board.HasPowerPlant(c.p), c.bunker);
        EXPECT_EQ(f.board.HasHarbor(c.p), c.harbor);
        // This variant takes the cell itself instead of a point and must agree with HasHarbor.
        EXPECT_EQ(f.board.HasHarborInPoint(f.Cell(c.p)), c.harbor);
    }
    EXPECT_TRUE(f.board.HasLocationWithPoint({0, 1}));
    EXPECT_FALSE(f.board.HasLocationWithPoint({0, -1}));
}

// Both players are in team 2, so the airstrip of player 2 shows that these queries compare the
// owner and not the team.
TEST(BoardBases, PlayerQueriesAskForTheCurrentPlayersOwnBases) {
    BoardFixture f = BoardFromText(R"(
         . .
        . . .
         . .
        player 1 human team=2
        player 2 human team=2
        base -1,0 type=0 owner=1
        base 0,0 type=1 owner=2
        base 1,0 type=3 owner=1
        base 0,1 type=4 owner=1
        base 1,-1 type=2 owner=1
        current 1
    )");
    EXPECT_TRUE(f.board.HasPlayerHQWithPoint({-1, 0}));
    EXPECT_FALSE(f.board.HasPlayerAirstripWithPoint({0, 0}));  // an ally's is not his own
    EXPECT_TRUE(f.board.HasPlayerBunker({1, 0}));
    // One query covers two types: 1,0 has a type 3 base and 1,-1 a type 2 base.
    EXPECT_TRUE(f.board.HasPlayerCityOrPowerPlantWithPoint({1, 0}));
    EXPECT_TRUE(f.board.HasPlayerCityOrPowerPlantWithPoint({1, -1}));
    EXPECT_TRUE(f.board.HasPlayerHarborWithPoint({0, 1}));
    // Player 1 does own a base on this cell, but it is a harbor, so the type has to match as well
    // as the owner.
    EXPECT_FALSE(f.board.HasPlayerHQWithPoint({0, 1}));

    // Nothing on the board changes here. Moving the turn to player 2 is enough to swap both
    // answers.
    f.board.currentHumanPlayerIndexTurn = 2;
    EXPECT_FALSE(f.board.HasPlayerHQWithPoint({-1, 0}));
    EXPECT_TRUE(f.board.HasPlayerAirstripWithPoint({0, 0}));
}

TEST(BoardBases, UnitOwnerQueriesNeedTheUnitsOwnBaseOnItsCell) {
    BoardFixture f = BoardFromText(R"(
         . .
        . . .
         . .
        base 0,0 type=4 owner=1
        base 1,0 type=1 owner=1
        unit 0,0 kind=44 owner=1 label=lander
        unit 1,0 kind=12 owner=1 label=fighter
    )");
    EXPECT_TRUE(f.board.HasHarborWithPointThatBelongsToAndSamePoint(f.Unit("lander"), {0, 0}));
    // The harbor is there and has the right owner. The answer is no because the fighter stands on
    // 1,0 and not on the cell asked about.
    EXPECT_FALSE(f.board.HasHarborWithPointThatBelongsToAndSamePoint(f.Unit("fighter"), {0, 0}));
    // No point is passed, so the cell comes from the unit itself.
    EXPECT_TRUE(f.board.HasAirstripAndBelongsToPlayer(f.Unit("fighter")));
}

// Players 1 and 2 share team 1, player 3 is in team 2 and player 4 has team 0. Owner 0 marks a
// neutral base, which belongs to nobody and so gives true even for player 4, whose team number is
// also 0. A cell without a base gives false, so false alone does not mean the base is friendly.
TEST(BoardBases, NotBelongingMeansNeitherTheirsNorAnAllys) {
    BoardFixture f = BoardFromText(R"(
         . .
        . . .
         . .
        player 1 human team=1
        player 2 cpu team=1
        player 3 cpu team=2
        player 4 cpu team=0
        base -1,0 type=2 owner=0
        base 0,0 type=2 owner=1
        base 1,0 type=2 owner=2
        base 0,1 type=2 owner=3
        current 1
    )");
    const struct {
        int player;
        HexPoint p;
        bool expected;
    } cases[] = {
        {1, {-1, 0}, true},  {1, {0, 0}, false}, {1, {1, 0}, false}, {1, {0, 1}, true},
        {1, {1, -1}, false},  // no base at all
        {4, {0, 0}, true},   {4, {-1, 0}, true}, {3, {0, 1}, false}, {3, {1, 0}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(f.board.HasLocationButNotBelongToPlayer(c.player, c.p), c.expected)
            << "player " << c.player << " at " << c.p.x << "," << c.p.y;
    }
    // Without a player argument the question is put for the current player, here 1: the base of
    // player 3 counts, that of his ally 2 does not.
    EXPECT_TRUE(f.board.HasLocationButNotBelongToPlayer({0, 1}));
    EXPECT_FALSE(f.board.HasLocationButNotBelongToPlayer({1, 0}));
}

// Adding a second base does not replace the first, so one cell can hold two. Removal goes by list
// order, and the HQ added first goes while the city stays.
TEST(BoardBases, RemovingTakesOnlyTheFirstBaseOnTheCell) {
    BoardFixture f = BoardFromText(" . .\n. . .\n . .");
    Location* first = f.board.AddHQ({0, 0}, f.cosmetic);
    f.board.AddCity({0, 0}, f.cosmetic);
    f.board.RemoveLocationHere({0, 0});
    ASSERT_EQ(f.board.listOfLocations.size(), 1u);
    // The city was made while the HQ still existed, so the two cannot share an address and
    // comparing pointers tells them apart.
    EXPECT_NE(f.board.listOfLocations.front().get(), first);
    EXPECT_TRUE(f.board.HasCity({0, 0}));
    f.board.RemoveLocationHere({1, 0});  // nothing there
    EXPECT_EQ(f.board.listOfLocations.size(), 1u);
}

// The picture gives each of the seven cells a different terrain, and the table asks about all of
// them. Forest is the one terrain besides plain ground that takes a road.
TEST(BoardBases, RoadsGoOnlyOnPlainCellsWithoutARoad) {
    BoardFixture f = BoardFromText(" h f\nm . w\n r b");
    const struct {
        HexPoint p;
        bool expected;
    } cases[] = {
        {{-1, 1}, false},                   // hill
        {{0, 1}, true},                     // forest
        {{-1, 0}, false},                   // mountain
        {{0, 0}, true},   {{1, 0}, false},  // water
        {{0, -1}, false},                   // road (and road end)
        {{1, -1}, false},                   // bridge
    };
    for (const auto& c : cases) {
        EXPECT_EQ(f.board.PointCanBuildRoad(c.p), c.expected) << c.p.x << "," << c.p.y;
    }
}

TEST(BoardSpawners, AddShowsTheLabelOnAResetCellAndRemoveTakesTheFirst) {
    BoardFixture f = BoardFromText(" . f\n. . .\n . .");
    SpawnerPoint* spawner = f.board.AddUnitSpawner({0, 1}, f.cosmetic);
    ASSERT_NE(spawner, nullptr);
    EXPECT_FALSE(f.Cell({0, 1}).hasForest);
    EXPECT_TRUE(spawner->view.labelShown);
    EXPECT_EQ(spawner->numberInGrid, f.Cell({0, 1}).numberInGrid);
    EXPECT_EQ(f.board.GetSpawnerWithPoint({0, 1}), spawner);
    EXPECT_TRUE(f.board.HasSpawnerWithThePoint({0, 1}));
    EXPECT_FALSE(f.board.HasSpawnerWithThePoint({0, 0}));

    // A second spawner makes the loop below cover more than one object, and it is the one left
    // after the removal.
    f.board.AddUnitSpawner({0, 0}, f.cosmetic);
    f.board.DisableImagesOfAllSpawners();
    // Hiding switches off picture and label but keeps the spawners in the list, so they can still
    // be found and removed by their cell.
    for (const auto& s : f.board.listOfUnitSpawners) {
        EXPECT_FALSE(s->view.pictureShown);
        EXPECT_FALSE(s->view.labelShown);
    }
    f.board.RemoveSpawnerHere({0, 1});
    EXPECT_FALSE(f.board.HasSpawnerWithThePoint({0, 1}));
    EXPECT_EQ(f.board.listOfUnitSpawners.size(), 1u);
}

TEST(BoardStartPositions, MarkersAreRenumberedAndRelabelledAfterEveryChange) {
    BoardFixture f = BoardFromText(" f .\n. . .\n . .");
    for (const HexPoint p : {HexPoint{-1, 1}, HexPoint{0, 0}, HexPoint{1, 0}}) {
        f.board.AddPlayerStatPos(p, f.texts);
    }
    EXPECT_TRUE(f.Cell({-1, 1}).hasForest);  // a marker keeps the terrain
    EXPECT_EQ(f.board.playerCountText, "Players: 3");
    EXPECT_EQ(f.board.GetNumberOfPlayerPos(), 3);

    // Taking out marker 1 moves the others down: 0,0 goes from 2 to 1 and 1,0 from 3 to 2. The
    // numbers therefore stay without gaps, but one read before a removal may be stale afterwards.
    f.board.RemovePlayerStartPosHere({-1, 1}, f.texts);
    ASSERT_EQ(f.board.GetNumberOfPlayerPos(), 2);
    const PlayerStartPos* first = f.board.GetPlayerStartPosWithPoint({0, 0});
    const PlayerStartPos* second = f.board.GetPlayerStartPosWithPoint({1, 0});
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->playerPositionNumber, 1);
    EXPECT_EQ(first->view.label, "Player 1");
    EXPECT_EQ(second->playerPositionNumber, 2);
    EXPECT_EQ(second->view.label, "Player 2");
    EXPECT_EQ(f.board.playerCountText, "Players: 2");

    // Removing where there is no marker still refreshes the texts.
    f.texts.Set("playercount", "Spieler:");
    f.board.RemovePlayerStartPosHere({0, 1}, f.texts);
    EXPECT_EQ(f.board.playerCountText, "Spieler: 2");
    EXPECT_FALSE(f.board.HasPlayerStartWithPoint({0, 1}));

    // The two pointers from above are read again here, so the markers must be hidden and not
    // destroyed.
    f.board.DisableAllPlayerStartPos();
    EXPECT_FALSE(first->view.shown);
    EXPECT_FALSE(second->view.shown);
}

// A start position is a marker's number, given in the order of the start lines: 0,0 is 1 and 1,0
// is 2. Two slots claim position 1, and the first in the list wins. The result is an index from 0,
// so player 2 is found at index 1, and -1 means no slot has that position.
TEST(BoardStartPositions, SlotsAreFoundByTheirStartPosition) {
    BoardFixture f = BoardFromText(R"(
         . .
        . . .
         . .
        player 1 human start=2
        player 2 cpu start=1 plays=0
        player 3 cpu start=1
        start 0,0
        start 1,0
        current 1
    )");
    EXPECT_EQ(f.board.GetIndexOfPlayerInfoWithStartingPos(1), 1);  // playing or not
    EXPECT_EQ(f.board.GetIndexOfPlayerInfoWithStartingPos(2), 0);
    EXPECT_EQ(f.board.GetIndexOfPlayerInfoWithStartingPos(3), -1);
    ASSERT_NE(f.board.GetPlayerStartPosOfMainPlayer(), nullptr);
    // Player 1 has the turn and start=2, which leads to the second marker at 1,0.
    EXPECT_EQ(f.board.GetPlayerStartPosOfMainPlayer()->myPoint, (HexPoint{1, 0}));
    // No marker has number 5, so the lookup has to give null instead of falling back to another
    // marker.
    f.board.playersInfo[0].startingPos = 5;
    EXPECT_EQ(f.board.GetPlayerStartPosOfMainPlayer(), nullptr);
}

// The order is right, upper right, upper left, left, lower left, lower right. Scans that stop at
// the first match depend on it, so changing it changes their results.
TEST(BoardNeighbours, FixedOrderSkippingOnlyPointsOffTheBoard) {
    BoardFixture f = BoardFromText(" . x\n. . .\n . .");
    const HexNeighbours centre = f.board.GetNeighbours({0, 0});
    const std::vector<HexPoint> all(centre.begin(), centre.end());
    EXPECT_EQ(all, (std::vector<HexPoint>{{1, 0}, {0, 1}, {-1, 1}, {-1, 0}, {0, -1}, {1, -1}}));
    // From 1,0 the points 2,0, 1,1 and 2,-1 are off the board and drop out. The remaining three
    // keep their relative order.
    const HexNeighbours corner = f.board.GetNeighbours({1, 0});
    EXPECT_EQ(std::vector<HexPoint>(corner.begin(), corner.end()),
              (std::vector<HexPoint>{{0, 1}, {0, 0}, {1, -1}}));  // the hole 0,1 stays
    // The steps are the largest of |dx|, |dy| and |dx + dy|. The first pair differs by 2 and -2,
    // which gives 2, and the second by -5 and 5, which gives 5 and not 10. No board is needed, so
    // off-board points work too.
    EXPECT_EQ(BoardRegistry::RealDistanceFromPoints({-1, 1}, {1, -1}), 2);
    EXPECT_EQ(BoardRegistry::RealDistanceFromPoints({3, -1}, {-2, 4}), 5);
}

}  // namespace
}  // namespace hexfront
