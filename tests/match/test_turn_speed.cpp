// Computer turns at every speed: the same match, only watched faster.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ai/computer_player.h"
#include "fixtures/board_fixture.h"
#include "mapdoc/practice_board.h"
#include "match/turn_speed.h"
#include "model/match_state_hash.h"
#include "turns/headless_match.h"

namespace hexfront {
namespace {

constexpr int kTurns = 4;
constexpr double kScreenFrame = 1.0 / 60.0;

// A match without a screen, coupled to the pacing under test. The two callbacks hold this object's
// address, so it has to stay in place while the pace is in use.
struct PacedMatch {
    explicit PacedMatch(ComputerTurnSpeed speed)
        : match(Board(), texts, 99, MatchOptions{}, &MakeComputerPlayers),
          pace(TurnPace::Watch{[this] { return ComputerPlaying(); },
                               [this] { return SeenUnitIsActing(match.board()); }}) {
        pace.SetSpeed(speed);
    }
    static BoardRegistry Board() {
        // The seed and the sizes are the same for each match, so two runs can differ only by speed
        // and hurrying.
        BoardRegistry board = BuildPracticeBoard(
            PracticeBoardSpec{.side = 7, .players = 3, .unitsPerPlayer = 8, .seed = 5});
        board.playersInfo[0].isHumanPlayer = true;
        return board;
    }
    // Both conditions are needed: a running sequence alone does not count as a computer's turn.
    bool ComputerPlaying() {
        return match.map().sequencer.IsSequencing() && match.panels.turnTextShown;
    }
    // The human ends his turn; frames follow until it is his again. Gives the screen frames it
    // took.
    int PlayRound(bool hurryMidway) {
        EXPECT_TRUE(match.map().Dispatch(PlayerOrder::Of(PlayerOrderKind::nextTurn)));
        int frames = 0;
        // The cap ends a round that never comes back to the human. It equals about 55 minutes at
        // 60 frames a second.
        while (match.map().sequencer.IsSequencing() && frames < 200000) {
            // Frame 30 is half a second in, so hurrying starts while the sequence is already under
            // way.
            if (hurryMidway && frames == 30) {
                pace.Hurry();
            }
            // One call is one screen frame but may run several clock steps, so the count measures
            // watching time and not game time.
            pace.Advance(match.scheduler, kScreenFrame);
            ++frames;
        }
        // Hurrying must wear off by the end of the round, or the next one would start hurried.
        EXPECT_FALSE(pace.IsHurried());
        return frames;
    }

    // The match is built with the texts, and the pace looks into the match, so this order must
    // stay.
    testing::FixtureTexts texts;
    HeadlessMatch match;
    TurnPace pace;
};

std::vector<std::uint64_t> HashesAfterEachRound(ComputerTurnSpeed speed, bool hurry,
                                                int* frames = nullptr) {
    PacedMatch paced(speed);
    EXPECT_TRUE(paced.match.Start());
    // The state after the start is hashed too, giving five hashes for four rounds. Comparing them
    // all shows in which round two matches part.
    std::vector<std::uint64_t> hashes{HashMatchState(paced.match.board())};
    int total = 0;
    for (int round = 0; round < kTurns; ++round) {
        total += paced.PlayRound(hurry);
        hashes.push_back(HashMatchState(paced.match.board()));
    }
    if (frames != nullptr) {
        *frames = total;
    }
    return hashes;
}

TEST(TurnSpeed, EverySpeedPlaysTheSameMatch) {
    int fullFrames = 0;
    int seenFrames = 0;
    int instantFrames = 0;
    // The unhurried full-speed run is the reference for the three others.
    const auto full = HashesAfterEachRound(ComputerTurnSpeed::full, false, &fullFrames);
    EXPECT_EQ(HashesAfterEachRound(ComputerTurnSpeed::fightsICanSee, false, &seenFrames), full);
    EXPECT_EQ(HashesAfterEachRound(ComputerTurnSpeed::instant, false, &instantFrames), full);
    EXPECT_EQ(HashesAfterEachRound(ComputerTurnSpeed::full, true), full);
    // The computers did play, and the faster speeds really are faster to watch.
    EXPECT_NE(full.front(), full.back());
    EXPECT_LT(seenFrames, fullFrames);
    EXPECT_LT(instantFrames, seenFrames);
}

TEST(TurnSpeed, StoredNumbersOutsideTheChoicesPlayAtFullSpeed) {
    EXPECT_EQ(ComputerTurnSpeedFromSetting(1), ComputerTurnSpeed::fightsICanSee);
    EXPECT_EQ(ComputerTurnSpeedFromSetting(2), ComputerTurnSpeed::instant);
    // One past the last choice and one before the first: both fall back to full speed.
    EXPECT_EQ(ComputerTurnSpeedFromSetting(3), ComputerTurnSpeed::full);
    EXPECT_EQ(ComputerTurnSpeedFromSetting(-1), ComputerTurnSpeed::full);
}

TEST(TurnSpeed, HurryingOutsideAComputerTurnDoesNothing) {
    PacedMatch paced(ComputerTurnSpeed::full);
    ASSERT_TRUE(paced.match.Start());
    paced.pace.Hurry();
    // It is the human's turn, so the request is dropped and not kept for the next computer turn.
    EXPECT_FALSE(paced.pace.IsHurried());
    // At the human's turn a frame runs exactly one clock step, whatever the speed.
    paced.pace.SetSpeed(ComputerTurnSpeed::instant);
    EXPECT_EQ(paced.pace.Advance(paced.match.scheduler, kScreenFrame), 1);
}

}  // namespace
}  // namespace hexfront
