// Speed of saving and resuming a match: a side-20 practice board with 300 units among four
// players, started, saved into a file of a temporary data folder and resumed from it. A save
// and a load must each stay well under 50 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_data_folder.h"
#include "mapdoc/practice_board.h"
#include "platform/key_value_store.h"
#include "platform/text_lookup.h"
#include "turns/headless_match.h"
#include "turns/saved_match.h"

namespace hexfront {
namespace {

constexpr const char* kSave = "Saves/bench.json";

struct SaveBench {
    SaveBench() : match(BuildPracticeBoard({20, 4, 75, 1, 5000, 1}), texts, 1) {
        for (PlayerInfo& slot : match.board().playersInfo) {
            slot.isHumanPlayer = true;
        }
        (void)match.Start();
    }

    BenchDataFolder data;
    NoTexts texts;
    HeadlessMatch match;
};

void BM_SaveMatch(benchmark::State& state) {
    SaveBench bench;
    for (auto _ : state) {
        const Status written = WriteSavedMatchFile(bench.data.store, kSave, bench.match.Capture());
        if (!written) {
            state.SkipWithError(written.error().c_str());
            return;
        }
    }
    state.counters["units"] = static_cast<double>(bench.match.board().listOfUnitsCharacters.size());
}
BENCHMARK(BM_SaveMatch)->Unit(benchmark::kMillisecond);

void BM_ResumeMatch(benchmark::State& state) {
    SaveBench bench;
    if (!WriteSavedMatchFile(bench.data.store, kSave, bench.match.Capture())) {
        state.SkipWithError("the match was not saved");
        return;
    }
    HeadlessMatch resumed(BoardRegistry{}, bench.texts, 2);
    for (auto _ : state) {
        // A fresh store each time, so the file is read from disk, not from the cache.
        const Status loaded = resumed.Resume(KeyValueStore(bench.data.folder), kSave);
        if (!loaded) {
            state.SkipWithError(loaded.error().c_str());
            return;
        }
    }
    state.counters["units"] = static_cast<double>(resumed.board().listOfUnitsCharacters.size());
}
BENCHMARK(BM_ResumeMatch)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hexfront
