#include "play/scenario_host.h"

#include <cmath>
#include <utility>
#include <variant>

#include "audio/sound_names.h"
#include "frontend/front_platform.h"
#include "frontend/scene.h"
#include "match/match_tooltips.h"
#include "match/settings/settings_keys.h"
#include "ui/widgets.h"

namespace hexfront {

namespace {

// The screen's cosmetic source differs from the match's, so nothing drawn takes from it.
constexpr std::uint64_t kScreenSeed = kScenarioSeed ^ 0x73637265656eULL;
// The threat overlay's button stands over the end-turn button in the corner.
constexpr Vec2 kThreatButtonAt{-166.0f, -128.0f};
constexpr Vec2 kThreatButtonSize{300.0f, 56.0f};

}  // namespace

void ScenarioMenuLoader::LoadMainMenu() {
    scenes_.LoadScene(kMainMenuSceneName);
}

bool ScenarioMenuLoader::IsMainMenuLoaded() const {
    return scenes_.IsSceneLoaded(kMainMenuSceneName);
}

ScenarioHost::ScenarioHost(FrontendContext& context, Interface& ui, SceneTexts& texts, int language,
                           TypeOfGame mode)
    : context_(context),
      ui_(ui),
      screen_(speakers_, kScreenSeed),
      menuLoader_(context.scenes),
      manager_(MatchServices{matchClock_, ui, context.store, context.settings, context.texts,
                             screen_, screen_, screen_.camera, speakers_, context.platform,
                             menuLoader_, MatchTrackNames()},
               mode, language, kScenarioSeed),
      pace_(TurnPace::Watch{[this] { return ComputerPlaying(); },
                            [this] { return SeenUnitIsActing(manager_.map().board); }}),
      actionMenu_(manager_.MatchScreen, texts),
      threatButton_(manager_.MatchScreen.Add<Button>(std::string(kThreatOverlayButton))) {
    speakers_.audio = &context.platform;
    // Every map chosen and every round builds its board anew; the screen follows.
    screen_.Bind(
        matchClock_, [this] { return &manager_.map().board; }, manager_.setupOptions.options);
    // The match's panels lie under the scene's own (the options, their exit question, the
    // scene's cover).
    manager_.MatchScreen.sortingOrder = -1;
    threatButton_.anchorMin = threatButton_.anchorMax = {1.0f, 1.0f};
    threatButton_.position = kThreatButtonAt;
    threatButton_.size = kThreatButtonSize;
    texts.Bind(threatButton_.label(), "threatOverlay");
    threatButton_.onClick = [this] { threats_.Toggle(); };
    threatButton_.SetVisible(false);
    // The pointer on an attack button of the action menu tells the odds of that attack (in
    // cruise missile mode the attack button fires the missile).
    if (Element* menu = manager_.MatchScreen.Child("ActionMenu")) {
        for (const std::string_view name : {"AttackGroundUnit", "AttackAirUnit"}) {
            if (Element* button = menu->Child(name)) {
                button->AddBehaviour<TooltipOnHover>(
                    [this] {
                        manager_.ShowAttackForecast(
                            manager_.map().commands.Unit_Action_Options.framedCell);
                    },
                    [this] { manager_.forecastPanel.Hide(); });
            }
        }
    }
    manager_.scenarioList.onMapPressed =
        [this, choose = std::move(manager_.scenarioList.onMapPressed)](int map) {
            boardPending_ = true;
            choose(map);
        };
}

Vec2 ScenarioHost::Screen() const {
    return context_.screenPixels;
}

bool ScenarioHost::ChooseMap(std::string_view fileName) {
    const auto& maps = manager_.scenarioList.mapsSavedFiles;
    for (std::size_t i = 0; i < maps.size(); ++i) {
        // The name as the folder holds it, or without the ".txt" the editor gives its maps.
        if (maps[i].fileName == fileName || maps[i].fileName == std::string(fileName) + ".txt") {
            manager_.scenarioList.onMapPressed(static_cast<int>(i));
            return true;
        }
    }
    return false;
}

bool ScenarioHost::Typing() const {
    return manager_.slots.isNameEditing || ui_.WantsTextInput();
}

ScenarioHost::~ScenarioHost() {
    // The screen's glides and missiles run on the match's clock.
    screen_.Unbind();
}

bool ScenarioHost::ComputerPlaying() {
    // The turn text names the computer whose turn it is while it plays.
    return MatchRunning() && manager_.map().sequencer.IsSequencing() &&
           manager_.turnPanels.TurnText.IsVisible();
}

bool ScenarioHost::BoardInSight() {
    return HasBoard() && (!manager_.turnPanels.cover.IsVisible() || coverLifting_);
}

void ScenarioHost::Frame(double seconds) {
    if (pressedP_ && pressedO_ && MatchRunning()) {
        manager_.SetVictory();
    }
    pressedP_ = pressedO_ = false;
    pace_.SetSpeed(ComputerTurnSpeedFromSetting(context_.settings.Read(kComputerTurnSpeed)));
    pace_.Advance(matchClock_, seconds);
    manager_.briefing.Update(seconds);
    FollowTheCover();
    FrameTheBoard();
    BoardRegistry& board = manager_.map().board;
    screen_.SetCurrentHumanPlayer(board.currentHumanPlayerIndexTurn);
    screen_.camera.isEditingName = Typing();
    screen_.Update(seconds);
    showsBoard_ = BoardInSight();
    // The forecast is of an attack the player could order now.
    if (!MatchRunning() || !manager_.map().CanDoAnyPlayerAction() ||
        manager_.map().commands.SelectedUnit() == nullptr) {
        manager_.forecastPanel.Hide();
    }
    threatButton_.SetVisible(MatchRunning() && manager_.IsEndTurnButtonShown());
    threats_.Follow(manager_.map(), showsBoard_ && MatchRunning());
    if (showsBoard_) {
        view_.Redraw(Look());
    }
    // The minimap goes with the match's interface (F10) and its option, and stands over the
    // end-turn button (measured unpressed: a press swells the button a little).
    const Button& endTurn = manager_.turnPanels.ButtonEndTurn;
    const float endTurnTop = endTurn.ScreenRect().Centre().y - endTurn.size.y * ui_.Scale() / 2.0f;
    view_.RedrawMinimap(board, Screen(),
                        showsBoard_ && MatchRunning() && manager_.MatchScreen.IsVisible() &&
                            context_.settings.Read(kShowMinimap),
                        std::round(Screen().y - endTurnTop));
    actionMenu_.Follow(manager_.map(), view_.camera(), Screen(), showsBoard_);
}

WorldLook ScenarioHost::Look() {
    WorldLook look = PaletteLook(manager_.map().board, context_.settings);
    look.cellTints = threats_.Tints();
    briefingGhosts_.clear();
    for (const BriefingGhost& ghost : manager_.briefing.Ghosts()) {
        briefingGhosts_.push_back(
            {ghost.unitId, ghost.owner, ghost.from, ghost.to, ghost.progress, ghost.facesLeft,
             ghost.alpha, ghost.damage >= 0 ? std::to_string(ghost.damage) : "", ghost.damageRise});
    }
    look.ghosts = briefingGhosts_;
    return look;
}

void ScenarioHost::FollowTheCover() {
    const Element& cover = manager_.turnPanels.cover;
    if (!cover.IsVisible()) {
        coverLifting_ = false;
        lastCoverAlpha_ = 0.0f;
        return;
    }
    coverLifting_ = coverLifting_ || cover.alpha < lastCoverAlpha_;
    lastCoverAlpha_ = cover.alpha;
}

void ScenarioHost::FrameTheBoard() {
    BoardRegistry& board = manager_.map().board;
    CameraRTS& camera = screen_.camera;
    if (boardPending_ && manager_.canChangeMap && !board.grid.empty() && !MatchRunning()) {
        boardPending_ = false;
        view_.ShowWholeBoard(board, Screen());
        wholeBoardTarget_ = camera.follow.target;
    }
    const bool topPanelShown = manager_.turnPanels.PlayerTopInfoPanel.IsVisible();
    if (topPanelShown && !topPanelWasShown_) {
        // The match begins behind the black cover: the camera is over the first player's side
        // (where the turns sent it, or the start position) before it lifts.
        camera.orthographicSize = camera.targetZoom = kMatchZoom;
        const PlayerStartPos* start = board.GetPlayerStartPosOfMainPlayer();
        if (camera.follow.target == wholeBoardTarget_ && start != nullptr) {
            const Vec2 at = board.layout.ToWorld(start->myPoint);
            view_.LookAt({at.x, at.y + kCameraRaise * camera.worldPerDesignUnit});
        } else {
            camera.follow.Snap();
        }
    }
    topPanelWasShown_ = topPanelShown;
}

void ScenarioHost::TakeInput(const UiEvent& event) {
    if (Typing()) {
        return;
    }
    if (const auto* key = std::get_if<KeyEvent>(&event); key != nullptr && MatchRunning()) {
        // The hot-seat briefing holds the match's keys; Space moves it on.
        if (manager_.briefing.IsShowing()) {
            if (key->key == UiKey::Space) {
                manager_.briefing.Skip();
            }
            return;
        }
        switch (key->key) {
            case kHurryKey:
                pace_.Hurry();
                return;
            case kThreatOverlayKey:
                threats_.Toggle();
                return;
            case UiKey::Space:
                EndTurnOrLiftCover();
                return;
            case UiKey::F10:
                ToggleInterface();
                return;
            case UiKey::Q:
                PressCyclingButton(kPreviousUnitButton);
                return;
            case UiKey::E:
                PressCyclingButton(kNextUnitButton);
                return;
            case UiKey::P:
                pressedP_ = true;
                return;
            case UiKey::O:
                pressedO_ = true;
                return;
            default:
                break;  // the arrows move the camera
        }
    }
    if (const std::optional<Vec2> tap = view_.TakeInput(event, Screen())) {
        ClickCell(*tap);
    } else if (std::holds_alternative<PointerMoveEvent>(event) && view_.Hovered()) {
        HoverCell(*view_.Hovered());
    }
}

bool ScenarioHost::TakeCameraKey(const UiEvent& event) {
    const auto* key = std::get_if<KeyEvent>(&event);
    if (key == nullptr || !MatchRunning() || Typing() || ui_.Popup() != nullptr) {
        return false;
    }
    const bool arrow = key->key == UiKey::Left || key->key == UiKey::Right ||
                       key->key == UiKey::Up || key->key == UiKey::Down;
    if (arrow) {
        (void)view_.TakeInput(event, Screen());
    }
    return arrow;
}

bool ScenarioHost::TakePadButton(PadButton button) {
    if (!MatchRunning() || Typing()) {
        return false;
    }
    if (manager_.briefing.IsShowing()) {
        if (button == PadButton::Fire3) {
            manager_.briefing.Skip();
        }
        return button == PadButton::Fire3 || button == kHurryButton ||
               button == PadButton::LeftBumper || button == PadButton::RightBumper;
    }
    switch (button) {
        case PadButton::Fire3:
            EndTurnOrLiftCover();
            return true;
        case kHurryButton:
            pace_.Hurry();
            return true;
        case kThreatOverlayPadButton:
            threats_.Toggle();
            return true;
        case PadButton::LeftBumper:
            PressCyclingButton(kPreviousUnitButton);
            return true;
        case PadButton::RightBumper:
            PressCyclingButton(kNextUnitButton);
            return true;
        default:
            return false;
    }
}

void ScenarioHost::EndTurnOrLiftCover() {
    if (manager_.BlackCover.IsVisible()) {
        manager_.BlackCover.SetVisible(false);
    } else if (manager_.IsEndTurnButtonShown()) {
        manager_.map().Dispatch(PlayerOrder::Of(PlayerOrderKind::nextTurn));
    }
}

void ScenarioHost::ToggleInterface() {
    // The covered hand-over stays: its start button is the way on.
    if (manager_.IsHandOverCoverShown()) {
        return;
    }
    manager_.MatchScreen.SetVisible(!manager_.MatchScreen.IsVisible());
}

void ScenarioHost::PressCyclingButton(std::string_view name) {
    // The buttons are pressed as the player would: only while they and the end-turn button show.
    if (!manager_.IsEndTurnButtonShown()) {
        return;
    }
    const Element* button = ui_.Find(name);
    if (button != nullptr && button->IsShown()) {
        (void)ui_.Press(name);
    }
}

void ScenarioHost::HoverCell(Vec2 world) {
    if (!MatchRunning() || !ShowsBoard() || !manager_.map().CanDoAnyPlayerAction()) {
        return;
    }
    manager_.ShowAttackForecast(manager_.map().board.layout.FromWorld(world));
}

void ScenarioHost::ClickCell(Vec2 world) {
    if (!MatchRunning() || !ShowsBoard()) {
        return;
    }
    const BoardRegistry& board = manager_.map().board;
    const HexPoint cell = board.layout.FromWorld(world);
    manager_.map().Dispatch(PlayerOrder::ClickCell(cell));
    // A click that offers the player an order (an attack on that enemy) is about that order,
    // not about the enemy's reach.
    if (manager_.map().commands.Unit_Action_Options.menuShown) {
        threats_.StopInspecting();
    } else {
        threats_.InspectCell(manager_.map(), cell);
    }
}

}  // namespace hexfront
