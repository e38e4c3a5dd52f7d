// A kept match played back to be watched: it ends as the match ended, at any speed, and stands
// still while paused; the main menu lists the kept matches and the watch scene plays the one
// chosen, with its pause and speed buttons.

#include <gtest/gtest.h>

#include "ai/computer_player.h"
#include "fixtures/board_fixture.h"
#include "frontend/main_menu_scene.h"
#include "match/saves_folder.h"
#include "model/match_state_hash.h"
#include "play/replay_playback.h"
#include "play/watch_scene.h"
#include "play_test_support.h"
#include "ui/widgets.h"

namespace hexfront {
namespace {

// A human against a computer that has something to do on its turns.
constexpr const char* kSkirmish = R"(
      . . .
     . . . .
    . . . . .
     . . . .
      . . .
    player 1 human credits=500
    player 2 cpu credits=500 difficulty=1
    base -2,0 type=0 owner=1
    base 2,-1 type=0 owner=2
    unit 0,-1 kind=10 owner=1 label=tank
    unit 1,0 kind=0 owner=2
)";

// What a finished match leaves for a playback to be measured against: the state and orders to
// replay, and the hash of the board those orders led to.
struct Played {
    MatchReplay replay;
    std::uint64_t endHash = 0;
};

// Three turns of the human's: the tank moves, then the turn goes to the computer.
Played PlaySkirmish() {
    testing::BoardFixture fixture = testing::BoardFromText(kSkirmish);
    // The fixture gives up its board here but stays in use: the tank is still looked up in it by
    // label below.
    HeadlessMatch match(std::move(fixture.board), fixture.texts, 21, {}, &MakeComputerPlayers);
    EXPECT_TRUE(match.Start());
    Played played;
    // Captured once the match has started and before the first click, so that the recorded orders
    // apply to exactly this state.
    played.replay.start = match.Capture();
    UnitCharacter& tank = fixture.Unit("tank");
    // The first click selects the tank at 0,-1 and the second sends it to -1,0.
    match.Click(tank.myPoint);
    match.Click({-1, 0});
    for (int turn = 0; turn < 3; ++turn) {
        EXPECT_TRUE(match.EndTurn());
    }
    // Orders and hash are both read after the last turn, so they describe the same moment; an
    // order given between the two would make every playback end on a different hash.
    played.replay.orders = match.OrdersTaken();
    played.endHash = HashMatchState(match.board());
    return played;
}

// Viewer frames until the playback is over.
int FramesToTheEnd(ReplayPlayback& playback) {
    int frames = 0;
    // The cap of 36000 frames turns a playback that gets stuck into a failed check instead of an
    // endless loop, so callers have to test IsOver themselves afterwards.
    while (!playback.IsOver() && frames < 60 * 600) {
        playback.Advance(Scheduler::kFixedStep);
        ++frames;
    }
    return frames;
}

// Plays one replay twice, untouched and after three presses of faster. Both runs must give every
// order and reach the same hash, so speed may change the number of frames but not the result.
TEST(ReplayPlayback, EndsAsTheMatchEndedAndFasterInFewerFrames) {
    const Played played = PlaySkirmish();
    // Two clicks and three ended turns were given, so fewer than four orders would mean that some
    // were not recorded.
    ASSERT_GE(played.replay.orders.size(), 4u);
    int framesAtOne = 0;
    // The run without presses has to come first, because it sets the frame count the faster run is
    // compared with.
    for (const int faster : {0, 3}) {
        SCOPED_TRACE(faster);
        Result<std::unique_ptr<ReplayPlayback>> playback = ReplayPlayback::Open(played.replay);
        ASSERT_TRUE(playback.ok()) << playback.error();
        ReplayPlayback& replay = **playback;
        for (int i = 0; i < faster; ++i) {
            replay.PressFaster();
        }
        const int frames = FramesToTheEnd(replay);
        ASSERT_TRUE(replay.IsOver());
        EXPECT_TRUE(replay.problem.empty()) << replay.problem;
        EXPECT_EQ(replay.OrdersGiven(), played.replay.orders.size());
        EXPECT_EQ(HashMatchState(replay.match().board()), played.endHash);
        if (faster == 0) {
            framesAtOne = frames;
        } else {
            EXPECT_EQ(replay.Speed(), 8.0);
            // At eight times the speed about an eighth of the frames would do; the check asks only
            // for less than a quarter. If the first run took 4000 frames, this one must take fewer
            // than 1000.
            EXPECT_LT(frames * 4, framesAtOne);
        }
    }
}

TEST(ReplayPlayback, StandsStillWhilePausedAndKeepsToItsSpeeds) {
    const Played played = PlaySkirmish();
    Result<std::unique_ptr<ReplayPlayback>> playback = ReplayPlayback::Open(played.replay);
    ASSERT_TRUE(playback.ok()) << playback.error();
    ReplayPlayback& replay = **playback;
    replay.Advance(0.5);
    const std::size_t given = replay.OrdersGiven();
    const std::uint64_t frame = replay.match().scheduler.FrameCount();
    replay.PressPause();
    // A long stretch of viewer time, which must neither give an order nor advance the match's
    // scheduler.
    replay.Advance(30.0);
    EXPECT_EQ(replay.OrdersGiven(), given);
    EXPECT_EQ(replay.match().scheduler.FrameCount(), frame);
    replay.PressPause();
    replay.Advance(0.5);
    // Only the frame count is compared after resuming, since half a second need not bring another
    // order.
    EXPECT_GT(replay.match().scheduler.FrameCount(), frame);

    // Pressing on at either end of the speed table must leave the speed at that end, without
    // wrapping round.
    for (int i = 0; i < 9; ++i) {
        replay.PressSlower();
    }
    EXPECT_EQ(replay.Speed(), kReplaySpeeds.front());
    for (int i = 0; i < 9; ++i) {
        replay.PressFaster();
    }
    EXPECT_EQ(replay.Speed(), kReplaySpeeds.back());
}

TEST(ReplayPlayback, AReplayOfAnotherMatchStopsAtTheOrderItRefuses) {
    Played played = PlaySkirmish();
    // The tank's selection becomes a click on a cell the board does not have.
    played.replay.orders.front() = PlayerOrder::ClickCell({40, 40});
    // Opening still succeeds with the altered order; it is refused only when its turn comes, which
    // ends the playback and names the order by its index, counted from 0.
    Result<std::unique_ptr<ReplayPlayback>> playback = ReplayPlayback::Open(played.replay);
    ASSERT_TRUE(playback.ok()) << playback.error();
    FramesToTheEnd(**playback);
    EXPECT_TRUE((*playback)->IsOver());
    EXPECT_NE((*playback)->problem.find("order 0"), std::string::npos) << (*playback)->problem;
}

// The main menu's list of kept matches, open.
void OpenTheReplays(testing::FrontEnd& app) {
    app.Load(kMainMenuSceneName);
    app.RunSeconds(1.1);
    ASSERT_TRUE(app.Press("playScenario"));
    app.RunSeconds(0.3);
    ASSERT_TRUE(app.Press("watchReplay"));
    app.RunSeconds(0.3);
}

TEST(ReplayPlayback, TheMainMenuListsTheKeptMatchesAndTheWatchScenePlaysTheOneChosen) {
    testing::FrontEnd app;
    const Played played = PlaySkirmish();
    ASSERT_TRUE(WriteMatchReplayFile(app.store, ReplayPath(1), played.replay).ok());
    ASSERT_TRUE(WriteMatchReplayFile(app.store, ReplayPath(2), played.replay).ok());
    OpenTheReplays(app);
    EXPECT_TRUE(app.Shown("ReplaysPanel"));
    // Rows count from save0, so replay1 in the second row means the higher number is listed first.
    // Searching backwards from position 0 can match only at the start of the text, whatever
    // follows the name.
    EXPECT_EQ(static_cast<Text&>(app.Find("ReplaysPanel/savesList/save1/description"))
                  .GetText()
                  .rfind("replay1", 0),
              0u);
    ASSERT_TRUE(app.Press("ReplaysPanel/savesList/save1/load"));
    app.RunSeconds(0.1);
    ASSERT_EQ(app.scene().Name(), kWatchSceneName);
    EXPECT_EQ(app.Settings().Read(kReplayToWatch), 0);  // chosen once

    WatchedMatch& watched = static_cast<WatchScene&>(app.scene()).watched();
    ASSERT_NE(watched.replay(), nullptr);
    const auto speed = [&] { return static_cast<Text&>(app.Find("replaySpeed")).GetText(); };
    EXPECT_EQ(speed(), "x1");
    ASSERT_TRUE(app.Press("replayPause"));
    // Counted after the pause is pressed, so orders given before it do not matter.
    const std::size_t given = watched.replay()->OrdersGiven();
    app.RunSeconds(5.0);
    EXPECT_EQ(watched.replay()->OrdersGiven(), given);
    EXPECT_EQ(speed(), "x1  ||");
    ASSERT_TRUE(app.Press("replayPause"));
    ASSERT_TRUE(app.Press("replayFaster"));
    ASSERT_TRUE(app.Press("replayFaster"));
    EXPECT_EQ(speed(), "x4");
    // Three steps down from x4 pass the starting x1 and end at x0.5.
    ASSERT_TRUE(app.Press("replaySlower"));
    ASSERT_TRUE(app.Press("replaySlower"));
    ASSERT_TRUE(app.Press("replaySlower"));
    EXPECT_EQ(speed(), "x0.5");
    // Four steps up from x0.5 reach x8, so the 60 seconds allowed below cover up to 480 seconds of
    // the match.
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(app.Press("replayFaster"));
    }
    for (int i = 0; i < 60 && !watched.IsOver(); ++i) {
        app.RunSeconds(1.0);
    }
    EXPECT_TRUE(watched.IsOver());
    EXPECT_EQ(HashMatchState(watched.match().board()), played.endHash);
}

TEST(ReplayPlayback, AChosenReplayThatCannotBeReadLeavesTheMenuWhereItWas) {
    testing::FrontEnd app;
    // The JSON breaks off before its closing brace, so it cannot be parsed.
    testing::WriteWholeFile(app.dataDir.path() / "Replays" / "replay1.json", "{\"version\": 1");
    OpenTheReplays(app);
    // Listed as damaged, with nothing to load.
    EXPECT_FALSE(app.Shown("ReplaysPanel/savesList/save0/load"));
    // The list offers no load button for this row, so the choice is stored directly and the watch
    // scene asked for by name, to reach the scene's own handling of an unreadable replay.
    ASSERT_TRUE(app.Settings().Store(kReplayToWatch, 1).ok());
    app.director.LoadScene(kWatchSceneName);
    app.RunSeconds(0.1);
    EXPECT_EQ(app.scene().Name(), kMainMenuSceneName);
}

}  // namespace
}  // namespace hexfront
