// The end of a match, judged for the human player whose turn it is.

#include <gtest/gtest.h>

#include <string>

#include "fixtures/board_fixture.h"
#include "turns/end_game.h"
#include "turns/headless_match.h"

namespace hexfront {
namespace {

// One board and the verdicts expected for player 1. The text in lines is appended to a fixed board
// text, so a row has to end each of its lines with a newline.
struct EndCase {
    const char* name;
    const char* lines;
    bool defeated;
    bool victorious;
};

class EndOfMatchTest : public ::testing::TestWithParam<EndCase> {};

TEST_P(EndOfMatchTest, DefeatAndVictoryOfTheCurrentPlayer) {
    const EndCase& c = GetParam();
    // Players 1 and 2 share team 1 and player 3 stands alone in team 2, so in the rows owner=2 is
    // an ally, owner=3 an enemy and owner=0 a neutral.
    testing::BoardFixture f = testing::BoardFromText(std::string(R"(
      . . .
     . . . .
    . . . . .
     . . . .
      . . .
    player 1 human team=1
    player 2 cpu team=1
    player 3 cpu team=2
    current 1
)") + c.lines);
    EXPECT_EQ(IsPlayerDefeated(f.board, 1), c.defeated);
    EXPECT_EQ(IsPlayerVictorious(f.board, 1), c.victorious);

    // The same board goes through the end-of-game search, where a verdict has to show its panel
    // exactly once. The two verdicts are independent: the last row expects a defeat and a victory
    // together.
    HeadlessPanels panels;
    EndGameCheck(f.board, panels).SearchForEndGame();
    EXPECT_EQ(panels.defeats, c.defeated ? 1 : 0);
    EXPECT_EQ(panels.victories, c.victorious ? 1 : 0);
}

// An airstrip (type=1) averts defeat and an enemy headquarters (type=0) withholds victory, while a
// city (type=2) does neither. A passenger counts for its own owner even inside an ally's
// transport. The name becomes part of the test name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Boards, EndOfMatchTest,
    ::testing::Values(
        EndCase{"NothingLeftAgainstAnEnemyTank", "unit 0,0 kind=9 owner=3\n", true, false},
        EndCase{"OnlyAnAirstripLeft", "base 0,0 type=1 owner=1\nunit 1,0 kind=9 owner=3\n", false,
                false},
        EndCase{"OnlyACityLeft", "base 0,0 type=2 owner=1\nunit 1,0 kind=9 owner=3\n", true, false},
        EndCase{"TheLastTroopsRideInATransport",
                "unit 0,0 kind=5 owner=2 label=ride\nunit 0,0 kind=0 owner=1 in=ride\n"
                "unit 1,0 kind=9 owner=3\n",
                false, false},
        EndCase{"OnlyAnAllyAndANeutralRemain",
                "unit 0,0 kind=9 owner=1\nunit 1,0 kind=9 owner=2\nunit -1,0 kind=9 owner=0\n"
                "base 2,-2 type=0 owner=2\nbase -2,2 type=1 owner=0\n",
                false, true},
        EndCase{"AnEnemyHeadquartersRemains", "unit 0,0 kind=9 owner=1\nbase 1,0 type=0 owner=3\n",
                false, false},
        EndCase{"AnEnemyCityDoesNotHoldVictoryBack",
                "unit 0,0 kind=9 owner=1\nbase 1,0 type=2 owner=3\n", false, true},
        EndCase{"AReinforcementIsStillToCome",
                "unit 0,0 kind=9 owner=1\nspawner 1,0 kind=9 owner=3 after=1 every=1 limit=1\n",
                false, false},
        EndCase{"OwnReinforcementsDoNotHoldVictoryBack",
                "unit 0,0 kind=9 owner=1\nspawner 1,0 kind=9 owner=1 after=9 every=1 limit=3\n",
                false, true},
        EndCase{"AnAllysReinforcementsDoNotHoldVictoryBack",
                "unit 0,0 kind=9 owner=1\nspawner 1,0 kind=9 owner=2 after=9 every=1 limit=3\n",
                false, true},
        EndCase{"NobodyLeftAtAll", "", true, true}),
    [](const ::testing::TestParamInfo<EndCase>& param) { return param.param.name; });

TEST(EndOfMatch, AnOverSpawnerNoLongerHoldsVictoryBack) {
    testing::BoardFixture f = testing::BoardFromText(R"(
      . .
     . . .
      . .
    player 1 human
    player 2 cpu
    unit 0,0 kind=9 owner=1
    spawner 1,0 kind=9 owner=2 after=1 every=1 limit=1
)");
    // Player 2 has no unit or base here, so the pending spawner alone withholds victory. Setting
    // its flag by hand flips the verdict without playing a turn.
    EXPECT_FALSE(IsPlayerVictorious(f.board, 1));
    f.board.listOfUnitSpawners[0]->spawnerIsOver = true;
    EXPECT_TRUE(IsPlayerVictorious(f.board, 1));
}

}  // namespace
}  // namespace hexfront
