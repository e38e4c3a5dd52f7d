// The question before ending a turn with units that could still act.

#include <gtest/gtest.h>

#include "fixtures/board_fixture.h"
#include "match/end_turn_reminder.h"
#include "match_test_support.h"
#include "ui/widgets.h"

namespace hexfront {
namespace {

constexpr const char* kBoard = R"(
      . . .
     . . . .
    . . . . .
     . . . .
      . . .
    player 1 human
    player 2 cpu
    unit 0,0 kind=9 owner=1 label=tank
    unit 1,0 kind=5 owner=1 label=apc
    unit 1,0 kind=0 owner=1 label=rider in=apc
    unit 2,0 kind=9 owner=2 label=enemy
)";

TEST(EndTurnReminder, CountsOnlyOwnUnitsThatCanStillMoveOrStrike) {
    testing::BoardFixture fixture = testing::BoardFromText(kBoard);
    const auto noTarget = [](const UnitCharacter&) { return false; };
    const auto anyTarget = [](const UnitCharacter&) { return true; };
    // The tank and the carrier can move; the rider is carried; the enemy is not ours.
    EXPECT_EQ(UnitsStillAbleToAct(fixture.board, 1, noTarget), 2);

    UnitCharacter& tank = fixture.Unit("tank");
    tank.NumberOfMoves = 0;  // moved all the way: only its attack is left
    EXPECT_EQ(UnitsStillAbleToAct(fixture.board, 1, noTarget), 1);
    EXPECT_EQ(UnitsStillAbleToAct(fixture.board, 1, anyTarget), 2);
    tank.NumberOfAttacks = 0;
    EXPECT_EQ(UnitsStillAbleToAct(fixture.board, 1, anyTarget), 1);
    fixture.Unit("apc").isUnitGroupActive = false;
    EXPECT_EQ(UnitsStillAbleToAct(fixture.board, 1, anyTarget), 0);
}

TEST(EndTurnReminder, AsksOnceATurnWhenWanted) {
    using Press = EndTurnReminder::Press;
    EndTurnReminder reminder;
    EXPECT_EQ(reminder.PressEndTurn(0, true), Press::endTurn);   // nothing left to do
    EXPECT_EQ(reminder.PressEndTurn(3, false), Press::endTurn);  // the option is off
    EXPECT_EQ(reminder.PressEndTurn(3, true), Press::ask);
    EXPECT_TRUE(reminder.IsAsking());
    reminder.Close();
    EXPECT_FALSE(reminder.IsAsking());
    // Asked once this turn: the next press ends it.
    EXPECT_EQ(reminder.PressEndTurn(3, true), Press::endTurn);
    reminder.NewTurn();
    EXPECT_EQ(reminder.PressEndTurn(1, true), Press::ask);
    // Pressed again while the question shows: the turn ends.
    EXPECT_EQ(reminder.PressEndTurn(1, true), Press::endTurn);
    EXPECT_FALSE(reminder.IsAsking());
}

// Two humans on a built-in map, the reminder on as a new player finds it.
class EndTurnQuestionTest : public testing::MatchTest {
  protected:
    EndTurnQuestionTest() {
        (void)settings.Store(kEndTurnReminder, true);
        InstallMaps({"2P - Big Lake Battle"});
        Open();
        Choose("2P - Big Lake Battle");
        EXPECT_TRUE(ui.Press(Row(1).type->Path()));
        EXPECT_TRUE(ui.Press("ButtonStartGame"));
        Settle();
        EXPECT_TRUE(ui.Press("CurrentPlayerTurnPanel/banner/startTurn"));
        Settle();
    }
    int CurrentPlayer() { return manager->map().board.currentHumanPlayerIndexTurn; }
    bool Asking() { return manager->EndTurnQuestionPanel.IsVisible(); }
};

TEST_F(EndTurnQuestionTest, AsksOnceThenEnds) {
    ASSERT_TRUE(ui.Press("ButtonEndTurn"));
    Settle();
    EXPECT_TRUE(Asking());
    EXPECT_EQ(CurrentPlayer(), 1);  // the units have not moved: nothing ended yet
    ASSERT_TRUE(ui.Press("EndTurnQuestionPanel/back"));
    Settle();
    EXPECT_FALSE(Asking());
    EXPECT_EQ(CurrentPlayer(), 1);

    // Asked once: the next press ends the turn.
    ASSERT_TRUE(ui.Press("ButtonEndTurn"));
    Settle();
    EXPECT_FALSE(Asking());
    EXPECT_EQ(CurrentPlayer(), 2);
    EXPECT_TRUE(settings.Read(kEndTurnReminder));
}

TEST_F(EndTurnQuestionTest, DontAskAgainEndsTheTurnAndSwitchesTheQuestionOff) {
    ASSERT_TRUE(ui.Press("ButtonEndTurn"));
    Settle();
    ASSERT_TRUE(Asking());
    ASSERT_TRUE(ui.Press("EndTurnQuestionPanel/dontAskAgain"));
    Settle();
    EXPECT_EQ(CurrentPlayer(), 2);
    EXPECT_FALSE(settings.Read(kEndTurnReminder));

    ASSERT_TRUE(ui.Press("CurrentPlayerTurnPanel/banner/startTurn"));
    Settle();
    ASSERT_TRUE(ui.Press("ButtonEndTurn"));
    Settle();
    EXPECT_FALSE(Asking());
    EXPECT_EQ(CurrentPlayer(), 1);
}

}  // namespace
}  // namespace hexfront
