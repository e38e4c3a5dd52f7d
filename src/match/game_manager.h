#pragma once
// The match controller of the play scene: from the scenario panel (the map list, the player
// rows, the match options) through the start of the match to its end and the ways out of it.
// It is built from parts with one job each and hands them out; the board controller sees it as
// its panels. The options panel of a running match is the play scene's: here it is an open flag
// and the two campaign actions it offers (restart, back to the missions).

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "ai/computer_player.h"
#include "match/campaign_panel.h"
#include "match/end_of_match.h"
#include "match/end_turn_reminder.h"
#include "match/forecast_panel.h"
#include "match/hotseat_briefing.h"
#include "match/match_tooltips.h"
#include "match/music_rotation.h"
#include "match/player_slots.h"
#include "match/recruit_panels.h"
#include "match/saves_match.h"
#include "match/scenario_list.h"
#include "match/scenario_options.h"
#include "match/settings/kill_counters.h"
#include "match/turn_panels.h"
#include "match/unit_info_panel.h"
#include "model/unit_prices.h"
#include "platform/random.h"
#include "platform/task.h"
#include "turns/headless_match.h"
#include "turns/map_generator.h"

namespace hexfront {

class AudioPlayback;
class BoardBuilder;
class Interface;
class KeyValueStore;
class SettingsStore;
class TextLookup;

// Leaving the match for the main menu; the play scene's host does the scene change.
class MainMenuLoader {
  public:
    virtual ~MainMenuLoader() = default;
    virtual void LoadMainMenu() = 0;
    virtual bool IsMainMenuLoaded() const = 0;
};

// What the match controller works with, all owned by the play scene.
struct MatchServices {
    Scheduler& scheduler;
    Interface& ui;
    const KeyValueStore& store;
    SettingsStore& settings;
    const TextLookup& texts;
    PresentationSink& presentation;  // the board's pictures, and the click sounds
    BattleSink& battle;
    TurnCamera& camera;
    CommandSounds& sounds;
    AudioPlayback& audio;
    MainMenuLoader& mainMenu;
    // The sound bank's match tracks, for the music rotation.
    std::span<const std::string_view> matchTracks;
};

inline constexpr double kCoverFadeSeconds = 1.0;
inline constexpr double kExitFadeSeconds = 2.0;

class GameManager final : public MatchPanels {
  public:
    GameManager(const MatchServices& services, TypeOfGame mode, int language, std::uint64_t seed,
                ComputerSideFactory computers = MakeComputerPlayers);
    ~GameManager() override;
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    // ---- The scenario panel ------------------------------------------------------------------
    void PressPlayScenarios();
    void PressShowHideScenariosPanel();
    // Chooses a map: waits for a running build, then builds the chosen one behind the panel. A
    // map that cannot be started is refused with the reason instead.
    void PressLoadSavedFile(int fileIndex);
    void PressOnChangeStartingCredits();
    void PressStartGame();
    int GetStartingMoney() const { return setupOptions.GetStartingMoney(); }

    // ---- The end of the match and the ways out -------------------------------------------------
    void PressScoreButton();
    void GoAnotherRound();
    // Refused while the computer moves, unless the end panel is open: whether it was taken.
    bool PressRestartMission();
    // Refused while the computer moves, unless the end panel is open: whether it was taken.
    bool PressReturnToMissionsSelected();
    void PressExitToMainMenu();
    void PressYesExit();
    void PressNoExit();
    // The pointer over a cell: with an own unit selected and an enemy there it may strike (or,
    // in cruise missile mode, hit with the missile), the forecast panel tells the odds; any
    // other cell hides it.
    void ShowAttackForecast(HexPoint cell);
    // The end-turn button: asks first, once a turn, while own units can still act (an option).
    void PressEndTurn();
    void PressEndTurnAnswer(bool endTurn);
    void PressDontAskAgain();

    // ---- What the board controller calls ------------------------------------------------------
    bool IsScorePanelOpen() const override { return endOfMatch.isDisplayingScores; }
    void RefreshScorePanel() override;
    void RefreshUnitsInfoPanel() override;
    void RefreshTopPanel() override;
    void ShowEndTurnButton(bool shown) override;
    bool IsEndTurnButtonShown() const override;
    void ShowTurnText(bool shown) override;
    void SetTurnText(const std::string& text, Color colour) override;
    void SetInfoPlayerTurnPanel(HandOver kind, int playerNumber) override;
    void CloseHandOverBanner() override;
    bool IsHandOverCoverShown() const override;
    void PressStartTurnOfHumanPlayer() override;
    void SetUnitsInfoPanel(bool shown) override;
    void OpenRecruitUnitsHQPanel(Location& base) override;
    void OpenRecruitUnitsAirstripPanel(Location& base) override;
    void OpenRecruitUnitsHarborPanel(Location& base) override;
    bool IsRecruitPanelOpen() const override { return recruitPanels.IsOpen(); }
    void CloseRecruitPanel() override { recruitPanels.CloseRecruitUnitsPanel(); }
    void ToggleOptionsPanel() override {
        optionsPanelOpen = !optionsPanelOpen;
        if (onToggleOptionsPanel) {
            onToggleOptionsPanel();
        }
    }
    void SetDefeat() override;
    void SetVictory() override;
    void HideOneLineTooltip() override { tooltipOneLine.Hide(); }

    // ---- The unit panel's buttons and the cycling through one's own units ---------------------
    // Each press that changes the match goes to the board as an order.
    void PressUnitOnTransport(int index);
    void PressCaptureLocation();
    void PressAircraftCarrier();
    void PressBuildRoad();
    void ReloadFuel();
    void ReloadAmmo();
    void PressNextAvailableUnit();
    void PressPreviousAvailableUnit();
    // The one-line tooltip for number n about the selected unit (the board's action buttons
    // show theirs this way too).
    void ShowOneLineTooltip(int tipNumber);

    // The board controller of the board being played or chosen.
    MapGenerator& map() { return *map_; }
    const ScenarioMap* ChosenMap() const;

    TypeOfGame currentTypeOfGame;
    int language;
    bool isDisplayingOnlyMap = false;
    bool canChangeMap = true;
    bool hasStartedTheGame = false;
    int currentSlotToLoadFileSelected = -1;
    // The play scene's options panel, opened and closed by Escape in a running match.
    std::function<void()> onToggleOptionsPanel;
    // The last refusal the player was shown, in his language; empty when none.
    std::string messageShown;

    Scheduler& scheduler;
    Interface& ui;
    GameRandom random;
    GameRandom cosmetic;
    UnitPrices prices;
    LifetimeKills lifetimeKills;
    SettingsKillCounterStore killCounterStore;
    bool optionsPanelOpen = false;

    // Everything the match shows, removed with the match controller.
    Element& MatchScreen;
    // The parts, each with its interface elements.
    Element& SelectScenariosPanel;
    ScenarioList scenarioList;
    PlayerSlots slots;
    ScenarioOptions setupOptions;
    EndOfMatch endOfMatch;
    TurnPanels turnPanels;
    CampaignPanel campaign;
    TooltipOneLine tooltipOneLine;
    TooltipSmall tooltipSmall;
    UnitPanel unitInfo;
    RecruitPanels recruitPanels;
    MusicRotation music;
    MatchSaves saves;
    Element& ExitQuestionPanel;
    Element& EndTurnQuestionPanel;
    EndTurnReminder endTurnReminder;
    ForecastPanel forecastPanel;
    // What a hot-seat human saw of the others' turns, shown when he takes the board again.
    HotseatBriefing briefing;
    Element& MessagePanel;
    Element& BlackCover;

  private:
    Task LoadSavedFileOfMap(int fileIndex);
    Task StartGameByPlayScenario();
    Task AnotherRound();
    Task RestartMission();
    // Runs a way out of the match; refused while the computer moves, unless the end panel is open.
    bool StartUnlessTheComputerMoves(Task exit);
    Task ExitToMainMenu();
    Task FadeCover(float from, float to, double seconds);

    // Removes the board and the parts that play on it; a new, empty board takes its place.
    void DeleteGrid();
    // Starts building the chosen map (the mission's in the campaign); `canChangeMap` comes back
    // when the board stands. False when the map cannot be read.
    bool BuildLoadGame();
    // The match begins: the board's slots from the setup rows, in row order, playing or not.
    void BeginMatch();
    // The match-start steps once the board stands, then the cover lifts.
    Task PlayOnTheBoardOnceBuilt();
    // The match-start steps on the board, then the first human's hand-over.
    void StartMatchOnTheBoard();
    void ShowMessage(const std::string& textKey);
    void Click();
    UnitPanelSubject UnitSubject() const;
    // A unit panel button's order; the tooltip it explained goes away either way.
    bool GiveUnitPanelOrder(PlayerOrderKind kind);

    const MatchServices services_;
    ComputerSideFactory computers_;
    std::unique_ptr<MapGenerator> map_;
    std::unique_ptr<BoardBuilder> builder_;
};

}  // namespace hexfront
