/*
 * Drives an options panel through its button and slider handlers and checks, after each press,
 * what the panel shows, what the settings store holds and which calls went out in which order. One
 * call log plays both the display and sound side and the scene hooks, so clicks, setting changes
 * and scene updates land in a single ordered list. The fixture owns the store, the field values
 * and the log, so two panels made in one test share all three.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/settings/options_panel.h"
#include "support/temp_dir.h"

namespace hexfront {
namespace {

// Bool setters are logged with their state, but scale, gray and volume calls drop the float: tests
// here see that such a call came and in which place, not how strong it was.
class CallLog : public DisplayAudio, public OptionsSceneHooks {
  public:
    int ScreenWidth() const override { return 1920; }
    void SetVSync(bool on) override { Add("vsync", on); }
    void SetFullScreen(bool on) override { Add("fullscreen", on); }
    void SetScreenSize(int width, int height, bool fullScreen) override {
        calls.push_back("size " + std::to_string(width) + "x" + std::to_string(height) +
                        (fullScreen ? " full" : " window"));
    }
    void SetInterfaceScale(float) override { calls.push_back("ui"); }
    void SetGrayScaleStrength(float) override { calls.push_back("gray"); }
    // The group's number picks the name, so the enum must keep effects, ambient and music at 0, 1
    // and 2. A further group needs a name here, or the index runs past the array.
    void SetGroupVolume(VolumeGroup group, float) override {
        static const char* kNames[] = {"effects", "ambient", "music"};
        calls.push_back(kNames[static_cast<int>(group)]);
    }
    void PlayClick() override { calls.push_back("click"); }
    void ShowBoardOutlines(bool shown) override { Add("outlines", shown); }
    void HideCellInfoPanel() override { calls.push_back("hide cell info"); }
    bool IsCampaignMatchRunning() const override { return campaign; }

    std::vector<std::string> calls;
    bool campaign = false;

  private:
    void Add(const char* what, bool on) {
        calls.push_back(std::string(what) + (on ? " on" : " off"));
    }
};

// The order of the members matters: each of folder, store and settings is built from the one
// before it. Destruction runs in reverse, so the temporary folder goes last.
class OptionsTest : public ::testing::Test {
  protected:
    // The log is passed twice, once for each interface it implements. The panel works on the
    // fixture's own fields, so a test may still change them after making the panel.
    OptionsPanel Panel(OptionsScene scene) {
        return OptionsPanel(scene, settings, fields, log, log);
    }

    testing::TempDir dir;
    DataFolder folder{dir.path()};
    KeyValueStore store{folder};
    SettingsStore settings{store};
    SettingsFields fields;
    CallLog log;
};

TEST_F(OptionsTest, OpensOnTheLastTabAndClosesBackToTheMenu) {
    OptionsPanel panel = Panel(OptionsScene::MainMenu);
    panel.PressOptions();
    EXPECT_TRUE(panel.view.isOpen);
    EXPECT_FALSE(panel.view.mainMenuButtonsShown);
    EXPECT_EQ(panel.view.pageShown, (std::array<bool, 3>{true, false, false}));
    panel.PressOptions(OptionsPanel::Audio);
    EXPECT_EQ(panel.view.tabMarked, (std::array<bool, 3>{false, false, true}));
    // The labels are the fresh defaults in percent: 1.0 for effects gives 100, and 0.4 for ambient
    // and music gives 40.
    EXPECT_EQ(panel.view.volumeLabels, (std::array<int, 3>{100, 40, 40}));
    panel.PressCloseOptions();
    EXPECT_TRUE(panel.view.mainMenuButtonsShown);
    panel.PressOptions();
    // Reopening without naming a tab must bring back Audio, the tab in use before the close.
    EXPECT_EQ(panel.view.pageShown, (std::array<bool, 3>{false, false, true}));
    EXPECT_EQ(log.calls, (std::vector<std::string>{"click", "click", "click", "click"}));
}

TEST_F(OptionsTest, ExtraMatchActionsOnlyInARunningCampaign) {
    OptionsPanel panel = Panel(OptionsScene::PlayScene);
    panel.PressOptions();
    EXPECT_FALSE(panel.view.extraMatchActionsShown);
    // The running campaign is asked about at each opening, so the same panel must change its
    // answer on the second press.
    log.campaign = true;
    panel.PressOptions();
    EXPECT_TRUE(panel.view.extraMatchActionsShown);
}

TEST_F(OptionsTest, SwitchesFlipStoreAndMoveTheirKnobs) {
    OptionsPanel panel = Panel(OptionsScene::PlayScene);
    // With nothing stored, grids start off while ground info and vsync start on. That is why the
    // first press turns its switch on and the next two turn theirs off.
    panel.PressShowGrids();
    EXPECT_TRUE(settings.Read(kShowGrids));
    EXPECT_EQ(panel.view.gridsKnobX, kSwitchKnobOn);
    EXPECT_TRUE(panel.view.outlineShortcutChecked);
    panel.PressShowGroundInfo();
    EXPECT_FALSE(settings.Read(kWillDisplayGroundInfo));
    EXPECT_EQ(panel.view.groundInfoKnobX, kSwitchKnobOff);
    panel.PressVSync();
    EXPECT_FALSE(settings.Read(kIsVSync));
    EXPECT_EQ(panel.view.vSyncKnobX, kSwitchKnobOff);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"click", "outlines on", "click",
                                                   "hide cell info", "click", "vsync off"}));
}

TEST_F(OptionsTest, ResolutionEntriesAskForTheirSize) {
    OptionsPanel panel = Panel(OptionsScene::MainMenu);
    // The size request carries this flag along, hence "window" in the expected call.
    fields.isFullScreen = false;
    panel.SetResolution(2);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"click", "size 1280x1042 window"}));
    EXPECT_TRUE(panel.view.resolutionMarks[2]);
    // An entry outside the table is stored but asks for no size.
    panel.SetResolution(20);
    EXPECT_EQ(settings.Read(kCurrentResolution), 20);
    // The two earlier calls plus one click: the unknown entry is heard but adds no size call.
    EXPECT_EQ(log.calls.size(), 3u);
    EXPECT_EQ(panel.view.resolutionMarks, decltype(panel.view.resolutionMarks){});
}

TEST_F(OptionsTest, VolumeSlidersLabelStoreAndApply) {
    OptionsPanel menu = Panel(OptionsScene::MainMenu);
    // 0.999 times 100 is 99.9, which is cut to 99 and not rounded to 100. The store keeps the raw
    // 0.999, not the label.
    menu.PressAmbientChangeValue(0.999f);
    EXPECT_EQ(menu.view.volumeLabels[1], 99);
    EXPECT_EQ(settings.Read(kAmbientFxVolume), 0.999f);
    // The menu has no ambient sound to set.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"effects", "music"}));

    log.calls.clear();
    OptionsPanel match = Panel(OptionsScene::PlayScene);
    match.PressMusicChangeValue(0.4f);
    EXPECT_EQ(match.view.volumeLabels[2], 40);
    // Only the music slider moved, yet the volumes of all three groups are sent again.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"effects", "ambient", "music"}));
}

TEST_F(OptionsTest, ASlideTakesEffectAtOnceAndIsStoredWhenTold) {
    OptionsPanel match = Panel(OptionsScene::PlayScene);
    match.SlideTo(OptionsSlider::GrayScale, 0.3f);
    match.SlideTo(OptionsSlider::Music, 0.7f);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"gray", "effects", "ambient", "music"}));
    EXPECT_EQ(match.view.volumeLabels[2], 70);
    EXPECT_EQ(fields.musicFxVolume, 0.7f);
    // Has is asked because Read gives a default for a missing key and could not show that nothing
    // was written.
    EXPECT_FALSE(settings.Has(kMusicFxVolume));
    EXPECT_FALSE(settings.Has(kGrayScale));
    match.StoreSlider(OptionsSlider::Music);
    match.StoreSlider(OptionsSlider::GrayScale);
    EXPECT_EQ(settings.Read(kMusicFxVolume), 0.7f);
    EXPECT_EQ(settings.Read(kGrayScale), 0.3f);
}

TEST_F(OptionsTest, PlayersAidsAreStoredAndMarked) {
    OptionsPanel panel = Panel(OptionsScene::PlayScene);
    panel.PressComputerTurnSpeed(2);
    panel.PressPlayerPalette(3);
    panel.PressEndTurnReminder();
    EXPECT_EQ(settings.Read(kComputerTurnSpeed), 2);
    EXPECT_EQ(settings.Read(kPlayerPalette), 3);
    EXPECT_FALSE(settings.Read(kEndTurnReminder));
    EXPECT_EQ(panel.view.turnSpeedMarks, (std::array<bool, 3>{false, false, true}));
    EXPECT_EQ(panel.view.paletteMarks, (std::array<bool, 4>{false, false, false, true}));
    EXPECT_EQ(panel.view.endTurnReminderKnobX, kSwitchKnobOff);

    // A choice that does not exist changes nothing and is not heard.
    log.calls.clear();
    // Speeds run from 0 to 2 and palettes from 0 to 3, so these are one past the end and one
    // before the start. Unlike an unknown resolution entry, they are not stored.
    panel.PressComputerTurnSpeed(3);
    panel.PressPlayerPalette(-1);
    EXPECT_TRUE(log.calls.empty());
    EXPECT_EQ(settings.Read(kComputerTurnSpeed), 2);
    EXPECT_EQ(settings.Read(kPlayerPalette), 3);
}

}  // namespace
}  // namespace hexfront
