#include "play/watch_scene.h"

#include <utility>

#include "ai/computer_player.h"
#include "frontend/front_platform.h"
#include "mapdoc/map_document.h"
#include "platform/data_folder.h"
#include "platform/key_value_store.h"

namespace hexfront {
namespace {

constexpr int kWatchCredits = 500;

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

WatchedMatch::WatchedMatch(std::uint64_t seed)
    : match_(BoardRegistry{}, texts_, seed, WatchOptions(), &MakeComputerPlayers) {}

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

void WatchedMatch::Advance(double seconds) {
    owed_ += seconds;
    while (owed_ >= Scheduler::kFixedStep * 0.999 && !IsOver()) {
        match_.scheduler.Tick(Scheduler::kFixedStep);
        owed_ -= Scheduler::kFixedStep;
    }
}

WatchScene::WatchScene(FrontendContext& context, std::unique_ptr<WatchedMatch> watched)
    : Scene(context), watched_(std::move(watched)) {}

void WatchScene::Start() {
    StartLanguage(context_.settings);
    view_.ShowWholeBoard(watched_->match().board(), context_.screenPixels);
    view_.Redraw(watched_->match().board());
    scheduler_.Start(Play(), this);
}

Task WatchScene::Play() {
    double last = scheduler_.Now();
    while (true) {
        co_await NextFrame();
        const double now = scheduler_.Now();
        watched_->Advance(now - last);
        view_.Update(now - last);
        last = now;
        view_.Redraw(watched_->match().board());
    }
}

void WatchScene::OnUnusedInput(const UiEvent& event) {
    // Nobody plays from this screen: a tap on the board does nothing.
    (void)view_.TakeInput(event, context_.screenPixels);
}

void WatchScene::OnGesture(const Gesture& gesture) {
    view_.TakeGesture(gesture, context_.screenPixels);
}

void WatchScene::OnEscape() {
    context_.scenes.LoadScene(kMainMenuSceneName);
}

}  // namespace hexfront
