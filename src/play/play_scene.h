#pragma once
// The play scene, "Gameplay": it reads its settings (always full screen), takes the mode and the
// side the main menu chose, and hosts the match or the map editor. Until those exist it says
// plainly that the chosen mode is not playable yet and offers the way back to the menu. Escape
// opens and closes the options, which also offer to leave for the main menu.

#include <memory>

#include "frontend/menu_look.h"
#include "frontend/options_screen.h"
#include "frontend/scene.h"
#include "match/settings/options_panel.h"
#include "match/settings/settings_store.h"
#include "play/editor_host.h"

namespace hexfront {

class PlayScene final : public Scene, private OptionsSceneHooks {
  public:
    explicit PlayScene(FrontendContext& context);

    std::string_view Name() const override { return kGameplaySceneName; }
    void Start() override;
    const WorldDrawing* World() const override { return editor_ ? &editor_->World() : nullptr; }
    EditorHost* editor() { return editor_.get(); }

    const SettingsFields& fields() const { return fields_; }
    OptionsPanel& options() { return options_; }

    void PressOptions();
    void PressCloseOptions();
    void PressExitToMainMenu();
    void PressExitMatchYes();
    void PressExitMatchNo();

  protected:
    void OnEscape() override;
    void OnUnusedInput(const UiEvent& event) override;

  private:
    void BuildNotice(Element& root);
    void BuildExitQuestion(Element& root);
    Task RevealScene();
    void ReloadLanguage(int language) override;

    SettingsStore& settings_;
    SettingsFields fields_;
    OptionsPanel options_;
    std::unique_ptr<OptionsScreen> optionsScreen_;
    Panel* notice_ = nullptr;
    Text* noticeText_ = nullptr;
    Panel* exitQuestion_ = nullptr;
    Backdrop* cover_ = nullptr;
    bool leaving_ = false;
    // The map editor, in mode 0.
    std::unique_ptr<EditorHost> editor_;
};

}  // namespace hexfront
