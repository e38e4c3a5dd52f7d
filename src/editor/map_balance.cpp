/*
 * Plays seeded matches between computer players on one map and adds up how each start position
 * fares, next to fairness checks read straight from the board. The BalanceRun constructor starts
 * the first game and makes the board checks on it; Advance then ticks the current game, closes it
 * with FinishGame when GameOver says so, and starts the next one. The game lives in game_, which
 * is null between games, while report_ and the two totals carry over from game to game. A failure
 * sets failed_, which makes Done() true and stops further play.
 */
#include "editor/map_balance.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "ai/computer_match.h"
#include "rules/movement_costs.h"
#include "turns/player_orders.h"

namespace hexfront {
namespace {

// The longest a game may run on its clock for each player-turn: a unit that never finishes
// must not hold the test for ever.
constexpr double kLongestPlayerTurnSeconds = 600.0;
constexpr int kHardComputer = 2;

// Floods outward from all the start positions at once, breadth first, over cells that ground units
// may enter. The result is indexed by numberInGrid, so each cell's number must lie below
// grid.size().
std::vector<bool> GroundReach(const BoardRegistry& board) {
    std::vector<bool> reached(board.grid.size(), false);
    std::deque<const WalkableCell*> open;
    for (const auto& marker : board.listOfPlayerStartPos) {
        const WalkableCell* cell = board.GetCellWithPoint(marker->myPoint);
        // A start position on terrain closed to ground units spreads nothing. The last test keeps
        // two markers on one cell from queueing it twice.
        if (cell != nullptr && GroundTerrainAllowsMove(*cell) &&
            !reached[static_cast<std::size_t>(cell->numberInGrid)]) {
            reached[static_cast<std::size_t>(cell->numberInGrid)] = true;
            open.push_back(cell);
        }
    }
    while (!open.empty()) {
        const WalkableCell* cell = open.front();
        open.pop_front();
        for (const HexPoint next : board.GetNeighbours(cell->myPoint)) {
            const WalkableCell* neighbour = board.GetCellWithPoint(next);
            if (neighbour == nullptr || !GroundTerrainAllowsMove(*neighbour) ||
                reached[static_cast<std::size_t>(neighbour->numberInGrid)]) {
                continue;
            }
            // The cell is marked when it is queued, not when it is taken out, so no cell is queued
            // twice and the loop must end.
            reached[static_cast<std::size_t>(neighbour->numberInGrid)] = true;
            open.push_back(neighbour);
        }
    }
    return reached;
}

}  // namespace

std::vector<HexPoint> UnreachableBases(const BoardRegistry& board) {
    const std::vector<bool> reached = GroundReach(board);
    const auto isReached = [&](HexPoint p) {
        const WalkableCell* cell = board.GetCellWithPoint(p);
        return cell != nullptr && reached[static_cast<std::size_t>(cell->numberInGrid)];
    };
    std::vector<HexPoint> unreached;
    for (const auto& base : board.listOfLocations) {
        bool reachable = isReached(base->myPoint);
        // A harbour's own cell may be closed to walkers, so one reached neighbour is enough for
        // it; other bases need their own cell reached.
        if (!reachable && base->isHarbor()) {
            const HexNeighbours around = board.GetNeighbours(base->myPoint);
            reachable = std::any_of(around.begin(), around.end(), isReached);
        }
        if (!reachable) {
            unreached.push_back(base->myPoint);
        }
    }
    return unreached;
}

// Distance is counted in hexes whatever the terrain between, and the owner of the base plays no
// part.
bool HasHomeBaseNearby(const BoardRegistry& board, HexPoint start) {
    return std::any_of(board.listOfLocations.begin(), board.listOfLocations.end(),
                       [&](const auto& base) {
                           return (base->isHeadquarters() || base->isAirstrip()) &&
                                  HexDistance(base->myPoint, start) <= kHomeBaseReach;
                       });
}

// Gives one entry for each start marker, in list order; wins and averages stay at zero until games
// are played.
BalanceReport BoardBalanceChecks(const BoardRegistry& board) {
    BalanceReport report;
    for (const auto& marker : board.listOfPlayerStartPos) {
        StartPositionBalance position;
        position.position = marker->playerPositionNumber;
        position.point = marker->myPoint;
        position.homeBaseNearby = HasHomeBaseNearby(board, marker->myPoint);
        report.positions.push_back(position);
    }
    report.unreachableBases = UnreachableBases(board);
    return report;
}

BalanceRun::BalanceRun(MapDocument document, BalanceSettings settings, const TextLookup& texts)
    : document_(std::move(document)), settings_(settings), texts_(texts) {
    // With zero games Done() would hold before anything was played, so at least one is set.
    settings_.games = std::max(1, settings_.games);
    // The board checks are made on the board of the first game.
    if (StartGame()) {
        const BalanceReport checks = BoardBalanceChecks(game_->board());
        report_.positions = checks.positions;
        report_.unreachableBases = checks.unreachableBases;
        // The totals run parallel to report_.positions, so they can be sized only once the checks
        // have filled it.
        basesTotal_.assign(report_.positions.size(), 0);
        unitsTotal_.assign(report_.positions.size(), 0);
        if (report_.positions.size() < 2) {
            failed_ = true;
            failure_ = "a match needs at least two start positions";
        }
    }
}

// Defined here because the header only declares ComputerMatch, and unique_ptr needs the complete
// type to delete it.
BalanceRun::~BalanceRun() = default;

bool BalanceRun::StartGame() {
    // Each game gets its own seed, and the same settings give the same series: with seed 1 the
    // third game, after two played, uses 3.
    const std::uint64_t seed = settings_.seed + static_cast<std::uint64_t>(report_.gamesPlayed);
    game_ = std::make_unique<ComputerMatch>(BoardRegistry{}, texts_, seed);
    ComputerMatch& game = *game_;
    // The document is loaded before the slots are set up, because the board's start positions
    // decide how many slots there are.
    if (Status loaded = game.LoadDocument(document_); !loaded) {
        failed_ = true;
        failure_ = loaded.error();
        return false;
    }
    BoardRegistry& board = game.board();
    // Slot n plays start position n, so the units the map gives player n are its own.
    board.playersInfo.assign(board.listOfPlayerStartPos.size(), PlayerInfo{});
    for (std::size_t i = 0; i < board.playersInfo.size(); ++i) {
        PlayerInfo& slot = board.playersInfo[i];
        slot.WillPlay = true;
        slot.isHumanPlayer = false;
        slot.cpuDifficlty = kHardComputer;
        // Factions go round in threes: slots 0 to 4 get 0, 1, 2, 0, 1.
        slot.faction = static_cast<int>(i % 3);
        slot.currentColor = static_cast<int>(i);
        slot.startingPos = static_cast<int>(i) + 1;
        slot.currentCredits = settings_.credits;
    }
    game.scheduler.SetInstantWaits(true);
    game.Start();
    // The end of the first turn hands the board to the computers, which play round and round.
    game.map().Dispatch(PlayerOrder::Of(PlayerOrderKind::nextTurn));
    return true;
}

bool BalanceRun::GameOver() const {
    const ComputerMatch& game = *game_;
    const auto players = static_cast<double>(std::max<std::size_t>(1, report_.positions.size()));
    // A defeat or victory ends the game at once. The other limits grow with the number of players:
    // at 40 turns and 4 players the game ends after more than 160 turn texts or 96,000 seconds of
    // its clock. It also ends when the scheduler has nothing left to run.
    return game.panels.defeats > 0 || game.panels.victories > 0 ||
           static_cast<double>(game.panels.turnTexts.size()) > settings_.maxTurns * players ||
           game.scheduler.Now() > kLongestPlayerTurnSeconds * settings_.maxTurns * players ||
           game.scheduler.RunningCount() == 0;
}

void BalanceRun::FinishGame() {
    BoardRegistry& board = game_->board();
    const std::size_t positions = report_.positions.size();
    std::vector<int> bases(positions, 0);
    std::vector<int> units(positions, 0);
    for (const auto& base : board.listOfLocations) {
        // Owners count from 1 and the vectors from 0; bases of nobody, or of a player without a
        // start position, are left out.
        if (base->belongToPlayer >= 1 && base->belongToPlayer <= static_cast<int>(positions)) {
            ++bases[static_cast<std::size_t>(base->belongToPlayer - 1)];
        }
    }
    for (const auto& unit : board.listOfUnitsCharacters) {
        if (unit->isUnitGroupActive && unit->belongToPlayer >= 1 &&
            unit->belongToPlayer <= static_cast<int>(positions)) {
            ++units[static_cast<std::size_t>(unit->belongToPlayer - 1)];
        }
    }
    // The winner is the one player left standing, or at the turn cap the one clearly ahead:
    // most bases, then most units. Level leaders leave the game without a winner.
    std::vector<std::size_t> order(positions);
    for (std::size_t i = 0; i < positions; ++i) {
        order[i] = i;
        basesTotal_[i] += bases[i];
        unitsTotal_[i] += units[i];
    }
    const auto ahead = [&](std::size_t a, std::size_t b) {
        // Pairs compare bases first and units only on a tie: 5 bases with 2 units beat 4 bases
        // with 9 units.
        return std::pair(bases[a], units[a]) > std::pair(bases[b], units[b]);
    };
    std::sort(order.begin(), order.end(), ahead);
    // After the sort only the first two matter: if the first is not strictly ahead of the second,
    // they are level and nobody wins.
    if (positions > 1 && ahead(order[0], order[1])) {
        ++report_.positions[order[0]].wins;
    } else {
        ++report_.gamesWithoutWinner;
    }
    // Counted before the averages, so the divisor includes this game: 7 bases over two games give
    // 3.5.
    ++report_.gamesPlayed;
    for (std::size_t i = 0; i < positions; ++i) {
        const auto games = static_cast<double>(report_.gamesPlayed);
        report_.positions[i].averageBases = basesTotal_[i] / games;
        report_.positions[i].averageUnits = unitsTotal_[i] / games;
    }
    // The scheduler is part of the game, so its tasks are stopped while the game still exists. The
    // null pointer then tells Advance to start another.
    game_->scheduler.StopAll();
    game_.reset();
}

bool BalanceRun::Advance(int frames) {
    for (int frame = 0; frame < frames && !Done(); ++frame) {
        // One call may run over the end of a game into the next. The loop tests Done() first, so
        // no game is started after the last.
        if (game_ == nullptr && !StartGame()) {
            break;
        }
        game_->scheduler.Tick(Scheduler::kFixedStep);
        if (GameOver()) {
            FinishGame();
        }
    }
    return Done();
}

// The run is held by reference across frames and must outlive the task. framesPerFrame must be
// above zero, or the games never move and the loop never ends.
Task RunBalanceInBackground(BalanceRun& run, int framesPerFrame) {
    while (!run.Advance(framesPerFrame)) {
        co_await NextFrame();
    }
}

}  // namespace hexfront
