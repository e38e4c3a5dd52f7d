#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "frontend/builtin_documents.h"
#include "frontend_test_support.h"
#include "support/temp_dir.h"

namespace hexfront {
namespace {

namespace fs = std::filesystem;
using testing::FrontEnd;
using testing::ReadWholeFile;
using testing::TempDir;
using testing::WriteWholeFile;

// Bytes no text reader would keep as they are: a zero, a lone CR, CRLF and invalid UTF-8.
const std::string kAwkwardBytes = std::string("mapWidth\0\r\n;\r\xff\xfe end", 19);

// An assets folder with the real texts, one scenario map and one mission.
class BuiltInMapsTest : public ::testing::Test {
  protected:
    BuiltInMapsTest() {
        const fs::path real = Resources::Locate(std::nullopt, nullptr);
        fs::copy(real / "localization", assets.path() / "localization");
        WriteWholeFile(assets.path() / "maps" / "4P - Total Mess", kAwkwardBytes);
        WriteWholeFile(assets.path() / "campaign" / "Tutorial1", "mission one");
    }
    TempDir assets;
};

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

    app.Load(kGameplaySceneName);
    app.Load(kMainMenuSceneName);
    EXPECT_EQ(ReadWholeFile(maps / "4P - Total Mess"), kAwkwardBytes);
    EXPECT_EQ(ReadWholeFile(maps / "My Island.txt"), "mine");
    EXPECT_EQ(ReadWholeFile(app.dataDir.path() / "Campaign" / "Tutorial1"), "edited");
}

TEST_F(BuiltInMapsTest, CountsWhatWasCopiedKeptAndNotShipped) {
    TempDir data;
    DataFolder folder(data.path());
    KeyValueStore store(folder);
    const Resources resources(assets.path());
    const InstallReport first = InstallBuiltInDocuments(resources, store);
    EXPECT_EQ(first.installed, 2);
    EXPECT_EQ(first.missing,
              static_cast<int>(kCampaignDocuments.size() + kScenarioMaps.size()) - 2);
    const InstallReport second = InstallBuiltInDocuments(resources, store);
    EXPECT_EQ(second.installed, 0);
    EXPECT_EQ(second.present, 2);
}

TEST_F(BuiltInMapsTest, AnUnwritableDataFolderIsReportedAndNothingStops) {
    TempDir data;
    WriteWholeFile(data.path() / "Maps", "a file where the folder should be");
    DataFolder folder(data.path());
    KeyValueStore store(folder);
    const InstallReport report = InstallBuiltInDocuments(Resources(assets.path()), store);
    EXPECT_EQ(report.installed, 1);  // the mission still went in
    EXPECT_GT(report.failed, 0);
    EXPECT_EQ(ReadWholeFile(data.path() / "Maps"), "a file where the folder should be");
}

}  // namespace
}  // namespace hexfront
