// What bases pay each turn, with the computer players' bonus.

#include <gtest/gtest.h>

#include <string>

#include "model/board_registry.h"
#include "rules/income.h"
#include "test_combat_recorders.h"

namespace hexfront::testing {
namespace {

// Checks what bases pay their owner each turn and what computer players get on top. The income
// functions take a zero-based slot, while GetPlayerInfo and the owner numbers count from 1, so
// slot 0 is player 1. GetTotalCreditsToGetNextTurn only forecasts; AddCreditsToPlayerPlayer
// changes the balance.
constexpr std::string_view kBases = R"(
      . . .
     . . . .
    . . . . .
     . . . .
      . . .
    player 1 human team=0 credits=10
    player 2 cpu team=0
    base 0,0 type=0 owner=1
    base 1,0 type=2 owner=1
    base -1,0 type=5 owner=1
    base 0,1 type=0 owner=2
    base 1,1 type=2 owner=2
    base -1,1 type=4 owner=0
)";

// The 315 is added to the 10 credits from the board text. Types 0 and 2 together pay 165, as
// player 2's forecast shows, which leaves 150 for type 5.
TEST(Income, HumanIsPaidTheSumOfHisBases) {
    RulesRig rig{kBases};
    EXPECT_EQ(GetTotalCreditsToGetNextTurn(rig.board(), 0), 315);
    AddCreditsToPlayerPlayer(rig.board(), 0);
    EXPECT_EQ(rig.board().GetPlayerInfo(1)->currentCredits, 325);
}

// Halving comes before multiplying: 165 halves to 82, times difficulty 2 is 164, and 165 plus 164
// is 329. With WillPlay off there is no bonus even at difficulty 2.
TEST(Income, ComputerBonusByDifficultyIsHalvedDownward) {
    struct Case {
        int difficulty;
        bool plays;
        int expected;
    };
    for (const Case c :
         {Case{2, true, 329}, Case{1, true, 247}, Case{0, true, 165}, Case{2, false, 165}}) {
        RulesRig rig{kBases};
        PlayerInfo& cpu = *rig.board().GetPlayerInfo(2);
        cpu.cpuDifficlty = c.difficulty;
        cpu.WillPlay = c.plays;
        cpu.currentCredits = 0;
        EXPECT_EQ(GetTotalCreditsToGetNextTurn(rig.board(), 1), 165);  // no bonus in the forecast
        AddCreditsToPlayerPlayer(rig.board(), 1);
        EXPECT_EQ(cpu.currentCredits, c.expected) << "difficulty " << c.difficulty;
    }
}

// The board has slots 0 and 1 only, so -1 and 7 miss the range on either side.
TEST(Income, SlotsWithoutAPlayerEarnNothing) {
    RulesRig rig{kBases};
    EXPECT_EQ(GetTotalCreditsToGetNextTurn(rig.board(), -1), 0);
    EXPECT_EQ(GetTotalCreditsToGetNextTurn(rig.board(), 7), 0);
    AddCreditsToPlayerPlayer(rig.board(), 7);  // nothing to pay, nothing breaks
    EXPECT_EQ(ComputerIncomeBonus(165, 2), 164);
    EXPECT_EQ(ComputerIncomeBonus(165, 0), 0);
}

}  // namespace
}  // namespace hexfront::testing
