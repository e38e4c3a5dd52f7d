#pragma once
// A whole match between computer players, played headlessly through the game's own turn
// sequencer with every wait made instant on the virtual clock. After every unit's action the
// board's invariants are checked; after every player-turn the state can be hashed, so that two
// runs that part can be compared turn by turn.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mapdoc/map_document.h"
#include "model/board_registry.h"
#include "platform/result.h"
#include "platform/text_lookup.h"
#include "turns/computer_lineup.h"
#include "turns/match_replay.h"
#include "turns/saved_match.h"

namespace hexfront::sim {

using SimPlayer = ComputerEntrant;

struct SimSettings {
    std::string mapFile;
    std::vector<SimPlayer> players;
    std::uint64_t seed = 1;
    int maxTurns = 50;
    bool fog = true;
    bool unlimitedFuel = false;
    bool unlimitedAmmo = false;
    int credits = 500;
    bool json = false;
    bool trace = false;
    // After this many player-turns the match is saved, between two computer turns, and stops
    // there; 0 for never.
    int saveAfterTurns = 0;
    std::string saveFile;
    // A saved match to go on with instead of a map and players.
    std::string resumeFile;
    // A replay to play instead of a map and players; and where to keep this run's replay.
    std::string replayFile;
    std::string keepReplayFile;
};

struct PlayerStats {
    int player = 0;
    int kills = 0;
    int losses = 0;
    int credits = 0;
    int units = 0;
    int bases = 0;
    int playerTurns = 0;
    // The computer work of each of the player's turns, in play order; the board checks the
    // simulation makes between actions are left out.
    std::vector<double> turnMs;
};

// Median, slowest 5% (the 95th percentile) and slowest of a set of player-turn times.
struct TurnTimes {
    double medianMs = 0.0;
    double slowest5PercentMs = 0.0;
    double slowestMs = 0.0;
};
TurnTimes SummariseTurnTimes(std::vector<double> turnMs);

struct BreachRecord {
    int turn = 0;
    int player = 0;
    std::string unit;  // empty when no unit is to blame
    std::string rule;
    std::string detail;
};

struct TraceEntry {
    int turn = 0;
    int player = 0;
    std::uint64_t hash = 0;
};

enum class SimOutcome { victory, defeat, turnCap, stalled, sequencerStopped, saved };

struct SimReport {
    SimOutcome outcome = SimOutcome::turnCap;
    int judgedPlayer = 0;  // whose victory or defeat the game declared
    int turnsPlayed = 0;   // complete rounds of every playing slot
    int playerTurns = 0;
    std::vector<PlayerStats> players;
    std::vector<BreachRecord> breaches;
    std::vector<TraceEntry> trace;
    double wallSeconds = 0.0;
    double virtualSeconds = 0.0;
    // From the start of loading the map to the first player-turn's first computer decision.
    double firstTurnMs = 0.0;
    // The match as it stood when the run stopped to save it.
    std::optional<SavedMatch> saved;
    // The run as a replay: the match before its first order, the seed and every order taken.
    MatchReplay replay;
};

// The longest the sequencer may wait on one unit, in virtual seconds.
inline constexpr double kLongestUnitWait = 60.0;

class Simulation {
  public:
    // `board` may be empty when a map document is loaded afterwards.
    Simulation(BoardRegistry board, const SimSettings& settings);
    ~Simulation();
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;

    Status LoadDocument(MapDocument document);
    // Goes on with a saved match: its board, players, options and random sources replace those
    // of the settings, and the player-turns are counted on from where it was saved.
    Status Resume(const SavedMatch& saved);
    // Plays a replay: its starting match, then its orders.
    Status Replay(const MatchReplay& replay);
    // Plays until the game declares a result, the turn cap, or a unit that never finishes.
    SimReport Run();

  private:
    class Watcher;
    class WatchedPlayers;
    struct State;
    std::unique_ptr<State> state_;
};

// The map file named by the settings, read with the game's document reader.
Result<MapDocument> ReadMapFile(const std::string& path);
// A saved match anywhere on disk, read and written with the game's own reader and writer.
Result<SavedMatch> ReadSaveFile(const std::string& path);
Status WriteSaveFile(const std::string& path, const SavedMatch& saved);
Result<MatchReplay> ReadReplayFile(const std::string& path);
Status WriteReplayFile(const std::string& path, const MatchReplay& replay);

}  // namespace hexfront::sim
