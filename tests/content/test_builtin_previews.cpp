// Every built-in scenario map has a picture for the map lists, with its numbered start positions.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "mapdoc/map_preview.h"
#include "platform/data_folder.h"
#include "platform/key_value_store.h"
#include "support/temp_dir.h"

namespace hexfront {
namespace {

namespace fs = std::filesystem;

TEST(BuiltInMapPreviews, EveryBuiltInMapGivesAPreviewWithItsStartPositions) {
    const testing::TempDir dir;
    const DataFolder folder(dir.path());
    const KeyValueStore store(folder);
    fs::create_directories(dir.path() / "Maps");
    int maps = 0;
    for (const fs::directory_entry& entry :
         fs::directory_iterator(fs::path(HEXFRONT_SOURCE_DIR) / "assets" / "maps")) {
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        fs::copy_file(entry.path(), dir.path() / "Maps" / name);
        const MapPreview preview = EnsureMapPreview(store, name);
        EXPECT_FALSE(preview.damaged);
        EXPECT_TRUE(preview.written);
        const std::string svg = testing::ReadWholeFile(dir.path() / "Previews" / (name + ".svg"));
        EXPECT_NE(svg.find("class=\"cell\""), std::string::npos);
        // The name says how many players the map is for: "4P - ...".
        const int players = name[0] - '0';
        EXPECT_NE(svg.find("data-number=\"" + std::to_string(players) + "\""), std::string::npos);
        EXPECT_EQ(svg.find("data-number=\"" + std::to_string(players + 1) + "\""),
                  std::string::npos);
        ++maps;
    }
    EXPECT_EQ(maps, 29);
}

}  // namespace
}  // namespace hexfront
