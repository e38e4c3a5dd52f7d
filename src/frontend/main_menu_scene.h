#pragma once
// The main menu: installs the built-in maps, reads the settings and the language, plays the
// theme, and offers the campaign (with the choice of side), the scenario modes, the options and
// leaving the game. The chosen mode and side go to the play scene through the settings document.

#include <memory>

#include "frontend/menu_look.h"
#include "frontend/options_screen.h"
#include "frontend/scene.h"
#include "match/saves_panel.h"
#include "match/settings/options_panel.h"
#include "match/settings/settings_store.h"

namespace hexfront {

// The play scene's modes.
inline constexpr int kModeMapEditor = 0;
inline constexpr int kModeScenario = 1;
inline constexpr int kModeCampaign = 2;

class MainMenuScene final : public Scene, private OptionsSceneHooks {
  public:
    explicit MainMenuScene(FrontendContext& context);
    ~MainMenuScene() override;

    std::string_view Name() const override { return kMainMenuSceneName; }
    void Start() override;

    void PressCampaign();
    void SelectFaction(int side);
    void RefreshCampaignSelection();
    void CloseCampaignPanel();
    void PressPlayScenarios();
    void PressBackToMainMenu();
    void PressAdvanceToScenario(int mode);
    void PressOptions();
    void PressOptions(int tab);
    void PressCloseOptions();
    // Goes on with the newest save; the list of every save.
    void PressContinue();
    void PressLoad();
    // The kept replays, one of which is then watched.
    void PressWatchReplay();
    void PressExit();
    void PressExitYes();
    void PressExitNo();
    // Closes the notice of a problem and shows the next one, if any.
    void PressNoticeOk();

    // -1 until a side is chosen, then 0 alliance or 1 coalition.
    int factionSelection = -1;
    const SettingsFields& fields() const { return fields_; }
    OptionsPanel& options() { return options_; }

  protected:
    void OnEscape() override;
    float OnScreenWidthChanged(int width) override;

  private:
    void Build();
    void BuildTitle(Element& root);
    void BuildMainButtons(Element& root);
    void BuildScenarioButtons(Element& root);
    void BuildCampaignPanel(Element& root);
    void BuildExitQuestion(Element& root);
    void BuildSaves(Element& root);
    void BuildNotice(Element& root);
    void BuildCover(Element& root);
    // Shows the next settings or data folder problem the player has not been told of yet.
    void ShowNextProblem();
    Task StartTheme();
    Task RevealMenu();
    Task AnimateBackdrop();
    Task GoToScenario(int mode);
    void Click();
    void ReloadLanguage(int language) override;
    // Hands the save to the play scene, which brings it back.
    void ResumeSave(int saveNumber);

    SettingsStore& settings_;
    SettingsFields fields_;
    OptionsPanel options_;
    std::unique_ptr<OptionsScreen> optionsScreen_;
    std::unique_ptr<SavesPanel> saves_;
    std::unique_ptr<SavesPanel> replays_;
    MenuBackdrop* backdrop_ = nullptr;
    Element* titleBlock_ = nullptr;
    Element* versionLabel_ = nullptr;
    Panel* mainButtons_ = nullptr;
    Panel* scenarioButtons_ = nullptr;
    Panel* campaignPanel_ = nullptr;
    Backdrop* exitShade_ = nullptr;
    Panel* exitQuestion_ = nullptr;
    Backdrop* noticeShade_ = nullptr;
    Panel* notice_ = nullptr;
    Text* noticeText_ = nullptr;
    Button* allianceButton_ = nullptr;
    Button* coalitionButton_ = nullptr;
    Text* sideDescription_ = nullptr;
    Button* startCampaign_ = nullptr;
    Text* comingSoon_ = nullptr;
    Backdrop* cover_ = nullptr;
    Text* coverText_ = nullptr;
    Image* coverImages_[2] = {nullptr, nullptr};
    bool leaving_ = false;
};

}  // namespace hexfront
