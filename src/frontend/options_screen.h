#pragma once
// The options panel on screen, the same in the main menu and the play scene: three tabs
// (general, video, audio) with their switches, sliders, choices and marks. Every control calls
// the matching option operation, which stores the value and applies it at once (a dragged slider
// applies each movement and stores the value it is let go at); the controls then show what the
// operation left in the panel's view.

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "frontend/scene_texts.h"
#include "match/settings/options_panel.h"
#include "ui/dropdown.h"
#include "ui/slider.h"
#include "ui/widgets.h"

namespace hexfront {

class OptionsScreen {
  public:
    // Builds the panel, hidden, under `parent`.
    OptionsScreen(Element& parent, SceneTexts& texts, OptionsPanel& options,
                  const SettingsFields& fields, OptionsScene scene);

    Panel& panel() const { return *panel_; }
    // Opens the panel with the panel animation, on the last chosen tab.
    void Open();
    // Closes it with the panel animation; `afterClosed` runs once it is hidden.
    void Close(std::function<void()> afterClosed = {});
    bool IsOpen() const { return options_.view.isOpen; }
    // Shows the panel's view state on the controls. The sliders follow only when a page was
    // refreshed (opening, changing tab): while one is dragged the view may lag behind it.
    void Show(bool sliders = true);
    // Offers only the resolutions that fit a display of that size, packed in order; the table's
    // entries keep their numbers. Nothing known: every entry.
    void OfferResolutionsFor(std::optional<ScreenSize> display);
    // The language names are written in their own language, but they come from the texts too;
    // the names of the computer turn speeds and the player palettes follow the language.
    void RefreshLanguageNames();

    // What the close button does; the scene sets it to its own close operation.
    std::function<void()> onClose;

    // Extra room at the bottom of the panel for the scene's own buttons.
    Element& footer() const { return *footer_; }

  private:
    Element& AddPage(const char* name);
    Element& AddRow(Element& page, int row, const char* labelKey);
    Toggle& AddSwitch(Element& page, int row, const char* name, const char* labelKey,
                      void (OptionsPanel::*press)());
    // A slider with its value shown beside it in a text named `valueName`.
    Slider& AddSlider(Element& page, int row, const char* name, const char* labelKey,
                      const char* valueName, float min, float max, OptionsSlider kind);
    // A drop-down of numbered choices; `press` stores the chosen number.
    Dropdown& AddChoice(Element& page, int row, const char* name, const char* labelKey,
                        void (OptionsPanel::*press)(int));
    // The general page holds more rows than the others: they share its height.
    void FitRows(Element& page);
    void BuildGeneral(OptionsScene scene);
    void BuildVideo();
    void BuildAudio();

    SceneTexts& texts_;
    OptionsPanel& options_;
    const SettingsFields& fields_;
    Panel* panel_ = nullptr;
    Element* footer_ = nullptr;
    std::array<Button*, 3> tabs_{};
    std::array<Element*, 3> pages_{};
    Toggle* grids_ = nullptr;
    Toggle* groundInfo_ = nullptr;
    Toggle* minimap_ = nullptr;
    Slider* grayScale_ = nullptr;
    std::array<Button*, 3> unitScales_{};
    Dropdown* language_ = nullptr;
    // The players' aids.
    Dropdown* turnSpeed_ = nullptr;
    Dropdown* palette_ = nullptr;
    Toggle* endTurnReminder_ = nullptr;
    Toggle* vSync_ = nullptr;
    Toggle* fullScreen_ = nullptr;
    std::array<Button*, kResolutions.size()> resolutions_{};
    Slider* uiScale_ = nullptr;
    std::array<Slider*, 3> volumes_{};
    std::array<Text*, 3> volumeLabels_{};
    Text* grayScaleLabel_ = nullptr;
    Text* uiScaleLabel_ = nullptr;
    std::vector<Text*> sliderValues_;
};

}  // namespace hexfront
