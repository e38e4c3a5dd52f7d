// Saving a match on screen and bringing it back from the main menu, all by the names of the
// elements a player presses: the options' save button in a human's turn, the saves panel, then
// "Continue" or "Load" in the main menu.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "fixtures/board_fixture.h"
#include "frontend/main_menu_scene.h"
#include "mapdoc/map_saving.h"
#include "match/saves_folder.h"
#include "model/match_state_hash.h"
#include "play/play_scene.h"
#include "play_test_support.h"
#include "ui/widgets.h"

namespace hexfront {
namespace {

using testing::FrontEnd;

constexpr const char* kMapFile = "2P - Outpost.txt";

// Two start positions, a headquarters and two tanks against one infantry squad far away.
constexpr const char* kOutpost = R"(
        . . . . .
       . . . . . .
      . . . . . . .
     . . . . . . . .
    . . . . . . . . .
     . . . . . . . .
      . . . . . . .
       . . . . . .
        . . . . .
    player 1 human
    player 2 cpu
    base -4,2 type=0 owner=1
    start -4,2
    start 4,-2
    unit -3,2 kind=10 owner=1
    unit -4,3 kind=10 owner=1
    unit 3,-1 kind=0 owner=2
)";

class MatchSavesOnScreenTest : public ::testing::Test {
  protected:
    MatchSavesOnScreenTest() {
        EXPECT_TRUE(
            SaveMapInFile(app.store, testing::BoardFromText(kOutpost).board, "2P - Outpost").ok());
        EXPECT_TRUE(app.Settings().Store(kLanguage, 0));
    }

    PlayScene& play() { return static_cast<PlayScene&>(app.scene()); }
    GameManager& manager() { return play().scenario()->manager(); }
    std::uint64_t Hash() { return HashMatchState(manager().map().board); }
    void Key(UiKey key) {
        app.scene().HandleInput(KeyEvent{key});
        app.RunSeconds(0.5);
    }
    // Runs the frames until the match waits for a human.
    void UntilHumanTurn() {
        for (double t = 0; t < 120.0 && !manager().map().CanDoAnyPlayerAction(); t += 0.5) {
            app.RunSeconds(0.5);
        }
        app.RunSeconds(1.5);
    }
    // The map opened as `hexfront --scenario` opens it; the second row made human when asked.
    void StartMatch(bool hotSeat) {
        app.director.PlayScenario(kMapFile);
        app.director.ChangeSceneIfAsked();
        app.RunSeconds(2.0);
        if (hotSeat) {
            ASSERT_TRUE(app.Press(manager().slots.PlayersList[1].type->Path()));
        }
        ASSERT_TRUE(app.Press("ButtonStartGame"));
        app.RunSeconds(3.0);
        UntilHumanTurn();
        if (manager().IsHandOverCoverShown()) {
            ASSERT_TRUE(app.Press("startTurn"));
            app.RunSeconds(2.0);
        }
        ASSERT_TRUE(manager().saves.CanSaveNow());
    }
    // Escape, the options' save button, a name and the panel's save button.
    void SaveFromTheOptions(const std::string& name) {
        Key(UiKey::Escape);
        ASSERT_TRUE(app.Shown("optionsPanel"));
        ASSERT_TRUE(app.Shown("optionsSaveMatch"));
        ASSERT_TRUE(app.Press("optionsSaveMatch"));
        app.RunSeconds(0.5);
        EXPECT_FALSE(app.Shown("optionsPanel"));
        ASSERT_TRUE(app.Shown("SavesPanel"));
        ASSERT_TRUE(app.Press("SavesPanel/saveName"));
        app.scene().HandleInput(TextInputEvent{name});
        ASSERT_TRUE(app.Press("SavesPanel/saveButton"));
        app.RunSeconds(0.2);
        EXPECT_EQ(static_cast<Text&>(app.Find("SavesPanel/message")).GetText(),
                  app.texts.GetLocalizedValue("saveDone"));
        EXPECT_TRUE(app.Shown("savesList/save0"));
        // Escape closes the saves panel and the match goes on.
        Key(UiKey::Escape);
        EXPECT_FALSE(app.Shown("SavesPanel"));
        EXPECT_FALSE(app.Shown("optionsPanel"));
    }
    void LeaveForTheMainMenu() {
        Key(UiKey::Escape);
        ASSERT_TRUE(app.Press("leaveMatch"));
        app.RunSeconds(0.3);
        ASSERT_TRUE(app.Press("exitMatchYes"));
        app.RunSeconds(1.0 / 60.0);
        app.director.ChangeSceneIfAsked();
        app.RunSeconds(1.5);
        ASSERT_EQ(app.scene().Name(), kMainMenuSceneName);
    }
    // The play scene after the main menu's choice, once the save stands again.
    void UntilResumed() {
        app.RunSeconds(4.5);
        ASSERT_EQ(app.scene().Name(), kGameplaySceneName);
        for (int i = 0; i < 600 && (manager().saves.IsResuming() || !manager().hasStartedTheGame);
             ++i) {
            app.RunSeconds(0.1);
        }
        ASSERT_TRUE(manager().hasStartedTheGame);
        EXPECT_TRUE(manager().saves.problem.empty()) << manager().saves.problem;
    }

    FrontEnd app;
};

TEST_F(MatchSavesOnScreenTest, TheOptionsOfferNoSaveBeforeTheMatchHasBegun) {
    app.director.PlayScenario(kMapFile);
    app.director.ChangeSceneIfAsked();
    app.RunSeconds(2.0);
    Key(UiKey::Escape);
    ASSERT_TRUE(app.Shown("optionsPanel"));
    EXPECT_FALSE(app.Shown("optionsSaveMatch"));
}

TEST_F(MatchSavesOnScreenTest, TheMainMenusListIsInTheLanguageChosenWhenTheProgramStarts) {
    // The menu is the first scene: its panel is built before the dictionary is loaded.
    ASSERT_TRUE(app.Settings().Store(kLanguage, 1));
    app.Load(kMainMenuSceneName);
    app.RunSeconds(1.1);
    ASSERT_TRUE(app.Press("loadMatch"));
    app.RunSeconds(0.3);
    EXPECT_EQ(static_cast<Button&>(app.Find("SavesPanel/closeSaves")).label().GetText(),
              app.texts.GetLocalizedValue("close"));
    EXPECT_EQ(static_cast<Text&>(app.Find("SavesPanel/title")).GetText(),
              app.texts.GetLocalizedValue("savedMatches"));
}

TEST_F(MatchSavesOnScreenTest, ASaveFromTheOptionsComesBackWholeThroughContinue) {
    ASSERT_NO_FATAL_FAILURE(StartMatch(false));
    ASSERT_NO_FATAL_FAILURE(SaveFromTheOptions("before the attack"));
    const std::uint64_t saved = Hash();
    const int turn = manager().map().board.turnCounter;

    ASSERT_NO_FATAL_FAILURE(LeaveForTheMainMenu());
    ASSERT_TRUE(app.Press("continueMatch"));
    ASSERT_NO_FATAL_FAILURE(UntilResumed());
    EXPECT_EQ(Hash(), saved);
    EXPECT_EQ(manager().map().board.turnCounter, turn);
    // One human against a computer: the board shows at once, no hand-over to wait for.
    EXPECT_FALSE(manager().IsHandOverCoverShown());
    EXPECT_NE(app.scene().World(), nullptr);
    EXPECT_FALSE(app.Shown("SelectScenariosPanel"));
    // The choice is forgotten: the next visit starts a new match.
    EXPECT_EQ(app.Settings().Read(kResumeSaveNumber), kResumeSaveNumber.fallback);
}

TEST_F(MatchSavesOnScreenTest, AHotSeatSaveLoadedFromTheListWaitsBehindTheCoveredHandOver) {
    ASSERT_NO_FATAL_FAILURE(StartMatch(true));
    ASSERT_NO_FATAL_FAILURE(SaveFromTheOptions("hot seat"));
    const std::uint64_t saved = Hash();

    ASSERT_NO_FATAL_FAILURE(LeaveForTheMainMenu());
    ASSERT_TRUE(app.Press("loadMatch"));
    app.RunSeconds(0.3);
    // The autosave of the turn is listed beside the named save, newest first.
    bool listed = false;
    for (int row = 0; app.ui().Find("savesList/save" + std::to_string(row)) != nullptr; ++row) {
        const std::string prefix = "savesList/save" + std::to_string(row);
        const std::string text = static_cast<Text&>(app.Find(prefix + "/description")).GetText();
        if (text.starts_with("hot seat  -  ")) {
            listed = true;
            EXPECT_NE(text.find("2P - Outpost"), std::string::npos) << text;
            ASSERT_TRUE(app.Press(prefix + "/load"));
            break;
        }
    }
    ASSERT_TRUE(listed);
    ASSERT_NO_FATAL_FAILURE(UntilResumed());
    EXPECT_EQ(Hash(), saved);
    EXPECT_TRUE(manager().IsHandOverCoverShown());
    EXPECT_EQ(app.scene().World(), nullptr) << "the board shows before its player is there";
    ASSERT_TRUE(app.Press("startTurn"));
    app.RunSeconds(2.0);
    EXPECT_NE(app.scene().World(), nullptr);
    EXPECT_EQ(Hash(), saved);
}

}  // namespace
}  // namespace hexfront
