/*
 * Runs the boot scene's logo sequence, the play scene's panels and the refusal of an unknown scene
 * through a FrontEnd, with time moved by hand and effects read back from its platform, settings
 * and elements. A test stores its settings first, because a scene takes them up when it is loaded,
 * then loads the scene by name and lets time pass before it looks. The seconds given to RunSeconds
 * add up within one FrontEnd, so a timing check depends on the calls before it.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "frontend/boot_scene.h"
#include "frontend/main_menu_scene.h"
#include "play/play_scene.h"
#include "play_test_support.h"
#include "ui/widgets.h"

namespace hexfront {
namespace {

using testing::FrontEnd;

TEST(BootScene, AppliesTheDisplaySettingsAndStoresTheScaleOfTheScreen) {
    FrontEnd app;
    app.platform.screenWidth = 1600;
    app.Load(kBootSceneName);
    EXPECT_EQ(app.platform.runInBackground, false);
    EXPECT_EQ(app.platform.frameRateCap, 60);
    EXPECT_EQ(app.platform.neverSleep, true);
    EXPECT_EQ(app.platform.vSync, true);
    EXPECT_EQ(app.platform.fullScreen, true);
    // The scale goes by the screen's width but is not a plain ratio: 1600 gives 0.67, where other
    // tests get 0.5 at 1366 and 1.0 at 1920.
    EXPECT_FLOAT_EQ(app.ui().Scale(), 0.67f);
    EXPECT_FLOAT_EQ(app.Settings().Read(kUiScale), 0.67f);
    EXPECT_EQ(app.Settings().Read(kCurrentResolution), 10);
}

TEST(BootScene, AWindowOpensAtTheStoredResolutionAndFullScreenKeepsTheScreen) {
    // The expected sizes are the complete list of size requests: entry 3 in a window asks once for
    // 1280 x 720, while an empty list means that the platform was asked for none.
    const struct {
        bool fullScreen;
        int entry;
        std::vector<std::pair<int, int>> sizes;
    } cases[] = {
        {false, 3, {{1280, 720}}},
        {false, 99, {}},  // an entry of no table: the window stays as it is
        {true, 3, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        FrontEnd app;
        ASSERT_TRUE(app.Settings().Store(kIsFullScreen, c.fullScreen));
        ASSERT_TRUE(app.Settings().Store(kCurrentResolution, c.entry));
        app.Load(kBootSceneName);
        EXPECT_EQ(app.platform.screenSizes, c.sizes);
    }
}

TEST(BootScene, TheLogoSequenceKeepsItsTimingsAndEndsInTheMainMenu) {
    FrontEnd app;
    app.Load(kBootSceneName);
    // This reference belongs to the scene running now. Once the main menu takes over it must not
    // be used, so the last checks ask app.scene() anew.
    auto& boot = static_cast<BootScene&>(app.scene());
    app.RunSeconds(0.15);
    EXPECT_EQ(app.platform.tracks["intro"].plays, 0);
    app.RunSeconds(0.1);
    EXPECT_EQ(app.platform.tracks["intro"].plays, 1);
    app.RunSeconds(0.2);  // 0.45 s: the logo has begun its slow quartic fade
    // A quartic curve rises very slowly at first, so the alpha is still below 0.01 although the
    // fade is under way.
    EXPECT_LT(boot.logo().alpha, 0.01f);
    app.RunSeconds(3.5);  // 3.95 s: fully in; the shadows flash now
    EXPECT_FLOAT_EQ(boot.logo().alpha, 1.0f);
    EXPECT_FLOAT_EQ(boot.title().alpha, 0.0f);
    EXPECT_GT(boot.logoShadow().alpha, 0.2f);
    EXPECT_GT(boot.titleShadow().alpha, 0.2f);
    app.RunSeconds(0.4);  // the flash is over and the title is in
    EXPECT_FLOAT_EQ(boot.logoShadow().alpha, 0.0f);
    EXPECT_FLOAT_EQ(boot.title().alpha, 1.0f);
    EXPECT_EQ(boot.title().GetText(), "Hexfront");
    app.RunSeconds(2.0);  // 6.35 s: the title stays a while
    EXPECT_FLOAT_EQ(boot.logo().alpha, 1.0f);
    app.RunSeconds(3.2);  // 9.55 s: faded out over 3 s from 6.5 s, half a second of black to go
    EXPECT_FLOAT_EQ(boot.logo().alpha, 0.0f);
    EXPECT_FLOAT_EQ(boot.title().alpha, 0.0f);
    EXPECT_EQ(app.scene().Name(), kBootSceneName);
    // The sum is now 9.95 s and after the next step 10.05 s, so the change of scene is pinned to
    // about ten seconds: 6.5 + 3 + 0.5.
    app.RunSeconds(0.4);
    EXPECT_EQ(app.scene().Name(), kBootSceneName);
    app.RunSeconds(0.1);
    EXPECT_EQ(app.scene().Name(), kMainMenuSceneName);
}

TEST(BootScene, APressSkipsToTheMainMenu) {
    for (const UiEvent& press : {UiEvent{PointerDownEvent{kMousePointer, {500.0f, 500.0f}}},
                                 UiEvent{KeyEvent{UiKey::Enter}}}) {
        FrontEnd app;
        app.Load(kBootSceneName);
        // One second is far short of the ten the sequence takes, so a change of scene here can
        // come from the press alone.
        app.RunSeconds(1.0);
        app.scene().HandleInput(press);
        app.RunSeconds(1.0 / 60.0);
        EXPECT_EQ(app.scene().Name(), kMainMenuSceneName);
    }
}

// The play scene entered from the menu with a mode in the settings.
class PlaySceneTest : public ::testing::Test {
  protected:
    // Settings go in before Load because the scene takes them up as it starts; the 1.1 s then let
    // its cover clear. The fatal asserts need a function returning void, and a failure returns
    // from this helper alone.
    void Enter(int mode, bool fullScreenSetting = true) {
        ASSERT_TRUE(app.Settings().Store(kTypeOfGame, mode));
        ASSERT_TRUE(app.Settings().Store(kIsFullScreen, fullScreenSetting));
        ASSERT_TRUE(app.Settings().Store(kGrayScale, 0.25f));
        app.Load(kGameplaySceneName);
        app.RunSeconds(1.1);
    }
    PlayScene& play() { return static_cast<PlayScene&>(app.scene()); }
    FrontEnd app;
};

TEST_F(PlaySceneTest, GoesFullScreenWhateverTheSettingSaysAndAppliesItsSettings) {
    // The setting says window, so full screen on the platform can come from the play scene's own
    // rule, not from the stored value.
    Enter(kModeScenario, false);
    EXPECT_EQ(app.platform.fullScreen, true);
    EXPECT_FALSE(app.Settings().Read(kIsFullScreen));  // the setting itself is left alone
    EXPECT_EQ(app.platform.grayScale, 0.25f);
    EXPECT_EQ(app.platform.groupVolumes.size(), 3u);
    EXPECT_FLOAT_EQ(app.platform.groupVolumes[VolumeGroup::Ambient], 0.4f);
}

TEST_F(PlaySceneTest, SaysHonestlyThatEachModeNotBuiltYetIsNotPlayable) {
    struct Case {
        int mode;
        const char* key;
    };
    // Modes 0 and 1 are the map editor and the scenario now (their own tests are beside this
    // one).
    for (const Case& c : {Case{kModeCampaign, "campaignNotYetPlayable"}}) {
        FrontEnd run;
        ASSERT_TRUE(run.Settings().Store(kTypeOfGame, c.mode));
        run.Load(kGameplaySceneName);
        run.RunSeconds(1.1);
        EXPECT_TRUE(run.Shown("notice")) << c.mode;
        EXPECT_EQ(static_cast<Text&>(run.Find("noticeText")).GetText(),
                  run.texts.GetLocalizedValue(c.key));
        ASSERT_TRUE(run.Press("noticeBack"));
        run.RunSeconds(1.0 / 60.0);
        EXPECT_EQ(run.scene().Name(), kMainMenuSceneName) << c.mode;
    }
}

TEST_F(PlaySceneTest, EscapeOpensAndClosesTheOptionsWithTheWayBackToTheMenu) {
    Enter(kModeScenario);
    const UiEvent escape = KeyEvent{UiKey::Escape};
    app.scene().HandleInput(escape);
    app.RunSeconds(0.2);
    EXPECT_TRUE(app.Shown("optionsPanel"));
    EXPECT_TRUE(app.Shown("groundInfoToggle"));
    ASSERT_TRUE(app.Press("groundInfoToggle"));
    // The toggle was on by default, so one press stores false.
    EXPECT_FALSE(app.Settings().Read(kWillDisplayGroundInfo));
    app.scene().HandleInput(escape);
    app.RunSeconds(0.2);
    EXPECT_FALSE(app.Shown("optionsPanel"));

    app.scene().HandleInput(escape);
    app.RunSeconds(0.2);
    ASSERT_TRUE(app.Press("leaveMatch"));
    app.RunSeconds(0.2);
    EXPECT_TRUE(app.Shown("exitMatchPanel"));
    ASSERT_TRUE(app.Press("exitMatchNo"));
    app.RunSeconds(0.2);
    EXPECT_FALSE(app.Shown("exitMatchPanel"));
    EXPECT_EQ(app.scene().Name(), kGameplaySceneName);
    // Answering no closed the question but left the options open, so the leave button can be
    // pressed again without another Escape.
    ASSERT_TRUE(app.Press("leaveMatch"));
    app.RunSeconds(0.2);
    ASSERT_TRUE(app.Press("exitMatchYes"));
    app.RunSeconds(1.0 / 60.0);
    EXPECT_EQ(app.scene().Name(), kMainMenuSceneName);
    // A new menu: no side chosen.
    EXPECT_EQ(static_cast<MainMenuScene&>(app.scene()).factionSelection, -1);
}

TEST(SceneDirector, AnUnknownSceneIsRefusedAndTheGameStaysWhereItIs) {
    FrontEnd app;
    app.Load(kMainMenuSceneName);
    app.Load("Credits");
    EXPECT_EQ(app.scene().Name(), kMainMenuSceneName);
}

}  // namespace
}  // namespace hexfront
