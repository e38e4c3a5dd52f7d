// How the costs that grow with the board grow as it fills: the wait before the first turn, a
// full fog rebuild, one unit's move with its sight update, and one computer player-turn, each as
// a series over the number of units on the board. Every series prints its growth exponent k (the
// time grows as units^k, fitted over the points of the series run so far), so "k 1.0" is linear
// and "k 2.0" quadratic.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ai/computer_match.h"
#include "mapdoc/practice_board.h"
#include "platform/text_lookup.h"
#include "rules/sight.h"

namespace {

using namespace hexfront;
using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Runs `act` once per iteration on what `prepare` made for it, timing only `act`; the total of
// the timed parts.
template <typename Prepare, typename Act>
double TimeEachIteration(benchmark::State& state, Prepare prepare, Act act) {
    double total = 0;
    for (auto _ : state) {
        auto prepared = prepare();
        const Clock::time_point started = Clock::now();
        act(prepared);
        const double seconds = SecondsSince(started);
        state.SetIterationTime(seconds);
        total += seconds;
    }
    return total;
}

auto Nothing() {
    return 0;
}

// The latest mean time per iteration of each point of each series, by units on the board.
std::map<std::string, std::map<double, double>>& SeriesPoints() {
    static std::map<std::string, std::map<double, double>> points;
    return points;
}

// The least-squares slope of log(time) over log(units).
double GrowthExponent(const std::map<double, double>& points) {
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const auto& [units, seconds] : points) {
        const double x = std::log(units);
        const double y = std::log(seconds);
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    const double n = static_cast<double>(points.size());
    return (n * sxy - sx * sy) / (n * sxx - sx * sx);
}

// Records one point of a series and prints the units and, from the second point on, k.
void Report(benchmark::State& state, const std::string& series, double units, double seconds) {
    if (state.iterations() == 0) {
        return;
    }
    std::map<double, double>& points = SeriesPoints()[series];
    points[units] = seconds / static_cast<double>(state.iterations());
    state.counters["units"] = units;
    if (points.size() >= 2) {
        state.counters["k"] = GrowthExponent(points);
    }
}

// Every slot a computer player, as in the simulation; player 1's side is the one the fog shows.
BoardRegistry Board(int side, int players, int unitsPerPlayer, std::uint64_t seed = 1) {
    return BuildPracticeBoard(PracticeBoardSpec{side, players, unitsPerPlayer, 2, 2000, seed});
}

double UnitsOn(BoardRegistry& board) {
    return static_cast<double>(board.listOfUnitsCharacters.size());
}

// ---- The wait before the first turn ---------------------------------------------------------

// From a loaded board to the first turn: the match-start steps and the first fog of war.
void BM_MatchStart_Side64(benchmark::State& state) {
    const KeysAsTexts texts;
    const int perPlayer = static_cast<int>(state.range(0)) / 8;
    const BoardRegistry shown = Board(64, 8, perPlayer);
    const double units = static_cast<double>(shown.listOfUnitsCharacters.size());
    // The match is taken apart after the timing.
    struct Start {
        BoardRegistry board;
        std::unique_ptr<ComputerMatch> match;
    };
    const double total = TimeEachIteration(
        state,
        [&] {
            return Start{Board(64, 8, perPlayer), nullptr};
        },
        [&](Start& start) {
            start.match = std::make_unique<ComputerMatch>(std::move(start.board), texts, 1);
            start.match->scheduler.SetInstantWaits(true);
            start.match->Start();
            start.match->scheduler.StopAll();
        });
    Report(state, "match start, side 64", units, total);
}
BENCHMARK(BM_MatchStart_Side64)
    ->Arg(250)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// ---- The fog of war --------------------------------------------------------------------------

struct FogMatch {
    FogMatch(int side, int players, int unitsPerPlayer)
        : match(Board(side, players, unitsPerPlayer), texts, 1, MatchOptions{}) {
        match.scheduler.SetInstantWaits(true);
        match.Start();
    }
    ~FogMatch() { match.scheduler.StopAll(); }

    // A unit of the watching side and a free cell beside it to step to and back from.
    std::optional<std::pair<UnitCharacter*, HexPoint>> Walker() {
        BoardRegistry& board = match.board();
        for (const auto& unit : board.listOfUnitsCharacters) {
            if (!StandsOnTheBoard(*unit) || unit->IsAirUnit() ||
                unit->belongToPlayer != board.currentHumanPlayerIndexTurn) {
                continue;
            }
            for (const HexPoint p : board.GetNeighbours(unit->myPoint)) {
                const WalkableCell* cell = board.GetCellWithPoint(p);
                if (cell != nullptr && cell->IsPartOfMap && !cell->hasRiver && !cell->isMountain &&
                    !board.HasGroundUnitHere(p)) {
                    return std::pair{unit.get(), p};
                }
            }
        }
        return std::nullopt;
    }

    KeysAsTexts texts;
    ComputerMatch match;
};

void BM_FogRebuild(benchmark::State& state, int side, const std::string& series) {
    FogMatch fog(side, 8, static_cast<int>(state.range(0)) / 8);
    SightPart& sight = fog.match.map().sight;
    const double total = TimeEachIteration(
        state, Nothing, [&](int) { sight.SetInitialLineOfSightForPlayerGroups(); });
    Report(state, series, UnitsOn(fog.match.board()), total);
}

void BM_FogRebuild_Side20(benchmark::State& state) {
    BM_FogRebuild(state, 20, "full fog rebuild, side 20");
}
BENCHMARK(BM_FogRebuild_Side20)
    ->Arg(75)
    ->Arg(300)
    ->Arg(600)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void BM_FogRebuild_Side64(benchmark::State& state) {
    BM_FogRebuild(state, 64, "full fog rebuild, side 64");
}
BENCHMARK(BM_FogRebuild_Side64)
    ->Arg(2000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// One step of a unit of the watching side and the sight update that follows it, as a walk does.
void BM_MoveWithSight(benchmark::State& state, int side, const std::string& series) {
    FogMatch fog(side, 8, static_cast<int>(state.range(0)) / 8);
    SightPart& sight = fog.match.map().sight;
    const auto walker = fog.Walker();
    if (!walker) {
        state.SkipWithError("no unit of the watching side can step aside");
        return;
    }
    UnitCharacter& unit = *walker->first;
    const HexPoint from = unit.myPoint;
    const HexPoint to = walker->second;
    const double total = TimeEachIteration(state, Nothing, [&](int) {
        unit.myPoint = unit.myPoint == from ? to : from;
        sight.SetLineOfSightForThisCharacter(unit);
    });
    Report(state, series, UnitsOn(fog.match.board()), total);
}

void BM_MoveWithSight_Side20(benchmark::State& state) {
    BM_MoveWithSight(state, 20, "move with sight, side 20");
}
BENCHMARK(BM_MoveWithSight_Side20)
    ->Arg(75)
    ->Arg(300)
    ->Arg(600)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void BM_MoveWithSight_Side64(benchmark::State& state) {
    BM_MoveWithSight(state, 64, "move with sight, side 64");
}
BENCHMARK(BM_MoveWithSight_Side64)
    ->Arg(2000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// ---- A computer player-turn ------------------------------------------------------------------

// Player 1's turn on a fresh board, fog on; the board is set up outside the timing.
void BM_ComputerTurn(benchmark::State& state, int side, const std::string& series) {
    const KeysAsTexts texts;
    const int perPlayer = static_cast<int>(state.range(0)) / 8;
    double units = 0;
    std::uint64_t seed = 1;
    const double total = TimeEachIteration(
        state,
        [&] {
            auto match = std::make_unique<ComputerMatch>(Board(side, 8, perPlayer, seed), texts,
                                                         seed, MatchOptions{});
            ++seed;
            match->scheduler.SetInstantWaits(true);
            match->Start();
            units = UnitsOn(match->board());
            return match;
        },
        [](std::unique_ptr<ComputerMatch>& match) {
            const TaskHandle turn = match->scheduler.Start(match->map().sequencer.ComputerTurn(0));
            match->scheduler.RunUntil([&] { return turn.IsDone(); }, 1 << 20);
            match->scheduler.StopAll();
        });
    Report(state, series, units, total);
}

void BM_ComputerTurn_8Players_Side20(benchmark::State& state) {
    BM_ComputerTurn(state, 20, "computer player-turn, side 20");
}
BENCHMARK(BM_ComputerTurn_8Players_Side20)
    ->Arg(56)
    ->Arg(120)
    ->Arg(300)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_ComputerTurn_8Players_Side64(benchmark::State& state) {
    BM_ComputerTurn(state, 64, "computer player-turn, side 64");
}
BENCHMARK(BM_ComputerTurn_8Players_Side64)
    ->Arg(2000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
