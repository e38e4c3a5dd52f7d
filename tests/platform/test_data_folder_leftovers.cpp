// What a killed or hostile write must not leave behind: temporary files of processes that are
// gone, folders made for a name that was refused, and names too long for the temporary file.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/data_folder.h"
#include "support/temp_dir.h"

namespace hexfront {
namespace {

namespace fs = std::filesystem;
using testing::ReadWholeFile;
using testing::TempDir;
using testing::WriteWholeFile;

// The number of a process that has certainly ended.
pid_t EndedProcess() {
    // The child leaves through _exit, which skips the exit handlers and does not flush the output
    // buffers copied from the parent, so no test output appears twice.
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
    // waitpid has collected the child by now. Before that it would remain as a zombie, and its
    // number would still belong to an existing process.
    return child;
}

TEST(DataFolderLeftovers, TemporaryFilesOfEndedProcessesAreRemovedAndNothingElse) {
    TempDir dir;
    TempDir outside;
    const DataFolder folder(dir.path());
    const std::string dead = std::to_string(EndedProcess());
    // The parent process stands in for another running program whose temporary file must be left
    // alone.
    const std::string alive = std::to_string(::getppid());
    struct Case {
        std::string path;
        bool removed;
    };
    // A name qualifies when it starts with a dot and ends in a process number followed by ".tmp".
    // The rows marked false each miss one condition: the process is alive, the number is absent or
    // is "12x", the dot is missing, or the ending differs.
    const Case cases[] = {
        {".hexfront." + dead + ".tmp", true},
        {"Maps/.hexfront." + dead + ".tmp", true},
        {"Maps/.Island.txt." + dead + ".tmp", true},  // the naming of older versions
        {"Maps/Deep/.settings.txt." + dead + ".tmp", true},
        {"Maps/.hexfront." + std::to_string(::getpid()) + ".tmp", true},  // an earlier run's
        {"Maps/.hexfront." + alive + ".tmp", false},                      // a write still running
        {"Maps/.hexfront.tmp", false},
        {"Maps/.hexfront.12x.tmp", false},
        {"Maps/hexfront." + dead + ".tmp", false},  // not hidden: not ours
        {"Maps/.hexfront." + dead + ".txt", false},
        {"Maps/Island.txt", false},
    };
    for (const Case& c : cases) {
        fs::create_directories((dir.path() / c.path).parent_path());
        WriteWholeFile(dir.path() / c.path, "x");
    }
    WriteWholeFile(outside.path() / (".hexfront." + dead + ".tmp"), "x");
    // The link sits inside the data folder but points at a folder holding a file that would
    // qualify by name.
    fs::create_directory_symlink(outside.path(), dir.path() / "Linked");

    // Five rows are marked as removed, spread over the root, "Maps" and "Maps/Deep". Following the
    // link would raise the count to six.
    EXPECT_EQ(folder.RemoveAbandonedTemporaryFiles(), 5);
    for (const Case& c : cases) {
        EXPECT_EQ(fs::exists(dir.path() / c.path), !c.removed) << c.path;
    }
    EXPECT_TRUE(fs::exists(outside.path() / (".hexfront." + dead + ".tmp")))
        << "a link led the cleaning out of the data folder";
    // A root that does not exist counts as nothing to clean.
    EXPECT_EQ(DataFolder(dir.path() / "none").RemoveAbandonedTemporaryFiles(), 0);
}

TEST(DataFolderLeftovers, ALongNameStillSaves) {
    TempDir dir;
    const DataFolder folder(dir.path());
    // Common Linux file systems allow 255 bytes in one name. A temporary name built around the
    // target's would not fit: a dot, 250 letters and ".123.tmp" already make 259.
    for (const std::size_t length : {245u, 250u, 255u}) {
        const std::string name = "Maps/" + std::string(length, 'n');
        const Status written = folder.WriteBytes(name, "map");
        EXPECT_TRUE(written.ok()) << length << ": " << written.error();
        EXPECT_EQ(ReadWholeFile(dir.path() / name), "map");
    }
    // One byte past the limit, so the target itself cannot exist and the write has to report it.
    EXPECT_FALSE(folder.WriteBytes("Maps/" + std::string(256, 'n'), "map").ok());
}

TEST(DataFolderLeftovers, ANameThatIsNoFileCreatesNoFolder) {
    TempDir dir;
    const DataFolder folder(dir.path());
    // The last part of each name is empty or ".", so there is nothing to write to. The refusal
    // must come before parent folders are made, or "x" and "Maps/y" would be left behind.
    for (const char* name : {"x/", "x/.", "Maps/y/"}) {
        const Status written = folder.WriteBytes(name, "data");
        EXPECT_FALSE(written.ok()) << name;
        EXPECT_NE(written.error().find("names no file"), std::string::npos) << written.error();
    }
    EXPECT_FALSE(fs::exists(dir.path() / "x"));
    EXPECT_FALSE(fs::exists(dir.path() / "Maps"));
}

}  // namespace
}  // namespace hexfront
