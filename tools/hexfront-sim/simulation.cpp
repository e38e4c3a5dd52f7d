#include "simulation.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <utility>

#include "ai/computer_player.h"
#include "map_file.h"
#include "model/board_invariants.h"
#include "model/match_state_hash.h"
#include "platform/safe_text.h"
#include "turns/headless_match.h"

namespace hexfront::sim {

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string Describe(const UnitCharacter& unit) {
    // The identity comes from the map document: escaped before it reaches the terminal.
    return "kind " + std::to_string(unit.UNIT_ID) + " '" + EscapedText(unit.UNIT_ID_INTERNAL) +
           "' of player " + std::to_string(unit.belongToPlayer) + " at (" +
           std::to_string(unit.myPoint.x) + "," + std::to_string(unit.myPoint.y) + ")";
}

MatchOptions OptionsOf(const SimSettings& settings) {
    MatchOptions options;
    options.hasFogOfwar = settings.fog;
    options.unlimitedFuel = settings.unlimitedFuel;
    options.unlimitedAmmo = settings.unlimitedAmmo;
    return options;
}

}  // namespace

// Hears every call the sequencer makes of the computer players: it notes whose turn it is,
// which unit acts, and checks the board after each action.
class Simulation::Watcher {
  public:
    explicit Watcher(State& state) : state_(state) {}

    // A unit is about to act.
    void BeforeAction(UnitCharacter& unit);
    // The board after the last action; the end of the player-turn that was running.
    void CheckAfterAction();
    void EndPlayerTurn();
    // Notes every player-turn the sequencer has begun since the last look.
    void SyncTurns();
    // The round of turns the running player-turn belongs to, from 1.
    int Round() const {
        return turnsSeen == 0 || slotOrder.empty()
                   ? 1
                   : static_cast<int>((turnsSeen - 1) / slotOrder.size()) + 1;
    }

    int currentPlayer = 0;
    UnitCharacter* acting = nullptr;
    double actingSince = 0.0;
    double turnComputeMs = 0.0;
    // The board checks made during the running tick, which the turn's time leaves out.
    double checkMsThisTick = 0.0;

    // The playing slots in the order the sequencer takes them, from the first to move.
    std::vector<int> slotOrder;
    std::size_t turnsSeen = 0;
    // The player-turns begun before a resumed match came back, whose lines this run never saw.
    std::size_t turnsBeforeResume = 0;

  private:
    State& state_;
};

// The game's computer players, with the watcher told of every call the sequencer makes; every
// call goes on unchanged.
class Simulation::WatchedPlayers : public ComputerPlayers {
  public:
    WatchedPlayers(MapGenerator& map, Watcher& watcher) : ComputerPlayers(map), watcher_(watcher) {}

    using ComputerPlayers::ExecuteTask;
    void AssignTasks(Location& base) override {
        watcher_.SyncTurns();
        ComputerPlayers::AssignTasks(base);
    }
    void AssignTasks(UnitCharacter& unit) override {
        watcher_.SyncTurns();
        ComputerPlayers::AssignTasks(unit);
    }
    void ExecuteTask(UnitCharacter& unit) override {
        watcher_.BeforeAction(unit);
        ComputerPlayers::ExecuteTask(unit);
    }

  private:
    Watcher& watcher_;
};

struct Simulation::State {
    State(BoardRegistry board, const SimSettings& s)
        : settings(s),
          watcher(*this),
          match(std::move(board), texts, s.seed, OptionsOf(s), [this](MapGenerator& map) {
              return std::make_unique<WatchedPlayers>(map, watcher);
          }) {}

    void Breach(const std::string& rule, const UnitCharacter* unit, const std::string& detail) {
        if (!reported.insert({rule, unit}).second) {
            return;  // the same unit breaking the same rule is told once
        }
        report.breaches.push_back({watcher.Round(), watcher.currentPlayer,
                                   unit != nullptr ? Describe(*unit) : std::string(), rule,
                                   detail});
    }

    SimSettings settings;
    KeysAsTexts texts;
    Watcher watcher;
    HeadlessMatch match;
    SimReport report;
    Clock::time_point loadStarted = Clock::now();
    std::vector<PlayerStats> stats;
    bool resumed = false;
    // The orders that open the run: the end-turn that hands the board to the computers, or
    // those of a replay; none when a saved match goes on.
    std::vector<PlayerOrder> openingOrders{PlayerOrder::Of(PlayerOrderKind::nextTurn)};

    // A save is due once enough player-turns are over and the turn change stands between two
    // computer turns with nothing else on the clock.
    bool SaveDue() const {
        return settings.saveAfterTurns > 0 &&
               watcher.turnsSeen >= static_cast<std::size_t>(settings.saveAfterTurns) &&
               IsAtSavePoint(*match.generator);
    }

    // The playing slots in the order the sequencer takes them: it starts after the current
    // player and goes round.
    void SetSlotOrder(const std::vector<PlayerInfo>& slots, int current) {
        const int count = static_cast<int>(slots.size());
        for (int k = 1; k <= count; ++k) {
            const int number = (current - 1 + k) % count + 1;
            if (slots[static_cast<std::size_t>(number - 1)].WillPlay) {
                watcher.slotOrder.push_back(number);
            }
        }
    }
    std::set<std::pair<std::string, const UnitCharacter*>> reported;
};

void Simulation::Watcher::SyncTurns() {
    const std::vector<std::string>& begun = state_.match.panels.turnTexts;
    if (slotOrder.empty()) {
        return;
    }
    while (turnsSeen < turnsBeforeResume + begun.size()) {
        if (turnsSeen > 0) {
            EndPlayerTurn();
        }
        if (turnsSeen == 0) {
            state_.report.firstTurnMs = MillisecondsSince(state_.loadStarted);
        }
        currentPlayer = slotOrder[turnsSeen % slotOrder.size()];
        turnComputeMs = 0.0;
        ++turnsSeen;
    }
}

void Simulation::Watcher::BeforeAction(UnitCharacter& unit) {
    SyncTurns();
    CheckAfterAction();
    acting = &unit;
    actingSince = state_.match.scheduler.Now();
}

void Simulation::Watcher::CheckAfterAction() {
    if (acting == nullptr) {
        return;
    }
    const Clock::time_point started = Clock::now();
    for (const InvariantBreach& breach : CheckBoardInvariants(state_.match.board())) {
        state_.Breach(breach.rule, breach.unit != nullptr ? breach.unit : acting,
                      breach.detail + " (after the action of " + Describe(*acting) + ")");
    }
    acting = nullptr;
    checkMsThisTick += MillisecondsSince(started);
}

void Simulation::Watcher::EndPlayerTurn() {
    CheckAfterAction();
    if (currentPlayer < 1 || currentPlayer > static_cast<int>(state_.stats.size())) {
        return;
    }
    PlayerStats& stats = state_.stats[static_cast<std::size_t>(currentPlayer - 1)];
    ++stats.playerTurns;
    stats.turnMs.push_back(turnComputeMs);
    ++state_.report.playerTurns;
    if (state_.settings.trace) {
        state_.report.trace.push_back(
            {Round(), currentPlayer, HashMatchState(state_.match.board())});
    }
}

Simulation::Simulation(BoardRegistry board, const SimSettings& settings)
    : state_(std::make_unique<State>(std::move(board), settings)) {}

Simulation::~Simulation() = default;

Status Simulation::LoadDocument(MapDocument document) {
    state_->loadStarted = Clock::now();
    return state_->match.LoadDocument(std::move(document));
}

Status Simulation::Replay(const MatchReplay& replay) {
    if (Status resumed = Resume(replay.start); !resumed) {
        return resumed;
    }
    state_->openingOrders = replay.orders;
    state_->report.replay.seed = replay.seed;
    return Status::Ok();
}

Status Simulation::Resume(const SavedMatch& saved) {
    State& s = *state_;
    // The turn change goes on at once, so it must not wait out the glides.
    s.match.scheduler.SetInstantWaits(true);
    s.resumed = true;
    s.watcher.turnsBeforeResume = static_cast<std::size_t>(saved.playerTurns);
    // The player-turn that was running when the match was saved is closed when the next begins,
    // as it would have been: the watcher stands where it stood before the turn change goes on.
    s.stats.assign(saved.players.size(), PlayerStats{});
    s.SetSlotOrder(saved.players, saved.currentHumanPlayerIndexTurn);
    s.watcher.turnsSeen = s.watcher.turnsBeforeResume;
    if (s.watcher.turnsSeen > 0 && !s.watcher.slotOrder.empty()) {
        s.watcher.currentPlayer =
            s.watcher.slotOrder[(s.watcher.turnsSeen - 1) % s.watcher.slotOrder.size()];
    }
    s.openingOrders.clear();
    s.report.replay.start = saved;
    s.report.replay.seed = s.settings.seed;
    if (Status resumed = s.match.Resume(saved); !resumed) {
        return resumed;
    }
    // The next player-turn has begun, up to its first wait, as in the tick that ended the last.
    s.watcher.SyncTurns();
    return Status::Ok();
}

SimReport Simulation::Run() {
    State& s = *state_;
    HeadlessMatch& match = s.match;
    BoardRegistry& board = match.board();
    const Clock::time_point started = Clock::now();

    if (!s.resumed && !s.settings.players.empty()) {
        board.playersInfo.assign(s.settings.players.size(), PlayerInfo{});
        for (std::size_t i = 0; i < s.settings.players.size(); ++i) {
            PlayerInfo& slot = board.playersInfo[i];
            const SimPlayer& wanted = s.settings.players[i];
            slot.WillPlay = true;
            slot.isHumanPlayer = false;
            slot.cpuDifficlty = wanted.difficulty;
            slot.faction = wanted.faction;
            slot.team = wanted.team;
            slot.currentColor = static_cast<int>(i);
            slot.startingPos = static_cast<int>(i) + 1;
            slot.currentCredits = s.settings.credits;
        }
    }
    if (!s.resumed) {
        s.stats.assign(board.playersInfo.size(), PlayerStats{});
        match.scheduler.SetInstantWaits(true);
        match.Start();
        s.SetSlotOrder(board.playersInfo, board.currentHumanPlayerIndexTurn);
        if (!s.settings.keepReplayFile.empty()) {
            s.report.replay.start = match.Capture();
            s.report.replay.seed = s.settings.seed;
        }
    }
    const int playing = std::max(1, static_cast<int>(s.watcher.slotOrder.size()));
    // The end-turn order (or a replay's orders) hands the board to the sequencer, which plays the
    // computer slots round and round; the clock is stepped here, frame by frame, so every turn
    // can be watched.
    const bool opened =
        std::all_of(s.openingOrders.begin(), s.openingOrders.end(),
                    [&](const PlayerOrder& order) { return match.map().Dispatch(order); });
    if (!opened) {
        s.report.outcome = SimOutcome::sequencerStopped;
    } else {
        while (true) {
            const Clock::time_point tick = Clock::now();
            s.watcher.checkMsThisTick = 0.0;
            match.scheduler.Tick(Scheduler::kFixedStep);
            s.watcher.turnComputeMs += MillisecondsSince(tick) - s.watcher.checkMsThisTick;
            s.watcher.SyncTurns();
            if (match.panels.defeats > 0 || match.panels.victories > 0) {
                s.report.outcome =
                    match.panels.defeats > 0 ? SimOutcome::defeat : SimOutcome::victory;
                s.report.judgedPlayer = board.currentHumanPlayerIndexTurn;
                break;
            }
            // Every playing slot's turn starts with its line on the turn text, even a slot left
            // with nothing to move: a round is over when each has had its line once more.
            const int turnsBegun =
                static_cast<int>(s.watcher.turnsBeforeResume + match.panels.turnTexts.size());
            s.report.turnsPlayed = std::max(0, turnsBegun - 1) / playing;
            if (turnsBegun > s.settings.maxTurns * playing) {
                s.report.outcome = SimOutcome::turnCap;
                break;
            }
            const UnitCharacter* acting = s.watcher.acting;
            if (acting != nullptr && !acting->canPassToTheNextUnit &&
                match.scheduler.Now() - s.watcher.actingSince > kLongestUnitWait) {
                s.Breach("the sequencer waits on one unit at most a minute", acting,
                         "still acting after " + std::to_string(kLongestUnitWait) + " s");
                s.report.outcome = SimOutcome::stalled;
                break;
            }
            if (s.SaveDue()) {
                s.report.saved = match.Capture();
                s.report.saved->playerTurns = static_cast<int>(s.watcher.turnsSeen);
                s.report.outcome = SimOutcome::saved;
                break;
            }
            if (match.scheduler.RunningCount() == 0) {
                s.report.outcome = SimOutcome::sequencerStopped;
                break;
            }
        }
        // At the turn cap the turn just begun is not counted, and a saved match closes its
        // running turn when it goes on; any other end closes the one that was running.
        if (s.report.outcome != SimOutcome::turnCap && s.report.outcome != SimOutcome::saved) {
            s.watcher.EndPlayerTurn();
        }
    }
    match.scheduler.StopAll();

    for (std::size_t i = 0; i < s.stats.size(); ++i) {
        PlayerStats& stats = s.stats[i];
        const PlayerInfo& slot = board.playersInfo[i];
        stats.player = static_cast<int>(i) + 1;
        stats.kills = slot.kills;
        stats.losses = slot.losses;
        stats.credits = slot.currentCredits;
        stats.units = static_cast<int>(
            std::count_if(board.listOfUnitsCharacters.begin(), board.listOfUnitsCharacters.end(),
                          [&](const auto& u) {
                              return u->isUnitGroupActive && u->belongToPlayer == stats.player;
                          }));
        stats.bases = static_cast<int>(
            std::count_if(board.listOfLocations.begin(), board.listOfLocations.end(),
                          [&](const auto& b) { return b->belongToPlayer == stats.player; }));
    }
    s.report.players = s.stats;
    s.report.replay.orders = match.OrdersTaken();
    s.report.virtualSeconds = match.scheduler.Now();
    s.report.wallSeconds = MillisecondsSince(started) / 1000.0;
    return s.report;
}

TurnTimes SummariseTurnTimes(std::vector<double> turnMs) {
    TurnTimes times;
    if (turnMs.empty()) {
        return times;
    }
    std::sort(turnMs.begin(), turnMs.end());
    // The nearest-rank percentile: the smallest time that at least that share of turns reach.
    const auto rank = [&turnMs](double share) {
        const auto n = static_cast<double>(turnMs.size());
        const auto at = static_cast<std::size_t>(std::ceil(share * n));
        return turnMs[std::clamp<std::size_t>(at, 1, turnMs.size()) - 1];
    };
    times.medianMs = rank(0.5);
    times.slowest5PercentMs = rank(0.95);
    times.slowestMs = turnMs.back();
    return times;
}

namespace {

// A document of a file anywhere on disk, read with the game's own reader.
template <typename T>
Result<T> ReadAnyFile(const std::string& path, Result<T> (*read)(const KeyValueDocument&)) {
    const maptool::MapFile file(path);
    Result<KeyValueDocument> document = file.Open();
    if (!document) {
        return Result<T>::Failure(path + ": " + document.error());
    }
    return read(document.value());
}

// Written whole, through the data folder of the file's own folder.
Status WriteAnyFile(const std::string& path, const KeyValueBatch& batch) {
    const std::filesystem::path file = std::filesystem::absolute(path);
    const DataFolder folder(file.parent_path());
    return KeyValueStore(folder).Write(file.filename().string(), batch);
}

}  // namespace

Result<SavedMatch> ReadSaveFile(const std::string& path) {
    return ReadAnyFile(path, &ReadSavedMatch);
}

Status WriteSaveFile(const std::string& path, const SavedMatch& saved) {
    return WriteAnyFile(path, WriteSavedMatch(saved));
}

Result<MatchReplay> ReadReplayFile(const std::string& path) {
    return ReadAnyFile(path, &ReadMatchReplay);
}

Status WriteReplayFile(const std::string& path, const MatchReplay& replay) {
    return WriteAnyFile(path, WriteMatchReplay(replay));
}

Result<MapDocument> ReadMapFile(const std::string& path) {
    // The game's own loader, which refuses a map that breaks the board's rules.
    return ReadAnyFile(
        path, +[](const KeyValueDocument& document) { return ReadMapDocument(document); });
}

}  // namespace hexfront::sim
