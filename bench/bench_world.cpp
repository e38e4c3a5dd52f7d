// Cost of the battlefield's drawing list each frame: the view state of a practice board turned
// into world sprites, and the sprites put in drawing order, from a side-10 board with 16 units
// to a side-64 board with 2,000; and the minimap's reading of the board each frame, still or with
// a unit stepping between two cells every frame (painted anew around them), and its first layout.
#include <benchmark/benchmark.h>

#include <vector>

#include "mapdoc/practice_board.h"
#include "presentation/minimap.h"
#include "presentation/world_builder.h"

namespace hexfront {
namespace {

BoardRegistry Board(const benchmark::State& state) {
    PracticeBoardSpec spec;
    spec.side = static_cast<int>(state.range(0));
    spec.players = 8;
    spec.unitsPerPlayer = static_cast<int>(state.range(1)) / spec.players;
    BoardRegistry board = BuildPracticeBoard(spec);
    // The practice board paints only its features; a loaded map shows the ground everywhere.
    for (const auto& cell : board.grid) {
        cell->view.ground.shown = true;
    }
    return board;
}

void BM_BuildWorldSprites(benchmark::State& state) {
    const BoardRegistry board = Board(state);
    PictureTable table;
    const WorldPictures pictures(table);
    std::vector<WorldSprite> sprites;
    for (auto _ : state) {
        sprites.clear();
        BuildWorldSprites(board, {}, pictures, WorldLook{}, sprites);
        benchmark::DoNotOptimize(sprites.data());
    }
    state.counters["sprites"] = static_cast<double>(sprites.size());
}
BENCHMARK(BM_BuildWorldSprites)->Args({10, 16})->Args({64, 2000})->Unit(benchmark::kMicrosecond);

void BM_SortWorldSprites(benchmark::State& state) {
    const BoardRegistry board = Board(state);
    PictureTable table;
    const WorldPictures pictures(table);
    std::vector<WorldSprite> built;
    BuildWorldSprites(board, {}, pictures, WorldLook{}, built);
    std::vector<DrawingEntry> order;
    for (auto _ : state) {
        DrawingOrder(built, order);
        benchmark::DoNotOptimize(order.data());
    }
    state.counters["sprites"] = static_cast<double>(built.size());
}
BENCHMARK(BM_SortWorldSprites)->Args({10, 16})->Args({64, 2000})->Unit(benchmark::kMicrosecond);

constexpr Vec2 kMinimapScreen{1920.0f, 1080.0f};

// Arguments: side, units, and 1 when a unit steps every frame.
void BM_MinimapRefresh(benchmark::State& state) {
    BoardRegistry board = Board(state);
    for (const auto& unit : board.listOfUnitsCharacters) {
        unit->view.spriteGroupShown = true;
    }
    UnitCharacter& mover = *board.listOfUnitsCharacters.front();
    const HexPoint home = mover.myPoint;
    Minimap minimap;
    minimap.Refresh(board, kMinimapScreen);
    int step = 0;
    for (auto _ : state) {
        if (state.range(2) != 0) {
            mover.myPoint = (++step % 2 == 0) ? home : HexPoint{home.x + 1, home.y};
        }
        minimap.Refresh(board, kMinimapScreen);
        benchmark::DoNotOptimize(minimap.picture().version);
    }
    state.counters["pixels"] =
        static_cast<double>(minimap.picture().width) * minimap.picture().height;
}
BENCHMARK(BM_MinimapRefresh)
    ->Args({64, 2000, 0})
    ->Args({64, 2000, 1})
    ->Unit(benchmark::kMicrosecond);

void BM_MinimapLayout(benchmark::State& state) {
    const BoardRegistry board = Board(state);
    for (auto _ : state) {
        Minimap minimap;
        minimap.Refresh(board, kMinimapScreen);
        benchmark::DoNotOptimize(minimap.picture().version);
    }
}
BENCHMARK(BM_MinimapLayout)->Args({64, 2000})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hexfront
