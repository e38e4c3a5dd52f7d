#include "play/watch_scene.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <variant>

#include "ai/computer_player.h"
#include "audio/sound_names.h"
#include "frontend/front_platform.h"
#include "frontend/menu_look.h"
#include "mapdoc/map_document.h"
#include "platform/data_folder.h"
#include "platform/key_value_store.h"
#include "presentation/world_builder.h"
#include "ui/theme.h"

namespace hexfront {
namespace {

constexpr int kWatchCredits = 500;
// The board fills this share of the screen when the scene opens.
constexpr float kBoardMargin = 1.08f;
// An arrow key moves the board by this share of the screen's height; a wheel notch or a pinch
// zooms by this share of the size the board opened at.
constexpr float kKeyPanShare = 0.1f;
constexpr float kZoomShare = 0.08f;
constexpr float kPinchNotches = 10.0f;
// The screen's cosmetic source differs from the match's, so nothing drawn takes from it.
constexpr std::uint64_t kScreenSeedMix = 0x73637265656eULL;

// "0.5", "1", "8": a replay's speed as its label shows it.
std::string FormatSpeed(double speed) {
    std::string text = std::to_string(speed);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
        text.pop_back();
    }
    return text;
}

MatchOptions WatchOptions() {
    // Nobody plays from this screen, so nothing of the board is hidden from it.
    MatchOptions options;
    options.hasFogOfwar = false;
    return options;
}

Result<MapDocument> ReadMapFile(const std::filesystem::path& path) {
    const std::filesystem::path file = std::filesystem::absolute(path);
    const DataFolder folder(file.parent_path());
    const KeyValueStore store(folder);
    const Result<KeyValueDocument> document = store.Open(file.filename().string());
    if (!document) {
        return Result<MapDocument>::Failure(path.string() + ": " + document.error());
    }
    return ReadMapDocument(document.value());
}

}  // namespace

void BankSpeakers::Play(std::string_view name) {
    if (audio != nullptr) {
        audio->Play(name, false);
    }
}

void BankSpeakers::PlayBattleSound(BattleSound sound) {
    Play(SoundNameOf(sound));
}

void BankSpeakers::PlayMovingSound(int unitId, MovingSound terrain) {
    if (const UnitKind* kind = FindUnitKind(unitId)) {
        if (const std::optional<std::string_view> set = MovingSoundSetOf(kind->role, terrain)) {
            Play(*set);
        }
    }
}

void BankSpeakers::PlayScreenSound(ScreenSound sound) {
    // In the order of ScreenSound.
    static constexpr std::string_view kNames[] = {kClickSoundName, kNotAvailableSoundName,
                                                  kOutOfAmmoSoundName, kRadarDetectionSoundName};
    Play(kNames[static_cast<std::size_t>(sound)]);
}

WatchedMatch::WatchedMatch(std::uint64_t seed)
    : screen_(speakers_, seed ^ kScreenSeedMix),
      match_(BoardRegistry{}, texts_, seed, WatchOptions(), &MakeComputerPlayers,
             MatchScreen{&screen_, &screen_}) {
    screen_.Bind(match_.scheduler, match_.board(), match_.options);
}

WatchedMatch::~WatchedMatch() {
    // The screen's glides and missiles run on the match's clock, which goes first.
    screen_.Unbind();
}

Result<std::unique_ptr<WatchedMatch>> WatchedMatch::Open(const WatchRequest& request) {
    using Opened = Result<std::unique_ptr<WatchedMatch>>;
    Result<MapDocument> document = ReadMapFile(request.map);
    if (!document) {
        return Opened::Failure(document.error());
    }
    auto watched = std::make_unique<WatchedMatch>(request.seed);
    HeadlessMatch& match = watched->match_;
    if (const Status loaded = match.LoadDocument(std::move(document).value()); !loaded) {
        return Opened::Failure(request.map.string() + ": " + loaded.error());
    }
    BoardRegistry& board = match.board();
    const int players = static_cast<int>(request.players.size());
    if (players > board.GetNumberOfPlayerPos()) {
        return Opened::Failure(request.map.string() + " has room for " +
                               std::to_string(board.GetNumberOfPlayerPos()) + " players, not " +
                               std::to_string(players));
    }
    board.playersInfo.assign(request.players.size(), PlayerInfo{});
    for (int i = 0; i < players; ++i) {
        PlayerInfo& slot = board.playersInfo[static_cast<std::size_t>(i)];
        const ComputerEntrant& wanted = request.players[static_cast<std::size_t>(i)];
        slot.WillPlay = true;
        slot.isHumanPlayer = false;
        slot.cpuDifficlty = wanted.difficulty;
        slot.faction = wanted.faction;
        slot.team = wanted.team;
        slot.currentColor = i;
        slot.startingPos = i + 1;
        slot.currentCredits = kWatchCredits;
    }
    // The match-start steps are set-up, not play: they are over before the first frame. The
    // turns that follow take their real time.
    match.scheduler.SetInstantWaits(true);
    match.Start();
    match.scheduler.SetInstantWaits(false);
    if (!match.map().Dispatch(PlayerOrder::Of(PlayerOrderKind::nextTurn))) {
        return Opened::Failure("the computers could not take the first turn on " +
                               request.map.string());
    }
    return watched;
}

Result<std::unique_ptr<WatchedMatch>> WatchedMatch::OpenReplay(MatchReplay replay) {
    using Opened = Result<std::unique_ptr<WatchedMatch>>;
    auto watched = std::make_unique<WatchedMatch>(replay.seed);
    // The screen shows the replayed match instead of the one of its own.
    BattlefieldScreen& screen = watched->screen_;
    screen.Unbind();
    Result<std::unique_ptr<ReplayPlayback>> playback =
        ReplayPlayback::Open(std::move(replay), MatchScreen{&screen, &screen});
    if (!playback) {
        return Opened::Failure(playback.error());
    }
    watched->replay_ = std::move(playback).value();
    HeadlessMatch& replayed = watched->replay_->match();
    screen.Bind(replayed.scheduler, replayed.board(), replayed.options);
    return watched;
}

void WatchedMatch::Advance(double seconds) {
    if (replay_) {
        replay_->Advance(seconds);
        return;
    }
    owed_ += seconds;
    while (owed_ >= Scheduler::kFixedStep * 0.999 && !IsOver()) {
        match_.scheduler.Tick(Scheduler::kFixedStep);
        owed_ -= Scheduler::kFixedStep;
    }
}

WatchScene::WatchScene(FrontendContext& context, std::unique_ptr<WatchedMatch> watched)
    : Scene(context), watched_(std::move(watched)) {
    drawing_.pictures = &table_;
}

WatchScene::~WatchScene() {
    watched_->speakers().audio = nullptr;
}

void WatchScene::Start() {
    StartLanguage(context_.settings);
    watched_->speakers().audio = &context_.platform;
    if (watched_->replay() != nullptr) {
        BuildReplayControls();
    }
    ShowWholeBoard();
    Redraw();
    scheduler_.Start(Play(), this);
}

Task WatchScene::Play() {
    double last = scheduler_.Now();
    while (true) {
        co_await NextFrame();
        const double now = scheduler_.Now();
        watched_->Advance(now - last);
        watched_->screen().Update(now - last);
        last = now;
        Redraw();
    }
}

void WatchScene::BuildReplayControls() {
    ReplayPlayback& replay = *watched_->replay();
    Element& bar = ui_.root().Add<Panel>("replayControls");
    Place(bar, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -24.0f}, {760.0f, 88.0f});
    Text& speed = AddText(bar, nullptr, "replaySpeed", {}, Theme{}.fontBody, {160.0f, 64.0f});
    Place(speed, {1.0f, 0.5f}, {1.0f, 0.5f}, {-16.0f, 0.0f}, speed.size);
    const auto showSpeed = [&replay, &speed] {
        speed.SetText("x" + FormatSpeed(replay.Speed()) + (replay.paused ? "  ||" : ""));
    };
    const struct {
        const char* name;
        const char* key;
        void (ReplayPlayback::*press)();
    } buttons[] = {{"replaySlower", "replaySlower", &ReplayPlayback::PressSlower},
                   {"replayPause", "replayPause", &ReplayPlayback::PressPause},
                   {"replayFaster", "replayFaster", &ReplayPlayback::PressFaster}};
    float x = 16.0f;
    for (const auto& entry : buttons) {
        Button& button = AddMenuButton(bar, texts_, entry.name, entry.key, {180.0f, 64.0f},
                                       [&replay, showSpeed, press = entry.press] {
                                           (replay.*press)();
                                           showSpeed();
                                       });
        Place(button, {0.0f, 0.5f}, {0.0f, 0.5f}, {x, 0.0f}, button.size);
        x += 196.0f;
    }
    showSpeed();
}

void WatchScene::ShowWholeBoard() {
    const BoardRegistry& board = watched_->match().board();
    const HexLayout& layout = board.layout;
    Vec2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 high{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const auto& cell : board.grid) {
        if (!cell->IsPartOfMap) {
            continue;
        }
        const Vec2 at = layout.ToWorld(cell->myPoint);
        low = {std::min(low.x, at.x), std::min(low.y, at.y)};
        high = {std::max(high.x, at.x), std::max(high.y, at.y)};
    }
    if (low.x > high.x) {
        return;  // a board without cells: the camera stays where it is
    }
    // The camera works in the design's units, a hundredth of a cell.
    const float du = WorldPerDesignUnit(board);
    CameraRTS& camera = watched_->screen().camera;
    camera.worldPerDesignUnit = du;
    camera.mapWidth = std::max(1, board.mapWidth);
    const Vec2 centre = layout.ToWorld({0, 0});
    camera.boardCentre = {centre.x / du, centre.y / du};
    camera.follow.target = {(low.x + high.x) / 2 / du, (low.y + high.y) / 2 / du};
    camera.follow.Snap();
    const Vec2 screen = context_.screenPixels;
    const float aspect = screen.y > 0.0f ? screen.x / screen.y : 1.0f;
    const float halfWidth = (high.x - low.x + layout.cellWidth) / 2;
    const float halfHeight = (high.y - low.y + layout.cellHeight) / 2;
    const float whole = std::max(halfHeight, halfWidth / aspect) * kBoardMargin / du;
    // Zoomed out at most to the whole board (or the usual limit on a small one).
    camera.cameraOrthoValue = whole;
    camera.maxZoom = std::max(CameraRTS::kMaxZoom, whole);
    camera.zoomFactor = whole * kZoomShare;
    camera.orthographicSize = whole;
    camera.targetZoom = whole;
    drawing_.camera = camera.View();
}

void WatchScene::Redraw() {
    watched_->screen().Draw(pictures_, {}, drawing_.sprites);
    drawing_.camera = watched_->screen().camera.View();
}

float WatchScene::DesignUnitsPerPixel() const {
    const CameraRTS& camera = watched_->screen().camera;
    const float height = context_.screenPixels.y;
    return height > 0.0f ? 2.0f * camera.orthographicSize / height : 0.0f;
}

void WatchScene::MoveBoard(Vec2 pixels) {
    // The board follows the pointer; the screen's y points down, the world's up.
    const float k = DesignUnitsPerPixel();
    watched_->screen().camera.Drag({pixels.x * k, -pixels.y * k});
    drawing_.camera = watched_->screen().camera.View();
}

void WatchScene::PanBy(Vec2 designUnits) {
    watched_->screen().camera.MoveBy(designUnits);
    drawing_.camera = watched_->screen().camera.View();
}

void WatchScene::ZoomBy(float notches) {
    CameraRTS& camera = watched_->screen().camera;
    camera.HandleZoom(notches);
    // The notch answers in the frame it comes; the rest of the ease follows frame by frame.
    camera.EaseZoom(Scheduler::kFixedStep);
    drawing_.camera = camera.View();
}

void WatchScene::OnUnusedInput(const UiEvent& event) {
    if (const auto* key = std::get_if<KeyEvent>(&event)) {
        // A key carries the camera the key's way by a share of the screen.
        const float step = 2.0f * watched_->screen().camera.orthographicSize * kKeyPanShare;
        switch (key->key) {
            case UiKey::Left:
                PanBy({-step, 0.0f});
                break;
            case UiKey::Right:
                PanBy({step, 0.0f});
                break;
            case UiKey::Up:
                PanBy({0.0f, step});
                break;
            case UiKey::Down:
                PanBy({0.0f, -step});
                break;
            default:
                break;
        }
    } else if (const auto* wheel = std::get_if<WheelEvent>(&event)) {
        // A notch toward the screen brings the board closer.
        ZoomBy(wheel->amount);
    } else if (const auto* down = std::get_if<PointerDownEvent>(&event)) {
        if (down->pointer == kMousePointer) {
            dragFrom_ = down->position;
        }
    } else if (const auto* move = std::get_if<PointerMoveEvent>(&event)) {
        if (dragFrom_ && move->pointer == kMousePointer) {
            MoveBoard({move->position.x - dragFrom_->x, move->position.y - dragFrom_->y});
            dragFrom_ = move->position;
        }
    } else if (std::holds_alternative<PointerUpEvent>(event)) {
        dragFrom_.reset();
        watched_->screen().camera.EndDrag();
    }
}

void WatchScene::OnGesture(const Gesture& gesture) {
    if (gesture.kind == GestureKind::Drag) {
        MoveBoard(gesture.delta);
    } else if (gesture.kind == GestureKind::Pinch && gesture.scale > 0.0f) {
        // Fingers apart bring the board closer: a doubling of their distance is ten notches.
        ZoomBy(std::log2(gesture.scale) * kPinchNotches);
    } else if (gesture.kind == GestureKind::Swipe) {
        watched_->screen().camera.EndDrag();
    }
}

void WatchScene::OnEscape() {
    context_.scenes.LoadScene(kMainMenuSceneName);
}

}  // namespace hexfront
