/*
 * Checks the counts that InstallBuiltInDocuments reports when it copies documents from the
 * fixture's sparse assets folder into a store over a temporary data folder.
 */
#include <gtest/gtest.h>

#include "builtin_maps_fixture.h"
#include "frontend/builtin_documents.h"
#include "platform/data_folder.h"
#include "platform/key_value_store.h"
#include "support/temp_dir.h"

namespace hexfront {
namespace {

using testing::BuiltInMapsTest;
using testing::ReadWholeFile;
using testing::TempDir;
using testing::WriteWholeFile;

TEST_F(BuiltInMapsTest, CountsWhatWasCopiedKeptAndNotShipped) {
    TempDir data;
    DataFolder folder(data.path());
    KeyValueStore store(folder);
    const Resources resources(assets.path());
    const InstallReport first = InstallBuiltInDocuments(resources, store);
    EXPECT_EQ(first.installed, 2);
    // The fixture supplies two documents, one map and one mission, so the rest of both lists
    // counts as missing.
    EXPECT_EQ(first.missing,
              static_cast<int>(kCampaignDocuments.size() + kScenarioMaps.size()) - 2);
    const InstallReport second = InstallBuiltInDocuments(resources, store);
    EXPECT_EQ(second.installed, 0);
    EXPECT_EQ(second.present, 2);
}

TEST_F(BuiltInMapsTest, AnUnwritableDataFolderIsReportedAndNothingStops) {
    TempDir data;
    // A plain file already holding this name keeps a folder from being made there, so the map
    // cannot be stored while the mission can.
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
