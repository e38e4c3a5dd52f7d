#pragma once
// The options panel as the player sees it: which tab and page show, where each switch's knob
// sits, the marks and slider labels. The same operations serve the main menu and the play
// scene; the panel drawing reads this state, and the animation of opening and closing belongs
// to the presentation.

#include <array>

#include "match/settings/display_audio.h"
#include "match/settings/settings_keys.h"
#include "match/settings/settings_store.h"

namespace hexfront {

enum class OptionsScene { MainMenu, PlayScene };

// The panel's sliders.
enum class OptionsSlider { GrayScale, UiScale, Sound, Ambient, Music };

// The scene's own reactions to an option, beyond the window and the sound.
class OptionsSceneHooks {
  public:
    virtual ~OptionsSceneHooks() = default;
    virtual void ShowBoardOutlines(bool /*shown*/) {}
    virtual void HideCellInfoPanel() {}
    virtual void RescaleUnits(int /*unitScale*/) {}
    // Load the texts of the language and refresh every translated text.
    virtual void ReloadLanguage(int /*language*/) {}
    // The two extra match actions are offered only in a running campaign match.
    virtual bool IsCampaignMatchRunning() const { return false; }
    // The mission begins again, or the player goes back to the mission selection. False when
    // the match refused it (the computer is moving): the panel stays as it is.
    virtual bool RestartMission() { return false; }
    virtual bool ReturnToMissions() { return false; }
    // The saves of the running match are offered while a match runs.
    virtual bool IsMatchRunning() const { return false; }
    virtual void OpenSaves() {}
};

// The interface-size slider's range.
inline constexpr float kUiScaleSliderMin = 0.5f;
inline constexpr float kUiScaleSliderMax = 1.5f;

// A switch knob sits left when on and right when off.
inline constexpr float kSwitchKnobOn = -30.0f;
inline constexpr float kSwitchKnobOff = 30.0f;

struct OptionsPanelView {
    bool isOpen = false;
    std::array<bool, 3> tabMarked{};
    std::array<bool, 3> pageShown{};
    // General page.
    float gridsKnobX = kSwitchKnobOff;
    float groundInfoKnobX = kSwitchKnobOff;
    float grayScaleSlider = 0;
    std::array<bool, 3> unitScaleMarks{};
    // The players' aids.
    std::array<bool, 3> turnSpeedMarks{};
    std::array<bool, 4> paletteMarks{};
    float endTurnReminderKnobX = kSwitchKnobOn;
    float minimapKnobX = kSwitchKnobOn;  // play scene only
    // Video page.
    float vSyncKnobX = kSwitchKnobOff;
    float fullScreenKnobX = kSwitchKnobOff;
    std::array<bool, kResolutions.size()> resolutionMarks{};
    float uiScaleSlider = 0;
    // Audio page: the three sliders and their labels.
    std::array<float, 3> volumeSliders{};
    std::array<int, 3> volumeLabels{};
    // Around the panel.
    bool mainMenuButtonsShown = true;
    bool exitQuestionShown = false;
    bool extraMatchActionsShown = false;
    bool savesButtonShown = false;
    bool outlineShortcutChecked = false;
};

class OptionsPanel {
  public:
    enum Tab { General = 0, Video = 1, Audio = 2 };

    OptionsPanel(OptionsScene scene, SettingsStore& settings, SettingsFields& fields,
                 DisplayAudio& platform, OptionsSceneHooks& hooks);

    OptionsPanelView view;
    int pressedOption = General;  // the last chosen tab

    void PressOptions();
    void PressOptions(int tab);
    void PressCloseOptions();
    // Opens the saves of the running match (its panel refuses a save outside a human's turn).
    void PressSaves();
    // The two extra match actions of a running campaign mission; the panel closes once the
    // match has taken one.
    void PressRestartMission();
    void PressReturnToMissionsSelected();
    void PressShowGrids();
    void PressShowGroundInfo();
    // A slider operation applies the value and stores it: one click or key step.
    void PressGrayscaleChangeValue(float value);
    void PressUnitScale(int value);
    void PressLanguage(int value);
    // Computer turn speed (match/turn_speed.h) and the player palette; a value outside the
    // choices is refused.
    void PressComputerTurnSpeed(int value);
    void PressPlayerPalette(int value);
    void PressEndTurnReminder();
    // (play scene) The minimap on or off; it follows from the next frame.
    void PressShowMinimap();
    void PressVSync();
    void PressFullScreen();
    void SetResolution(int entry);
    void PressUIScaleChangeValue(float value);
    void PressSoundChangeValue(float value);
    void PressAmbientChangeValue(float value);
    void PressMusicChangeValue(float value);
    // A drag: each movement is heard and seen at once through SlideTo, and the value it ends on
    // is written once by StoreSlider; a write rewrites the whole settings file.
    void SlideTo(OptionsSlider slider, float value);
    void StoreSlider(OptionsSlider slider);

    void RefreshGeneralPage();
    void RefreshVideoPage();
    void RefreshAudioPage();

  private:
    // One of `choices` numbered choices, stored under the setting.
    void StoreChoice(const Setting<int>& setting, int& field, int value, int choices);
    void ShowTab(int tab);
    void StepSlider(OptionsSlider slider, float value);
    void ApplyVolumes();

    OptionsScene scene_;
    SettingsStore* settings_;
    SettingsFields* fields_;
    DisplayAudio* platform_;
    OptionsSceneHooks* hooks_;
};

}  // namespace hexfront
