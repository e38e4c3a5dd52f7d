/*
 * Checks the setup screen from the choice of a map to the first turn: the rows of the slots, their
 * controls, and what the start hands to the board. The fixture opens the controller on three
 * installed maps with none chosen, and each test then chooses one. The controls are mostly worked
 * through the UI; their values land in the row's info, and pressing start carries them into the
 * board's playersInfo. Rows and playersInfo count from 0, while player numbers and start positions
 * count from 1. Effects that take frames run on the scheduler, so tests settle before they look at
 * them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match_test_support.h"
#include "rules/income.h"
#include "ui/dropdown.h"
#include "ui/scroll_list.h"
#include "ui/text_field.h"
#include "ui/widgets.h"

namespace hexfront::testing {
namespace {

class ScenarioSetupTest : public MatchTest {
  protected:
    ScenarioSetupTest() {
        InstallMaps({"2P - Big Lake Battle", "3P - Deadly Triangle", "4P - Total Mess"});
        Open();
    }

    // Types into a name field as a player does, the field emptied first.
    void Type(TextField& field, const std::string& text) {
        field.SetText("");
        // The press puts the field into editing, so that the text typed next goes to it. The edit
        // stays open afterwards: a caller that needs the name taken over has to submit it.
        ASSERT_TRUE(ui.Press(field.Path()));
        ui.TextInput(text);
    }

    // Picks a drop-down entry the way a player does: open it, press the entry.
    void Pick(Dropdown& dropdown, int entry) {
        // A failed ASSERT leaves only this helper, not the test that called it; the test goes on
        // with the failure recorded.
        ASSERT_TRUE(ui.Press(dropdown.Path()));
        ASSERT_NE(dropdown.List(), nullptr);
        // Every drop-down's list has the same name, so the entry is pressed where it shows.
        ui.Layout();
        // Has to follow the Layout call, since the list has only just opened. at() throws for an
        // entry the list does not have.
        const UiRect rect =
            dropdown.List()->Children().at(static_cast<std::size_t>(entry))->ScreenRect();
        const Vec2 centre{rect.x + rect.w / 2.0f, rect.y + rect.h / 2.0f};
        ui.PointerMove(kMousePointer, centre);
        ui.PointerDown(kMousePointer, centre);
        ui.PointerUp(kMousePointer, centre);
        // Choosing an entry closes the list, so a list still open means that the click did not
        // reach one.
        ASSERT_FALSE(dropdown.IsOpen());
    }

    // Compares colours exactly, so a cell with any other tint counts as seen. The tests settle
    // before they call this.
    int CellsOutOfSight() {
        int count = 0;
        const Color shade = manager->map().sight.outOfSightValue;
        for (const auto& cell : manager->map().board.grid) {
            count += cell->view.fogTint == shade ? 1 : 0;
        }
        return count;
    }
};

TEST_F(ScenarioSetupTest, AFourPlayerMapGivesOneHumanAndThreeEasyComputers) {
    // Pressed in the list by its path, since the press itself is part of what is checked.
    ASSERT_TRUE(ui.Press("ScenarioMaps/map" + std::to_string(IndexOf("4P - Total Mess"))));
    Settle();
    for (int slot = 0; slot < kNumberOfSetupRows; ++slot) {
        SCOPED_TRACE(slot);
        const SetupRow& row = Row(slot);
        const bool plays = slot < 4;
        EXPECT_EQ(row.row->IsVisible(), plays);
        EXPECT_EQ(row.info.WillPlay, plays);
        if (!plays) {
            continue;
        }
        const bool human = slot == 0;
        EXPECT_EQ(row.info.isHumanPlayer, human);
        EXPECT_EQ(row.typeIcon, human ? kHumanIcon : kComputerIcon);
        EXPECT_EQ(row.name->IsVisible(), human);
        EXPECT_EQ(row.difficulty->IsVisible(), !human);
        EXPECT_EQ(row.info.cpuDifficlty, kDifficultyEasy);
        if (human) {
            // The human starts on faction 0. A computer may have any of 0 to 2, so for it only the
            // range is checked, and that the drop-down shows the same one.
            EXPECT_EQ(row.info.faction, 0);
        }
        EXPECT_GE(row.info.faction, 0);
        EXPECT_LT(row.info.faction, 3);
        EXPECT_EQ(row.faction->Value(), row.info.faction);
        EXPECT_EQ(row.info.currentColor, slot);
        EXPECT_EQ(row.colour->color, DefaultPlayerColors()[static_cast<std::size_t>(slot)]);
        // Positions count from 1 and drop-down entries from 0: slot 2 stands on position 3, which
        // is entry 2 with the label "3".
        EXPECT_EQ(row.info.startingPos, slot + 1);
        EXPECT_EQ(row.startPos->Options(), (std::vector<std::string>{"1", "2", "3", "4"}));
        EXPECT_EQ(row.startPos->Value(), slot);
        EXPECT_EQ(row.info.team, 0);
        EXPECT_EQ(row.info.currentCredits, manager->GetStartingMoney());
    }
    EXPECT_TRUE(manager->setupOptions.ButtonStartGame.IsVisible());
    EXPECT_EQ(manager->map().board.listOfPlayerStartPos.size(), 4u);
}

TEST_F(ScenarioSetupTest, ATakenStartPositionMovesItsSlotToTheFirstFreeOne) {
    Choose("3P - Deadly Triangle");
    // Entry 1 is position 2, which slot 1 holds. Slot 1 gives way to position 1, the one slot 0
    // has just left, and slot 2 keeps 3.
    Pick(*Row(0).startPos, 1);
    EXPECT_EQ(Row(0).info.startingPos, 2);
    EXPECT_EQ(Row(1).info.startingPos, 1);
    EXPECT_EQ(Row(1).startPos->Value(), 0);
    EXPECT_EQ(Row(2).info.startingPos, 3);
    // Two slots on one position only when no position is left free.
    Pick(*Row(2).startPos, 0);
    EXPECT_EQ(Row(2).info.startingPos, 1);
    EXPECT_EQ(Row(1).info.startingPos, 3);
}

TEST_F(ScenarioSetupTest, TypeColourTeamAndCreditsFollowTheControls) {
    Choose("4P - Total Mess");
    // Slot 1 starts as a computer, so a single press turns it into a human and swaps the
    // difficulty for the name field.
    ASSERT_TRUE(ui.Press(Row(1).type->Path()));
    EXPECT_TRUE(Row(1).info.isHumanPlayer);
    EXPECT_TRUE(Row(1).name->IsVisible());
    EXPECT_FALSE(Row(1).difficulty->IsVisible());

    // Colour 9 is followed by 0, then 1. Slots 0 and 1 have had these two colours since the map
    // was chosen, so the button does not skip a colour that is in use.
    Row(3).info.currentColor = 9;
    ASSERT_TRUE(ui.Press(Row(3).colour->Path()));
    EXPECT_EQ(Row(3).info.currentColor, 0);
    ASSERT_TRUE(ui.Press(Row(3).colour->Path()));
    EXPECT_EQ(Row(3).info.currentColor, 1);

    Pick(*Row(2).team, 2);
    EXPECT_EQ(Row(2).info.team, 2);
    Pick(*Row(2).difficulty, 2);
    EXPECT_EQ(Row(2).info.cpuDifficlty, kDifficultyHard);

    // One drop-down serves the whole match: its entry 3 writes 5000 into each row.
    Pick(manager->setupOptions.credits, 3);
    for (int slot = 0; slot < kNumberOfSetupRows; ++slot) {
        EXPECT_EQ(Row(slot).info.currentCredits, 5000) << slot;  // the hidden rows too
    }
    EXPECT_EQ(StartingCreditsOfEntry(9), 500);
}

TEST_F(ScenarioSetupTest, NamesAreCutAtTwentyFourAndAnEmptyOneIsTheSlotsDefault) {
    Choose("2P - Big Lake Battle");
    TextField& name = *Row(0).name;
    Type(name, std::string(30, 'x'));
    // Checked before Submit: of the 30 letters typed the field itself keeps only 24, so the name
    // taken over later is already short enough.
    EXPECT_EQ(name.GetText().size(), kMaxPlayerNameLength);
    EXPECT_TRUE(manager->slots.isNameEditing);
    ui.Navigate(NavAction::Submit);
    EXPECT_FALSE(manager->slots.isNameEditing);
    EXPECT_EQ(Row(0).info.playerName, std::string(24, 'x'));

    // The default has to reach both the info and the field, or the screen would show a blank where
    // the match says "player 1".
    Type(name, "");
    ui.Navigate(NavAction::Submit);
    EXPECT_EQ(Row(0).info.playerName, "player 1");
    EXPECT_EQ(name.GetText(), "player 1");
}

TEST_F(ScenarioSetupTest, StartPlaysTheRowsOnTheChosenBoard) {
    Choose("2P - Big Lake Battle");
    Type(*Row(0).name, "Anna");
    // Ends the name edit before the next control is used.
    ui.Navigate(NavAction::Submit);
    Pick(*Row(1).faction, 2);
    // Fog of war is on unless pressed off, which the fog test further down relies on by leaving
    // the button alone.
    ASSERT_TRUE(ui.Press("ButtonFogOfWar"));
    EXPECT_FALSE(manager->setupOptions.options.hasFogOfwar);
    EXPECT_FALSE(manager->setupOptions.ButtonFogOfWar.Child("check")->IsVisible());
    ASSERT_TRUE(ui.Press("ButtonStartGame"));
    // Checked before Settle: the match counts as started with the press itself, while the board
    // and panels may still need frames.
    EXPECT_TRUE(manager->hasStartedTheGame);
    Settle();

    const BoardRegistry& board = manager->map().board;
    // All eight rows are handed over, even on a map for two. WillPlay tells who takes part, so
    // code that goes through playersInfo has to look at it.
    ASSERT_EQ(board.playersInfo.size(), 8u);
    EXPECT_EQ(board.playersInfo[0].playerName, "Anna");
    EXPECT_TRUE(board.playersInfo[0].isHumanPlayer);
    EXPECT_EQ(board.playersInfo[1].playerName, "CPU1");
    EXPECT_EQ(board.playersInfo[1].faction, 2);
    EXPECT_FALSE(board.playersInfo[2].WillPlay);
    EXPECT_EQ(board.currentHumanPlayerIndexTurn, 1);
    EXPECT_EQ(board.turnCounter, 1);
    // The start positions gave each player his headquarters.
    int ownedHeadquarters = 0;
    for (const auto& base : board.listOfLocations) {
        // Owner 0 means nobody. Two owned headquarters on a two-player map are one for each start
        // position.
        ownedHeadquarters += base->locationType == 0 && base->belongToPlayer != 0 ? 1 : 0;
    }
    EXPECT_EQ(ownedHeadquarters, 2);
    // Announced openly to the one human, whose turn it now is.
    const TurnPanels& turn = manager->turnPanels;
    EXPECT_EQ(turn.bannerName.GetText(), "Anna");
    EXPECT_EQ(turn.bannerName.color, board.GetPlayerColor(1));
    EXPECT_FALSE(turn.startTurn.IsVisible());
    EXPECT_FALSE(turn.banner.IsVisible());  // closed by itself
    EXPECT_TRUE(turn.ButtonEndTurn.IsVisible());
    EXPECT_TRUE(turn.PlayerTopInfoPanel.IsVisible());
    // Takes the index 0, whereas GetPlayerColor above takes the player number 1; both mean Anna.
    EXPECT_EQ(turn.income.GetText(),
              "Credits +" + std::to_string(GetTotalCreditsToGetNextTurn(board, 0)) + "/turn");
    EXPECT_EQ(turn.credits.GetText(), "$ " + std::to_string(board.playersInfo[0].currentCredits));
    EXPECT_EQ(turn.turn.GetText(), "turn\n1");
    EXPECT_FALSE(manager->SelectScenariosPanel.IsVisible());
    EXPECT_FALSE(manager->setupOptions.ButtonShowHideMap.IsVisible());
    EXPECT_FALSE(manager->BlackCover.IsVisible());
    EXPECT_TRUE(manager->endOfMatch.ButtonScore.IsVisible());
    // Without fog of war no first sight pass shades the board.
    EXPECT_EQ(CellsOutOfSight(), 0);
}

TEST_F(ScenarioSetupTest, TwoHumansHandOverBehindTheCoverUntilTheNextOnePressesStart) {
    Choose("2P - Big Lake Battle");
    // Makes slot 1 human as well. With two humans each turn has to wait behind the cover, so that
    // neither sees the other's board.
    ASSERT_TRUE(ui.Press(Row(1).type->Path()));
    ASSERT_TRUE(ui.Press("ButtonStartGame"));
    Settle();
    const TurnPanels& turn = manager->turnPanels;
    EXPECT_TRUE(turn.IsHandOverCoverShown());
    EXPECT_TRUE(turn.startTurn.IsVisible());
    EXPECT_EQ(turn.bannerName.GetText(), "player 1");

    ASSERT_TRUE(ui.Press("CurrentPlayerTurnPanel/banner/startTurn"));
    Settle();
    EXPECT_FALSE(turn.IsHandOverCoverShown());
    EXPECT_FALSE(turn.banner.IsVisible());

    ASSERT_TRUE(ui.Press("ButtonEndTurn"));
    Settle();
    // The turn has already passed to player 2 while the cover is still up: the cover hides the
    // board and does not hold back the change of turn.
    EXPECT_EQ(manager->map().board.currentHumanPlayerIndexTurn, 2);
    EXPECT_TRUE(turn.IsHandOverCoverShown());
    EXPECT_EQ(turn.bannerName.GetText(), "player 2");
}

TEST_F(ScenarioSetupTest, WithFogOfWarTheFirstSightPassShadesWhatNobodySees) {
    Choose("2P - Big Lake Battle");
    ASSERT_TRUE(ui.Press("ButtonStartGame"));
    Settle();
    // Only more than none is asked for, because the exact number depends on the map and on what
    // its units see.
    EXPECT_GT(CellsOutOfSight(), 0);
}

TEST_F(ScenarioSetupTest, TwoQuickChoicesBuildOneBoardAfterTheOther) {
    // Both choices are made before a single frame runs, so the second arrives while the first has
    // yet to build.
    manager->PressLoadSavedFile(IndexOf("4P - Total Mess"));
    manager->PressLoadSavedFile(IndexOf("2P - Big Lake Battle"));
    scheduler.RunFrames(1);
    // The first build runs; the second choice waits for it.
    EXPECT_FALSE(manager->canChangeMap);
    EXPECT_EQ(manager->currentSlotToLoadFileSelected, IndexOf("4P - Total Mess"));
    int sawSecondWhileBuilding = 0;
    ASSERT_TRUE(scheduler
                    .RunUntil(
                        [&] {
                            // Counts the moments when the second map is already selected but the
                            // board still has the four start positions of the first. One such
                            // moment would mean that the second choice took over before its turn.
                            if (manager->currentSlotToLoadFileSelected ==
                                    IndexOf("2P - Big Lake Battle") &&
                                manager->map().board.listOfPlayerStartPos.size() == 4u) {
                                ++sawSecondWhileBuilding;
                            }
                            // Done when nothing is left running. The limit of 600 makes a build
                            // that never ends fail the test instead of hanging it.
                            return scheduler.RunningCount() == 0;
                        },
                        600)
                    .has_value());
    EXPECT_EQ(sawSecondWhileBuilding, 0);
    EXPECT_TRUE(manager->canChangeMap);
    EXPECT_EQ(manager->currentSlotToLoadFileSelected, IndexOf("2P - Big Lake Battle"));
    EXPECT_EQ(manager->map().board.listOfPlayerStartPos.size(), 2u);
    EXPECT_TRUE(Row(1).row->IsVisible());
    // The first map had four players, so its extra rows must be hidden again by the second build.
    EXPECT_FALSE(Row(2).row->IsVisible());
}

TEST_F(ScenarioSetupTest, TheShowHideButtonUncoversTheBoardAndCoversItAgain) {
    Choose("2P - Big Lake Battle");
    // One button does both: the first press hides the scenario panel to bare the board, the second
    // brings it back. The flag and the panel's visibility have to stay opposites.
    ASSERT_TRUE(ui.Press("ButtonShowHideMap"));
    Settle();
    EXPECT_TRUE(manager->isDisplayingOnlyMap);
    EXPECT_FALSE(manager->SelectScenariosPanel.IsVisible());
    ASSERT_TRUE(ui.Press("ButtonShowHideMap"));
    Settle();
    EXPECT_FALSE(manager->isDisplayingOnlyMap);
    EXPECT_TRUE(manager->SelectScenariosPanel.IsVisible());
}

}  // namespace
}  // namespace hexfront::testing
