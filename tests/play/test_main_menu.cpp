/*
 * Plays the main menu as a player would: it loads the scene in a FrontEnd, presses elements by
 * name, lets time pass and reads the result from the elements, the stored settings and the
 * platform. The fixture gives a menu whose cover is already gone; tests of the start itself, or
 * needing settings or a platform state beforehand, build their own FrontEnd, because the menu
 * takes these in when it loads. Stored values show right after a press, whereas panel animations
 * and scene changes need RunSeconds first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "frontend/builtin_documents.h"
#include "frontend/main_menu_scene.h"
#include "match/settings/volume_groups.h"
#include "play_test_support.h"
#include "ui/dropdown.h"
#include "ui/slider.h"
#include "ui/widgets.h"

namespace hexfront {
namespace {

using testing::FrontEnd;

// The name must belong to a Button, since the static cast does not check it; the text comes from
// the label the button owns.
std::string LabelOf(FrontEnd& app, std::string_view button) {
    return static_cast<Button&>(app.Find(button)).label().GetText();
}

std::string LabelText(FrontEnd& app, std::string_view text) {
    return static_cast<Text&>(app.Find(text)).GetText();
}

// The menu after its black cover has faded.
class MainMenuTest : public ::testing::Test {
  protected:
    // The cover is gone after 1.0 s, as the first test shows; the extra tenth keeps the fixture
    // clear of that limit.
    void SetUp() override {
        app.Load(kMainMenuSceneName);
        app.RunSeconds(1.1);
    }
    MainMenuScene& menu() { return static_cast<MainMenuScene&>(app.scene()); }
    FrontEnd app;
};

TEST_F(MainMenuTest, StartsBehindTheCoverAndThenShowsTheMainButtons) {
    FrontEnd fresh;
    fresh.Load(kMainMenuSceneName);
    EXPECT_TRUE(fresh.Shown("cover"));
    EXPECT_FALSE(fresh.Shown("mainButtons"));
    EXPECT_FALSE(fresh.Press("campaign"));  // nothing to press before the menu shows
    fresh.RunSeconds(1.0);
    EXPECT_FALSE(fresh.Shown("cover"));
    EXPECT_TRUE(fresh.Shown("mainButtons"));
    EXPECT_EQ(fresh.platform.runInBackground, true);
    EXPECT_EQ(LabelOf(fresh, "campaign"), "Campaign");
}

TEST_F(MainMenuTest, TheThemeWaitsThenFadesUpToTheMusicVolume) {
    FrontEnd fresh;
    ASSERT_TRUE(fresh.Settings().Store(kMusicFxVolume, 0.6f));
    fresh.Load(kMainMenuSceneName);
    // The theme starts between 1.4 and 1.6 s. At 3.6 s it is near half of 0.6, hence 0.3 with a
    // tolerance for the exact start, and by 5.7 s it has reached the full value, which puts the
    // fade at about four seconds.
    fresh.RunSeconds(1.4);
    EXPECT_FALSE(fresh.platform.IsPlaying(kThemeSound));
    fresh.RunSeconds(0.2);
    ASSERT_TRUE(fresh.platform.IsPlaying(kThemeSound));
    EXPECT_TRUE(fresh.platform.tracks["theme"].loop);
    fresh.RunSeconds(2.0);
    EXPECT_NEAR(fresh.platform.Volume(kThemeSound), 0.3f, 0.03f);  // half way
    fresh.RunSeconds(2.1);
    EXPECT_FLOAT_EQ(fresh.platform.Volume(kThemeSound), 0.6f);
}

TEST_F(MainMenuTest, TheInterfaceScaleFollowsTheScreenWidthAtEveryStart) {
    FrontEnd fresh;
    fresh.platform.screenWidth = 1366;
    // The stored 1.0 is there to be overwritten: a width of 1366 gives 0.5, and both the interface
    // and the setting must take it.
    ASSERT_TRUE(fresh.Settings().Store(kUiScale, 1.0f));
    fresh.Load(kMainMenuSceneName);
    EXPECT_FLOAT_EQ(fresh.ui().Scale(), 0.5f);
    EXPECT_FLOAT_EQ(fresh.Settings().Read(kUiScale), 0.5f);
}

TEST_F(MainMenuTest, OptionsOpenOnTheLastTabWithThePanelAnimation) {
    ASSERT_TRUE(app.Press("options"));
    EXPECT_EQ(app.platform.clicks, 1);
    EXPECT_FALSE(app.Shown("mainButtons"));
    EXPECT_TRUE(app.Shown("generalPage"));
    // No frame has passed since the press, so the panel is still at the zero size its opening
    // animation starts from.
    EXPECT_FLOAT_EQ(app.Find("optionsPanel").scale.x, 0.0f);
    app.RunSeconds(0.2);
    EXPECT_FLOAT_EQ(app.Find("optionsPanel").scale.x, 1.0f);
    EXPECT_FLOAT_EQ(app.Find("optionsPanel").scale.y, 1.0f);

    ASSERT_TRUE(app.Press("tabVideo"));
    EXPECT_TRUE(app.Shown("videoPage"));
    EXPECT_FALSE(app.Shown("generalPage"));
    EXPECT_TRUE(app.Find("tabVideo/mark").IsShown());
    EXPECT_FALSE(app.Find("tabGeneral/mark").IsShown());
    ASSERT_TRUE(app.Press("closeOptions"));
    // The main buttons return at once, while the panel needs time for its closing animation, hence
    // the wait before the next check.
    EXPECT_TRUE(app.Shown("mainButtons"));
    app.RunSeconds(0.2);
    EXPECT_FALSE(app.Shown("optionsPanel"));

    ASSERT_TRUE(app.Press("options"));
    app.RunSeconds(0.2);
    EXPECT_TRUE(app.Shown("videoPage"));
    EXPECT_FALSE(app.Shown("audioPage"));
}

TEST_F(MainMenuTest, EveryOptionIsStoredAndTakesEffectAtOnce) {
    ASSERT_TRUE(app.Press("options"));
    app.RunSeconds(0.2);
    auto& grids = static_cast<Toggle&>(app.Find("gridsToggle"));
    EXPECT_FALSE(grids.IsOn());
    ASSERT_TRUE(app.Press("gridsToggle"));
    EXPECT_TRUE(grids.IsOn());
    EXPECT_TRUE(app.Settings().Read(kShowGrids));
    ASSERT_TRUE(app.Press("unitScale2"));
    EXPECT_EQ(app.Settings().Read(kUnitScale), 2);
    EXPECT_TRUE(app.Find("unitScale2/mark").IsShown());
    EXPECT_FALSE(app.Find("unitScale1/mark").IsShown());

    ASSERT_TRUE(app.Press("tabVideo"));
    ASSERT_TRUE(app.Press("resolution2"));
    // Guards the back() below, which is undefined on an empty vector.
    ASSERT_FALSE(app.platform.screenSizes.empty());
    EXPECT_EQ(app.platform.screenSizes.back(), std::make_pair(1280, 1042));
    EXPECT_EQ(app.Settings().Read(kCurrentResolution), 2);
    EXPECT_TRUE(app.Find("resolution2/mark").IsShown());
    EXPECT_FALSE(app.Find("resolution9/mark").IsShown());
    const bool vSyncBefore = app.Settings().Read(kIsVSync);
    ASSERT_TRUE(app.Press("vSyncToggle"));
    EXPECT_EQ(app.platform.vSync, !vSyncBefore);
    EXPECT_EQ(app.Settings().Read(kIsVSync), !vSyncBefore);
    static_cast<Slider&>(app.Find("uiScaleSlider")).SetValue(0.8f);
    EXPECT_FLOAT_EQ(app.ui().Scale(), 0.8f);
    EXPECT_FLOAT_EQ(app.Settings().Read(kUiScale), 0.8f);

    ASSERT_TRUE(app.Press("tabAudio"));
    EXPECT_EQ(static_cast<Text&>(app.Find("musicValue")).GetText(), "40");
    static_cast<Slider&>(app.Find("musicSlider")).SetValue(0.999f);
    // The label cuts off instead of rounding: 0.999 is 99.9 percent and reads 99.
    EXPECT_EQ(static_cast<Text&>(app.Find("musicValue")).GetText(), "99");
    EXPECT_FLOAT_EQ(app.platform.groupVolumes[VolumeGroup::Music], 0.999f);
    EXPECT_FLOAT_EQ(app.Settings().Read(kMusicFxVolume), 0.999f);
    // The slider keeps what the player set while the page stays open.
    EXPECT_FLOAT_EQ(static_cast<Slider&>(app.Find("musicSlider")).Value(), 0.999f);
}

// The computer turn speed, the player palette and the end-turn question, pressed on the general
// page: each is stored at once, shown again when the options reopen, and named in the language.
TEST_F(MainMenuTest, ThePlayersAidsArePressedStoredAndShownAgain) {
    ASSERT_TRUE(app.Press("options"));
    app.RunSeconds(0.2);
    auto& speed = static_cast<Dropdown&>(app.Find("turnSpeedDropdown"));
    auto& palette = static_cast<Dropdown&>(app.Find("paletteDropdown"));
    auto& reminder = static_cast<Toggle&>(app.Find("endTurnReminderToggle"));
    EXPECT_EQ(speed.Value(), 0);
    EXPECT_EQ(palette.Value(), 0);
    EXPECT_TRUE(reminder.IsOn());
    // An entry's place in the list is the value stored: item2 is Instant and is saved as 2.
    EXPECT_EQ(speed.Options(), (std::vector<std::string>{"Full", "Fights I can see", "Instant"}));
    EXPECT_EQ(palette.Options().size(), 4u);

    ASSERT_TRUE(app.Press("turnSpeedDropdown"));
    // The press above has to open the list before an item can be hit, and the path names the list
    // because item names repeat between dropdowns.
    ASSERT_TRUE(app.Press("turnSpeedDropdownList/item2"));
    EXPECT_EQ(app.Settings().Read(kComputerTurnSpeed), 2);
    ASSERT_TRUE(app.Press("paletteDropdown"));
    ASSERT_TRUE(app.Press("paletteDropdownList/item3"));
    EXPECT_EQ(app.Settings().Read(kPlayerPalette), 3);
    ASSERT_TRUE(app.Press("endTurnReminderToggle"));
    EXPECT_FALSE(app.Settings().Read(kEndTurnReminder));
    EXPECT_FALSE(reminder.IsOn());

    // Away on another tab and back after closing: the page shows what is stored.
    ASSERT_TRUE(app.Press("tabAudio"));
    ASSERT_TRUE(app.Press("closeOptions"));
    app.RunSeconds(0.3);
    ASSERT_TRUE(app.Press("options"));
    app.RunSeconds(0.2);
    // The options reopen on the audio tab left last, so the general page must be chosen again.
    ASSERT_TRUE(app.Press("tabGeneral"));
    EXPECT_EQ(speed.Value(), 2);
    EXPECT_EQ(palette.Value(), 3);
    EXPECT_FALSE(reminder.IsOn());

    ASSERT_TRUE(app.Press("languageDropdown"));
    ASSERT_TRUE(app.Press("languageDropdownList/item5"));
    // The captions follow the language while the chosen entries stay: value 2 now reads Sofort and
    // value 3 Tritanopie.
    EXPECT_EQ(speed.caption().GetText(), "Sofort");
    EXPECT_EQ(palette.caption().GetText(), "Tritanopie");
}

// A write rewrites the whole settings file: a drag is heard and seen all along but written once.
TEST_F(MainMenuTest, ADraggedSliderIsHeardAtOnceAndWrittenWhenLetGo) {
    ASSERT_TRUE(app.Press("options"));
    app.RunSeconds(0.2);
    ASSERT_TRUE(app.Press("tabAudio"));
    int writes = 0;
    // Settings reach the disk through a rename, so counting the calls of this hook counts the
    // writes; returning Ok lets the rename go on.
    app.folder.SetBeforeRenameHook([&](const auto&, const auto&) {
        ++writes;
        return Status::Ok();
    });
    auto& music = static_cast<Slider&>(app.Find("musicSlider"));
    // ScreenRect is read next, and it depends on a layout being up to date after the change of
    // tab.
    app.ui().Layout();
    const UiRect track = music.ScreenRect();
    const auto at = [&](float along) {
        return Vec2{track.x + track.w * along, track.y + track.h * 0.5f};
    };

    app.ui().PointerDown(kMousePointer, at(0.5f));
    // The pointer goes from 0.5 to 0.9 of the track in twenty steps of 0.02, and the volume must
    // follow at each step without a write.
    for (int step = 1; step <= 20; ++step) {
        app.ui().PointerMove(kMousePointer, at(0.5f + static_cast<float>(step) * 0.02f));
        EXPECT_FLOAT_EQ(app.platform.groupVolumes[VolumeGroup::Music], music.Value());
    }
    EXPECT_GT(music.Value(), 0.8f);
    EXPECT_EQ(static_cast<Text&>(app.Find("musicValue")).GetText(),
              std::to_string(VolumeLabel(music.Value())));
    EXPECT_EQ(writes, 0);
    app.ui().PointerUp(kMousePointer, at(0.9f));
    EXPECT_EQ(writes, 1);
    EXPECT_FLOAT_EQ(app.Settings().Read(kMusicFxVolume), music.Value());
    // Reads the file from disk, so the check does not rest on what the settings object holds in
    // memory; the false argument switches parse exceptions off.
    const nlohmann::json file = nlohmann::json::parse(
        testing::ReadWholeFile(app.dataDir.path() / "settings.txt"), nullptr, false);
    EXPECT_FLOAT_EQ(file.value("musicFxVolume", 0.0f), music.Value());

    // The focused slider steps with the keys: one write a step.
    app.ui().Key({UiKey::Left});
    app.ui().Key({UiKey::Left});
    // One write came from the release and two from the key steps.
    EXPECT_EQ(writes, 3);
    EXPECT_FLOAT_EQ(app.Settings().Read(kMusicFxVolume), music.Value());
    // The hook holds a reference to the local count, which ends with this function while app lives
    // on in the fixture, so it is taken out first.
    app.folder.SetBeforeRenameHook({});
}

TEST_F(MainMenuTest, ChoosingRussianChangesEveryTextAtOnce) {
    ASSERT_TRUE(app.Press("options"));
    app.RunSeconds(0.2);
    ASSERT_TRUE(app.Press("languageDropdown"));
    // The bare name is enough, since the turn speed and palette lists have three and four entries
    // and so no item8.
    ASSERT_TRUE(app.Press("item8"));
    EXPECT_EQ(app.Settings().Read(kLanguage), 8);
    EXPECT_EQ(LabelOf(app, "campaign"), "Кампания");
    EXPECT_EQ(static_cast<Text&>(app.Find("optionsPanel/heading")).GetText(), "Настройки");
    EXPECT_EQ(static_cast<Dropdown&>(app.Find("languageDropdown")).Value(), 8);
    // Texts on every panel, shown or hidden, follow: each reads its Russian text.
    struct Shown {
        const char* path;
        const char* key;
    };
    for (const Shown& text :
         {Shown{"exit/label", "exit"}, Shown{"tabAudio/label", "audio"},
          Shown{"closeOptions/label", "close"}, Shown{"exitQuestion/question", "exitQuestion"},
          Shown{"coverText", "loading"}, Shown{"title", "gameTitle"}}) {
        const std::string shown = static_cast<Text&>(app.Find(text.path)).GetText();
        EXPECT_EQ(shown, app.texts.GetLocalizedValue(text.key)) << text.path;
        // If a key had no text, both sides could read the same placeholder, and equality alone
        // would pass.
        EXPECT_NE(shown, app.texts.missingTextString) << text.path;
    }
    // A literal sentence is needed once, because the loop takes its expected texts from the same
    // table as the menu.
    EXPECT_EQ(static_cast<Text&>(app.Find("exitQuestion/question")).GetText(),
              "Вы действительно хотите выйти из игры?");
}

TEST_F(MainMenuTest, TheCampaignPanelShowsStartAndDescriptionOnlyOnceASideIsChosen) {
    ASSERT_TRUE(app.Press("campaign"));
    app.RunSeconds(0.2);
    EXPECT_TRUE(app.Shown("campaignPanel"));
    EXPECT_FALSE(app.Shown("mainButtons"));
    // -1 stands for no side; choosing the coalition ends as 1 in the settings below.
    EXPECT_EQ(menu().factionSelection, -1);
    EXPECT_FALSE(app.Shown("startCampaign"));
    EXPECT_FALSE(app.Shown("sideDescription"));
    EXPECT_FALSE(app.Shown("comingSoon"));

    ASSERT_TRUE(app.Press("coalitionButton"));
    EXPECT_TRUE(app.Shown("sideDescription"));
    EXPECT_EQ(static_cast<Text&>(app.Find("sideDescription")).GetText(),
              app.texts.GetLocalizedValue("coalitionDesc"));
    EXPECT_TRUE(app.Find("coalitionButton/mark").IsShown());
    EXPECT_FALSE(app.Find("allianceButton/mark").IsShown());
    ASSERT_TRUE(app.Press("allianceButton"));
    EXPECT_EQ(static_cast<Text&>(app.Find("sideDescription")).GetText(),
              app.texts.GetLocalizedValue("allianceDesc"));
    // Choosing again after the alliance shows that the latest press counts: the start below must
    // store 1.
    ASSERT_TRUE(app.Press("coalitionButton"));

    ASSERT_TRUE(app.Press("startCampaign"));
    EXPECT_TRUE(app.Shown("cover"));
    // Mode and side are stored at the press, before the play scene that needs them is loaded.
    EXPECT_EQ(app.Settings().Read(kTypeOfGame), kModeCampaign);
    EXPECT_EQ(app.Settings().Read(kFactionSelection), 1);
    // The change falls between 2.2 and 2.3 s after the press; until then the menu is still the
    // current scene behind the cover.
    app.RunSeconds(2.2);
    EXPECT_EQ(app.scene().Name(), kMainMenuSceneName);  // the cover is still darkening
    app.RunSeconds(0.1);
    EXPECT_EQ(app.scene().Name(), kGameplaySceneName);
}

TEST_F(MainMenuTest, BackFromTheSidePanelAndTheScenarioButtonsReturnsToTheMainButtons) {
    ASSERT_TRUE(app.Press("campaign"));
    app.RunSeconds(0.2);
    ASSERT_TRUE(app.Press("closeCampaign"));
    app.RunSeconds(0.2);
    EXPECT_TRUE(app.Shown("mainButtons"));
    EXPECT_FALSE(app.Shown("campaignPanel"));
    ASSERT_TRUE(app.Press("playScenario"));
    app.RunSeconds(0.2);
    EXPECT_TRUE(app.Shown("scenarioButtons"));
    ASSERT_TRUE(app.Press("backToMainMenu"));
    app.RunSeconds(0.2);
    EXPECT_TRUE(app.Shown("mainButtons"));
    EXPECT_FALSE(app.Shown("scenarioButtons"));
}

TEST_F(MainMenuTest, EachScenarioButtonHandsItsModeToThePlayScene) {
    struct Case {
        const char* button;
        int mode;
    };
    for (const Case& c :
         {Case{"scenarioMode", kModeScenario}, Case{"mapEditorMode", kModeMapEditor}}) {
        FrontEnd run;
        run.Load(kMainMenuSceneName);
        run.RunSeconds(1.1);
        ASSERT_TRUE(run.Press("playScenario"));
        run.RunSeconds(0.2);
        ASSERT_TRUE(run.Press(c.button));
        EXPECT_EQ(run.Settings().Read(kTypeOfGame), c.mode) << c.button;
        // Neither mode passes on a side, so the selection reads -1.
        EXPECT_EQ(run.Settings().Read(kFactionSelection), -1) << c.button;
        run.RunSeconds(4.5);
        EXPECT_EQ(run.scene().Name(), kGameplaySceneName) << c.button;
        EXPECT_FALSE(run.platform.IsPlaying(kThemeSound)) << c.button;
    }
}

TEST_F(MainMenuTest, TheExitQuestion) {
    ASSERT_TRUE(app.Press("exit"));
    app.RunSeconds(0.2);
    EXPECT_TRUE(app.Shown("exitQuestion"));
    EXPECT_FALSE(app.Shown("mainButtons"));
    ASSERT_TRUE(app.Press("exitNo"));
    EXPECT_TRUE(app.Shown("mainButtons"));
    app.RunSeconds(0.2);
    EXPECT_FALSE(app.Shown("exitQuestion"));
    // Answering no must leave no request behind, as the same director goes on to the second
    // question.
    EXPECT_FALSE(app.director.QuitRequested());

    ASSERT_TRUE(app.Press("exit"));
    app.RunSeconds(0.2);
    ASSERT_TRUE(app.Press("exitYes"));
    EXPECT_TRUE(app.director.QuitRequested());
}

TEST_F(MainMenuTest, AModalQuestionDimsAndShieldsWhatLiesBehindIt) {
    ASSERT_TRUE(app.Press("exit"));
    app.RunSeconds(0.2);
    EXPECT_TRUE(app.Shown("exitShade"));
    // The point lies near the corner, away from the question, and comparing addresses shows that
    // the shade itself is what a pointer meets there.
    EXPECT_EQ(app.ui().HitTest({20.0f, 20.0f}), &app.Find("exitShade"));
    ASSERT_TRUE(app.Press("exitNo"));
    app.RunSeconds(0.2);
    EXPECT_FALSE(app.Shown("exitShade"));
}

TEST(MainMenuOptions, HandEditedValuesShowAtTheEndOfTheirRangeAndEverySliderSaysItsValue) {
    FrontEnd app;
    // Stored before the menu loads, as a file edited by hand would be: -5 must show as 0 and 7 as
    // 100.
    ASSERT_TRUE(app.Settings().Store(kSoundFxVolume, -5.0f));
    ASSERT_TRUE(app.Settings().Store(kMusicFxVolume, 7.0f));
    ASSERT_TRUE(app.Settings().Store(kGrayScale, 0.25f));
    app.Load(kMainMenuSceneName);
    app.RunSeconds(1.1);
    ASSERT_TRUE(app.Press("options"));
    app.RunSeconds(0.3);
    const auto text = [&](std::string_view name) {
        return static_cast<Text&>(app.Find(name)).GetText();
    };
    EXPECT_EQ(text("grayScaleValue"), "25");
    ASSERT_TRUE(app.Press("tabAudio"));
    EXPECT_EQ(text("soundValue"), "0");
    EXPECT_EQ(text("musicValue"), "100");
    EXPECT_FLOAT_EQ(app.ui().FindAs<Slider>("soundSlider")->Value(), 0.0f);
    ASSERT_TRUE(app.Press("tabVideo"));
    EXPECT_EQ(text("uiScaleValue"), "1.00");
}

TEST_F(MainMenuTest, TheVersionShowsInTheCornerAndTheLogoSaysItCanBeSkipped) {
    EXPECT_EQ(LabelText(app, "versionWord"), "Version");
    EXPECT_FALSE(LabelText(app, "versionNumber").empty());
    EXPECT_TRUE(app.Shown("versionLabel"));
    FrontEnd boot;
    boot.Load(kBootSceneName);
    EXPECT_EQ(LabelText(boot, "skipHint"), boot.texts.GetLocalizedValue("skipHint"));
    // Rules out that both sides of the check above are the text for a missing key.
    EXPECT_NE(LabelText(boot, "skipHint"), kLocalizedTextNotFound);
}

TEST(MainMenuOptions, TheResolutionListOffersOnlyWhatFitsTheDisplay) {
    FrontEnd app;
    app.platform.displaySize = ScreenSize{1366, 768};
    app.Load(kMainMenuSceneName);
    app.RunSeconds(1.1);
    ASSERT_TRUE(app.Press("options"));
    app.RunSeconds(0.3);
    ASSERT_TRUE(app.Press("tabVideo"));
    std::vector<int> offered;
    for (int entry = 0; entry < static_cast<int>(kResolutions.size()); ++entry) {
        if (app.Shown("resolution" + std::to_string(entry))) {
            offered.push_back(entry);
        }
    }
    // Width and height must both fit 1366 x 768: entry 2 at 1280 x 1042 is too tall and drops out,
    // while entry 5, exactly the display's size, stays.
    EXPECT_EQ(offered, (std::vector{0, 3, 4, 5}));
    // Packed in order, and each still stands for its own entry of the table.
    EXPECT_EQ(app.Find("resolution3").position.x, app.Find("resolution1").position.x);
    ASSERT_TRUE(app.Press("resolution5"));
    EXPECT_EQ(app.Settings().Read(kCurrentResolution), 5);
    EXPECT_EQ(app.platform.screenSizes.back(), std::make_pair(1366, 768));
}

TEST(MainMenuNotice, ADataFolderThatCannotBeWrittenIsToldOnceInTheGame) {
    FrontEnd app;
    // A plain file takes the folder's place, so creating or writing anything beneath that path
    // fails.
    std::filesystem::remove_all(app.dataDir.path());
    testing::WriteWholeFile(app.dataDir.path(), "a file where the data folder belongs");
    app.Load(kMainMenuSceneName);
    app.RunSeconds(1.1);
    ASSERT_TRUE(app.Shown("notice"));
    EXPECT_EQ(static_cast<Text&>(app.Find("noticeText")).GetText(),
              app.texts.GetLocalizedValue("errorDataFolderIsAFile"));
    // Press gives false because the notice shields the buttons behind it; the same press succeeds
    // once it is answered.
    EXPECT_FALSE(app.Press("campaign")) << "the notice is answered first";
    ASSERT_TRUE(app.Press("noticeOk"));
    app.RunSeconds(0.3);
    EXPECT_FALSE(app.Shown("noticeShade"));
    EXPECT_TRUE(app.Press("campaign"));

    // Back in the menu later in the same run: the player knows already.
    app.Load(kMainMenuSceneName);
    // The scene is new but app is the same, so the fact that the notice was given has to outlive
    // the menu scene.
    app.RunSeconds(1.1);
    EXPECT_FALSE(app.Shown("noticeShade"));
}

TEST_F(MainMenuTest, EscapeBacksOutOneStepAtATime) {
    const UiEvent escape = KeyEvent{UiKey::Escape};
    ASSERT_TRUE(app.Press("options"));
    app.RunSeconds(0.2);
    app.scene().HandleInput(escape);
    EXPECT_TRUE(app.Shown("mainButtons"));
    app.RunSeconds(0.2);
    EXPECT_FALSE(app.Shown("optionsPanel"));
    app.scene().HandleInput(escape);
    app.RunSeconds(0.2);
    EXPECT_TRUE(app.Shown("exitQuestion"));
    // The pad's Jump button steps back like Escape and here closes the question without quitting.
    app.scene().OnPadButton(PadButton::Jump, true);
    app.RunSeconds(0.2);
    EXPECT_FALSE(app.Shown("exitQuestion"));
    EXPECT_TRUE(app.Shown("mainButtons"));
}

}  // namespace
}  // namespace hexfront
