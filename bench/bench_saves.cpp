// Speed of saving and resuming a match: a side-20 practice board with 300 units among four
// players, started, saved into a file of a temporary data folder and resumed from it. A save
// and a load must each stay well under 50 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "mapdoc/practice_board.h"
#include "platform/data_folder.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/text_lookup.h"
#include "turns/headless_match.h"
#include "turns/saved_match.h"

namespace hexfront {
namespace {

class NoTexts : public TextLookup {
  public:
    std::string GetLocalizedValue(std::string_view) const override {
        return std::string(kLocalizedTextNotFound);
    }
};

constexpr const char* kSave = "Saves/bench.json";

struct SaveBench {
    SaveBench()
        : root(MakeRoot()),
          folder(root),
          store(folder),
          match(BuildPracticeBoard({20, 4, 75, 1, 5000, 1}), texts, 1) {
        Log::SetSink([](LogLevel, std::string_view) {});
        for (PlayerInfo& slot : match.board().playersInfo) {
            slot.isHumanPlayer = true;
        }
        (void)match.Start();
    }
    ~SaveBench() {
        Log::SetSink({});
        std::filesystem::remove_all(root);
    }

    static std::filesystem::path MakeRoot() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "hexfront-bench-XXXXXX").string();
        return mkdtemp(pattern.data());
    }

    NoTexts texts;
    std::filesystem::path root;
    DataFolder folder;
    KeyValueStore store;
    HeadlessMatch match;
};

void BM_SaveMatch(benchmark::State& state) {
    SaveBench bench;
    for (auto _ : state) {
        const Status written = WriteSavedMatchFile(bench.store, kSave, bench.match.Capture());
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
    if (!WriteSavedMatchFile(bench.store, kSave, bench.match.Capture())) {
        state.SkipWithError("the match was not saved");
        return;
    }
    HeadlessMatch resumed(BoardRegistry{}, bench.texts, 2);
    for (auto _ : state) {
        // A fresh store each time, so the file is read from disk, not from the cache.
        const Status loaded = resumed.Resume(KeyValueStore(bench.folder), kSave);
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
