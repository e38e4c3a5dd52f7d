/*
 * Checks the SVG previews that EnsureMapPreview draws from saved maps: what they show, when they
 * are drawn again, and what is returned for damaged maps and unusable names. Each test puts a map
 * file in a temporary data folder, asks for the preview, then looks at the returned MapPreview and
 * at the files on disk. The SVG is examined as plain text by counting or finding attributes, so
 * the tests depend on how the drawing is spelled. A last test covers the content hash by itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "fixtures/board_fixture.h"
#include "mapdoc/map_preview.h"
#include "mapdoc/map_saving.h"
#include "model/board_registry.h"
#include "platform/data_folder.h"
#include "platform/key_value_store.h"
#include "support/temp_dir.h"

namespace hexfront::testing {
namespace {

namespace fs = std::filesystem;

// Side 3: a hole, water with a bridge, a forest, a mountain, a road; a base of player 2, a
// neutral one, and two start positions.
constexpr std::string_view kSmallBoard = R"(
      . f .
     w b w .
    . r r . m
     . h . x
      . . .
    base 0,0 type=0 owner=2
    base 1,-1 type=2 owner=0
    start -2,0
    start 1,0
)";

// Counts matches that do not overlap, since each search resumes behind the previous match: "aa"
// occurs once in "aaa". The searched text must not be empty, or the position would never advance.
int Count(std::string_view text, std::string_view what) {
    int count = 0;
    for (std::size_t at = text.find(what); at != std::string_view::npos;
         at = text.find(what, at + what.size())) {
        ++count;
    }
    return count;
}

class MapPreviewTest : public ::testing::Test {
  protected:
    // The data folder sits one level down, so that anything written outside it can be seen.
    void SetUp() override { fs::create_directories(folder.Root()); }

    // Takes the name without .txt, unlike EnsureMapPreview, which is given the full file name. A
    // failed assertion in here leaves only this helper, and the test that called it carries on.
    void Save(std::string_view text, const std::string& name) {
        BoardFixture fixture = BoardFromText(text);
        ASSERT_TRUE(SaveMapInFile(store, fixture.board, name).ok());
    }
    std::string PreviewText(const std::string& fileName) {
        // The extension is added to the whole map name, so Small.txt has its preview in
        // Previews/Small.txt.svg.
        return ReadWholeFile(folder.Root() / "Previews" / (fileName + ".svg"));
    }

    // The order of these members matters: the folder is built from the directory's path and the
    // store from the folder, and destruction runs the other way round.
    TempDir dir;
    DataFolder folder{dir.path() / "data"};
    KeyValueStore store{folder};
};

TEST_F(MapPreviewTest, ShowsEveryCellTheBasesInTheirOwnersColoursAndTheNumberedStarts) {
    Save(kSmallBoard, "Small");
    const MapPreview preview = EnsureMapPreview(store, "Small.txt");
    EXPECT_FALSE(preview.damaged);
    EXPECT_TRUE(preview.written);
    // The part after # is the version of the drawing; the test below relies on it changing with
    // the document.
    EXPECT_TRUE(preview.picture.starts_with("data:Previews/Small.txt.svg#")) << preview.picture;

    const std::string svg = PreviewText("Small.txt");
    ASSERT_FALSE(svg.empty());
    EXPECT_TRUE(svg.starts_with("<svg xmlns=\"http://www.w3.org/2000/svg\""));
    // A side of 3 gives 3 + 4 + 5 + 4 + 3 = 19 cells, and the x in the text is the hole that is
    // not drawn.
    EXPECT_EQ(Count(svg, "class=\"cell\""), 18) << "19 cells, one of them a hole";
    EXPECT_EQ(Count(svg, "fill=\"#3f77a3\""), 3) << "the water, the bridge among it";
    EXPECT_EQ(Count(svg, "class=\"base\""), 2);
    // Player 2 plays in the second colour of the setup (blue); a neutral base is cream.
    EXPECT_NE(svg.find("data-owner=\"2\" x="), std::string::npos);
    EXPECT_NE(svg.find("fill=\"#2659e6\""), std::string::npos) << svg;
    EXPECT_NE(svg.find("data-owner=\"0\""), std::string::npos);
    EXPECT_EQ(Count(svg, "class=\"start\""), 2);
    EXPECT_NE(svg.find("data-number=\"1\""), std::string::npos);
    EXPECT_NE(svg.find("data-number=\"2\""), std::string::npos);
    EXPECT_EQ(svg.find("<text"), std::string::npos) << "numbers are strokes, not text";
}

TEST_F(MapPreviewTest, IsDrawnAgainOnlyWhenTheDocumentChanged) {
    Save(kSmallBoard, "Small");
    const MapPreview first = EnsureMapPreview(store, "Small.txt");
    ASSERT_TRUE(first.written);

    const MapPreview again = EnsureMapPreview(store, "Small.txt");
    // An unchanged document must give the same picture without another write.
    EXPECT_FALSE(again.written);
    EXPECT_EQ(again.picture, first.picture);

    // Saved again with a third start position: a new preview, under a new version.
    BoardFixture fixture = BoardFromText(kSmallBoard);
    fixture.board.AddPlayerStatPos({0, 2}, fixture.texts);
    ASSERT_TRUE(SaveMapInFile(store, fixture.board, "Small").ok());
    const MapPreview changed = EnsureMapPreview(store, "Small.txt");
    EXPECT_TRUE(changed.written);
    // The preview file keeps its name, so the two pictures can differ only in the version behind
    // the #.
    EXPECT_NE(changed.picture, first.picture);
    EXPECT_EQ(Count(PreviewText("Small.txt"), "class=\"start\""), 3);

    // A preview of another version of the document (copied in from elsewhere) is redone.
    WriteWholeFile(folder.Root() / "Previews" / "Small.txt.svg",
                   "<svg xmlns=\"http://www.w3.org/2000/svg\" data-map-hash=\"1:0\"/>");
    // The map has not changed and the preview file is newer than it, so only the data-map-hash
    // inside the file can show that the drawing belongs to another document. The three starts
    // counted next prove that it was really redrawn.
    EXPECT_TRUE(EnsureMapPreview(store, "Small.txt").written);
    EXPECT_EQ(Count(PreviewText("Small.txt"), "class=\"start\""), 3);
}

TEST_F(MapPreviewTest, AMapThatCannotBeReadShowsTheDamagedMark) {
    struct Case {
        std::string_view what;
        std::string_view contents;  // empty: a folder stands where the file should
    };
    // The cases fail at successive stages: parsing, finding the board size, and matching the tiles
    // to it, where a side of 2 needs 7 tiles and one is given. The last cannot be read as a file
    // at all.
    const Case cases[] = {
        {"not JSON", "{ \"mapWidth\": 2, \"tile0\": "},
        {"no board size",
         "{ \"tile0\": \"True;False;False;False;False;False;False;False;False;"
         "False;0;0;0\" }"},
        {"too few cells",
         "{ \"mapWidth\": 2, \"tile0\": \"True;False;False;False;False;False;"
         "False;False;False;False;0;0;0\" }"},
        {"unreadable", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what));
        const fs::path map = folder.Root() / "Maps" / "Broken";
        // The cases share one path, and the last needs a folder where the one before left a file,
        // so the path is emptied first. Removing something that does not exist is no error.
        fs::remove_all(map);
        if (c.contents.empty()) {
            fs::create_directories(map);
        } else {
            WriteWholeFile(map, std::string(c.contents));
        }
        const MapPreview preview = EnsureMapPreview(store, "Broken");
        EXPECT_TRUE(preview.damaged);
        EXPECT_EQ(preview.picture, kDamagedMapPicture);
        EXPECT_FALSE(preview.written);
        EXPECT_FALSE(fs::exists(folder.Root() / "Previews" / "Broken.svg"));
    }
    EXPECT_TRUE(EnsureMapPreview(store, "Missing").damaged);
}

TEST_F(MapPreviewTest, ANameThatLeavesItsFolderGetsNoPreviewAndWritesNothing) {
    // A sound map where each of these names would lead, were it followed.
    Save(kSmallBoard, "Small");
    // Seen from Maps, ../escape leads to the first copy and ../../escape to the second. A readable
    // map at both places means that a refusal must come from the name and not from a missing file.
    fs::copy_file(folder.Root() / "Maps" / "Small.txt", folder.Root() / "escape");
    fs::copy_file(folder.Root() / "Maps" / "Small.txt", dir.path() / "escape");
    for (const std::string_view name :
         {"../escape", "../../escape", "..", ".", "", "sub/escape", "..\\escape"}) {
        SCOPED_TRACE(std::string(name));
        const MapPreview preview = EnsureMapPreview(store, name);
        // A refused name gives an empty picture, not the damaged mark that a missing map gets.
        EXPECT_EQ(preview.picture, "");
        EXPECT_FALSE(preview.written);
    }
    // No valid name is asked for in this test, so even the Previews folder must not appear.
    EXPECT_FALSE(fs::exists(folder.Root() / "Previews"));
    EXPECT_FALSE(fs::exists(folder.Root() / "escape.svg"));
    EXPECT_FALSE(fs::exists(dir.path() / "escape.svg"));
    EXPECT_FALSE(fs::exists(dir.path() / "Previews"));
}

TEST(MapContentHash, TellsDocumentsApartAndKeepsToTheBytes) {
    EXPECT_EQ(MapContentHash("{\"mapWidth\": 2}"), MapContentHash("{\"mapWidth\": 2}"));
    EXPECT_NE(MapContentHash("{\"mapWidth\": 2}"), MapContentHash("{\"mapWidth\": 3}"));
    // The explicit length makes a view of one zero byte. Built from the pointer alone, it would
    // end at that byte and equal the empty text.
    EXPECT_NE(MapContentHash(""), MapContentHash(std::string_view("\0", 1)));
}

}  // namespace
}  // namespace hexfront::testing
