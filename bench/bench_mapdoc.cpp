// Speed of saving and loading a full editor-sized map: side 20 with every cell, 40 bases,
// 8 start positions, 200 units and 10 spawners.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench_data_folder.h"
#include "mapdoc/board_builder.h"
#include "mapdoc/map_document.h"
#include "mapdoc/map_saving.h"
#include "model/board_registry.h"
#include "platform/key_value_store.h"
#include "platform/random.h"
#include "platform/task.h"
#include "platform/text_lookup.h"

namespace hexfront {
namespace {

// A temporary data folder with a board builder over it.
struct MapBench {
    void Finish() {
        scheduler.RunUntil([&] { return canChangeMap; }, 10);
    }

    // The full board: terrain on every cell, and the objects spread over it.
    void BuildFullBoard() {
        (void)builder.BuildGrid(20);
        Finish();
        const int cells = static_cast<int>(board.grid.size());
        for (const auto& cell : board.grid) {
            switch (draw.Range(0, 5)) {
                case 0:
                    cell->SetWater(0, board.roads, cosmetic);
                    break;
                case 1:
                    cell->SetHill(0, cosmetic);
                    break;
                case 2:
                    cell->SetForest(0, cosmetic);
                    break;
                case 3:
                    cell->SetRoad(board.roads);
                    break;
                default:
                    break;
            }
        }
        const auto point = [&] {
            return board.grid[static_cast<std::size_t>(draw.Range(0, cells))]->myPoint;
        };
        for (int i = 0; i < 40; ++i) {
            board.AddLocation(draw.Range(0, 6), point(), cosmetic);
        }
        for (int i = 0; i < 8; ++i) {
            board.AddPlayerStatPos(point(), texts);
        }
        for (int i = 0; i < 200; ++i) {
            auto unit = std::make_unique<UnitCharacter>();
            unit->myPoint = point();
            unit->numberInGrid = board.shape.IndexOf(unit->myPoint);
            unit->SetInternalID(random);
            unit->SetNewUnit(draw.Range(0, 15), random);
            unit->belongToPlayer = draw.Range(1, 9);
            board.listOfUnitsCharacters.push_back(std::move(unit));
        }
        for (int i = 0; i < 10; ++i) {
            board.AddUnitSpawner(point(), cosmetic);
        }
    }

    // The full board saved as "Maps/Bench.txt"; false (and the benchmark skipped) on failure. Its
    // objects stand where the draw put them, stacked at times, so it is read as the editor reads
    // it: checked against the board's rules, with what breaks them only in the log.
    bool SaveFullBoard(benchmark::State& state) {
        BuildFullBoard();
        if (!SaveMapInFile(data.store, board, "Bench").ok()) {
            state.SkipWithError("the map could not be saved");
            return false;
        }
        return true;
    }

    BenchDataFolder data;
    BoardRegistry board;
    Scheduler scheduler;
    GameRandom random{1};
    GameRandom cosmetic{2};
    GameRandom draw{3};
    NoTexts texts;
    bool canChangeMap = true;
    BoardBuilder builder{board, scheduler, random, cosmetic, texts, canChangeMap};
};

void BM_SaveMapSide20Full(benchmark::State& state) {
    MapBench bench;
    bench.BuildFullBoard();
    for (auto _ : state) {
        const Status saved = SaveMapInFile(bench.data.store, bench.board, "Bench");
        benchmark::DoNotOptimize(saved.ok());
    }
}
BENCHMARK(BM_SaveMapSide20Full)->Unit(benchmark::kMillisecond);

void BM_LoadMapSide20Full(benchmark::State& state) {
    MapBench bench;
    if (!bench.SaveFullBoard(state)) {
        return;
    }
    for (auto _ : state) {
        const Status loaded =
            bench.builder.BuildLoadGame(bench.data.store, TypeOfGame::mapEditor, "Bench.txt");
        bench.Finish();
        benchmark::DoNotOptimize(loaded.ok());
    }
    state.counters["units"] = static_cast<double>(bench.board.listOfUnitsCharacters.size());
}
BENCHMARK(BM_LoadMapSide20Full)->Unit(benchmark::kMillisecond);

// Building the board from records already read and checked: the record readers at work, without
// the file and its parsing.
void BM_BuildReadMapSide20Full(benchmark::State& state) {
    MapBench bench;
    if (!bench.SaveFullBoard(state)) {
        return;
    }
    const Result<MapDocument> read =
        OpenMapDocument(bench.data.store, "Maps/Bench.txt", MapRules::warn);
    if (!read) {
        state.SkipWithError("the map could not be read");
        return;
    }
    for (auto _ : state) {
        bench.builder.BuildLoadedDocument(*read);
        bench.Finish();
    }
    state.counters["units"] = static_cast<double>(bench.board.listOfUnitsCharacters.size());
}
BENCHMARK(BM_BuildReadMapSide20Full)->Unit(benchmark::kMillisecond);

// Reading and checking the document alone, without building the board.
void BM_ReadAndCheckMapSide20Full(benchmark::State& state) {
    MapBench bench;
    if (!bench.SaveFullBoard(state)) {
        return;
    }
    for (auto _ : state) {
        const Result<MapDocument> read =
            OpenMapDocument(bench.data.store, "Maps/Bench.txt", MapRules::warn);
        benchmark::DoNotOptimize(read.ok());
    }
}
BENCHMARK(BM_ReadAndCheckMapSide20Full)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hexfront
