#pragma once
// The per-user data folder: user maps ("Maps/"), missions ("Campaign/"), "settings.txt".
// Every path built from a name a person typed or a document supplied goes through Resolve, which
// refuses "..", absolute paths and empty names, so nothing is ever read or written outside.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace hexfront {

class DataFolder {
public:
    explicit DataFolder(std::filesystem::path root);

    // $XDG_DATA_HOME/hexfront, else ~/.local/share/hexfront; the override (--data-dir) wins.
    static std::filesystem::path DefaultRoot(const std::optional<std::filesystem::path>& override);

    const std::filesystem::path& Root() const { return root_; }
    // The absolute path of a relative name inside the folder, or a clear refusal.
    Result<std::filesystem::path> Resolve(std::string_view relative) const;

    Status CreateFolder(std::string_view relative) const;
    bool FileExists(std::string_view relative) const;
    Result<std::string> ReadText(std::string_view relative) const;
    // Whole or not at all: a temporary file beside the target, flushed, then renamed over it.
    Status WriteBytes(std::string_view relative, std::string_view bytes) const;
    Status DeleteFile(std::string_view relative) const;
    // Names of the regular files directly inside a folder, sorted; empty when it does not exist.
    Result<std::vector<std::string>> ListFiles(std::string_view folder) const;

private:
    std::filesystem::path root_;
};

}  // namespace hexfront
