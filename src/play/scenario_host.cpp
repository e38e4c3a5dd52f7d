#include "play/scenario_host.h"

#include <utility>
#include <variant>

#include "audio/sound_names.h"
#include "frontend/front_platform.h"
#include "frontend/scene.h"
#include "presentation/world_builder.h"
#include "ui/widgets.h"

namespace hexfront {

ScenarioScreen::ScenarioScreen(Scheduler& scheduler, FrontendPlatform& platform)
    : HeadlessScreen(scheduler), platform_(platform) {}

void ScenarioScreen::PlayClickSound() {
    platform_.PlayClick();
}

void ScenarioScreen::PlayNotAvailableSound() {
    platform_.Play(kNotAvailableSound, false);
}

float ScenarioCamera::WorldPerDesignUnit() const {
    return manager_ != nullptr ? hexfront::WorldPerDesignUnit(manager_->map().board) : 1.0f;
}

Vec3 ScenarioCamera::CameraPosition() const {
    const Camera& camera = view_.drawing().camera;
    const float du = WorldPerDesignUnit();
    return {camera.position.x / du, camera.position.y / du, 0.0f};
}

void ScenarioCamera::SetCameraTarget(Vec3 target) {
    const float du = WorldPerDesignUnit();
    view_.FollowTo({target.x * du, target.y * du});
}

void ScenarioMenuLoader::LoadMainMenu() {
    scenes_.LoadScene(kMainMenuSceneName);
}

bool ScenarioMenuLoader::IsMainMenuLoaded() const {
    return scenes_.IsSceneLoaded(kMainMenuSceneName);
}

ScenarioHost::ScenarioHost(FrontendContext& context, Scheduler& scheduler, Interface& ui,
                           SceneTexts& texts, int language)
    : context_(context),
      ui_(ui),
      screen_(scheduler, context.platform),
      menuLoader_(context.scenes),
      manager_(MatchServices{scheduler, ui, context.store, context.settings, context.texts, screen_,
                             screen_, camera_, screen_, context.platform, menuLoader_,
                             MatchTrackNames()},
               TypeOfGame::scenario, language, kScenarioSeed),
      actionMenu_(manager_.MatchScreen, texts) {
    // The match's panels lie under the scene's own (the options, their exit question, the
    // scene's cover).
    manager_.MatchScreen.sortingOrder = -1;
    camera_.Follow(manager_);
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

bool ScenarioHost::BoardInSight() {
    return HasBoard() && (!manager_.turnPanels.cover.IsVisible() || coverLifting_);
}

void ScenarioHost::Frame(double seconds) {
    if (pressedP_ && pressedO_ && MatchRunning()) {
        manager_.SetVictory();
    }
    pressedP_ = pressedO_ = false;
    FollowTheCover();
    FrameTheBoard();
    view_.Update(seconds);
    showsBoard_ = BoardInSight();
    if (showsBoard_) {
        view_.Redraw(manager_.map().board);
    }
    actionMenu_.Follow(manager_.map(), view_.drawing().camera, Screen(), showsBoard_);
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
    if (boardPending_ && manager_.canChangeMap && !board.grid.empty() && !MatchRunning()) {
        boardPending_ = false;
        view_.ShowWholeBoard(board, Screen());
    }
    const bool topPanelShown = manager_.turnPanels.PlayerTopInfoPanel.IsVisible();
    if (topPanelShown && !topPanelWasShown_) {
        // The match begins behind the black cover: the camera is over the first player's side
        // before it lifts.
        Camera& camera = view_.camera();
        const float du = camera_.WorldPerDesignUnit();
        camera.orthographicSize = camera.targetZoom = kMatchZoom * du;
        if (!view_.Target()) {
            if (const PlayerStartPos* start = board.GetPlayerStartPosOfMainPlayer()) {
                const Vec2 at = board.layout.ToWorld(start->myPoint);
                view_.FollowTo({at.x, at.y + kCameraRaise * du});
            }
        }
        if (view_.Target()) {
            camera.position = *view_.Target();
        }
    }
    topPanelWasShown_ = topPanelShown;
}

void ScenarioHost::TakeInput(const UiEvent& event) {
    if (Typing()) {
        return;
    }
    if (const auto* key = std::get_if<KeyEvent>(&event); key != nullptr && MatchRunning()) {
        switch (key->key) {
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
    switch (button) {
        case PadButton::Fire3:
            EndTurnOrLiftCover();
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

void ScenarioHost::ClickCell(Vec2 world) {
    if (!MatchRunning() || !ShowsBoard()) {
        return;
    }
    const BoardRegistry& board = manager_.map().board;
    manager_.map().Dispatch(PlayerOrder::ClickCell(board.layout.FromWorld(world)));
}

}  // namespace hexfront
