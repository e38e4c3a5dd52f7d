// hexfront-save-soak: saves that a killed process must never leave half written.
//   hexfront-save-soak write DIR    saves a large map and a large settings document in DIR, one
//                                   version after the other, until it is killed
//   hexfront-save-soak verify DIR   removes the temporary files of killed writes as the game does
//                                   at start, then checks that each document is exactly one
//                                   complete version; prints "intact" or what is lost, exit 0
//                                   only when nothing is lost
// scripts/save_soak.sh kills the writer at random moments and verifies after each kill.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "mapdoc/map_saving.h"
#include "mapdoc/practice_board.h"
#include "platform/data_folder.h"
#include "platform/key_value_store.h"
#include "platform/log.h"

namespace hexfront {
namespace {

constexpr std::string_view kMapName = "Soak";
constexpr std::string_view kSettings = "settings.txt";
constexpr int kSettingsKeys = 4000;
// Two boards the map alternates between; both large, one a little larger, so that a version
// cut short or mixed with the other can be told from either.
constexpr int kVersions = 2;

BoardRegistry Board(int version) {
    PracticeBoardSpec spec;
    spec.side = 30 + version;
    spec.players = 8;
    spec.unitsPerPlayer = 60;
    spec.seed = 7;
    return BuildPracticeBoard(spec);
}

KeyValueBatch Settings(int version) {
    KeyValueBatch batch;
    for (int i = 0; i < kSettingsKeys; ++i) {
        batch.SetInt("key" + std::to_string(i), version);
    }
    batch.SetText("version", std::to_string(version));
    return batch;
}

// The bytes each version of the map is saved as, saved once in a scratch folder and kept there
// for the verifications that follow.
std::vector<std::string> MapVersions(const std::filesystem::path& scratch) {
    const DataFolder folder(scratch);
    const KeyValueStore store(folder);
    std::vector<std::string> versions;
    for (int v = 0; v < kVersions; ++v) {
        const std::string name = std::string(kMapName) + std::to_string(v);
        if (!folder.FileExists(EditorMapPath(name)) && !SaveMapInFile(store, Board(v), name).ok()) {
            continue;
        }
        versions.push_back(folder.ReadText(EditorMapPath(name)).value_or(""));
    }
    return versions;
}

int Write(const std::filesystem::path& dir) {
    const DataFolder folder(dir);
    const KeyValueStore store(folder);
    std::vector<BoardRegistry> boards;
    for (int v = 0; v < kVersions; ++v) {
        boards.push_back(Board(v));
    }
    for (std::uint64_t round = 0;; ++round) {
        const int version = static_cast<int>(round % kVersions);
        if (Status saved =
                SaveMapInFile(store, boards[static_cast<std::size_t>(version)], kMapName);
            !saved) {
            std::cerr << saved.error() << "\n";
            return 1;
        }
        if (Status written = store.Write(kSettings, Settings(static_cast<int>(round))); !written) {
            std::cerr << written.error() << "\n";
            return 1;
        }
    }
}

// Why the settings are not one complete version, or nothing when they are (or not yet there).
std::optional<std::string> SettingsLoss(const KeyValueStore& store) {
    if (!store.DocumentExists(kSettings)) {
        return std::nullopt;
    }
    const Result<KeyValueDocument> document = store.Open(kSettings);
    if (!document) {
        return document.error();
    }
    const Result<std::string> version = document->GetText("version");
    if (!version || document->Keys().size() != static_cast<std::size_t>(kSettingsKeys) + 1) {
        return "settings.txt is not whole";
    }
    for (int i = 0; i < kSettingsKeys; ++i) {
        const Result<int> value = document->GetInt("key" + std::to_string(i));
        if (!value || std::to_string(*value) != *version) {
            return "settings.txt mixes versions";
        }
    }
    return std::nullopt;
}

int Verify(const std::filesystem::path& dir) {
    Log::SetLevel(LogLevel::Warning);
    const DataFolder folder(dir);
    const KeyValueStore store(folder);
    const int removed = folder.RemoveAbandonedTemporaryFiles();
    std::vector<std::string> losses;
    if (std::optional<std::string> loss = SettingsLoss(store)) {
        losses.push_back(*loss);
    }
    const std::string map = EditorMapPath(kMapName);
    if (folder.FileExists(map)) {
        const std::string bytes = folder.ReadText(map).value_or("");
        const std::filesystem::path scratch = dir / ".." / (dir.filename().string() + "-versions");
        const std::vector<std::string> versions = MapVersions(scratch);
        if (std::find(versions.begin(), versions.end(), bytes) == versions.end()) {
            losses.push_back(map + " is no complete version of the map");
        }
    }
    std::cout << "temporary files removed: " << removed << "\n";
    for (const std::string& loss : losses) {
        std::cout << "lost: " << loss << "\n";
    }
    if (losses.empty()) {
        std::cout << "intact\n";
    }
    return losses.empty() ? 0 : 1;
}

}  // namespace
}  // namespace hexfront

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "write") {
        return hexfront::Write(args[1]);
    }
    if (args.size() == 2 && args[0] == "verify") {
        return hexfront::Verify(args[1]);
    }
    std::cerr << "usage: hexfront-save-soak write|verify DIR\n";
    return 2;
}
