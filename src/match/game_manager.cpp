/*
 * Runs the match screen from the choice of a map or mission to the way out. Button presses either
 * become orders dispatched to the board in map_ or start tasks on the scheduler that fade the
 * cover, swap the board and open the next panel. A match starts in a fixed order: DeleteGrid makes
 * an empty board, BuildLoadGame starts filling it, BeginMatch copies the setup rows into it, and
 * PlayOnTheBoardOnceBuilt starts play. The flag canChangeMap links these tasks: those that need a
 * finished board wait until it is true.
 */
#include "match/game_manager.h"

#include <utility>

#include "mapdoc/board_builder.h"
#include "match/settings/settings_keys.h"
#include "match/settings/settings_store.h"
#include "platform/text_lookup.h"
#include "rules/combat_values.h"
#include "ui/dropdown.h"
#include "ui/interface.h"
#include "ui/panel_animation.h"
#include "ui/scroll_list.h"
#include "ui/widgets.h"

namespace hexfront {

namespace {

// XOR with a non-zero constant gives the cosmetic generator a different seed from the match
// generator, yet one still derived from it. The same match seed therefore yields the same pair,
// and cosmetic draws do not shift the match's own random sequence.
constexpr std::uint64_t kCosmeticSeedMix = 0x636f736d65746963ULL;
// Seconds spent under the black cover before it lifts, both when a match starts and when the
// screen returns to the selection.
constexpr double kHandOverPause = 0.1;

Element& FullScreen(Element& parent, std::string name) {
    Element& element = parent.Add<Panel>(std::move(name));
    element.anchorMin = {0.0f, 0.0f};
    element.anchorMax = {1.0f, 1.0f};
    return element;
}

// Places a button near the bottom edge of a question panel; x is a fraction of the panel's width.
// In a panel 640 wide, 0.2, 0.5 and 0.8 fall at 128, 320 and 512, so buttons 160 wide stand 192
// apart with a gap of 32. Closer fractions need a wider panel.
Button& QuestionButton(Element& panel, std::string name, float x, std::string label,
                       std::function<void()> onClick) {
    Button& button = panel.Add<Button>(std::move(name), std::move(label));
    button.anchorMin = button.anchorMax = {x, 1.0f};
    button.position = {0.0f, -48.0f};
    button.size = {160.0f, 56.0f};
    button.onClick = std::move(onClick);
    return button;
}

// The child must keep the name "text", because the constructor and ShowMessage look it up by that
// name. It fills the upper 70 percent and leaves the rest to the buttons. The panel starts hidden.
Element& CenteredPanel(Element& parent, std::string name, Vec2 size) {
    Element& panel = parent.Add<Panel>(std::move(name));
    panel.size = size;
    Text& text = panel.Add<Text>("text");
    text.anchorMin = {0.0f, 0.0f};
    text.anchorMax = {1.0f, 0.7f};
    text.wrap = true;
    panel.SetVisible(false);
    return panel;
}

}  // namespace

// Members are built in the order the header declares them, which puts services_ after the parts;
// the initializers therefore read the parameter `services` instead. prices, cosmetic and
// tooltipSmall are declared before the parts that receive them, and moving them below those parts
// would hand out objects not yet built.
GameManager::GameManager(const MatchServices& services, TypeOfGame mode, int languageValue,
                         std::uint64_t seed, ComputerSideFactory computers)
    : currentTypeOfGame(mode),
      language(languageValue),
      scheduler(services.scheduler),
      ui(services.ui),
      random(seed),
      cosmetic(seed ^ kCosmeticSeedMix),
      lifetimeKills(SettingsKillCounterStore::Read(services.settings)),
      killCounterStore(services.settings),
      MatchScreen(services.ui.root().Add("MatchScreen")),
      SelectScenariosPanel(FullScreen(MatchScreen, "SelectScenariosPanel")),
      scenarioList(SelectScenariosPanel, services.store, services.texts),
      slots(SelectScenariosPanel, services.texts, DefaultPlayerColors()),
      setupOptions(SelectScenariosPanel, slots.setupBlock, MatchScreen, services.texts),
      endOfMatch(
          MatchScreen, services.scheduler, services.texts, services.audio,
          EndOfMatchExits{[this] { GoAnotherRound(); }, [this] { PressReturnToMissionsSelected(); },
                          [this] { PressExitToMainMenu(); }}),
      turnPanels(MatchScreen, services.scheduler, services.texts),
      campaign(MatchScreen, services.scheduler, services.texts, services.store, services.settings,
               services.settings.Read(kFactionSelection), [this] { Click(); }),
      tooltipOneLine(services.ui.overlay(), services.texts),
      tooltipSmall(services.ui.overlay(), services.texts),
      unitInfo(MatchScreen, services.texts),
      recruitPanels(MatchScreen, services.texts,
                    RecruitServices{prices, services.presentation, services.audio, tooltipSmall}),
      music(services.scheduler, services.audio, cosmetic, services.matchTracks),
      saves(*this, MatchScreen, services.store, services.texts, services.presentation),
      ExitQuestionPanel(CenteredPanel(MatchScreen, "ExitQuestionPanel", {520.0f, 260.0f})),
      EndTurnQuestionPanel(CenteredPanel(MatchScreen, "EndTurnQuestionPanel", {640.0f, 300.0f})),
      forecastPanel(MatchScreen, services.texts),
      briefing(MatchScreen, services.texts, services.presentation, services.battle,
               services.camera),
      MessagePanel(CenteredPanel(MatchScreen, "MessagePanel", {640.0f, 260.0f})),
      BlackCover(FullScreen(MatchScreen, "BlackCover")),
      services_(services),
      computers_(std::move(computers)) {
    MatchScreen.anchorMin = {0.0f, 0.0f};
    MatchScreen.anchorMax = {1.0f, 1.0f};
    // The root spans the whole screen, so it must not take the pointer from what lies beneath it.
    MatchScreen.blocksPointer = false;
    // The cast is unchecked and relies on CenteredPanel having added a Text under this name.
    static_cast<Text*>(ExitQuestionPanel.Child("text"))
        ->SetText(services.texts.GetLocalizedValue("exitMatchQuestion"));
    QuestionButton(ExitQuestionPanel, "yes", 0.3f, services.texts.GetLocalizedValue("yes"),
                   [this] { PressYesExit(); });
    QuestionButton(ExitQuestionPanel, "no", 0.7f, services.texts.GetLocalizedValue("no"),
                   [this] { PressNoExit(); });
    static_cast<Text*>(EndTurnQuestionPanel.Child("text"))
        ->SetText(services.texts.GetLocalizedValue("endTurnQuestion"));
    QuestionButton(EndTurnQuestionPanel, "endTurn", 0.2f,
                   services.texts.GetLocalizedValue("endTurnAnyway"),
                   [this] { PressEndTurnAnswer(true); });
    QuestionButton(EndTurnQuestionPanel, "back", 0.5f, services.texts.GetLocalizedValue("no"),
                   [this] { PressEndTurnAnswer(false); });
    QuestionButton(EndTurnQuestionPanel, "dontAskAgain", 0.8f,
                   services.texts.GetLocalizedValue("dontAskAgain"),
                   [this] { PressDontAskAgain(); });
    QuestionButton(MessagePanel, "close", 0.5f, services.texts.GetLocalizedValue("close"), [this] {
        Click();
        ClosePanel(MessagePanel);
    });
    // FullScreen creates a Panel and returns it as an Element, which is what makes this cast
    // valid.
    static_cast<Panel&>(BlackCover).drawFrame = false;
    BlackCover.color = Color{0.0f, 0.0f, 0.0f, 1.0f};
    BlackCover.SetVisible(false);

    // The map list ends where the setup rows begin; its filter is wide enough for "all maps"
    // in every language.
    scenarioList.list.anchorMax.x = 0.0f;
    scenarioList.list.size.x = kMapListWidth;
    scenarioList.list.pivot.x = 0.0f;
    scenarioList.filter.size.x = 440.0f;
    scenarioList.onMapPressed = [this](int index) { PressLoadSavedFile(index); };
    setupOptions.credits.onValueChanged = [this](int) { PressOnChangeStartingCredits(); };
    setupOptions.ButtonFogOfWar.onClick = [this] {
        Click();
        setupOptions.PressFogOfWar();
    };
    setupOptions.ButtonUnlimitedFuel.onClick = [this] {
        Click();
        setupOptions.PressUnlimitedFuel();
    };
    setupOptions.ButtonUnlimitedAmmo.onClick = [this] {
        Click();
        setupOptions.PressUnlimitedAmmo();
    };
    setupOptions.ButtonShowHideMap.onClick = [this] { PressShowHideScenariosPanel(); };
    setupOptions.ButtonStartGame.onClick = [this] { PressStartGame(); };
    campaign.ButtonStartMission.onClick = [this] { PressStartGame(); };
    endOfMatch.ButtonScore.onClick = [this] { PressScoreButton(); };
    turnPanels.ButtonEndTurn.onClick = [this] { PressEndTurn(); };
    // The handlers look up map_ when pressed instead of capturing the board, because DeleteGrid
    // replaces that object for every new map. The button merely sends the order; the panels change
    // when PressStartTurnOfHumanPlayer is called through the MatchPanels interface.
    turnPanels.startTurn.onClick = [this] {
        map_->Dispatch(PlayerOrder::Of(PlayerOrderKind::startTurn));
    };
    unitInfo.onOneLineTooltip = [this](int tipNumber) { ShowOneLineTooltip(tipNumber); };
    unitInfo.onSmallTooltip = [this](int tipNumber) { tooltipSmall.SetTooltip(tipNumber); };
    unitInfo.onTooltipEnd = [this] {
        tooltipOneLine.Hide();
        tooltipSmall.Hide();
    };
    unitInfo.onCarriedUnitPressed = [this](int index) { PressUnitOnTransport(index); };
    // Passed as a question, not a value, so the briefing reads the cover's state at the moment it
    // asks.
    briefing.boardHidden = [this] { return turnPanels.cover.IsVisible(); };
    unitInfo.UnitInfo_ButtonCapture.onClick = [this] { PressCaptureLocation(); };
    unitInfo.UnitInfo_ButtonAircraftCarrier.onClick = [this] { PressAircraftCarrier(); };
    unitInfo.UnitInfo_ButtonBuildRoad.onClick = [this] { PressBuildRoad(); };
    unitInfo.UnitInfo_ButtonRefillFuel.onClick = [this] { ReloadFuel(); };
    unitInfo.UnitInfo_ButtonRestockAmmo.onClick = [this] { ReloadAmmo(); };
    unitInfo.ButtonNextUnit.onClick = [this] { PressNextAvailableUnit(); };
    unitInfo.ButtonPreviousUnit.onClick = [this] { PressPreviousAvailableUnit(); };
    // Recruit limits belong to missions: outside the campaign this answers yes for every unit,
    // whatever recruitLimits holds.
    recruitPanels.missionAllows = [this](int unitID) {
        return currentTypeOfGame != TypeOfGame::campaign ||
               !campaign.recruitLimits.IsRemoved(unitID);
    };
    recruitPanels.onRecruitPressed = [this](int unitID) {
        recruitPanels.PressRecruitUnit(unitID, *map_);
    };

    // On this first call there is no old board to let go; the call is needed because it creates
    // the empty one. From here on map_ is set, and the handlers use it without a null check.
    DeleteGrid();
    SelectScenariosPanel.SetVisible(mode == TypeOfGame::scenario);
    setupOptions.ShowSetupControls(mode == TypeOfGame::scenario);
    if (mode == TypeOfGame::scenario) {
        scenarioList.RefreshPlayScenariosPanel(language);
    }
    if (mode == TypeOfGame::campaign) {
        campaign.RefreshPlayMissionsPanel();
        campaign.SelectMissionsFromCampaignPanel.SetVisible(true);
    }
    // Tasks are started with this controller as their owner, so that the destructor can stop them
    // together.
    scheduler.Start(FadeCover(1.0f, 0.0f, kCoverFadeSeconds), this);
}

// The order matters. Tasks go first because they use this object when they resume. The builder
// works on map_->board and the briefing follows the map, so both let go before map_ is destroyed.
// The interface elements go last, as the parts refer to them.
GameManager::~GameManager() {
    scheduler.StopOwner(this);
    builder_.reset();
    briefing.Forget();
    map_.reset();
    ui.root().Remove(MatchScreen);
}

void GameManager::Click() {
    services_.presentation.PlayClickSound();
}

// Gives null when nothing is chosen (index -1) or the index lies past the list. The pointer leads
// into mapsSavedFiles, so it is good only while that vector stays unchanged and should not be kept
// across a refresh.
const ScenarioMap* GameManager::ChosenMap() const {
    const auto& maps = scenarioList.mapsSavedFiles;
    if (currentSlotToLoadFileSelected < 0 ||
        currentSlotToLoadFileSelected >= static_cast<int>(maps.size())) {
        return nullptr;
    }
    return &maps[static_cast<std::size_t>(currentSlotToLoadFileSelected)];
}

// Takes a text key, not the text itself, and plays the refusal sound, so callers need not add one.
// The translated text is also kept in messageShown.
void GameManager::ShowMessage(const std::string& textKey) {
    services_.presentation.PlayNotAvailableSound();
    messageShown = services_.texts.GetLocalizedValue(textKey);
    static_cast<Text*>(MessagePanel.Child("text"))->SetText(messageShown);
    OpenPanel(MessagePanel);
}

// ---- The board ---------------------------------------------------------------------------------

void GameManager::DeleteGrid() {
    // The selection and the tasks still playing hold the old board's units and cells: let them
    // go before the board does.
    if (map_) {
        map_->commands.DeselectPreviousSelectedCharacter();
        map_->StopTasksOnTheBoard();
    }
    if (builder_) {
        builder_->DeleteGrid();
    }
    // The builder was given a reference to map_->board, so it must be gone before the map is.
    builder_.reset();
    // The panels show the old board's units and bases until the new one stands.
    recruitPanels.Forget();
    tooltipOneLine.Hide();
    tooltipSmall.Hide();
    briefing.Forget();
    // Destroying the old board before the new one is made keeps the two from existing together; a
    // plain assignment would construct the new board first. computers_ is passed on without being
    // moved, since the next board needs it too.
    map_.reset();
    // The board's requests to the screen pass the briefing's recorder on their way.
    map_ = std::make_unique<MapGenerator>(
        BoardRegistry{},
        MatchContext{setupOptions.options, prices, scheduler, random, cosmetic, services_.texts,
                     briefing.recorder, briefing.recorder, *this, services_.camera,
                     services_.sounds, lifetimeKills, killCounterStore},
        computers_);
    // Takes up the new board after Forget released the old one above.
    briefing.Follow(*map_);
}

// Expects the empty board DeleteGrid leaves. True means that the map was read, not that the board
// stands: callers wait for canChangeMap before they play on it. On failure the flag is set back to
// true, because otherwise the tasks waiting for it would hang. A scenario build with no map chosen
// takes the same failure path as an unreadable file.
bool GameManager::BuildLoadGame() {
    const ScenarioMap* chosen = ChosenMap();
    const bool mission = currentTypeOfGame == TypeOfGame::campaign;
    builder_ = std::make_unique<BoardBuilder>(map_->board, scheduler, random, cosmetic,
                                              services_.texts, canChangeMap);
    builder_->options.currentTypeOfGame = currentTypeOfGame;
    const Status built =
        mission ? builder_->BuildLoadGame(services_.store, TypeOfGame::campaign,
                                          campaign.mapStringSelectedOnCampaign)
        : chosen == nullptr
            ? Status::Failure("no map chosen")
            : builder_->BuildLoadGame(services_.store, TypeOfGame::scenario, chosen->fileName);
    if (!built) {
        // The file changed since it was listed: nothing was touched.
        canChangeMap = true;
        // ChosenMap still finds this map by its index, so hiding the button is what makes
        // PressStartGame refuse it.
        setupOptions.ButtonStartGame.SetVisible(false);
        ShowMessage("errorDamagedMap");
    }
    return static_cast<bool>(built);
}

// Must run again after every DeleteGrid, because the new board has no players. Clearing first
// keeps a repeated call from adding the rows twice. The rows are copied, so what play changes on
// the board does not reach them; RestartMission copies back what it wants to keep.
void GameManager::BeginMatch() {
    map_->board.turnCounter = 1;
    hasStartedTheGame = true;
    map_->board.playersInfo.clear();
    for (int slot = 0; slot < kNumberOfSetupRows; ++slot) {
        PlayerInfo info = slots.PlayersList[static_cast<std::size_t>(slot)].info;
        // The name comes from the slot part and not from the row's info, so it has to be filled in
        // on the copy.
        info.playerName = slots.NameOfSlot(slot);
        map_->board.playersInfo.push_back(std::move(info));
    }
}

// Reads the names from playersInfo, so BeginMatch has to come first; without it the setup would
// carry no names.
void GameManager::StartMatchOnTheBoard() {
    MatchStartSetup setup;
    for (const PlayerInfo& player : map_->board.playersInfo) {
        setup.setupRowNames.push_back(player.playerName);
    }
    turnPanels.ShowTopPanel(true);
    map_->StartMatch(setup);
    endOfMatch.ButtonScore.SetVisible(currentTypeOfGame == TypeOfGame::scenario);
    if (currentTypeOfGame == TypeOfGame::campaign) {
        campaign.SetUnitsLimitationsByMission();
        campaign.RefreshObjectives();
    }
}

// ---- The scenario panel ------------------------------------------------------------------------

void GameManager::PressPlayScenarios() {
    scenarioList.RefreshPlayScenariosPanel(language);
}

// isDisplayingOnlyMap describes the state before the press: true means the panel is closed and
// this press opens it.
void GameManager::PressShowHideScenariosPanel() {
    Click();
    if (isDisplayingOnlyMap) {
        OpenPanel(SelectScenariosPanel);
    } else {
        ClosePanel(SelectScenariosPanel);
    }
    isDisplayingOnlyMap = !isDisplayingOnlyMap;
}

void GameManager::PressLoadSavedFile(int fileIndex) {
    scheduler.Start(LoadSavedFileOfMap(fileIndex), this);
}

// A press during a running build waits here. The index is checked after the wait, because the list
// may have changed in the meantime.
Task GameManager::LoadSavedFileOfMap(int fileIndex) {
    co_await WaitUntil([this] { return canChangeMap; });
    const auto& maps = scenarioList.mapsSavedFiles;
    if (fileIndex < 0 || fileIndex >= static_cast<int>(maps.size())) {
        co_return;
    }
    const ScenarioMap& chosen = maps[static_cast<std::size_t>(fileIndex)];
    // A listed map can carry a reason why it cannot be played. The refusal comes before any state
    // changes, so the earlier choice and its board stay.
    if (!chosen.problemKey.empty()) {
        ShowMessage(chosen.problemKey);
        co_return;
    }
    // Taken before the old board goes, so that other tasks wait until the new one stands. From
    // here to the last use of `chosen` nothing suspends, which keeps the reference into the list
    // valid.
    canChangeMap = false;
    Click();
    currentSlotToLoadFileSelected = fileIndex;
    scenarioList.ShowSelection(fileIndex);
    // The rows are set for this map's number of players and the credits now selected, so a later
    // change of credits goes through PressOnChangeStartingCredits.
    slots.RefreshAfterSelectingScenario(chosen.numberOfPlayers, GetStartingMoney(), random);
    setupOptions.ShowSetupControls(true);
    setupOptions.ButtonStartGame.SetVisible(true);
    DeleteGrid();
    BuildLoadGame();
    co_await NextFrame();
}

void GameManager::PressOnChangeStartingCredits() {
    slots.SetStartingCredits(GetStartingMoney());
}

// The conditional binds more loosely than ||, so both scenario tests belong to its second branch:
// a mission needs a selection, a scenario needs a chosen map and a visible start button. The board
// may still be under construction at this point, as the started task waits for it.
void GameManager::PressStartGame() {
    const bool mission = currentTypeOfGame == TypeOfGame::campaign;
    if (mission ? !campaign.HasMissionSelected()
                : ChosenMap() == nullptr || !setupOptions.ButtonStartGame.IsVisible()) {
        services_.presentation.PlayNotAvailableSound();
        return;
    }
    Click();
    ClosePanel(mission ? campaign.SelectMissionsFromCampaignPanel : SelectScenariosPanel);
    setupOptions.ButtonShowHideMap.SetVisible(false);
    scheduler.Start(StartGameByPlayScenario(), this);
    music.Start();
}

// Sets the starting alpha at once, then moves it to the target. Fading to 0 also hides the cover,
// while fading to 1 leaves it up: after FadeCover(0, 1) the screen stays black until a caller runs
// FadeCover(1, 0). Work that should not be seen goes between the two.
Task GameManager::FadeCover(float from, float to, double seconds) {
    BlackCover.alpha = from;
    BlackCover.SetVisible(true);
    co_await TweenTo(scheduler, BlackCover.tween, BlackCover.alpha, to, seconds);
    if (to <= 0.0f) {
        BlackCover.SetVisible(false);
    }
}

// A scenario's board was already built behind the panel when the map was chosen, so it needs its
// players and the fade. A mission's board is built here, under the black cover. Either failure
// leads back to the selection through AnotherRound.
Task GameManager::StartGameByPlayScenario() {
    const bool mission = currentTypeOfGame == TypeOfGame::campaign;
    if (mission && !campaign.RefreshAfterSelectionMapOnCampaign(slots, GetStartingMoney())) {
        ShowMessage("errorDamagedMap");
        co_await AnotherRound();
        co_return;
    }
    BeginMatch();
    co_await FadeCover(0.0f, 1.0f, kCoverFadeSeconds);
    if (mission) {
        // A build still running works on the present board, so it has to end before DeleteGrid
        // removes that board.
        co_await WaitUntil([this] { return canChangeMap; });
        DeleteGrid();
        // BuildLoadGame has already shown the message when it fails, so this path adds none.
        if (!BuildLoadGame()) {
            co_await AnotherRound();
            co_return;
        }
        // The new board takes the slots again.
        BeginMatch();
    }
    co_await PlayOnTheBoardOnceBuilt();
}

// Shared by a fresh start and a restart. It expects the players in place and the cover black, and
// it lifts the cover itself.
Task GameManager::PlayOnTheBoardOnceBuilt() {
    // A board still being built is set up once it stands.
    co_await WaitUntil([this] { return canChangeMap; });
    // Held through the start steps and the fade, so a map change waiting on the flag cannot
    // replace the board in between.
    canChangeMap = false;
    StartMatchOnTheBoard();
    co_await WaitSeconds(kHandOverPause);
    co_await FadeCover(1.0f, 0.0f, kCoverFadeSeconds);
    canChangeMap = true;
    if (currentTypeOfGame == TypeOfGame::campaign) {
        // Tutorials begin after the cover has lifted, and the task is owned by the campaign part
        // instead of this controller.
        scheduler.Start(campaign.CheckTutorials(), &campaign);
    }
}

// ---- The turns ----------------------------------------------------------------------------------

void GameManager::RefreshTopPanel() {
    turnPanels.RefreshTopPanel(map_->board);
}

// The cycling buttons follow the end-turn button. Its visibility also serves as a condition
// elsewhere: PressAircraftCarrier refuses while it is hidden.
void GameManager::ShowEndTurnButton(bool shown) {
    turnPanels.ButtonEndTurn.SetVisible(shown);
    unitInfo.ShowCyclingButtons(shown);
}

bool GameManager::IsEndTurnButtonShown() const {
    return turnPanels.ButtonEndTurn.IsVisible();
}

void GameManager::ShowTurnText(bool shown) {
    turnPanels.TurnText.SetVisible(shown);
}

void GameManager::SetTurnText(const std::string& text, Color colour) {
    turnPanels.SetTurnText(text, colour);
}

// The announcement doubles as the signal that a turn begins, so the autosave and the briefing hang
// on it as well.
void GameManager::SetInfoPlayerTurnPanel(HandOver kind, int playerNumber) {
    turnPanels.SetInfoPlayerTurnPanel(kind, map_->board, playerNumber);
    saves.AutosaveWhenTurnBegins();
    briefing.TurnAnnounced(playerNumber);
}

void GameManager::CloseHandOverBanner() {
    turnPanels.CloseHandOverBanner();
    // The open hand-over is over: the player has the board.
    briefing.Begin();
}

bool GameManager::IsHandOverCoverShown() const {
    return turnPanels.IsHandOverCoverShown();
}

// NewTurn lets the end-turn question be asked again in this turn. The briefing begins here when
// the player presses start, and in CloseHandOverBanner when the hand-over was an open one.
void GameManager::PressStartTurnOfHumanPlayer() {
    Click();
    endTurnReminder.NewTurn();
    turnPanels.PressStartTurnOfHumanPlayer();
    briefing.Begin();
}

// ---- The unit panel and the recruit panels
// --------------------------------------------------------

UnitPanelSubject GameManager::UnitSubject() const {
    // Nothing may be selected. The null test comes first because CanCaptureHere takes a reference.
    // The subject is put together anew for each call, so it matches the present selection.
    const UnitCharacter* selected = map_->commands.selectedUnit;
    return UnitPanelSubject{map_->board, setupOptions.options, selected,
                            selected != nullptr && map_->commands.CanCaptureHere(*selected)};
}

void GameManager::SetUnitsInfoPanel(bool shown) {
    unitInfo.SetUnitsInfoPanel(shown, UnitSubject());
}

void GameManager::RefreshUnitsInfoPanel() {
    unitInfo.RefreshUnitsInfoPanel(UnitSubject());
}

void GameManager::OpenRecruitUnitsHQPanel(Location& base) {
    recruitPanels.OpenRecruitUnitsHQPanel(base, map_->board);
}

void GameManager::OpenRecruitUnitsAirstripPanel(Location& base) {
    recruitPanels.OpenRecruitUnitsAirstripPanel(base, map_->board);
}

void GameManager::OpenRecruitUnitsHarborPanel(Location& base) {
    recruitPanels.OpenRecruitUnitsHarborPanel(base, map_->board);
}

void GameManager::ShowOneLineTooltip(int tipNumber) {
    tooltipOneLine.SetTooltip(tipNumber, TooltipSubject{map_->board, map_->commands.selectedUnit,
                                                        map_->commands.selectedTile});
}

// Returns whether the board took the order. The fuel and ammo buttons choose their sound by it,
// while capturing and road building ignore it.
bool GameManager::GiveUnitPanelOrder(PlayerOrderKind kind) {
    tooltipSmall.Hide();
    return map_->Dispatch(PlayerOrder::Of(kind));
}

// An accepted order is not enough for the marker: the board must also be deploying, and with this
// very index. After pressing unit 1, the marker appears if indexOfUnitInTransportToDeploy is 1.
void GameManager::PressUnitOnTransport(int index) {
    tooltipSmall.Hide();
    // A carried unit without moves left is refused by the board, with its sound.
    if (map_->Dispatch(PlayerOrder::ChooseCarriedUnit(index)) &&
        map_->commands.isDeployingFromTransport &&
        map_->commands.indexOfUnitInTransportToDeploy == index) {
        unitInfo.ShowDeployMarker(index);
    }
}

void GameManager::PressCaptureLocation() {
    GiveUnitPanelOrder(PlayerOrderKind::captureLocation);
}

// Opens a panel instead of sending an order, so the board does not check this press and the
// conditions stand here: play is open to the player, a unit is selected, it is a carrier, and it
// belongs to the human whose turn it is. The null test must stay ahead of the two that read the
// carrier.
void GameManager::PressAircraftCarrier() {
    tooltipSmall.Hide();
    const UnitCharacter* carrier = map_->commands.selectedUnit;
    if (!map_->CanDoAnyPlayerAction() || !IsEndTurnButtonShown() || carrier == nullptr ||
        !carrier->IsAircraftCarrier() ||
        carrier->belongToPlayer != map_->board.currentHumanPlayerIndexTurn) {
        services_.presentation.PlayNotAvailableSound();
        return;
    }
    Click();
    recruitPanels.OpenRecruitUnitsFromAircraftCarrierPanel(map_->board);
}

void GameManager::PressBuildRoad() {
    // The engineer's road answers with its own click or refusal.
    GiveUnitPanelOrder(PlayerOrderKind::buildRoad);
}

// Refuelling plays its sound here, after the board has answered, so a refused order gives the
// refusal sound instead.
void GameManager::ReloadFuel() {
    if (GiveUnitPanelOrder(PlayerOrderKind::refillFuel)) {
        services_.battle.PlaySound(BattleSound::refuel);
    } else {
        services_.presentation.PlayNotAvailableSound();
    }
}

void GameManager::ReloadAmmo() {
    if (GiveUnitPanelOrder(PlayerOrderKind::restockAmmo)) {
        services_.battle.PlaySound(BattleSound::restockAmmo);
    } else {
        services_.presentation.PlayNotAvailableSound();
    }
}

void GameManager::PressNextAvailableUnit() {
    map_->Dispatch(PlayerOrder::Of(PlayerOrderKind::nextUnit));
}

void GameManager::PressPreviousAvailableUnit() {
    map_->Dispatch(PlayerOrder::Of(PlayerOrderKind::previousUnit));
}

// ---- The end of the match ----------------------------------------------------------------------

void GameManager::RefreshScorePanel() {
    endOfMatch.RefreshScorePanel(map_->board);
}

// Progress is recorded for campaign victories alone, whereas the replay is kept after a defeat
// too.
void GameManager::SetVictory() {
    endOfMatch.SetVictory(currentTypeOfGame, map_->board);
    if (currentTypeOfGame == TypeOfGame::campaign) {
        campaign.RecordVictory();
    }
    saves.KeepReplayOfTheEnd();
}

void GameManager::SetDefeat() {
    endOfMatch.SetDefeat(currentTypeOfGame, map_->board);
    saves.KeepReplayOfTheEnd();
}

void GameManager::PressScoreButton() {
    Click();
    endOfMatch.PressScoreButton(map_->board);
}

// Starts the round without asking whether the computer is moving, unlike
// PressReturnToMissionsSelected, which runs the same task behind that check. It is the
// end-of-match panel's own exit.
void GameManager::GoAnotherRound() {
    Click();
    scheduler.Start(AnotherRound(), this);
}

// Ends the match and returns to the selection. The selection and the match panels are cleared
// before the fade, and the board is swapped once the screen is black, so the change is not seen.
// It serves both modes and also failed mission starts.
Task GameManager::AnotherRound() {
    map_->commands.DeselectPreviousSelectedCharacter();
    recruitPanels.Forget();
    endOfMatch.CloseEndPanel();
    optionsPanelOpen = false;
    endOfMatch.ButtonScore.SetVisible(false);
    endOfMatch.HideScorePanel();
    hasStartedTheGame = false;
    map_->board.playersInfo.clear();
    co_await FadeCover(0.0f, 1.0f, kCoverFadeSeconds);
    DeleteGrid();
    const bool mission = currentTypeOfGame == TypeOfGame::campaign;
    if (mission) {
        // Back to the missions: the chosen one stays chosen, with its line-up.
        campaign.CloseTutorials();
        campaign.objectivesBox.Hide();
        campaign.RefreshPlayMissionsPanel();
        campaign.RefreshMissionSelectInformation();
    } else {
        // With -1 ChosenMap gives null, so the start button is refused until a map is picked
        // again.
        currentSlotToLoadFileSelected = -1;
        scenarioList.ShowSelection(-1);
        slots.ResetAndHideRows();
        setupOptions.ButtonStartGame.SetVisible(false);
        setupOptions.ShowSetupControls(true);
        // The selection panel opens just below, and the flag has to agree with it or the next
        // show/hide press would do the opposite.
        isDisplayingOnlyMap = false;
    }
    OpenPanel(mission ? campaign.SelectMissionsFromCampaignPanel : SelectScenariosPanel);
    music.Stop();
    ShowEndTurnButton(false);
    turnPanels.ShowTopPanel(false);
    co_await WaitSeconds(kHandOverPause);
    scenarioList.list.SetScrollOffset(0.0f);
    co_await FadeCover(1.0f, 0.0f, kCoverFadeSeconds);
}

bool GameManager::PressRestartMission() {
    return StartUnlessTheComputerMoves(RestartMission());
}

bool GameManager::PressReturnToMissionsSelected() {
    // The way back to the missions is the scenario's way back to its list.
    return StartUnlessTheComputerMoves(AnotherRound());
}

// The task arrives already made, and a refusal simply drops it. This relies on a Task doing
// nothing before the scheduler starts it. The end panel is an exception because the player must be
// able to leave a finished match even when the board takes no more actions.
bool GameManager::StartUnlessTheComputerMoves(Task exit) {
    if (!map_->CanDoAnyPlayerAction() && !endOfMatch.IsEndPanelOpen()) {
        services_.presentation.PlayNotAvailableSound();
        return false;
    }
    Click();
    scheduler.Start(std::move(exit), this);
    return true;
}

Task GameManager::RestartMission() {
    recruitPanels.Forget();
    optionsPanelOpen = false;
    endOfMatch.CloseEndPanel();
    co_await FadeCover(0.0f, 1.0f, kCoverFadeSeconds);
    // The rows play on as they stand: their credits, kills and losses are kept.
    const std::vector<PlayerInfo>& played = map_->board.playersInfo;
    // This must happen before DeleteGrid, since `played` refers into the board that call destroys.
    // A player with 350 credits on the board gets 350 in his row, and BeginMatch then copies the
    // row to the new board. The loop stops at the shorter of the two lists.
    for (std::size_t slot = 0; slot < played.size() && slot < slots.PlayersList.size(); ++slot) {
        PlayerInfo& row = slots.PlayersList[slot].info;
        row.currentCredits = played[slot].currentCredits;
        row.kills = played[slot].kills;
        row.losses = played[slot].losses;
    }
    DeleteGrid();
    BuildLoadGame();
    co_await NextFrame();
    BeginMatch();
    co_await PlayOnTheBoardOnceBuilt();
}

void GameManager::PressExitToMainMenu() {
    Click();
    OpenPanel(ExitQuestionPanel);
}

void GameManager::PressYesExit() {
    scheduler.Start(ExitToMainMenu(), this);
}

void GameManager::PressNoExit() {
    Click();
    ClosePanel(ExitQuestionPanel);
}

// Looks for the cell among the enemies the selected unit can reach, so a hidden, distant or
// friendly unit there gives no forecast unless the reach list names it. A normal strike needs an
// attack left; missile mode does not ask for one. With no match the panel is hidden, which also
// clears the forecast of the previous cell.
void GameManager::ShowAttackForecast(HexPoint cell) {
    const UnitCharacter* attacker = map_->commands.selectedUnit;
    const TargetSetsPart& targets = map_->targets;
    const bool missile = targets.IsLaunchingCruiseMissileMode();
    const UnitCharacter* defender = nullptr;
    if (attacker != nullptr && (missile || attacker->NumberOfAttacks > 0)) {
        for (const UnitCharacter* enemy :
             missile ? targets.ReturnEnemiesOnRangeOfCruiseMissile(*attacker)
                     : targets.EnemiesInReach(*attacker)) {
            if (enemy->myPoint == cell) {
                defender = enemy;
                break;
            }
        }
    }
    if (defender == nullptr) {
        forecastPanel.Hide();
        return;
    }
    const BoardRegistry& board = map_->board;
    // The target's cover counts in both forecasts. The attacker's own cover goes into the normal
    // attack alone; the missile forecast does not take it.
    const int defenderCover = CellCover(board, defender->myPoint);
    forecastPanel.Show(
        missile ? ForecastCruiseMissile(*attacker, *defender, defenderCover)
                : ForecastAttack(*attacker, CellCover(board, attacker->myPoint), *defender,
                                 defenderCover, map_->Context().options.unlimitedAmmo),
        attacker->currentHealth, defender->currentHealth);
}

// The board counts the current human's units that can still act, using reachable enemies as part
// of the test. The reminder weighs that count against the player's setting and either asks or lets
// the turn end. In the latter case the question is closed first, in case it is still open.
void GameManager::PressEndTurn() {
    const TargetSetsPart& targets = map_->targets;
    const int able = UnitsStillAbleToAct(
        map_->board, map_->board.currentHumanPlayerIndexTurn,
        [&targets](const UnitCharacter& unit) { return !targets.EnemiesInReach(unit).empty(); });
    if (endTurnReminder.PressEndTurn(able, services_.settings.Read(kEndTurnReminder)) ==
        EndTurnReminder::Press::ask) {
        Click();
        OpenPanel(EndTurnQuestionPanel);
        return;
    }
    ClosePanel(EndTurnQuestionPanel);
    map_->Dispatch(PlayerOrder::Of(PlayerOrderKind::nextTurn));
}

// Sends the order directly instead of going back through PressEndTurn, so the answer cannot raise
// the question again.
void GameManager::PressEndTurnAnswer(bool endTurn) {
    Click();
    endTurnReminder.Close();
    ClosePanel(EndTurnQuestionPanel);
    if (endTurn) {
        map_->Dispatch(PlayerOrder::Of(PlayerOrderKind::nextTurn));
    }
}

void GameManager::PressDontAskAgain() {
    (void)services_.settings.Store(kEndTurnReminder, false);  // a failure is logged by the store
    // Counts as a yes: the turn ends now, even if the setting could not be stored.
    PressEndTurnAnswer(true);
}

// The cover is left black while the menu loads. The final wait keeps the task alive until then; if
// the controller is destroyed earlier, StopOwner ends it.
Task GameManager::ExitToMainMenu() {
    co_await FadeCover(0.0f, 1.0f, kExitFadeSeconds);
    music.Stop();
    services_.mainMenu.LoadMainMenu();
    co_await WaitUntil([this] { return services_.mainMenu.IsMainMenuLoaded(); });
}

}  // namespace hexfront
