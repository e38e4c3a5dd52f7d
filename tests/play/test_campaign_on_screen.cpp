// The campaign reached from the main menu and played on screen, by the names of the elements a
// player presses: the side, the mission selection, tutorial 1 with its help and objectives, and
// its victory back to the list with the mark.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>

#include "frontend/main_menu_scene.h"
#include "match/settings/settings_keys.h"
#include "play/play_scene.h"
#include "play_test_support.h"
#include "ui/widgets.h"

namespace hexfront {
namespace {

class CampaignOnScreenTest : public ::testing::Test {
  protected:
    CampaignOnScreenTest() {
        EXPECT_TRUE(app.Settings().Store(kLanguage, 0));
        app.Load(kMainMenuSceneName);
        app.RunSeconds(1.1);
    }

    GameManager& manager() { return static_cast<PlayScene&>(app.scene()).scenario()->manager(); }
    // The main menu's campaign button, a side and its start: the play scene, once its cover is
    // gone.
    void EnterCampaign(const char* sideButton) {
        ASSERT_TRUE(app.Press("campaign"));
        app.RunSeconds(0.3);
        ASSERT_TRUE(app.Press(sideButton));
        ASSERT_TRUE(app.Press("startCampaign"));
        app.RunSeconds(4.5);
        ASSERT_EQ(app.scene().Name(), kGameplaySceneName);
        ASSERT_NE(static_cast<PlayScene&>(app.scene()).scenario(), nullptr);
    }
    void UntilHumanTurn() {
        for (double t = 0; t < 120.0 && !manager().map().CanDoAnyPlayerAction(); t += 0.5) {
            app.RunSeconds(0.5);
        }
    }
    // Tutorial 1 chosen in the list and started, up to its first turn.
    void StartTutorialOne() {
        ASSERT_TRUE(app.Press("TutorialList/tutorial0"));
        app.RunSeconds(0.5);
        ASSERT_TRUE(app.Press("startMission"));
        app.RunSeconds(3.0);
        UntilHumanTurn();
        ASSERT_TRUE(manager().hasStartedTheGame);
    }
    // The debug victory, and the end panel's way back to the mission list.
    void WinAndReturnToTheList() {
        app.scene().HandleInput(KeyEvent{UiKey::P});
        app.scene().HandleInput(KeyEvent{UiKey::O});
        app.RunSeconds(4.0);
        ASSERT_TRUE(app.Shown("MissionEndStatusPanel"));
        EXPECT_EQ(TextOf("MissionEndStatusPanel/title"),
                  app.texts.GetLocalizedValue("missionCompleted"));
        ASSERT_TRUE(app.Press("MissionEndStatusPanel/second"));
        app.RunSeconds(4.0);
        ASSERT_TRUE(app.Shown("SelectMissionsFromCampaignPanel"));
        EXPECT_TRUE(app.Shown("TutorialList/tutorial0/won"));
        EXPECT_FALSE(manager().hasStartedTheGame);
        const std::optional<std::string> stored = app.Settings().ReadMissionsCompleted();
        ASSERT_TRUE(stored.has_value());
        EXPECT_FALSE(stored->empty());
    }
    std::string TextOf(std::string_view path) {
        return static_cast<Text&>(app.Find(path)).GetText();
    }

    testing::FrontEnd app;
};

TEST_F(CampaignOnScreenTest, EachSideOpensTheMissionSelectionWithItsListInFront) {
    for (const auto& [side, shown, hidden, chosenTab, otherTab] :
         {std::tuple{"allianceButton", "AllianceList", "CoalitionList", "AllianceTab",
                     "CoalitionTab"},
          std::tuple{"coalitionButton", "CoalitionList", "AllianceList", "CoalitionTab",
                     "AllianceTab"}}) {
        SCOPED_TRACE(side);
        testing::FrontEnd run;
        ASSERT_TRUE(run.Settings().Store(kLanguage, 0));
        run.Load(kMainMenuSceneName);
        run.RunSeconds(1.1);
        ASSERT_TRUE(run.Press("campaign"));
        run.RunSeconds(0.3);
        ASSERT_TRUE(run.Press(side));
        ASSERT_TRUE(run.Press("startCampaign"));
        run.RunSeconds(4.5);
        ASSERT_EQ(run.scene().Name(), kGameplaySceneName);
        EXPECT_TRUE(run.Shown("SelectMissionsFromCampaignPanel"));
        EXPECT_TRUE(run.Shown("TutorialList/tutorial0"));
        EXPECT_TRUE(run.Shown(shown));
        EXPECT_FALSE(run.Shown(hidden));
        // The chosen side's tab carries the bar; neither tab is switched off.
        EXPECT_TRUE(run.Shown(std::string(chosenTab) + "/mark"));
        EXPECT_FALSE(run.Shown(std::string(otherTab) + "/mark"));
        EXPECT_TRUE(run.Find(chosenTab).IsEnabled());
        EXPECT_TRUE(run.Find(otherTab).IsEnabled());
        EXPECT_FALSE(run.Shown("SelectScenariosPanel"));
        // Nothing is chosen yet: no start button.
        EXPECT_FALSE(run.Shown("startMission"));
    }
}

TEST_F(CampaignOnScreenTest, TutorialOneStartsWithItsHelpAndAVictoryMarksItInTheList) {
    ASSERT_NO_FATAL_FAILURE(EnterCampaign("allianceButton"));
    ASSERT_TRUE(app.Shown("SelectMissionsFromCampaignPanel"));
    // The second alliance mission waits for the first.
    EXPECT_TRUE(app.Shown("AllianceList/alliance2/lock"));

    ASSERT_TRUE(app.Press("TutorialList/tutorial0"));
    app.RunSeconds(0.5);
    EXPECT_TRUE(app.Shown("TutorialList/tutorial0/marker"));
    EXPECT_TRUE(app.Shown("Description"));
    EXPECT_EQ(TextOf("Description/name"), app.texts.GetLocalizedValue("tut1_name"));
    ASSERT_TRUE(app.Shown("startMission"));
    ASSERT_NO_FATAL_FAILURE(StartTutorialOne());
    EXPECT_FALSE(app.Shown("SelectMissionsFromCampaignPanel"));
    EXPECT_NE(app.scene().World(), nullptr) << "the mission's board is not drawn";

    // The help comes a moment after the first turn, page by page.
    app.RunSeconds(2.0);
    ASSERT_TRUE(app.Shown("TutorialPanel1"));
    EXPECT_TRUE(app.Shown("TutorialPanel1/page0"));
    EXPECT_FALSE(app.Shown("TutorialPanel1/page1"));
    ASSERT_TRUE(app.Press("TutorialPanel1/next"));
    app.RunSeconds(0.3);
    EXPECT_FALSE(app.Shown("TutorialPanel1/page0"));
    EXPECT_TRUE(app.Shown("TutorialPanel1/page1"));
    ASSERT_TRUE(app.Press("TutorialPanel1/close"));
    app.RunSeconds(0.5);
    EXPECT_FALSE(app.Shown("TutorialPanel1"));

    // The mission's objectives show from the start; their button folds them away and out.
    ASSERT_TRUE(app.Shown("ObjectivesBox"));
    EXPECT_EQ(TextOf("ObjectivesBox/text"), app.texts.GetLocalizedValue("tut1_objectives"));
    ASSERT_TRUE(app.Press("ButtonObjectives"));
    app.RunSeconds(0.5);
    EXPECT_FALSE(app.Shown("ObjectivesBox"));
    ASSERT_TRUE(app.Press("ButtonObjectives"));
    app.RunSeconds(0.5);
    EXPECT_TRUE(app.Shown("ObjectivesBox"));

    ASSERT_NO_FATAL_FAILURE(WinAndReturnToTheList());
}

TEST_F(CampaignOnScreenTest, ASavedMissionGoesOnAsThatMissionAfterContinue) {
    ASSERT_NO_FATAL_FAILURE(EnterCampaign("allianceButton"));
    ASSERT_NO_FATAL_FAILURE(StartTutorialOne());
    const int mission = manager().campaign.indexOfMissionSelected;
    app.RunSeconds(2.0);
    ASSERT_TRUE(app.Press("TutorialPanel1/close"));
    app.RunSeconds(0.5);
    app.scene().HandleInput(KeyEvent{UiKey::Escape});
    app.RunSeconds(0.5);
    ASSERT_TRUE(app.Press("optionsSaveMatch"));
    app.RunSeconds(0.5);
    ASSERT_TRUE(app.Press("SavesPanel/saveName"));
    app.scene().HandleInput(TextInputEvent{"lesson one"});
    ASSERT_TRUE(app.Press("SavesPanel/saveButton"));
    app.Load(kMainMenuSceneName);
    app.RunSeconds(1.1);

    ASSERT_TRUE(app.Press("continueMatch"));
    app.RunSeconds(6.0);
    ASSERT_EQ(app.scene().Name(), kGameplaySceneName);
    ASSERT_TRUE(manager().hasStartedTheGame);
    EXPECT_TRUE(manager().saves.problem.empty()) << manager().saves.problem;
    EXPECT_EQ(manager().currentTypeOfGame, TypeOfGame::campaign);
    EXPECT_EQ(manager().campaign.indexOfMissionSelected, mission);
    EXPECT_TRUE(app.Shown("ObjectivesBox"));
    EXPECT_EQ(TextOf("ObjectivesBox/text"), app.texts.GetLocalizedValue("tut1_objectives"));
    ASSERT_NO_FATAL_FAILURE(WinAndReturnToTheList());
}

// A running mission's options offer its restart and the way back to the mission list, in the
// panel's upper corners; while the computer moves both are refused and the panel stays open.
TEST_F(CampaignOnScreenTest, TheOptionsOfARunningMissionRestartItOrGoBackToTheList) {
    ASSERT_TRUE(app.Settings().Store(kEndTurnReminder, false));
    ASSERT_NO_FATAL_FAILURE(EnterCampaign("allianceButton"));
    auto& scene = static_cast<PlayScene&>(app.scene());
    const auto openOptions = [&] {
        scene.PressOptions();
        app.RunSeconds(0.3);
    };
    // No mission runs yet: neither action is offered.
    openOptions();
    EXPECT_FALSE(app.Shown("optionsRestartMission"));
    EXPECT_FALSE(app.Shown("optionsReturnToMissions"));
    scene.PressCloseOptions();
    app.RunSeconds(0.3);
    ASSERT_NO_FATAL_FAILURE(StartTutorialOne());
    BoardRegistry& board = manager().map().board;

    ASSERT_TRUE(app.Press("ButtonEndTurn"));
    app.RunSeconds(0.1);
    ASSERT_FALSE(manager().map().CanDoAnyPlayerAction()) << "the computer should be moving";
    openOptions();
    ASSERT_TRUE(app.Shown("optionsRestartMission"));
    ASSERT_TRUE(app.Press("optionsRestartMission"));
    ASSERT_TRUE(app.Press("optionsReturnToMissions"));
    app.RunSeconds(0.3);
    EXPECT_TRUE(scene.options().view.isOpen);
    EXPECT_TRUE(manager().hasStartedTheGame);
    scene.PressCloseOptions();
    UntilHumanTurn();
    // The turn is counted once its hand-over has been shown.
    app.RunSeconds(3.0);
    ASSERT_EQ(board.turnCounter, 2);

    openOptions();
    ASSERT_TRUE(app.Press("optionsRestartMission"));
    EXPECT_FALSE(scene.options().view.isOpen);
    app.RunSeconds(4.0);
    UntilHumanTurn();
    BoardRegistry& rebuilt = manager().map().board;
    EXPECT_EQ(rebuilt.turnCounter, 1);
    EXPECT_TRUE(manager().hasStartedTheGame);
    EXPECT_FALSE(app.Shown("optionsPanel"));

    openOptions();
    ASSERT_TRUE(app.Press("optionsReturnToMissions"));
    app.RunSeconds(4.0);
    EXPECT_TRUE(app.Shown("SelectMissionsFromCampaignPanel"));
    EXPECT_FALSE(manager().hasStartedTheGame);
    openOptions();
    EXPECT_FALSE(app.Shown("optionsRestartMission"));
}

}  // namespace
}  // namespace hexfront
