#pragma once
// The play scene, "Gameplay": it reads its settings (always full screen), takes the mode and the
// side the main menu chose, and hosts the match or the map editor. A scenario is played from
// its map list to the score, a campaign mission from the mission selection to its end, and the
// editor opens in mode 0. A save the main menu chose goes on where it stood. Escape opens and
// closes the options, which also offer to leave for the main menu and, in a human's turn, to
// save the match.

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

    // The match being set up or played (a scenario or a campaign mission); null in the editor.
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
    void BuildExitQuestion(Element& root);
    Task RevealScene();
    // The scenario's or the campaign's match controller, or the save the main menu chose.
    void HostMatch(TypeOfGame mode);
    // The match's frames: the match's keys and the board under its panels.
    Task PlayScenario();
    void ToggleOptions();
    void ReloadLanguage(int language) override;
    bool IsMatchRunning() const override;
    void OpenSaves() override;
    bool IsCampaignMatchRunning() const override;
    bool RestartMission() override;
    bool ReturnToMissions() override;

    std::optional<std::string> scenarioMap_;
    SettingsStore& settings_;
    SettingsFields fields_;
    OptionsPanel options_;
    std::unique_ptr<OptionsScreen> optionsScreen_;
    std::unique_ptr<ScenarioHost> scenario_;
    std::unique_ptr<EditorHost> editor_;
    Image* background_ = nullptr;
    Button* saveMatch_ = nullptr;
    // A running campaign mission's two extra actions, in the panel's upper corners.
    Button* restartMission_ = nullptr;
    Button* returnToMissions_ = nullptr;
    Panel* exitQuestion_ = nullptr;
    Backdrop* cover_ = nullptr;
    bool leaving_ = false;
};

}  // namespace hexfront
