// Feeds arbitrary bytes to the saved match reader, the summary the lists of saves read and the
// replay reader, as a file of the saves folder. Whatever a save holds, the game refuses it with a
// message or takes it; a save it takes is put on a board, and what it then writes of that match
// it must read back the same.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz_support.h"
#include "match/saves_folder.h"
#include "model/board_registry.h"
#include "platform/data_folder.h"
#include "platform/key_value_store.h"
#include "platform/text_lookup.h"
#include "turns/headless_match.h"
#include "turns/match_replay.h"
#include "turns/saved_match.h"

namespace {

constexpr std::string_view kFuzzedSave = "Saves/Fuzzed.json";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    hexfront::fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace hexfront;
    const DataFolder& folder = fuzz::ScratchDataFolder();
    const KeyValueStore store(folder);
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (!folder.WriteBytes(kFuzzedSave, bytes).ok()) {
        return 0;
    }
    // The list reads only a save's summary, and lists a refused one with its reason.
    const SavesFolder saves(store, [] { return std::string("date"); });
    if (saves.List().size() != 1) {
        std::abort();
    }
    (void)ReadMatchReplayFile(store, kFuzzedSave);

    const Result<SavedMatch> saved = ReadSavedMatchFile(store, kFuzzedSave);
    if (!saved) {
        return 0;
    }
    NoTexts texts;
    HeadlessMatch match(BoardRegistry{}, texts, 1);
    if (!match.Resume(*saved).ok()) {
        return 0;
    }
    const SavedMatch again = match.Capture();
    if (!WriteSavedMatchFile(store, kFuzzedSave, again).ok()) {
        return 0;
    }
    const Result<SavedMatch> reread = ReadSavedMatchFile(store, kFuzzedSave);
    if (!reread || WriteSavedMatch(*reread).Values() != WriteSavedMatch(again).Values()) {
        std::abort();  // what the game saved, it must read back as it was
    }
    return 0;
}
