#pragma once
// The balance test of a map: seeded matches of hard computer players on every start position,
// played on the virtual clock as fast as the machine allows, and what the board itself says
// about fairness: bases no ground unit can walk to, and start positions with no headquarters or
// airstrip near them. The test plays in steps, so the editor can run it behind its interface a
// few frames at a time and the command line can run it to the end.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "mapdoc/map_document.h"
#include "model/board_registry.h"
#include "platform/task.h"

namespace hexfront {

class TextLookup;
class ComputerMatch;

// How far from its start position a player's headquarters or airstrip may lie to count as near.
inline constexpr int kHomeBaseReach = 3;
inline constexpr int kDefaultBalanceGames = 10;

struct BalanceSettings {
    int games = kDefaultBalanceGames;  // every start position plays in every game
    std::uint64_t seed = 1;
    int maxTurns = 40;  // rounds of every player; then the leader is taken as the winner
    int credits = 500;
};

struct StartPositionBalance {
    int position = 0;  // 1..n, the player on it is slot n
    HexPoint point{};
    int wins = 0;
    double averageBases = 0.0;  // at the end of the game
    double averageUnits = 0.0;
    bool homeBaseNearby = false;
};

struct BalanceReport {
    int gamesPlayed = 0;
    int gamesWithoutWinner = 0;
    std::vector<StartPositionBalance> positions;
    std::vector<HexPoint> unreachableBases;
};

// The bases whose cell no ground unit can walk to from any start position (a harbour counts as
// reached from a neighbouring cell). A board without start positions has them all unreached.
std::vector<HexPoint> UnreachableBases(const BoardRegistry& board);
// Whether a headquarters or an airstrip stands within kHomeBaseReach of the point.
bool HasHomeBaseNearby(const BoardRegistry& board, HexPoint start);
// The board's own part of the report: the positions with their home bases, the unreached bases.
BalanceReport BoardBalanceChecks(const BoardRegistry& board);

class BalanceRun {
  public:
    BalanceRun(MapDocument document, BalanceSettings settings, const TextLookup& texts);
    ~BalanceRun();
    BalanceRun(const BalanceRun&) = delete;
    BalanceRun& operator=(const BalanceRun&) = delete;

    // Plays on for at most that many frames of the games' clock; true once every game is over.
    bool Advance(int frames);
    bool Done() const { return report_.gamesPlayed >= settings_.games || failed_; }
    // Why the games could not be played (a board no match can start); empty when they could.
    const std::string& Failure() const { return failure_; }
    const BalanceReport& Report() const { return report_; }
    const BalanceSettings& Settings() const { return settings_; }

  private:
    bool StartGame();
    bool GameOver() const;
    void FinishGame();

    MapDocument document_;
    BalanceSettings settings_;
    const TextLookup& texts_;
    BalanceReport report_;
    std::vector<int> basesTotal_;
    std::vector<int> unitsTotal_;
    std::unique_ptr<ComputerMatch> game_;
    bool failed_ = false;
    std::string failure_;
};

// The balance test behind the interface: a few frames of the games each frame of the game, so
// the editor never waits on it.
inline constexpr int kBalanceFramesPerFrame = 200;
Task RunBalanceInBackground(BalanceRun& run, int framesPerFrame = kBalanceFramesPerFrame);

}  // namespace hexfront
