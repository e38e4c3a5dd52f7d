#pragma once
// The boot scene: applies the display settings and shows the logo, then loads the main menu.
// A click or a key press skips the rest of the logo.

#include "frontend/menu_look.h"
#include "frontend/scene.h"
#include "match/settings/settings_store.h"

namespace hexfront {

class BootScene final : public Scene {
  public:
    explicit BootScene(FrontendContext& context);

    std::string_view Name() const override { return kBootSceneName; }
    void Start() override;

    // The logo sequence's elements, for the tests and the screen.
    Image& logo() const { return *logo_; }
    Image& logoShadow() const { return *logoShadow_; }
    Text& title() const { return *title_; }
    Text& titleShadow() const { return *titleShadow_; }

  protected:
    void OnAnyPress() override;

  private:
    Task LogoSequence();
    void GoToMainMenu();

    SettingsStore& settings_;
    Image* logoShadow_ = nullptr;
    Image* logo_ = nullptr;
    Text* titleShadow_ = nullptr;
    Text* title_ = nullptr;
    bool leaving_ = false;
};

}  // namespace hexfront
