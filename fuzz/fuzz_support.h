#pragma once
// What both fuzzers need: a quiet log, and a scratch folder of their own for the documents.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/data_folder.h"
#include "platform/log.h"

namespace hexfront::fuzz {

inline void QuietLog() {
    Log::SetLevel(LogLevel::Error);
    Log::SetSink([](LogLevel, std::string_view) {});
}

// Made once per fuzzing process.
inline const std::filesystem::path& ScratchFolder() {
    static const std::filesystem::path folder = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "hexfront-fuzz-XXXXXX").string();
        const char* made = mkdtemp(pattern.data());
        return std::filesystem::path(made != nullptr ? made : ".");
    }();
    return folder;
}

// The scratch folder as the game's data folder, for the documents a fuzzer writes and reads.
inline const DataFolder& ScratchDataFolder() {
    static const DataFolder folder(ScratchFolder());
    return folder;
}

}  // namespace hexfront::fuzz
