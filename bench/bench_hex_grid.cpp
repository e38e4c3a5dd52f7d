// Speed of the hex-grid searches every move, sight and computer decision stands on.
#include <benchmark/benchmark.h>

#include "platform/hex_grid.h"
#include "platform/random.h"

namespace hexfront {
namespace {

// With no cell blocked and each step costing 1, the budget of 6 means six steps; the centre lies
// 19 from the corners, so the edge never cuts the search short.
void BM_RangeSearchBudget6FromCentreSide20(benchmark::State& state) {
    const HexBoardShape shape(20);
    for (auto _ : state) {
        auto range = RangeSearch(
            shape, {0, 0}, 6, [](HexPoint) { return true; }, [](HexPoint, HexPoint) { return 1; });
        benchmark::DoNotOptimize(range.data());
    }
}
BENCHMARK(BM_RangeSearchBudget6FromCentreSide20);

void BM_FindPathCornerToCornerSide20MixedCosts(benchmark::State& state) {
    const HexBoardShape shape(20);
    // The fixed seed gives each run the same costs, so timings stay comparable.
    GameRandom random(3);
    std::vector<int> cost;
    for (int i = 0; i < shape.CellCount(); ++i) {
        cost.push_back(random.Range(1, 3));
    }
    // A step is priced by the cell entered, whichever cell it leaves; the lookup is unchecked, so
    // cost needs an entry for every index.
    const auto step = [&](HexPoint, HexPoint to) {
        return cost[static_cast<std::size_t>(shape.IndexOf(to))];
    };
    for (auto _ : state) {
        auto path = FindPath(
            shape, {-19, 0}, {19, 0}, [](HexPoint) { return true; }, step);
        benchmark::DoNotOptimize(path);
    }
}
BENCHMARK(BM_FindPathCornerToCornerSide20MixedCosts);

void BM_LineOfCellsLength19(benchmark::State& state) {
    for (auto _ : state) {
        // From x -9 to 10 with y unchanged: 19 steps.
        auto line = LineOfCells({-9, -5}, {10, -5});
        benchmark::DoNotOptimize(line.data());
    }
}
BENCHMARK(BM_LineOfCellsLength19);

}  // namespace
}  // namespace hexfront
