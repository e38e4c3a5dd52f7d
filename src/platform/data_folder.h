#pragma once
// The per-user data folder: user maps ("Maps/"), missions ("Campaign/"), "settings.txt".
// Every path built from a name a person typed or a document supplied goes through Resolve, which
// refuses "..", absolute paths and empty names, so nothing is ever read or written outside.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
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
    // Removes the temporary files that writes of processes no longer running left behind (a
    // write killed between writing and renaming), anywhere inside the folder; only files of our
    // own naming, never through a link. For the start of a run. Returns how many went.
    int RemoveAbandonedTemporaryFiles() const;
    // Names of the regular files directly inside a folder, sorted; empty when it does not exist.
    Result<std::vector<std::string>> ListFiles(std::string_view folder) const;

    // Runs after the temporary file is written and flushed, just before it is renamed over the
    // target; a failure abandons the write. Lets a test make a save fail at its worst moment.
    using BeforeRenameHook = std::function<Status(const std::filesystem::path& temporary,
                                                  const std::filesystem::path& target)>;
    void SetBeforeRenameHook(BeforeRenameHook hook) { beforeRename_ = std::move(hook); }

    // Files above this size are refused on reading: no document of ours comes near it, and a
    // hostile one must not exhaust memory.
    static constexpr std::uintmax_t kMaxReadBytes = 64u * 1024u * 1024u;

  private:
    std::filesystem::path root_;
    BeforeRenameHook beforeRename_;
};

}  // namespace hexfront
