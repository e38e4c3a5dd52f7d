/*
 * Checks that loading the main menu scene copies the built-in documents from an assets folder into
 * the player's data folder, and that files already there are kept. The fixture supplies the
 * assets, while FrontEnd takes their path and works in a data folder of its own. A second load of
 * the menu repeats the install.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "frontend/builtin_maps_fixture.h"
#include "play_test_support.h"
#include "support/temp_dir.h"

namespace hexfront {
namespace {

namespace fs = std::filesystem;
using testing::BuiltInMapsTest;
using testing::FrontEnd;
using testing::kAwkwardBytes;
using testing::ReadWholeFile;
using testing::WriteWholeFile;

// The main menu installs the built-in documents each time it starts.
TEST_F(BuiltInMapsTest, TheMainMenuInstallsWhatIsMissingByteForByte) {
    FrontEnd app(assets.path());
    app.Load(kMainMenuSceneName);
    const fs::path maps = app.dataDir.path() / "Maps";
    EXPECT_EQ(ReadWholeFile(maps / "4P - Total Mess"), kAwkwardBytes);
    EXPECT_EQ(ReadWholeFile(app.dataDir.path() / "Campaign" / "Tutorial1"), "mission one");
    EXPECT_TRUE(fs::is_directory(app.dataDir.path() / "Campaign"));
}

TEST_F(BuiltInMapsTest, ADeletedBuiltInMapComesBackAndAPlayersMapIsNeverTouched) {
    FrontEnd app(assets.path());
    const fs::path maps = app.dataDir.path() / "Maps";
    WriteWholeFile(maps / "My Island.txt", "mine");
    app.Load(kMainMenuSceneName);
    fs::remove(maps / "4P - Total Mess");
    // A player's own edit of a built-in map is kept too.
    WriteWholeFile(app.dataDir.path() / "Campaign" / "Tutorial1", "edited");

    // Leaving for the play scene and coming back starts the menu anew, so the second install meets
    // one missing file and one edited one.
    app.Load(kGameplaySceneName);
    app.Load(kMainMenuSceneName);
    EXPECT_EQ(ReadWholeFile(maps / "4P - Total Mess"), kAwkwardBytes);
    EXPECT_EQ(ReadWholeFile(maps / "My Island.txt"), "mine");
    EXPECT_EQ(ReadWholeFile(app.dataDir.path() / "Campaign" / "Tutorial1"), "edited");
}

}  // namespace
}  // namespace hexfront
