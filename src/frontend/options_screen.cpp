/*
 * Builds the options panel with its general, video and audio pages, and keeps its controls in step
 * with the settings. A control's handler calls an operation on the shared OptionsPanel, which
 * updates its view; Show then copies that view into the tabs, switches, marks, sliders and labels.
 * Handlers of sliders and dropdowns pass false to Show so that a slider being moved is not set
 * back. The pages are built in the constructor and stay hidden until Open. Dropdown entries are
 * plain strings rather than bound texts, so a change of language has to fill them again.
 */
#include "frontend/options_screen.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <string>

#include "frontend/menu_look.h"
#include "match/settings/volume_groups.h"
#include "match/turn_speed.h"
#include "texts/languages.h"
#include "ui/panel_animation.h"
#include "ui/theme.h"

namespace hexfront {
namespace {

constexpr Vec2 kPanelSize{1560.0f, 1010.0f};
// A page gets 1010 - 236 - 140 = 634 units of height, the figure FitRows shares out.
constexpr float kPageTop = 236.0f;
constexpr float kPageBottom = 140.0f;
constexpr float kRowHeight = 104.0f;
constexpr float kRowGap = 16.0f;
// Rows closer than the usual height keep at least this much air between them.
constexpr float kDenseRowGap = 8.0f;
constexpr float kLabelWidth = 620.0f;
constexpr float kControlX = 700.0f;
constexpr float kSliderWidth = 560.0f;

// The three tab tables share one index, which is also the number handed to PressOptions.
constexpr const char* kTabNames[] = {"tabGeneral", "tabVideo", "tabAudio"};
constexpr const char* kTabKeys[] = {"general", "video", "audio"};
constexpr const char* kPageNames[] = {"generalPage", "videoPage", "audioPage"};
constexpr const char* kUnitScaleKeys[] = {"unitScaleSmall", "unitScaleNormal", "unitScaleLarge"};
// The palettes in the order of their stored numbers.
constexpr const char* kPaletteKeys[] = {"paletteUsual", "paletteProtanopia", "paletteDeuteranopia",
                                        "paletteTritanopia"};
// The position in this list is the number handed to PressLanguage and compared with
// fields_.language, so the order has to match the stored numbers.
constexpr const char* kLanguageKeys[] = {
    "languageEnglish", "languageSpanish",  "languagePortuguese",
    "languageChinese", "languageJapanese", "languageGerman",
    "languageFrench",  "languageItalian",  "languageRussian",
};

constexpr int kResolutionColumns = 5;
constexpr Vec2 kEntry{256.0f, 64.0f};

// Where the resolution button at that place of the offered list goes.
Vec2 ResolutionSlot(int place) {
    const float column = static_cast<float>(place % kResolutionColumns);
    const float line = static_cast<float>(place / kResolutionColumns);
    return {column * (kEntry.x + 12.0f) + 120.0f, 64.0f + line * (kEntry.y + 10.0f)};
}

std::string ResolutionLabel(ScreenSize size) {
    return std::to_string(size.width) + " × " + std::to_string(size.height);
}

}  // namespace

OptionsScreen::OptionsScreen(Element& parent, SceneTexts& texts, OptionsPanel& options,
                             const SettingsFields& fields, OptionsScene scene)
    : texts_(texts), options_(options), fields_(fields) {
    panel_ = &AddPanel(parent, "optionsPanel", kPanelSize);
    AddHeading(*panel_, texts_, "options");
    const float tabWidth = 400.0f;
    for (std::size_t tab = 0; tab < tabs_.size(); ++tab) {
        const int index = static_cast<int>(tab);
        Button& button = AddMenuButton(*panel_, texts_, kTabNames[tab], kTabKeys[tab],
                                       {tabWidth, 84.0f}, [this, index] {
                                           options_.PressOptions(index);
                                           Show();
                                       });
        // The middle tab is centred and its neighbours are 400 + 24 units away: offsets -424, 0
        // and 424.
        Place(button, {0.5f, 0.0f}, {0.5f, 0.0f},
              {(static_cast<float>(index) - 1.0f) * (tabWidth + look::kGap), 128.0f}, button.size);
        Backdrop& mark = button.Add<Backdrop>("mark", Theme{}.accent);
        Place(mark, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -6.0f}, {tabWidth - 60.0f, 6.0f});
        mark.blocksPointer = false;
        mark.SetVisible(false);
        tabs_[tab] = &button;
    }
    BuildGeneral(scene);
    BuildVideo();
    BuildAudio();

    footer_ = &panel_->Add<Element>("footer");
    Place(*footer_, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -32.0f}, {kPanelSize.x - 80.0f, 96.0f});
    footer_->blocksPointer = false;
    Button& close = AddMenuButton(*footer_, texts_, "closeOptions", "close",
                                  {look::kButtonWidth * 0.6f, look::kButtonHeight}, {});
    Place(close, {1.0f, 0.5f}, {1.0f, 0.5f}, {}, close.size);
    // onClose is looked at when the button is pressed, so it can be set after construction. When
    // set, it replaces the call to Close and is then responsible for closing the panel.
    close.onClick = [this] { onClose ? onClose() : Close(); };
    panel_->SetVisible(false);
}

Element& OptionsScreen::AddPage(const char* name) {
    Element& page = panel_->Add<Element>(name);
    page.anchorMin = {0.0f, 0.0f};
    page.anchorMax = {1.0f, 1.0f};
    page.pivot = {0.0f, 0.0f};
    page.position = {60.0f, kPageTop};
    // Anchored to all four sides, so the size is what is taken off the panel: 60 at the left and
    // right, kPageTop above and kPageBottom below.
    page.size = {-120.0f, -kPageTop - kPageBottom};
    page.blocksPointer = false;
    page.SetVisible(false);
    return page;
}

// Places row n at n × 104 from the page's top. The child name "label" is relied on by FitRows and
// BuildVideo, which look the label up to adjust it.
Element& OptionsScreen::AddRow(Element& page, int row, const char* labelKey) {
    Element& line = page.Add<Element>(std::string(labelKey) + "Row");
    line.anchorMin = {0.0f, 0.0f};
    line.anchorMax = {1.0f, 0.0f};
    line.pivot = {0.0f, 0.0f};
    line.position = {0.0f, static_cast<float>(row) * kRowHeight};
    line.size = {0.0f, kRowHeight - kRowGap};
    line.blocksPointer = false;
    Text& label = AddText(line, &texts_, "label", labelKey, Theme{}.fontBody, {kLabelWidth, 0.0f});
    // Stretched over the row's height, so its own height of 0 follows the row when FitRows lowers
    // it.
    label.anchorMin = {0.0f, 0.0f};
    label.anchorMax = {0.0f, 1.0f};
    label.pivot = {0.0f, 0.5f};
    label.align = TextAlign::Left;
    // Some languages need two lines for a label.
    label.wrap = true;
    return line;
}

Toggle& OptionsScreen::AddSwitch(Element& page, int row, const char* name, const char* labelKey,
                                 void (OptionsPanel::*press)()) {
    Element& line = AddRow(page, row, labelKey);
    Toggle& toggle = line.Add<Toggle>(name);
    Place(toggle, {0.0f, 0.5f}, {0.0f, 0.5f}, {kControlX, 0.0f}, toggle.size);
    // The reported value is ignored: the panel's operation decides the new state, and Show sets
    // the switch from the view.
    toggle.onValueChanged = [this, press](bool) {
        (options_.*press)();
        Show();
    };
    return toggle;
}

Slider& OptionsScreen::AddSlider(Element& page, int row, const char* name, const char* labelKey,
                                 const char* valueName, float min, float max, OptionsSlider kind) {
    Element& line = AddRow(page, row, labelKey);
    Slider& slider = line.Add<Slider>(name, min, max, min);
    Place(slider, {0.0f, 0.5f}, {0.0f, 0.5f}, {kControlX, 0.0f}, {kSliderWidth, 64.0f});
    // Every slider says what it is set to, beside its end.
    Text& shown = line.Add<Text>(valueName);
    Place(shown, {0.0f, 0.5f}, {0.0f, 0.5f}, {kControlX + kSliderWidth + 24.0f, 0.0f},
          {120.0f, 64.0f});
    shown.align = TextAlign::Left;
    shown.color = Theme{}.accent;
    // The callers pick this label up with back() straight after the call, before the next slider
    // is added.
    sliderValues_.push_back(&shown);
    // Heard and seen at every movement, written once the change is over.
    slider.onValueChanged = [this, kind](float value) {
        options_.SlideTo(kind, value);
        // The slider already shows its value; only the labels and marks follow.
        Show(false);
    };
    slider.onChangeEnded = [this, kind](float) { options_.StoreSlider(kind); };
    return slider;
}

Dropdown& OptionsScreen::AddChoice(Element& page, int row, const char* name, const char* labelKey,
                                   void (OptionsPanel::*press)(int)) {
    Element& line = AddRow(page, row, labelKey);
    Dropdown& choice = line.Add<Dropdown>(name);
    Place(choice, {0.0f, 0.5f}, {0.0f, 0.5f}, {kControlX, 0.0f}, {kSliderWidth, 76.0f});
    choice.onValueChanged = [this, press](int value) {
        (options_.*press)(value);
        Show(false);
    };
    return choice;
}

// Runs after the last row is added, as it divides the page's height by the number of children. The
// play scene's nine rows give 634 / 9 = 70.4 a row and 62.4 for its controls; the main menu's
// seven give 90.6 and 82.6. Up to six rows keep the usual height.
void OptionsScreen::FitRows(Element& page) {
    const float height = kPanelSize.y - kPageTop - kPageBottom;
    const float pitch = std::min(
        kRowHeight, height / static_cast<float>(std::max<std::size_t>(page.Children().size(), 1)));
    if (pitch >= kRowHeight) {
        return;
    }
    const float lineHeight = pitch - kDenseRowGap;
    float y = 0.0f;
    for (const auto& line : page.Children()) {
        line->position.y = y;
        line->size.y = lineHeight;
        y += pitch;
        for (const auto& control : line->Children()) {
            // Controls are lowered but not raised: a button of 76 shrinks to 62.4 in nine rows and
            // stays 76 in seven.
            control->size.y = std::min(control->size.y, lineHeight);
        }
        // Two lines of a long label fit the lower row in the small size.
        if (auto* label = dynamic_cast<Text*>(line->Child("label"))) {
            label->fontSize = Theme{}.fontSmall;
        }
    }
}

void OptionsScreen::BuildGeneral(OptionsScene scene) {
    Element& page = AddPage(kPageNames[0]);
    pages_[0] = &page;
    int row = 0;
    grids_ = &AddSwitch(page, row++, "gridsToggle", "showGrids", &OptionsPanel::PressShowGrids);
    // These two rows exist in the play scene alone, so Show tests both pointers. Counting with
    // row++ closes the gap when they are left out.
    if (scene == OptionsScene::PlayScene) {
        groundInfo_ = &AddSwitch(page, row++, "groundInfoToggle", "showGroundInfo",
                                 &OptionsPanel::PressShowGroundInfo);
        minimap_ = &AddSwitch(page, row++, "minimapToggle", "showMinimap",
                              &OptionsPanel::PressShowMinimap);
    }
    grayScale_ = &AddSlider(page, row++, "grayScaleSlider", "grayScale", "grayScaleValue", 0.0f,
                            1.0f, OptionsSlider::GrayScale);
    grayScaleLabel_ = sliderValues_.back();

    Element& sizes = AddRow(page, row++, "unitScale");
    for (std::size_t entry = 0; entry < unitScales_.size(); ++entry) {
        const int value = static_cast<int>(entry);
        Button& button = AddMenuButton(sizes, texts_, "unitScale" + std::to_string(entry),
                                       kUnitScaleKeys[entry], {236.0f, 76.0f}, [this, value] {
                                           options_.PressUnitScale(value);
                                           Show();
                                       });
        button.label().fontSize = Theme{}.fontBody;
        // The label takes the room left of the mark: Russian's sizes are long words.
        button.label().size = {-80.0f, 0.0f};
        // Taking off 80 and shifting by -26 leaves 14 free at the left and 66 at the right, past
        // the 62 the mark uses.
        button.label().position = {-26.0f, 0.0f};
        // Steps of 252 put the buttons at 700, 952 and 1204; the last ends at 1440, the page's
        // full width.
        Place(button, {0.0f, 0.5f}, {0.0f, 0.5f},
              {kControlX + static_cast<float>(entry) * (236.0f + 16.0f), 0.0f}, button.size);
        AddMark(button);
        unitScales_[entry] = &button;
    }

    // The players' aids: how fast computer turns play, colours for colour-blind players, and
    // the question before a turn is ended with units that could still act.
    turnSpeed_ = &AddChoice(page, row++, "turnSpeedDropdown", "computerTurnSpeed",
                            &OptionsPanel::PressComputerTurnSpeed);
    palette_ = &AddChoice(page, row++, "paletteDropdown", "playerPalette",
                          &OptionsPanel::PressPlayerPalette);
    endTurnReminder_ = &AddSwitch(page, row++, "endTurnReminderToggle", "endTurnReminder",
                                  &OptionsPanel::PressEndTurnReminder);
    // Low on the page, the language list opens upward with room for all nine.
    Element& languageRow = AddRow(page, row++, "language");
    // Built without AddChoice because its handler also has to refill the lists in the new
    // language.
    language_ = &languageRow.Add<Dropdown>("languageDropdown");
    language_->visibleEntries = static_cast<int>(kLanguages.size());
    Place(*language_, {0.0f, 0.5f}, {0.0f, 0.5f}, {kControlX, 0.0f}, {kSliderWidth, 76.0f});
    language_->onValueChanged = [this](int value) {
        options_.PressLanguage(value);
        RefreshLanguageNames();
        Show(false);
    };
    FitRows(page);
    RefreshLanguageNames();
}

void OptionsScreen::BuildVideo() {
    Element& page = AddPage(kPageNames[1]);
    pages_[1] = &page;
    vSync_ = &AddSwitch(page, 0, "vSyncToggle", "vSync", &OptionsPanel::PressVSync);
    fullScreen_ =
        &AddSwitch(page, 1, "fullScreenToggle", "fullScreen", &OptionsPanel::PressFullScreen);

    // The table covers rows 2 to 4: it starts at 208 and is 252 high, so the next control goes to
    // row 5, at 520.
    Element& table = AddRow(page, 2, "resolution");
    table.size.y = 3.0f * 84.0f;
    if (Element* label = table.Child("label")) {
        label->anchorMax = {0.0f, 0.0f};
        label->pivot = {0.0f, 0.0f};
        label->size = {kLabelWidth, 76.0f};
    }
    // Every resolution gets a button, and OfferResolutionsFor hides and moves them later. The
    // handler keeps the index in kResolutions, so a moved button still picks the same size.
    for (std::size_t entry = 0; entry < resolutions_.size(); ++entry) {
        const int value = static_cast<int>(entry);
        Button& button = AddMenuButton(table, texts_, "resolution" + std::to_string(entry), {},
                                       kEntry, [this, value] {
                                           options_.SetResolution(value);
                                           Show();
                                       });
        button.label().SetText(ResolutionLabel(kResolutions[entry]));
        button.label().fontSize = Theme{}.fontSmall;
        button.label().size = {-56.0f, 0.0f};
        button.label().position = {-14.0f, 0.0f};
        Place(button, {0.0f, 0.0f}, {0.0f, 0.0f}, ResolutionSlot(value), kEntry);
        Element& mark = AddMark(button);
        // A smaller mark for the 64 high button: 32 wide and 10 from the edge, it fills the 42 the
        // label leaves free.
        mark.size = {32.0f, 32.0f};
        mark.position = {-10.0f, 0.0f};
        resolutions_[entry] = &button;
    }
    uiScale_ = &AddSlider(page, 5, "uiScaleSlider", "uiScale", "uiScaleValue", kUiScaleSliderMin,
                          kUiScaleSliderMax, OptionsSlider::UiScale);
    uiScaleLabel_ = sliderValues_.back();
}

void OptionsScreen::BuildAudio() {
    Element& page = AddPage(kPageNames[2]);
    pages_[2] = &page;
    constexpr const char* kNames[] = {"soundSlider", "ambientSlider", "musicSlider"};
    constexpr const char* kLabels[] = {"soundValue", "ambientValue", "musicValue"};
    constexpr const char* kKeys[] = {"soundFxVolume", "ambientFxVolume", "musicFxVolume"};
    constexpr OptionsSlider kKinds[] = {OptionsSlider::Sound, OptionsSlider::Ambient,
                                        OptionsSlider::Music};
    // The tables, volumes_ and the view's volume arrays share one index: 0 sound, 1 ambient, 2
    // music.
    for (std::size_t i = 0; i < volumes_.size(); ++i) {
        Slider& slider = AddSlider(page, static_cast<int>(i), kNames[i], kKeys[i], kLabels[i], 0.0f,
                                   1.0f, kKinds[i]);
        slider.keyStep = 0.05f;
        volumes_[i] = &slider;
        volumeLabels_[i] = sliderValues_.back();
    }
}

// Without a known display every size is offered. Otherwise a size has to fit in both width and
// height, so on 1920 × 1080 a size of 1920 × 1200 would be hidden.
void OptionsScreen::OfferResolutionsFor(std::optional<ScreenSize> display) {
    int place = 0;
    for (std::size_t entry = 0; entry < resolutions_.size(); ++entry) {
        const ScreenSize size = kResolutions[entry];
        const bool fits =
            !display || (size.width <= display->width && size.height <= display->height);
        resolutions_[entry]->SetVisible(fits);
        if (fits) {
            // place grows with shown buttons alone, so they close up and leave no holes in the
            // grid.
            resolutions_[entry]->position = ResolutionSlot(place++);
        }
    }
}

// Fetches the entry texts of the three dropdowns in the current language. They are fixed strings
// once set, so this has to run again after the language changes.
void OptionsScreen::RefreshLanguageNames() {
    const auto namesOf = [this](const auto& keys) {
        std::vector<std::string> names;
        for (const char* key : keys) {
            names.push_back(texts_.manager().GetLocalizedValue(key));
        }
        return names;
    };
    std::vector<const char*> speeds;
    for (int speed = 0; speed < kComputerTurnSpeedCount; ++speed) {
        speeds.push_back(ComputerTurnSpeedTextKey(static_cast<ComputerTurnSpeed>(speed)));
    }
    turnSpeed_->SetOptions(namesOf(speeds));
    palette_->SetOptions(namesOf(kPaletteKeys));
    language_->SetOptions(namesOf(kLanguageKeys));
    // An unknown stored number shows as English. Show does not set this dropdown, so its value is
    // settled here.
    language_->SetValue(
        fields_.language >= 0 && fields_.language < static_cast<int>(kLanguages.size())
            ? fields_.language
            : kLanguageEnglish,
        false);
}

void OptionsScreen::Open() {
    options_.PressOptions();
    Show();
    OpenPanel(*panel_);
}

void OptionsScreen::Close(std::function<void()> afterClosed) {
    options_.PressCloseOptions();
    ClosePanel(*panel_, std::move(afterClosed));
}

// Copies the panel's view into the controls, except for the language list. The false handed to the
// setters matters: the controls' handlers call Show, so a setter that reported its change would
// start the operation again. With sliders false the sliders keep the values they have, which a
// drag needs.
void OptionsScreen::Show(bool sliders) {
    const OptionsPanelView& view = options_.view;
    for (std::size_t tab = 0; tab < tabs_.size(); ++tab) {
        tabs_[tab]->Child("mark")->SetVisible(view.tabMarked[tab]);
        pages_[tab]->SetVisible(view.pageShown[tab]);
    }
    // The view tells on and off by the knob's position, so the comparison needs the exact
    // constant.
    grids_->SetIsOn(view.gridsKnobX == kSwitchKnobOn, false);
    if (groundInfo_ != nullptr) {
        groundInfo_->SetIsOn(view.groundInfoKnobX == kSwitchKnobOn, false);
    }
    if (minimap_ != nullptr) {
        minimap_->SetIsOn(view.minimapKnobX == kSwitchKnobOn, false);
    }
    // A page's view is fresh after any operation on that page; only its sliders follow it.
    if (sliders && view.pageShown[OptionsPanel::General]) {
        grayScale_->SetValue(view.grayScaleSlider, false);
    }
    if (sliders && view.pageShown[OptionsPanel::Video]) {
        uiScale_->SetValue(view.uiScaleSlider, false);
    }
    for (std::size_t entry = 0; entry < unitScales_.size(); ++entry) {
        unitScales_[entry]->Child("mark")->SetVisible(view.unitScaleMarks[entry]);
    }
    const auto chosen = [](const auto& marks) {
        // Gives the index of the first mark that is set; with none set it gives the number of
        // marks, one past the last entry.
        return static_cast<int>(std::find(marks.begin(), marks.end(), true) - marks.begin());
    };
    turnSpeed_->SetValue(chosen(view.turnSpeedMarks), false);
    palette_->SetValue(chosen(view.paletteMarks), false);
    endTurnReminder_->SetIsOn(view.endTurnReminderKnobX == kSwitchKnobOn, false);
    vSync_->SetIsOn(view.vSyncKnobX == kSwitchKnobOn, false);
    fullScreen_->SetIsOn(view.fullScreenKnobX == kSwitchKnobOn, false);
    for (std::size_t entry = 0; entry < resolutions_.size(); ++entry) {
        resolutions_[entry]->Child("mark")->SetVisible(view.resolutionMarks[entry]);
    }
    for (std::size_t i = 0; i < volumes_.size(); ++i) {
        if (sliders && view.pageShown[OptionsPanel::Audio]) {
            volumes_[i]->SetValue(view.volumeSliders[i], false);
        }
        volumeLabels_[i]->SetText(std::to_string(view.volumeLabels[i]));
    }
    // These two follow their sliders, dragged or not.
    grayScaleLabel_->SetText(std::to_string(VolumeLabel(grayScale_->Value())));
    char scale[16];
    // Two decimals, so a scale of 1.25 reads "1.25"; snprintf cuts a longer text to fit the 16
    // bytes.
    std::snprintf(scale, sizeof scale, "%.2f", static_cast<double>(uiScale_->Value()));
    uiScaleLabel_->SetText(scale);
}

}  // namespace hexfront
