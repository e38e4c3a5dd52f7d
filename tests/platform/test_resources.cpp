/*
 * Exercises reading, finding and listing files by relative name against a temporary assets tree
 * that the fixture writes anew for each test. Each of those tests builds its own Resources on that
 * tree and looks at both the success and the failure of a call. A name that could lead out of the
 * folder has to fail in the same way whichever method gets it. Two tests need no tree: one splits
 * picture names, the other chooses the assets folder and changes the process environment, which a
 * guard object puts back.
 */
#include "platform/resources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/temp_dir.h"

namespace hexfront {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;
using testing::WriteWholeFile;

// An assets folder with a text, a binary picture stand-in and a map without extension, and a
// secret file just outside it that no name may reach.
class ResourcesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Makes the assets folder itself on the way, so the writes below find their folders in
        // place.
        fs::create_directories(assets() / "localization");
        fs::create_directories(assets() / "maps" / "nested");
        WriteWholeFile(assets() / "localization" / "localizedUI_english.json", R"({"items":[]})");
        WriteWholeFile(assets() / "maps" / "4P - Total Mess", "mapWidth");
        WriteWholeFile(assets() / "maps" / "2P - Big Lake Battle", "mapWidth");
        // The explicit length keeps the leading nul, at which a plain C string would end and leave
        // the file empty.
        WriteWholeFile(assets() / "logo.bin", std::string("\x00\x01\xff\n", 4));
        // This file really exists beside the assets folder, so a refused "../secret.txt" cannot be
        // mistaken for a file that is merely missing.
        WriteWholeFile(temp_.path() / "secret.txt", "outside");
    }

    fs::path assets() const { return temp_.path() / "assets"; }
    Resources resources() const { return Resources(assets()); }

    // Constructed with the fixture and so before SetUp, which needs its path.
    TempDir temp_;
};

TEST_F(ResourcesTest, ReadsTextAndBytesByRelativeName) {
    const Resources res = resources();
    const Result<std::string> text = res.ReadText("localization/localizedUI_english.json");
    // Stops the test here on a failure, before the result is dereferenced.
    ASSERT_TRUE(text.ok()) << text.error();
    EXPECT_EQ(*text, R"({"items":[]})");

    const Result<std::string> map = res.ReadText("maps/4P - Total Mess");
    ASSERT_TRUE(map.ok()) << map.error();
    EXPECT_EQ(*map, "mapWidth");

    // Bytes come back exactly, nul and high bytes included.
    const Result<std::vector<std::uint8_t>> bytes = res.ReadBytes("logo.bin");
    ASSERT_TRUE(bytes.ok()) << bytes.error();
    EXPECT_EQ(*bytes, (std::vector<std::uint8_t>{0x00, 0x01, 0xff, '\n'}));
    EXPECT_TRUE(res.Exists("logo.bin"));
}

TEST_F(ResourcesTest, MissingResourceIsAFailureNamingIt) {
    const Resources res = resources();
    const Result<std::string> text = res.ReadText("localization/localizedUI_klingon.json");
    ASSERT_FALSE(text.ok());
    EXPECT_NE(text.error().find("localizedUI_klingon.json"), std::string::npos) << text.error();
    EXPECT_FALSE(res.Exists("localization/localizedUI_klingon.json"));
    // A folder is not a resource either.
    EXPECT_FALSE(res.Exists("maps"));
    EXPECT_FALSE(res.ReadBytes("maps").ok());
}

TEST_F(ResourcesTest, NamesThatWouldLeaveTheFolderAreRefused) {
    const Resources res = resources();
    // Joining an absolute path to a folder with the / of std::filesystem drops the folder, so this
    // name would reach the secret directly.
    const std::string absoluteSecret = (temp_.path() / "secret.txt").string();
    // "maps/../logo.bin" would end up inside the folder again and is refused all the same: the
    // ".." part is enough. The last name has an explicit length of 10 to keep its nul, at which a
    // system call would cut it down to the existing "logo.bin".
    for (const std::string& name :
         std::vector<std::string>{"../secret.txt", "maps/../../secret.txt", "maps/../logo.bin",
                                  "..", absoluteSecret, "", std::string("logo.bin\0x", 10)}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(res.PathOf(name).ok());
        EXPECT_FALSE(res.Exists(name));
        const Result<std::string> text = res.ReadText(name);
        ASSERT_FALSE(text.ok());
        EXPECT_FALSE(text.error().empty());
        EXPECT_FALSE(res.ReadBytes(name).ok());
    }
}

TEST(PictureNames, DataFolderPicturesAreNamedApartAndTheirVersionIsNoPartOfTheFile) {
    struct Case {
        std::string_view picture;
        bool inDataFolder;
        std::string_view file;
    };
    // A "data:" prefix sets the flag and is dropped, and only with it does a "#" cut off the rest.
    // "ui/a#b.svg" has no prefix, so its "#" stays part of the file name.
    for (const Case& c : {Case{"ui/check.svg", false, "ui/check.svg"},
                          Case{"data:Previews/Isle.txt.svg#00ff", true, "Previews/Isle.txt.svg"},
                          Case{"data:Previews/Isle.svg", true, "Previews/Isle.svg"},
                          Case{"ui/a#b.svg", false, "ui/a#b.svg"}}) {
        SCOPED_TRACE(std::string(c.picture));
        const PictureName name = SplitPictureName(c.picture);
        EXPECT_EQ(name.inDataFolder, c.inDataFolder);
        EXPECT_EQ(name.file, c.file);
    }
}

TEST_F(ResourcesTest, ListsFilesOfAFolderSorted) {
    const Resources res = resources();
    // The nested folder is not a file and is left out.
    EXPECT_EQ(res.List("maps"),
              (std::vector<std::string>{"2P - Big Lake Battle", "4P - Total Mess"}));
    // The empty name is refused for reading but lists the assets folder itself, whose two
    // subfolders are left out.
    EXPECT_EQ(res.List(""), (std::vector<std::string>{"logo.bin"}));
    EXPECT_TRUE(res.List("no such folder").empty());
    // The parent holds secret.txt, so an empty list means a refusal and not an empty folder.
    EXPECT_TRUE(res.List("..").empty());
}

// Restores HEXFRONT_ASSETS as CTest set it.
class AssetsVariable {
  public:
    AssetsVariable() {
        if (const char* value = std::getenv("HEXFRONT_ASSETS")) {
            // Copied, because a later setenv or unsetenv may invalidate the pointer that getenv
            // returned.
            saved_ = value;
        }
    }
    ~AssetsVariable() {
        if (saved_) {
            setenv("HEXFRONT_ASSETS", saved_->c_str(), 1);
        } else {
            unsetenv("HEXFRONT_ASSETS");
        }
    }

  private:
    // Without a value the variable was not set at all, which the destructor must tell apart from
    // set but empty.
    std::optional<std::string> saved_;
};

TEST_F(ResourcesTest, LocateTakesTheOptionThenTheEnvironmentThenTheSourceTree) {
    // Declared before the first setenv, so the variable is put back however the test ends.
    const AssetsVariable restore;
    setenv("HEXFRONT_ASSETS", "/from/environment", 1);
    EXPECT_EQ(Resources::Locate(fs::path("/from/option"), nullptr), fs::path("/from/option"));
    EXPECT_EQ(Resources::Locate(std::nullopt, nullptr), fs::path("/from/environment"));

    // The test program has no assets beside it, so the source tree's folder is the answer.
    unsetenv("HEXFRONT_ASSETS");
    const fs::path located = Resources::Locate(std::nullopt, "test_platform");
    EXPECT_EQ(located.filename(), "assets");
    EXPECT_TRUE(fs::is_directory(located / "localization")) << located;
}

}  // namespace
}  // namespace hexfront
