/*
 * Checks against the assets folder on disk that the battlefield's sprites have their picture
 * files. One test goes through the whole picture table; the other builds boards, turns them into
 * sprites and looks up the pictures those sprites name. The boards are the practice board and four
 * built-in maps, which are read from their documents and loaded into a headless match.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "mapdoc/map_document.h"
#include "mapdoc/practice_board.h"
#include "platform/data_folder.h"
#include "platform/key_value_store.h"
#include "platform/text_lookup.h"
#include "presentation/world_builder.h"
#include "turns/headless_match.h"

namespace hexfront {
namespace {

namespace fs = std::filesystem;

// Without the environment variable the path is relative, so the tests then depend on the working
// directory holding "assets".
fs::path Assets() {
    const char* assets = std::getenv("HEXFRONT_ASSETS");
    return assets != nullptr ? fs::path(assets) : fs::path("assets");
}

// The names of the sprites a board gives that have no file among the battlefield pictures.
std::set<std::string> Missing(const BoardRegistry& board, const PictureTable& table,
                              const WorldPictures& pictures, int& units) {
    std::vector<WorldSprite> sprites;
    BuildWorldSprites(board, {}, pictures, {}, sprites);
    std::set<std::string> missing;
    // An output that is reset on each call, so a caller can reuse one counter for several boards.
    units = 0;
    for (const WorldSprite& sprite : sprites) {
        if (!fs::is_regular_file(Assets() / table.Name(sprite.picture))) {
            // A set, so a picture shared by many sprites is reported once.
            missing.insert(table.Name(sprite.picture));
        }
        units += sprite.layer == WorldLayer::units ? 1 : 0;
    }
    return missing;
}

TEST(BattlefieldPictures, EveryPictureTheBoardCanAskForHasItsFile) {
    PictureTable table;
    const WorldPictures pictures(table);
    for (PictureId id = 0; id < table.Size(); ++id) {
        EXPECT_TRUE(fs::is_regular_file(Assets() / table.Name(id))) << table.Name(id);
    }
}

TEST(BattlefieldPictures, ThePracticeBoardAndBuiltInMapsDrawWithRealPictures) {
    PictureTable table;
    const WorldPictures pictures(table);
    int units = 0;
    const BoardRegistry practice = BuildPracticeBoard({});
    EXPECT_EQ(Missing(practice, table, pictures, units), std::set<std::string>{});
    // An empty set of missing names would also come from a board that drew nothing; this shows
    // that units were among the sprites.
    EXPECT_GT(units, 0);

    const DataFolder folder(Assets() / "maps");
    const KeyValueStore store(folder);
    KeysAsTexts texts;
    for (const char* name :
         {"2P - Mountain Pass", "4P - Desert Attack", "6P - River Crossing", "8P - Total War"}) {
        SCOPED_TRACE(name);
        const Result<KeyValueDocument> document = store.Open(name);
        ASSERT_TRUE(document) << document.error();
        Result<MapDocument> map = ReadMapDocument(document.value());
        ASSERT_TRUE(map) << map.error();
        // The match starts on an empty board, and LoadDocument below fills it from the map.
        HeadlessMatch match(BoardRegistry{}, texts, 1);
        ASSERT_TRUE(match.LoadDocument(std::move(map).value()));
        EXPECT_EQ(Missing(match.board(), table, pictures, units), std::set<std::string>{});
    }
}

}  // namespace
}  // namespace hexfront
