/*
 * Plays a battle between computers, or a kept replay, and shows it with a free camera.
 * WatchedMatch::Open and OpenReplay prepare the match and tie its battlefield screen to the right
 * clock and board. The scene then runs one task that, each frame, advances the match, updates the
 * screen by the same time and redraws the view. The screen must be unbound before the match whose
 * clock it uses is destroyed.
 */
#include "play/watch_scene.h"

#include <utility>
#include <variant>

#include "ai/computer_player.h"
#include "frontend/front_platform.h"
#include "frontend/menu_look.h"
#include "mapdoc/map_document.h"
#include "match/settings/settings_keys.h"
#include "platform/data_folder.h"
#include "platform/key_value_store.h"
#include "ui/theme.h"

namespace hexfront {
namespace {

constexpr int kWatchCredits = 500;
// The screen's cosmetic source differs from the match's, so nothing drawn takes from it.
constexpr std::uint64_t kScreenSeedMix = 0x73637265656eULL;

// "0.5", "1", "8": a replay's speed as its label shows it.
std::string FormatSpeed(double speed) {
    // The conversion gives six decimals. From "0.500000" the zeros go and "0.5" is left;
    // "8.000000" becomes "8." and then loses its point. The point also stops the trimming, so
    // "10.000000" gives "10" and not "1".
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
    // Made absolute first because a bare file name has no parent folder, and the store is opened
    // on a folder and then asked for a name in it.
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

// The match is given pointers to screen_, so the screen is declared, and built, before it. Binding
// waits for the body because it needs the scheduler, board and options of the finished match.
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
    // Owned from here on, so each refusal below destroys the half-prepared match, and its
    // destructor unbinds the screen.
    auto watched = std::make_unique<WatchedMatch>(request.seed);
    HeadlessMatch& match = watched->match_;
    if (const Status loaded = match.LoadDocument(std::move(document).value()); !loaded) {
        return Opened::Failure(request.map.string() + ": " + loaded.error());
    }
    BoardRegistry& board = match.board();
    const int players = static_cast<int>(request.players.size());
    // Checked after the document is loaded, since the number of places comes from the board. Fewer
    // players than places is allowed.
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
        // Colours count from 0 and starting positions from 1: the third entrant gets colour 2 and
        // position 3.
        slot.currentColor = i;
        slot.startingPos = i + 1;
        slot.currentCredits = kWatchCredits;
    }
    // The match-start steps are set-up, not play: they are over before the first frame. The
    // turns that follow take their real time.
    match.scheduler.SetInstantWaits(true);
    match.Start();
    match.scheduler.SetInstantWaits(false);
    // Given after instant waits are switched off, so that the computers' first turn already plays
    // at its real pace on the scene's frames.
    if (!match.map().Dispatch(PlayerOrder::Of(PlayerOrderKind::nextTurn))) {
        return Opened::Failure("the computers could not take the first turn on " +
                               request.map.string());
    }
    return watched;
}

// The constructor has already bound the screen to the object's own match. That match stays
// unplayed: once replay_ is set, match(), IsOver() and Advance() turn to the replay instead.
Result<std::unique_ptr<WatchedMatch>> WatchedMatch::OpenReplay(MatchReplay replay) {
    using Opened = Result<std::unique_ptr<WatchedMatch>>;
    auto watched = std::make_unique<WatchedMatch>(replay.seed);
    // The screen shows the replayed match instead of the one of its own.
    BattlefieldScreen& screen = watched->screen_;
    // Bind only replaces the pointers and stops nothing on the clock it leaves, so the screen is
    // unbound first.
    screen.Unbind();
    Result<std::unique_ptr<ReplayPlayback>> playback =
        ReplayPlayback::Open(std::move(replay), MatchScreen{&screen, &screen});
    if (!playback) {
        return Opened::Failure(playback.error());
    }
    // Stored before binding, so that the object owns the replayed match whose scheduler, board and
    // options the screen will point to.
    watched->replay_ = std::move(playback).value();
    HeadlessMatch& replayed = watched->replay_->match();
    screen.Bind(replayed.scheduler, replayed.board(), replayed.options);
    return watched;
}

// Frame time is saved up in owed_ and spent in whole fixed steps, so the rules see equal steps at
// any frame rate. A frame of two and a half steps gives two ticks and leaves half a step for the
// next. A replay does its own stepping.
void WatchedMatch::Advance(double seconds) {
    if (replay_) {
        replay_->Advance(seconds);
        return;
    }
    owed_ += seconds;
    // The slight tolerance lets a step run when rounding leaves the saved time just short of it;
    // owed_ then goes a little below zero and the next frame makes up for it. IsOver() is asked
    // before each tick, so play can stop in the middle of a long frame.
    while (owed_ >= Scheduler::kFixedStep * 0.999 && !IsOver()) {
        match_.scheduler.Tick(Scheduler::kFixedStep);
        owed_ -= Scheduler::kFixedStep;
    }
}

// The view is made from the member watched_, because the parameter of that name has been moved
// from by then.
WatchScene::WatchScene(FrontendContext& context, std::unique_ptr<WatchedMatch> watched)
    : Scene(context), watched_(std::move(watched)), view_(watched_->screen()) {}

WatchScene::~WatchScene() {
    watched_->speakers().audio = nullptr;
}

void WatchScene::Start() {
    StartLanguage(context_.settings);
    watched_->speakers().audio = &context_.platform;
    if (watched_->replay() != nullptr) {
        BuildReplayControls();
    }
    // The board is framed and drawn once here, since Play() waits for a frame before its first
    // redraw.
    view_.ShowWholeBoard(watched_->match().board(), context_.screenPixels);
    view_.Redraw();
    scheduler_.Start(Play(), this);
}

// Runs until the scene's scheduler drops it. The match advances before the screen updates, and
// both before the redraw, so the picture shows the state this frame reached.
Task WatchScene::Play() {
    double last = scheduler_.Now();
    while (true) {
        co_await NextFrame();
        const double now = scheduler_.Now();
        watched_->Advance(now - last);
        watched_->screen().Update(now - last);
        last = now;
        view_.Redraw(PaletteLook(watched_->match().board(), context_.settings));
        // The minimap needs both the F10 state and the player's setting, which is read again each
        // frame.
        view_.RedrawMinimap(watched_->match().board(), context_.screenPixels,
                            interfaceShown_ && context_.settings.Read(kShowMinimap));
    }
}

// Call only with a replay present, as it is dereferenced at once. The button handlers keep
// references to the replay and to the speed label, so both must outlive a press.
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
    // Buttons 180 wide set 196 apart start at 16, 212 and 408, with gaps of 16 between them.
    float x = 16.0f;
    for (const auto& entry : buttons) {
        // The member function pointer is copied into the handler because the table it comes from
        // ends with this function.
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

void WatchScene::OnUnusedInput(const UiEvent& event) {
    if (const auto* key = std::get_if<KeyEvent>(&event); key != nullptr && key->key == UiKey::F10) {
        interfaceShown_ = !interfaceShown_;
        // The bar exists only for a replay; otherwise F10 affects just the minimap.
        if (Element* controls = ui_.root().Child("replayControls")) {
            controls->SetVisible(interfaceShown_);
        }
        return;
    }
    // Nobody plays from this screen: a tap on the board is nothing.
    (void)view_.TakeInput(event, context_.screenPixels);
}

void WatchScene::OnGesture(const Gesture& gesture) {
    view_.TakeGesture(gesture, context_.screenPixels);
}

void WatchScene::OnEscape() {
    // Only a request: this scene goes on living until the director changes scenes after the frame.
    context_.scenes.LoadScene(kMainMenuSceneName);
}

}  // namespace hexfront
