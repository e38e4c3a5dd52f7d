#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "editor/map_balance.h"
#include "editor_test_support.h"
#include "platform/task.h"

namespace hexfront::testing {
namespace {

class MapBalanceTest : public EditorTest {
  protected:
    // Two homes facing each other across the centre, painted once and mirrored by the editor:
    // a headquarters on each start position, an airstrip beside it, infantry and tanks.
    void PaintSymmetricBoard() {
        Generate(8);
        editor.mirror = MirrorSymmetry::point;
        Paint(kToolAddStartPos, {4, -2});
        Paint(kToolHeadquarters, {4, -2});
        Paint(kToolAirstrip, {5, -2});
        Paint(kToolCity, {0, 1});
        for (const HexPoint p : {HexPoint{3, -2}, HexPoint{4, -3}, HexPoint{3, -1}}) {
            PlaceUnit(kInfantryKind, p);
            Select(p);
            editor.ChangeGroundUnitBelongTo(1);
        }
        PlaceUnit(kTankKind, {5, -3});
        Select({5, -3});
        editor.ChangeGroundUnitBelongTo(1);
        editor.mirror = MirrorSymmetry::none;
        ASSERT_EQ(board.GetNumberOfPlayerPos(), 2);
    }

    BalanceReport Play(int games) {
        BalanceSettings settings;
        settings.games = games;
        settings.maxTurns = 30;
        BalanceRun run(Document(), settings, texts);
        EXPECT_TRUE(run.Failure().empty()) << run.Failure();
        while (!run.Advance(500)) {
        }
        return run.Report();
    }
};

TEST_F(MapBalanceTest, ASymmetricBoardPlaysEveryGameWithEveryStartPositionAtHome) {
    PaintSymmetricBoard();
    const BalanceReport report = Play(4);
    EXPECT_EQ(report.gamesPlayed, 4);
    ASSERT_EQ(report.positions.size(), 2u);
    int wins = report.gamesWithoutWinner;
    for (const StartPositionBalance& position : report.positions) {
        wins += position.wins;
        EXPECT_TRUE(position.homeBaseNearby);
        EXPECT_GE(position.averageBases + position.averageUnits, 0.0);
    }
    EXPECT_EQ(wins, 4) << "every game has one winner or none";
    EXPECT_EQ(report.positions[0].point, (HexPoint{4, -2}));
    EXPECT_EQ(report.positions[1].point, (HexPoint{-4, 2}));
    EXPECT_TRUE(report.unreachableBases.empty());
}

TEST_F(MapBalanceTest, AStartPositionWithThreeMoreBasesWinsMostGames) {
    PaintSymmetricBoard();
    // Three more bases of its own beside the first start position: three more incomes.
    for (const HexPoint p : {HexPoint{2, -1}, HexPoint{3, 0}, HexPoint{2, -2}}) {
        Paint(kToolCity, p);
        Select(p);
        editor.ChangeLocationBelongTo(1);
    }
    const BalanceReport report = Play(kDefaultBalanceGames);
    EXPECT_EQ(report.gamesPlayed, kDefaultBalanceGames);
    EXPECT_GT(report.positions[0].wins, kDefaultBalanceGames / 2)
        << "position 2 won " << report.positions[1].wins;
    EXPECT_GT(report.positions[0].averageBases, report.positions[1].averageBases);
}

TEST_F(MapBalanceTest, TheBoardChecksFindWalledInBasesAndStartsFarFromHome) {
    PaintSymmetricBoard();
    // A city ringed by mountains, a harbour on a lake reached from its shore, and a third start
    // with nothing near it.
    Paint(kToolCity, {-1, -4});
    for (const HexPoint step : kHexDirections) {
        Paint(kToolMountain, HexPoint{-1, -4} + step);
    }
    Paint(kToolWater, {0, 4});
    Paint(kToolHarbor, {0, 4});
    Paint(kToolAddStartPos, {-6, 6});
    const BalanceReport report = BoardBalanceChecks(board);
    EXPECT_EQ(report.unreachableBases, (std::vector<HexPoint>{{-1, -4}}));
    ASSERT_EQ(report.positions.size(), 3u);
    EXPECT_TRUE(report.positions[0].homeBaseNearby);
    EXPECT_FALSE(report.positions[2].homeBaseNearby);
}

TEST_F(MapBalanceTest, ABoardWithOneStartPositionIsRefusedWithTheReason) {
    Generate(6);
    Paint(kToolAddStartPos, {0, 0});
    BalanceRun run(Document(), {}, texts);
    EXPECT_TRUE(run.Done());
    EXPECT_FALSE(run.Failure().empty());
}

// Behind the interface the test takes a few frames of the games each frame of the game, so
// frames keep coming while it plays.
TEST_F(MapBalanceTest, TheBackgroundTestPlaysAFewFramesEachFrame) {
    PaintSymmetricBoard();
    BalanceSettings settings;
    settings.games = 2;
    BalanceRun run(Document(), settings, texts);
    Scheduler interfaceClock;
    const TaskHandle task = interfaceClock.Start(RunBalanceInBackground(run, 5));
    interfaceClock.Tick(Scheduler::kFixedStep);
    EXPECT_FALSE(run.Done());
    const std::optional<int> frames =
        interfaceClock.RunUntil([&] { return task.IsDone(); }, 1000000);
    ASSERT_TRUE(frames.has_value());
    EXPECT_GT(*frames, 1);
    EXPECT_EQ(run.Report().gamesPlayed, 2);
}

}  // namespace
}  // namespace hexfront::testing
