/*
 * Plays two-player matches through the match manager and checks what follows their end: the end
 * panel and its scores, a restart, another round, the music and the way to the main menu.
 * StartMatch takes a match from the map list to its first turn, then a test calls SetVictory or
 * SetDefeat, or presses a button by its path. Much of the outcome is scheduled, so Settle or a
 * counted number of frames lets it happen before the checks. Sounds and menu loads are read from
 * recorders shared with the base fixture.
 */
#include <gtest/gtest.h>

#include <string>

#include "match_test_support.h"
#include "model/unit_character.h"
#include "ui/widgets.h"

namespace hexfront::testing {
namespace {

// A started two-player match on a built-in map; slot 1 plays the faction the test asks for.
class EndOfMatchTest : public MatchTest {
  protected:
    // The factions go into the setup rows before the start press, since the match is made from
    // those rows.
    void StartMatch(int slotOneFaction = 0) {
        InstallMaps({"2P - Big Lake Battle", "4P - Total Mess"});
        Open();
        Choose("2P - Big Lake Battle");
        Row(0).info.faction = slotOneFaction;
        Row(1).info.faction = 0;
        ASSERT_TRUE(ui.Press("ButtonStartGame"));
        Settle();
        ASSERT_TRUE(manager->hasStartedTheGame);
        // Drops what the menus and the start played, so later exact comparisons, such as one
        // fanfare or one click, count from the running match only.
        audio.played.clear();
        screen.sounds.clear();
    }

    EndOfMatch& end() { return manager->endOfMatch; }
    // The child is dereferenced unchecked, so the slot must name an existing row; the tests use 0
    // to 7.
    Element& ScoreRow(int slot) {
        return *end().ScorePanelToDisplay.Child("ScoreRow" + std::to_string(slot));
    }
};

TEST_F(EndOfMatchTest, TheVictoryFanfareIsSlotOnesFactionsWhoeverWon) {
    const char* kFanfares[] = {"germanFanfare", "americanFanfare", "sovietFanfare"};
    for (int faction = 0; faction < 3; ++faction) {
        SCOPED_TRACE(faction);
        StartMatch(faction);
        manager->SetVictory();
        EXPECT_TRUE(audio.played.empty());  // half a second later
        Settle();
        EXPECT_EQ(audio.played, (std::vector<std::string>{kFanfares[faction]}));
        EXPECT_EQ(end().title.GetText(), "missionCompleted");
        EXPECT_EQ(end().status0.image, "ui/match/Mission_Victory.svg");
        // StartMatch installs the maps and opens a manager again on the next pass, so this pass
        // removes both first.
        manager.reset();
        std::filesystem::remove_all(dir.path() / "Maps");
    }
}

TEST_F(EndOfMatchTest, DefeatIsSilentAndBothOutcomesOfferAnotherRoundAndTheMainMenu) {
    StartMatch();
    manager->SetDefeat();
    Settle();
    // Checked after Settle: before the delay had passed, silence would prove nothing.
    EXPECT_TRUE(audio.played.empty());
    EXPECT_EQ(end().title.GetText(), "missionFailed");
    EXPECT_EQ(end().status1.image, "ui/match/Mission_Defeat.svg");
    EXPECT_TRUE(end().IsEndPanelOpen());
    EXPECT_TRUE(end().first.IsVisible());
    EXPECT_FALSE(end().second.IsVisible());
    EXPECT_TRUE(end().third.IsVisible());
    EXPECT_EQ(end().first.label().GetText(), "anotherRound");
    EXPECT_EQ(end().third.label().GetText(), "exitToMainMenu");
    EXPECT_TRUE(end().isDisplayingScores);
    EXPECT_EQ(end().scoreArrowRotation, kScoreArrowOpen);
}

TEST_F(EndOfMatchTest, TheScoreListsThePlayingSlotsInTheirColours) {
    StartMatch();
    BoardRegistry& board = manager->map().board;
    // The figures differ from slot to slot, and colour 7 differs from slot 1's own index, so a row
    // that read the wrong slot or coloured by position would show.
    board.playersInfo[0].kills = 3;
    board.playersInfo[1].losses = 3;
    board.playersInfo[1].currentColor = 7;
    manager->SetVictory();
    // There is no Settle after SetVictory, so the rows must be filled by the time that call
    // returns. Of the eight, only 0 and 1 may show in a two-player match.
    for (int slot = 0; slot < 8; ++slot) {
        EXPECT_EQ(ScoreRow(slot).IsVisible(), slot < 2) << slot;
    }
    auto text = [&](int slot, const char* name) -> Text& {
        return static_cast<Text&>(*ScoreRow(slot).Child(name));
    };
    EXPECT_EQ(text(0, "name").GetText(), "player 1");
    EXPECT_EQ(text(0, "kills").GetText(), "3");
    EXPECT_EQ(text(1, "name").GetText(), "CPU1");
    EXPECT_EQ(text(1, "losses").GetText(), "3");
    EXPECT_EQ(text(0, "name").color, DefaultPlayerColors()[0]);
    EXPECT_EQ(text(1, "name").color, DefaultPlayerColors()[7]);

    // The scores start open, so the first press folds them away and turns the arrow back to 0.
    ASSERT_TRUE(ui.Press("ButtonScore"));
    EXPECT_FALSE(end().ScorePanelToDisplay.IsVisible());
    EXPECT_EQ(end().scoreArrowRotation, 0.0f);
}

TEST_F(EndOfMatchTest, RestartIsRefusedWhileTheComputerMoves) {
    StartMatch();
    manager->map().sequencer.canDoAnyPlayerAction = false;
    // A refused restart must start nothing: the count of running tasks stays the same and the
    // cover stays down.
    const std::size_t running = scheduler.RunningCount();
    manager->PressRestartMission();
    EXPECT_EQ(screen.Count("notAvailable"), 1);
    EXPECT_EQ(scheduler.RunningCount(), running);
    EXPECT_FALSE(manager->BlackCover.IsVisible());

    // Once the match has ended the end panel's restart goes ahead even so.
    manager->SetDefeat();
    // Set again after SetDefeat, so the restart is tried with the flag off whatever ending the
    // match did to it.
    manager->map().sequencer.canDoAnyPlayerAction = false;
    // Two marks separate what is rebuilt from what is kept: the unit must be active again, the 2
    // kills must remain. This reference belongs to the old board, so the check after the restart
    // looks the front unit up anew.
    UnitCharacter& lost = *manager->map().board.listOfUnitsCharacters.front();
    lost.isUnitGroupActive = false;
    manager->map().board.playersInfo[0].kills = 2;
    manager->PressRestartMission();
    EXPECT_EQ(screen.Count("click"), 1);
    Settle();
    // A new board from the same map, played by the same rows with their score.
    EXPECT_TRUE(manager->map().board.listOfUnitsCharacters.front()->isUnitGroupActive);
    EXPECT_EQ(manager->map().board.playersInfo[0].kills, 2);
    EXPECT_FALSE(end().IsEndPanelOpen());
    EXPECT_TRUE(manager->hasStartedTheGame);
    EXPECT_EQ(manager->map().board.listOfPlayerStartPos.size(), 2u);
    EXPECT_EQ(manager->map().board.turnCounter, 1);
    // The flag was forced off above, so true here means the restart gave control back.
    EXPECT_TRUE(manager->map().CanDoAnyPlayerAction());
}

TEST_F(EndOfMatchTest, AnotherRoundGoesBackToTheMapListWithNoMapChosen) {
    StartMatch();
    manager->SetVictory();
    Settle();
    ASSERT_TRUE(ui.Press("MissionEndStatusPanel/first"));
    Settle();
    EXPECT_FALSE(manager->hasStartedTheGame);
    EXPECT_TRUE(manager->map().board.playersInfo.empty());
    EXPECT_EQ(manager->map().board.mapWidth, 0);
    EXPECT_TRUE(manager->SelectScenariosPanel.IsVisible());
    EXPECT_FALSE(manager->setupOptions.ButtonStartGame.IsVisible());
    EXPECT_TRUE(manager->setupOptions.ButtonShowHideMap.IsVisible());
    EXPECT_FALSE(end().ButtonScore.IsVisible());
    EXPECT_FALSE(end().IsEndPanelOpen());
    EXPECT_FALSE(manager->BlackCover.IsVisible());
    for (int slot = 0; slot < kNumberOfSetupRows; ++slot) {
        EXPECT_FALSE(Row(slot).row->IsVisible()) << slot;
    }
    // And the next round starts on another map.
    Choose("4P - Total Mess");
    ASSERT_TRUE(ui.Press("ButtonStartGame"));
    Settle();
    // Four start positions, where the first map had two, show that the board comes from the newly
    // chosen map.
    EXPECT_EQ(manager->map().board.listOfPlayerStartPos.size(), 4u);
    EXPECT_TRUE(manager->hasStartedTheGame);
}

TEST_F(EndOfMatchTest, TheMatchMusicRotatesUntilTheMatchIsLeft) {
    StartMatch();
    ASSERT_TRUE(manager->music.IsRunning());
    // Seconds become frames at 60 a second; the two extra frames carry the run just past the first
    // check, so exactly one track has been played.
    scheduler.RunFrames(static_cast<int>(kMusicCheckSeconds * 60) + 2);
    ASSERT_EQ(audio.played.size(), 1u);
    EXPECT_TRUE(audio.played[0] == "trackA" || audio.played[0] == "trackB") << audio.played[0];
    EXPECT_EQ(manager->music.CurrentTrack(), audio.played[0]);

    manager->GoAnotherRound();
    Settle();
    EXPECT_FALSE(manager->music.IsRunning());
    audio.played.clear();
    // Two full check intervals pass: a rotation still running would have had time to play
    // something.
    scheduler.RunFrames(static_cast<int>(kMusicCheckSeconds * 60) * 2);
    EXPECT_TRUE(audio.played.empty());
}

// Answering no must leave the end panel usable, as the same button is pressed again for the yes.
TEST_F(EndOfMatchTest, TheMainMenuIsAskedForThenLoadedBehindTheCover) {
    StartMatch();
    manager->SetDefeat();
    Settle();
    ASSERT_TRUE(ui.Press("MissionEndStatusPanel/third"));
    Settle();
    EXPECT_TRUE(manager->ExitQuestionPanel.IsVisible());
    ASSERT_TRUE(ui.Press("ExitQuestionPanel/no"));
    Settle();
    EXPECT_FALSE(manager->ExitQuestionPanel.IsVisible());
    EXPECT_EQ(mainMenu.loads, 0);

    ASSERT_TRUE(ui.Press("MissionEndStatusPanel/third"));
    Settle();
    ASSERT_TRUE(ui.Press("ExitQuestionPanel/yes"));
    // 60 frames are one second, half of the fade, so the menu must not have loaded yet.
    scheduler.RunFrames(60);
    EXPECT_EQ(mainMenu.loads, 0);  // the two-second fade first
    Settle();
    EXPECT_EQ(mainMenu.loads, 1);
    EXPECT_TRUE(manager->BlackCover.IsVisible());
}

}  // namespace
}  // namespace hexfront::testing
