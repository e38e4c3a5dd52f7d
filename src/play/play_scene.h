#pragma once
// The play scene, "Gameplay": it reads its settings (always full screen), takes the mode and the
// side the main menu chose, and hosts the match or the map editor. A scenario is played from
// its map list to the score and the editor opens in mode 0; for the campaign, not built yet, it
// says plainly that it is not playable and offers the way back to the menu. Escape opens and closes
// the options, which also offer to leave for the main menu.

#include <memory>
#include <optional>
#include <string>

#include "frontend/menu_look.h"
#include "frontend/options_screen.h"
#include "frontend/scene.h"
#include "match/settings/options_panel.h"
#include "match/settings/settings_store.h"
#include "play/editor_host.h"
#include "play/scenario_host.h"

namespace hexfront {

class PlayScene final : public Scene, private OptionsSceneHooks {
  public:
    // With a map's file name the scene opens the scenario screen with that map of "Maps/" chosen,
    // whatever mode the settings hold.
    explicit PlayScene(FrontendContext& context, std::optional<std::string> scenarioMap = {});

    std::string_view Name() const override { return kGameplaySceneName; }
    void Start() override;
    const WorldDrawing* World() const override;
    void OnGesture(const Gesture& gesture) override;
    void OnPadButton(PadButton button, bool released) override;

    // The scenario being set up or played; null in the other modes.
    ScenarioHost* scenario() { return scenario_.get(); }
    // The map editor, in mode 0; null in the other modes.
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
    bool TakeBeforeInterface(const UiEvent& event) override;

  private:
    void BuildNotice(Element& root);
    void BuildExitQuestion(Element& root);
    Task RevealScene();
    void HostScenario();
    // The scenario's frames: the match's keys and the board under its panels.
    Task PlayScenario();
    void ToggleOptions();
    void ReloadLanguage(int language) override;

    std::optional<std::string> scenarioMap_;
    SettingsStore& settings_;
    SettingsFields fields_;
    OptionsPanel options_;
    std::unique_ptr<OptionsScreen> optionsScreen_;
    std::unique_ptr<ScenarioHost> scenario_;
    std::unique_ptr<EditorHost> editor_;
    Image* background_ = nullptr;
    Panel* notice_ = nullptr;
    Text* noticeText_ = nullptr;
    Panel* exitQuestion_ = nullptr;
    Backdrop* cover_ = nullptr;
    bool leaving_ = false;
};

}  // namespace hexfront
