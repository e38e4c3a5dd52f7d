#include "simulation.h"

#include <algorithm>
#include <chrono>
#include <cmath>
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
    std::set<std::pair<std::string, const UnitCharacter*>> reported;
};

void Simulation::Watcher::SyncTurns() {
    const std::vector<std::string>& begun = state_.match.panels.turnTexts;
    if (slotOrder.empty()) {
        return;
    }
    while (turnsSeen < begun.size()) {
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

SimReport Simulation::Run() {
    State& s = *state_;
    HeadlessMatch& match = s.match;
    BoardRegistry& board = match.board();
    const Clock::time_point started = Clock::now();

    if (!s.settings.players.empty()) {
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
    s.stats.assign(board.playersInfo.size(), PlayerStats{});

    match.scheduler.SetInstantWaits(true);
    match.Start();
    // The sequencer starts after the current player and goes round the playing slots.
    const int slots = static_cast<int>(board.playersInfo.size());
    for (int k = 1; k <= slots; ++k) {
        const int number = (board.currentHumanPlayerIndexTurn - 1 + k) % slots + 1;
        if (board.playersInfo[static_cast<std::size_t>(number - 1)].WillPlay) {
            s.watcher.slotOrder.push_back(number);
        }
    }
    const int playing = std::max(1, static_cast<int>(s.watcher.slotOrder.size()));
    // The end-turn order hands the board to the sequencer, which plays the computer slots round
    // and round; the clock is stepped here, frame by frame, so every turn can be watched.
    if (!match.map().Dispatch(PlayerOrder::Of(PlayerOrderKind::nextTurn))) {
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
            const int turnsBegun = static_cast<int>(match.panels.turnTexts.size());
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
            if (match.scheduler.RunningCount() == 0) {
                s.report.outcome = SimOutcome::sequencerStopped;
                break;
            }
        }
        // At the turn cap the turn just begun is not counted; any other end closes the one
        // that was running.
        if (s.report.outcome != SimOutcome::turnCap) {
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

Result<MapDocument> ReadMapFile(const std::string& path) {
    const maptool::MapFile file(path);
    Result<KeyValueDocument> document = file.Open();
    if (!document) {
        return Result<MapDocument>::Failure(path + ": " + document.error());
    }
    return ReadMapDocument(document.value());
}

}  // namespace hexfront::sim
