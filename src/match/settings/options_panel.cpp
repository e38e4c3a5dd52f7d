/*
 * Turns each press on the options panel into a changed field, a stored setting and, where needed,
 * a call to the platform or the scene's hooks. The shared SettingsFields hold the truth; the
 * Refresh methods derive the view from them, so a press changes the field first and refreshes its
 * page last. Sliders take two steps, SlideTo to apply and StoreSlider to write, so that a drag
 * need not write at each movement. The scene given at construction decides which effects happen:
 * board, ambient sound and match actions belong to the play scene.
 */
#include "match/settings/options_panel.h"

#include <algorithm>
#include <cmath>

#include <cstddef>

#include "match/settings/volume_groups.h"

namespace hexfront {

namespace {

float KnobFor(bool on) {
    return on ? kSwitchKnobOn : kSwitchKnobOff;
}

// One mark among the choices; a stored value outside them plays as the first choice.
template <std::size_t N>
void MarkChoice(std::array<bool, N>& marks, int value) {
    // Without this the mark of the previous value would stay lit beside the new one.
    marks = {};
    // With four marks, 2 lights the third, while -1 and 4 both light the first.
    marks[value >= 0 && value < static_cast<int>(N) ? static_cast<std::size_t>(value) : 0] = true;
}

// Keeps stray numbers from ShowTab, which would mark no tab for them and refresh the audio page.
bool IsTab(int tab) {
    return tab >= OptionsPanel::General && tab <= OptionsPanel::Audio;
}

// Ties a stored key to the field that mirrors it, so SlideTo and StoreSlider cannot disagree about
// which field a slider moves. The reference points at a namespace constant, which outlives this
// short-lived pair.
struct SliderSetting {
    const Setting<float>& setting;
    float SettingsFields::*field;
};

SliderSetting SettingOf(OptionsSlider slider) {
    switch (slider) {
        case OptionsSlider::GrayScale:
            return {kGrayScale, &SettingsFields::grayScale};
        case OptionsSlider::UiScale:
            return {kUiScale, &SettingsFields::uiScale};
        case OptionsSlider::Sound:
            return {kSoundFxVolume, &SettingsFields::soundFxVolume};
        case OptionsSlider::Ambient:
            return {kAmbientFxVolume, &SettingsFields::ambientFxVolume};
        case OptionsSlider::Music:
            // Music leaves the switch for the last return, which gives the function a result on
            // every path.
            break;
    }
    return {kMusicFxVolume, &SettingsFields::musicFxVolume};
}

}  // namespace

// Keeps pointers to the four objects without owning them, so they must outlive the panel. Nothing
// is read or applied here; the view holds its defaults until a page is refreshed.
OptionsPanel::OptionsPanel(OptionsScene scene, SettingsStore& settings, SettingsFields& fields,
                           DisplayAudio& platform, OptionsSceneHooks& hooks)
    : scene_(scene), settings_(&settings), fields_(&fields), platform_(&platform), hooks_(&hooks) {}

// Reopens on the tab chosen last, since closing leaves pressedOption alone. ShowTab refreshes that
// page from the fields, so changes made while the panel was closed appear.
void OptionsPanel::PressOptions() {
    platform_->PlayClick();
    view.isOpen = true;
    if (scene_ == OptionsScene::MainMenu) {
        view.mainMenuButtonsShown = false;
    } else {
        // Asked anew at each opening. The presses for these actions test the flags in the view, so
        // the answers hold until the panel is opened again.
        view.extraMatchActionsShown = hooks_->IsCampaignMatchRunning();
        view.savesButtonShown = hooks_->IsMatchRunning();
    }
    ShowTab(pressedOption);
}

void OptionsPanel::PressSaves() {
    if (!view.savesButtonShown) {
        return;
    }
    platform_->PlayClick();
    hooks_->OpenSaves();
}

void OptionsPanel::PressRestartMission() {
    // The flag is tested first, so the hook never runs for an action that was not offered.
    if (view.extraMatchActionsShown && hooks_->RestartMission()) {
        view.isOpen = false;
        view.exitQuestionShown = false;
    }
}

void OptionsPanel::PressReturnToMissionsSelected() {
    if (view.extraMatchActionsShown && hooks_->ReturnToMissions()) {
        view.isOpen = false;
        view.exitQuestionShown = false;
    }
}

void OptionsPanel::PressOptions(int tab) {
    platform_->PlayClick();
    if (IsTab(tab)) {
        ShowTab(tab);
    }
}

// Marks one tab, shows its page and refreshes that page alone; the other pages catch up when they
// are shown.
void OptionsPanel::ShowTab(int tab) {
    pressedOption = tab;
    // Works because the Tab values 0 to 2 are also the indexes of both arrays.
    for (int page = General; page <= Audio; ++page) {
        view.tabMarked[static_cast<std::size_t>(page)] = page == tab;
        view.pageShown[static_cast<std::size_t>(page)] = page == tab;
    }
    switch (tab) {
        case General:
            RefreshGeneralPage();
            break;
        case Video:
            RefreshVideoPage();
            break;
        default:
            RefreshAudioPage();
            break;
    }
}

// Writes no setting: the presses have stored theirs already, and a drag must have ended with
// StoreSlider.
void OptionsPanel::PressCloseOptions() {
    platform_->PlayClick();
    view.isOpen = false;
    if (scene_ == OptionsScene::MainMenu) {
        view.mainMenuButtonsShown = true;
    } else {
        view.exitQuestionShown = false;
    }
}

void OptionsPanel::PressShowGrids() {
    platform_->PlayClick();
    fields_->showGrids = !fields_->showGrids;
    (void)settings_->Store(kShowGrids, fields_->showGrids);  // failures are logged by the store
    RefreshGeneralPage();
    // The menu has no board, so there only the setting changes.
    if (scene_ == OptionsScene::PlayScene) {
        hooks_->ShowBoardOutlines(fields_->showGrids);
        view.outlineShortcutChecked = fields_->showGrids;
    }
}

void OptionsPanel::PressShowGroundInfo() {
    if (scene_ != OptionsScene::PlayScene) {
        return;  // the menu has no board to point at
    }
    platform_->PlayClick();
    fields_->willDisplayGroundInfo = !fields_->willDisplayGroundInfo;
    // Only switching off needs an immediate step, as a panel already on screen would otherwise
    // stay.
    if (!fields_->willDisplayGroundInfo) {
        hooks_->HideCellInfoPanel();
    }
    (void)settings_->Store(kWillDisplayGroundInfo, fields_->willDisplayGroundInfo);
    RefreshGeneralPage();
}

void OptionsPanel::PressGrayscaleChangeValue(float value) {
    StepSlider(OptionsSlider::GrayScale, value);
}

void OptionsPanel::PressUnitScale(int value) {
    fields_->unitScale = value;
    (void)settings_->Store(kUnitScale, value);
    if (scene_ == OptionsScene::PlayScene) {
        hooks_->RescaleUnits(value);
    }
    RefreshGeneralPage();
}

void OptionsPanel::PressComputerTurnSpeed(int value) {
    // The number of choices comes from the array of marks, so the accepted range and the marks
    // cannot drift apart.
    StoreChoice(kComputerTurnSpeed, fields_->computerTurnSpeed, value,
                static_cast<int>(view.turnSpeedMarks.size()));
}

void OptionsPanel::PressPlayerPalette(int value) {
    StoreChoice(kPlayerPalette, fields_->playerPalette, value,
                static_cast<int>(view.paletteMarks.size()));
}

// `field` refers into the shared fields. The range is tested before anything else, so a refused
// value makes no click and changes nothing: of four palettes, 3 is taken and 4 refused.
void OptionsPanel::StoreChoice(const Setting<int>& setting, int& field, int value, int choices) {
    if (value < 0 || value >= choices) {
        return;
    }
    platform_->PlayClick();
    field = value;
    (void)settings_->Store(setting, value);
    RefreshGeneralPage();
}

void OptionsPanel::PressEndTurnReminder() {
    platform_->PlayClick();
    fields_->endTurnReminder = !fields_->endTurnReminder;
    (void)settings_->Store(kEndTurnReminder, fields_->endTurnReminder);
    RefreshGeneralPage();
}

void OptionsPanel::PressShowMinimap() {
    if (scene_ != OptionsScene::PlayScene) {
        return;  // the menu has no match to show it in
    }
    platform_->PlayClick();
    fields_->showMinimap = !fields_->showMinimap;
    (void)settings_->Store(kShowMinimap, fields_->showMinimap);
    RefreshGeneralPage();
}

// Refreshes no page, since the view holds nothing about the language; the hook renews the texts.
void OptionsPanel::PressLanguage(int value) {
    platform_->PlayClick();
    fields_->language = value;
    (void)settings_->Store(kLanguage, value);
    hooks_->ReloadLanguage(value);
}

void OptionsPanel::PressVSync() {
    platform_->PlayClick();
    fields_->isVSync = !fields_->isVSync;
    // Applied before the write, whose result is ignored, so the change takes effect even when
    // storing fails.
    platform_->SetVSync(fields_->isVSync);
    (void)settings_->Store(kIsVSync, fields_->isVSync);
    RefreshVideoPage();
}

void OptionsPanel::PressFullScreen() {
    platform_->PlayClick();
    fields_->isFullScreen = !fields_->isFullScreen;
    platform_->SetFullScreen(fields_->isFullScreen);
    (void)settings_->Store(kIsFullScreen, fields_->isFullScreen);
    RefreshVideoPage();
}

void OptionsPanel::SetResolution(int entry) {
    platform_->PlayClick();
    fields_->currentResolution = entry;
    // Entry 9 gives 1920 x 1080. The current full-screen state goes along with the size, so
    // choosing a resolution keeps the window mode.
    if (const auto size = ResolutionOfEntry(entry)) {
        platform_->SetScreenSize(size->width, size->height, fields_->isFullScreen);
    }
    (void)settings_->Store(kCurrentResolution, entry);
    RefreshVideoPage();
}

void OptionsPanel::PressUIScaleChangeValue(float value) {
    StepSlider(OptionsSlider::UiScale, value);
}

void OptionsPanel::PressSoundChangeValue(float value) {
    StepSlider(OptionsSlider::Sound, value);
}

void OptionsPanel::PressAmbientChangeValue(float value) {
    StepSlider(OptionsSlider::Ambient, value);
}

void OptionsPanel::PressMusicChangeValue(float value) {
    StepSlider(OptionsSlider::Music, value);
}

// The order matters: StoreSlider takes no value and writes what SlideTo has just put in the field.
void OptionsPanel::StepSlider(OptionsSlider slider, float value) {
    SlideTo(slider, value);
    StoreSlider(slider);
}

// Sets the field through the member pointer, then makes the change seen or heard without writing
// it.
void OptionsPanel::SlideTo(OptionsSlider slider, float value) {
    fields_->*SettingOf(slider).field = value;
    // The label's index is the number of the volume group, so the order of VolumeGroup must match
    // the order of volumes in RefreshAudioPage.
    const auto label = [&](VolumeGroup group) {
        view.volumeLabels[static_cast<std::size_t>(group)] = VolumeLabel(value);
    };
    switch (slider) {
        case OptionsSlider::GrayScale:
            if (scene_ == OptionsScene::PlayScene) {
                platform_->SetGrayScaleStrength(value);
            }
            // Returns instead of breaking, because only the three volume sliders need
            // ApplyVolumes.
            return;
        case OptionsSlider::UiScale:
            platform_->SetInterfaceScale(value);
            return;
        case OptionsSlider::Sound:
            label(VolumeGroup::Effects);
            break;
        case OptionsSlider::Ambient:
            label(VolumeGroup::Ambient);
            break;
        case OptionsSlider::Music:
            label(VolumeGroup::Music);
            break;
    }
    ApplyVolumes();
}

// Writes the field as it stands: a drag from 0.4 through 0.5 to 0.7 stores just 0.7 if this is
// called at its end.
void OptionsPanel::StoreSlider(OptionsSlider slider) {
    const SliderSetting bound = SettingOf(slider);
    (void)settings_->Store(bound.setting, fields_->*bound.field);  // failures are logged
}

// Sends the volumes from the fields, not only the one that moved, so the caller need not say which
// slider changed.
void OptionsPanel::ApplyVolumes() {
    platform_->SetGroupVolume(VolumeGroup::Effects, fields_->soundFxVolume);
    // The menu plays no ambient sound: its slider is only stored there.
    if (scene_ == OptionsScene::PlayScene) {
        platform_->SetGroupVolume(VolumeGroup::Ambient, fields_->ambientFxVolume);
    }
    platform_->SetGroupVolume(VolumeGroup::Music, fields_->musicFxVolume);
}

namespace {

// A value edited by hand outside its slider's range shows at the nearest end, never beyond.
float ShownOnSlider(float value, float min, float max) {
    // The finite test is needed because std::clamp hands NaN back unchanged. On a range of 0 to 1,
    // 1.7 shows as 1, but infinity shows as 0, since it never reaches the clamp.
    return std::isfinite(value) ? std::clamp(value, min, max) : min;
}

}  // namespace

void OptionsPanel::RefreshGeneralPage() {
    view.gridsKnobX = KnobFor(fields_->showGrids);
    if (scene_ == OptionsScene::PlayScene) {
        view.groundInfoKnobX = KnobFor(fields_->willDisplayGroundInfo);
    }
    view.grayScaleSlider = ShownOnSlider(fields_->grayScale, 0.0f, 1.0f);
    // A scale outside the three choices leaves the marks as they were.
    if (fields_->unitScale >= 0 &&
        fields_->unitScale < static_cast<int>(view.unitScaleMarks.size())) {
        // Cleared inside the range check, so that an unknown scale does not wipe the marks.
        view.unitScaleMarks = {};
        view.unitScaleMarks[static_cast<std::size_t>(fields_->unitScale)] = true;
    }
    // Only the mark falls back to the first choice; the field keeps its odd value.
    MarkChoice(view.turnSpeedMarks, fields_->computerTurnSpeed);
    MarkChoice(view.paletteMarks, fields_->playerPalette);
    view.endTurnReminderKnobX = KnobFor(fields_->endTurnReminder);
    if (scene_ == OptionsScene::PlayScene) {
        view.minimapKnobX = KnobFor(fields_->showMinimap);
    }
}

void OptionsPanel::RefreshVideoPage() {
    view.vSyncKnobX = KnobFor(fields_->isVSync);
    view.fullScreenKnobX = KnobFor(fields_->isFullScreen);
    view.resolutionMarks = {};
    // Serves as the range check for the index below. Entry 9 lights the tenth mark; an entry
    // outside the table lights none, unlike MarkChoice.
    if (ResolutionOfEntry(fields_->currentResolution)) {
        view.resolutionMarks[static_cast<std::size_t>(fields_->currentResolution)] = true;
    }
    view.uiScaleSlider = ShownOnSlider(fields_->uiScale, kUiScaleSliderMin, kUiScaleSliderMax);
}

void OptionsPanel::RefreshAudioPage() {
    // In the order of VolumeGroup: effects, ambient, music.
    const float volumes[] = {fields_->soundFxVolume, fields_->ambientFxVolume,
                             fields_->musicFxVolume};
    for (std::size_t i = 0; i < view.volumeSliders.size(); ++i) {
        view.volumeSliders[i] = ShownOnSlider(volumes[i], 0.0f, 1.0f);
        // Made from the limited value, so label and slider agree: a stored 1.8 is labelled as 1.
        view.volumeLabels[i] = VolumeLabel(view.volumeSliders[i]);
    }
}

}  // namespace hexfront
