#pragma once
// A data folder of a benchmark's own: made empty in the system's temporary folder, the log kept
// quiet while it lives, and removed with everything in it at the end.

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/data_folder.h"
#include "platform/key_value_store.h"
#include "platform/log.h"

namespace hexfront {

struct BenchDataFolder {
    BenchDataFolder() : root(MakeRoot()), folder(root), store(folder) {
        Log::SetSink([](LogLevel, std::string_view) {});
    }
    ~BenchDataFolder() {
        Log::SetSink({});
        std::filesystem::remove_all(root);
    }
    BenchDataFolder(const BenchDataFolder&) = delete;
    BenchDataFolder& operator=(const BenchDataFolder&) = delete;

    static std::filesystem::path MakeRoot() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "hexfront-bench-XXXXXX").string();
        return mkdtemp(pattern.data());
    }

    std::filesystem::path root;
    DataFolder folder;
    KeyValueStore store;
};

}  // namespace hexfront
