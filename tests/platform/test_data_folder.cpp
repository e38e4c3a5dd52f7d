/*
 * Runs DataFolder against real directories and checks where its default root lies, which names it
 * accepts, and how it writes, lists, reads and deletes files. The root test changes only the
 * environment. The others each make a TempDir, put a DataFolder on it or on a subfolder, and
 * compare what the class reports with what std::filesystem finds on disk. Failures come back as
 * results rather than exceptions, so the tests look at ok() and search error() for a few telling
 * words instead of comparing whole messages.
 */
#include "platform/data_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "support/temp_dir.h"

namespace hexfront {
namespace {

namespace fs = std::filesystem;
using testing::ReadWholeFile;
using testing::TempDir;
using testing::WriteWholeFile;

// Sets or clears an environment variable for the life of a test and puts the old value back.
class ScopedEnv {
  public:
    // A null value means the variable is to be absent during the test. The old value is copied
    // into a string before Apply runs, because the pointer from getenv may no longer be valid once
    // setenv or unsetenv has changed the environment.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        Apply(value);
    }
    // An empty old_ means the variable did not exist, so it is removed again. One that existed
    // with an empty value is put back as empty, not removed.
    ~ScopedEnv() { Apply(old_ ? old_->c_str() : nullptr); }

  private:
    void Apply(const char* value) {
        if (value) {
            ::setenv(name_, value, 1);
        } else {
            ::unsetenv(name_);
        }
    }
    // Only the pointer is kept, so the name must outlive this object. The tests pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataFolderRoot, OverrideThenXdgThenHome) {
    // HOME stays set for the whole test, while each inner block sets XDG_DATA_HOME and restores it
    // before the next block begins.
    ScopedEnv home("HOME", "/home/player");
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/data/xdg");
        // The override wins although XDG_DATA_HOME is set, and it is used as given, with no
        // "hexfront" added.
        EXPECT_EQ(DataFolder::DefaultRoot(fs::path("/custom")), fs::path("/custom"));
        EXPECT_EQ(DataFolder::DefaultRoot(std::nullopt), fs::path("/data/xdg/hexfront"));
    }
    const fs::path fallback("/home/player/.local/share/hexfront");
    {
        // Clearing the variable keeps a value from the machine running the test out of the result.
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        EXPECT_EQ(DataFolder::DefaultRoot(std::nullopt), fallback);
    }
    {
        // A relative or empty XDG_DATA_HOME is not valid and is ignored.
        ScopedEnv xdg("XDG_DATA_HOME", "relative/data");
        EXPECT_EQ(DataFolder::DefaultRoot(std::nullopt), fallback);
    }
    {
        // Set but empty is a different state from the unset one above, and must lead to the same
        // fallback.
        ScopedEnv xdg("XDG_DATA_HOME", "");
        EXPECT_EQ(DataFolder::DefaultRoot(std::nullopt), fallback);
    }
}

TEST(DataFolderNames, RefusesNamesThatLeaveTheFolder) {
    TempDir dir;
    // The "data" folder is deliberately not created, so the last check can show that refused calls
    // did not even make the root.
    const DataFolder folder(dir.path() / "data");
    // The length of 8 keeps the NUL and the "b" after it. Without it the string would end at
    // "Maps/a", which is an acceptable name.
    const std::string withNul("Maps/a\0b", 8);
    // "Maps/../x" would come out at "data/x", still inside the folder, and is refused all the
    // same.
    const std::string refused[] = {"../x", "/etc/x", "", "Maps/../../x", "Maps/../x", withNul};
    for (const std::string& name : refused) {
        SCOPED_TRACE(name);
        const auto resolved = folder.Resolve(name);
        EXPECT_FALSE(resolved.ok());
        EXPECT_FALSE(resolved.error().empty());
        const Status written = folder.WriteBytes(name, "x");
        EXPECT_FALSE(written.ok());
        EXPECT_FALSE(folder.CreateFolder(name).ok());
        EXPECT_FALSE(folder.DeleteFile(name).ok());
    }
    // Both "../x" and "Maps/../../x" would land here, beside "data".
    EXPECT_FALSE(fs::exists(dir.path() / "x"));
    EXPECT_FALSE(fs::exists(dir.path() / "data"));
}

TEST(DataFolderNames, AcceptsNamesInside) {
    TempDir dir;
    const DataFolder folder(dir.path());
    // Paths compare element by element, so a trailing slash counts as an empty last element. That
    // is why "Maps/" expects an appended "", while the "." in "Maps/./Island.txt" has to
    // disappear.
    const struct {
        const char* name;
        fs::path expected;
    } cases[] = {
        {"settings.txt", dir.path() / "settings.txt"},
        {"Maps/4P - Total Mess", dir.path() / "Maps" / "4P - Total Mess"},
        {"Maps/./Island.txt", dir.path() / "Maps" / "Island.txt"},
        {"Maps/", dir.path() / "Maps" / ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto resolved = folder.Resolve(c.name);
        ASSERT_TRUE(resolved.ok()) << resolved.error();
        EXPECT_EQ(*resolved, c.expected);
    }
}

TEST(DataFolderNames, RefusesEscapeThroughALinkedFolder) {
    TempDir dir;
    fs::create_directories(dir.path() / "data");
    fs::create_directories(dir.path() / "elsewhere");
    // The name written below has no ".." in it, so its text alone looks harmless. Only the link on
    // disk shows that "Maps" leads to "elsewhere".
    fs::create_directory_symlink(dir.path() / "elsewhere", dir.path() / "data" / "Maps");
    const DataFolder folder(dir.path() / "data");

    const Status written = folder.WriteBytes("Maps/stolen.txt", "x");
    EXPECT_FALSE(written.ok());
    EXPECT_NE(written.error().find("link"), std::string::npos) << written.error();
    EXPECT_FALSE(fs::exists(dir.path() / "elsewhere" / "stolen.txt"));
}

TEST(DataFolderWrite, CreatesTheFolderAndReplacesWhole) {
    TempDir dir;
    const DataFolder folder(dir.path());
    ASSERT_TRUE(folder.WriteBytes("Maps/Island.txt", "first version, quite long").ok());
    // The second text is shorter than the first, so writing over the old bytes without cutting the
    // file would leave a tail of the first version.
    ASSERT_TRUE(folder.WriteBytes("Maps/Island.txt", "second").ok());
    EXPECT_EQ(ReadWholeFile(dir.path() / "Maps" / "Island.txt"), "second");
    // The "?" matches no expected text, so a failed read fails the test instead of passing as a
    // value.
    EXPECT_EQ(folder.ReadText("Maps/Island.txt").value_or("?"), "second");
    EXPECT_TRUE(folder.FileExists("Maps/Island.txt"));
    EXPECT_FALSE(folder.FileExists("Maps"));
}

TEST(DataFolderWrite, AFailureBeforeTheRenameKeepsThePreviousFile) {
    TempDir dir;
    DataFolder folder(dir.path());
    ASSERT_TRUE(folder.WriteBytes("settings.txt", "old").ok());
    // Stays empty if the hook never runs, in which case the parent_path check below fails.
    fs::path seenTemporary;
    folder.SetBeforeRenameHook([&](const fs::path& temporary, const fs::path&) {
        seenTemporary = temporary;
        EXPECT_EQ(ReadWholeFile(temporary), "new");  // written and flushed before the rename
        return Status::Failure("disk pulled out");
    });
    const Status written = folder.WriteBytes("settings.txt", "new");
    ASSERT_FALSE(written.ok());
    // The error must carry both the reason given by the hook and the name of the file that was
    // being saved.
    EXPECT_NE(written.error().find("disk pulled out"), std::string::npos);
    EXPECT_NE(written.error().find("settings.txt"), std::string::npos);
    EXPECT_EQ(ReadWholeFile(dir.path() / "settings.txt"), "old");
    EXPECT_EQ(seenTemporary.parent_path(), dir.path());  // beside the target, same file system
    EXPECT_FALSE(fs::exists(seenTemporary));
}

TEST(DataFolderWrite, RefusesToWriteOverAFolder) {
    TempDir dir;
    const DataFolder folder(dir.path());
    ASSERT_TRUE(folder.CreateFolder("Maps").ok());
    EXPECT_FALSE(folder.WriteBytes("Maps", "x").ok());
    EXPECT_TRUE(fs::is_directory(dir.path() / "Maps"));
}

TEST(DataFolderFiles, ListsRegularFilesSortedWithoutTemporaries) {
    TempDir dir;
    const DataFolder folder(dir.path());
    // A missing folder gives an empty list and not an error. An error would yield the fallback
    // {"?"}, which is not empty.
    EXPECT_TRUE(folder.ListFiles("Maps").value_or({"?"}).empty());  // not there yet
    // Makes both levels in one call. "Sub" must then be absent from the list because it is a
    // folder.
    ASSERT_TRUE(folder.CreateFolder("Maps/Sub").ok());
    WriteWholeFile(dir.path() / "Maps" / "b.txt", "");
    WriteWholeFile(dir.path() / "Maps" / "A map", "");
    WriteWholeFile(dir.path() / "Maps" / ".b.txt.123.tmp", "");  // left by a crash mid-save
    const auto names = folder.ListFiles("Maps");
    ASSERT_TRUE(names.ok()) << names.error();
    // The files were made as "b.txt" and then "A map", so the order of creation would not match.
    EXPECT_EQ(*names, (std::vector<std::string>{"A map", "b.txt"}));
}

TEST(DataFolderFiles, DeleteAndReadMissing) {
    TempDir dir;
    const DataFolder folder(dir.path());
    ASSERT_TRUE(folder.WriteBytes("Maps/old.txt", "x").ok());
    EXPECT_TRUE(folder.DeleteFile("Maps/old.txt").ok());
    EXPECT_FALSE(fs::exists(dir.path() / "Maps" / "old.txt"));

    // Deleting a file that is already gone is reported as a failure that names it.
    const Status again = folder.DeleteFile("Maps/old.txt");
    EXPECT_FALSE(again.ok());
    EXPECT_NE(again.error().find("Maps/old.txt"), std::string::npos);
    const auto read = folder.ReadText("Maps/old.txt");
    EXPECT_FALSE(read.ok());
    EXPECT_NE(read.error().find("Maps/old.txt"), std::string::npos);
    EXPECT_FALSE(folder.DeleteFile("Maps").ok());
}

}  // namespace
}  // namespace hexfront
