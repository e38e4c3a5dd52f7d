// The computer players' thinking time: one player-turn (its two production passes, every unit's
// task and action, walks and fights) with every wait made instant, on practice boards of
// several sizes, and how it grows with the number of units.

#include <benchmark/benchmark.h>

#include <string>

#include "ai/computer_match.h"
#include "mapdoc/practice_board.h"
#include "model/player_info.h"
#include "platform/text_lookup.h"

namespace {

using namespace hexfront;

// One turn of player 1 on a fresh practice board; the board is set up outside the timing.
void PlayOneComputerTurn(benchmark::State& state, int side, int players, int unitsPerPlayer,
                         bool fog = true, int difficulty = kDifficultyHard) {
    const KeysAsTexts texts;
    std::int64_t units = 0;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        PracticeBoardSpec spec{side, players, unitsPerPlayer, difficulty, 2000, seed++};
        MatchOptions options;
        options.hasFogOfwar = fog;
        ComputerMatch match(BuildPracticeBoard(spec), texts, spec.seed, options);
        match.scheduler.SetInstantWaits(true);
        match.Start();
        units = static_cast<std::int64_t>(match.board().listOfUnitsCharacters.size());
        state.ResumeTiming();

        const TaskHandle turn = match.scheduler.Start(match.map().sequencer.ComputerTurn(0));
        match.scheduler.RunUntil([&] { return turn.IsDone(); }, 1 << 20);
        benchmark::DoNotOptimize(match.board().playersInfo[0].currentCredits);

        state.PauseTiming();
        match.scheduler.StopAll();
        state.ResumeTiming();
    }
    state.counters["units on the board"] = static_cast<double>(units);
    state.counters["units of the player"] = unitsPerPlayer;
}

void BM_ComputerTurn_8Players_Side20_About55Units(benchmark::State& state) {
    PlayOneComputerTurn(state, 20, 8, 7);
}
BENCHMARK(BM_ComputerTurn_8Players_Side20_About55Units)->Unit(benchmark::kMillisecond);

void BM_ComputerTurn_8Players_Side20_About120Units(benchmark::State& state) {
    PlayOneComputerTurn(state, 20, 8, 15);
}
BENCHMARK(BM_ComputerTurn_8Players_Side20_About120Units)->Unit(benchmark::kMillisecond);

void BM_ComputerTurn_4Players_Side14_40UnitsEach(benchmark::State& state) {
    PlayOneComputerTurn(state, 14, 4, 40);
}
BENCHMARK(BM_ComputerTurn_4Players_Side14_40UnitsEach)->Unit(benchmark::kMillisecond);

// The same without fog of war: what the computer's own planning costs, apart from the fog the
// walks keep up to date for the watching side.
void BM_ComputerTurn_4Players_Side14_40UnitsEach_NoFog(benchmark::State& state) {
    PlayOneComputerTurn(state, 14, 4, 40, false);
}
BENCHMARK(BM_ComputerTurn_4Players_Side14_40UnitsEach_NoFog)->Unit(benchmark::kMillisecond);

// The General level on the same boards as the hard one above: what its planning costs more.
void BM_ComputerTurn_General_8Players_Side20_About120Units(benchmark::State& state) {
    PlayOneComputerTurn(state, 20, 8, 15, true, kDifficultyGeneral);
}
BENCHMARK(BM_ComputerTurn_General_8Players_Side20_About120Units)->Unit(benchmark::kMillisecond);

void BM_ComputerTurn_General_4Players_Side14_40UnitsEach(benchmark::State& state) {
    PlayOneComputerTurn(state, 14, 4, 40, true, kDifficultyGeneral);
}
BENCHMARK(BM_ComputerTurn_General_4Players_Side14_40UnitsEach)->Unit(benchmark::kMillisecond);

// Two players on a side-14 board, the player's army growing.
void BM_ComputerTurn_GrowthWithUnits(benchmark::State& state) {
    PlayOneComputerTurn(state, 14, 2, static_cast<int>(state.range(0)));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ComputerTurn_GrowthWithUnits)
    ->RangeMultiplier(2)
    ->Range(5, 80)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

}  // namespace
