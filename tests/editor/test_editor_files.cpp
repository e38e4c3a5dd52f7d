/*
 * Saves and loads maps through the editor's two file panels and compares what ends up under Maps
 * with the state the editor shows. SaveAs opens the save panel, fills in a name and presses save;
 * the tests then read the returned status, the panels, the message and the files. Files written by
 * hand stand for a built-in map, a backup and a damaged map. Loading takes three calls in order:
 * open the load panel, press an entry by its index, then load the chosen file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "editor_test_support.h"
#include "mapdoc/map_document.h"

namespace hexfront::testing {
namespace {

constexpr HexPoint kCentre{0, 0};

class EditorFilesTest : public EditorTest {
  protected:
    std::filesystem::path MapFile(const std::string& name) const {
        return dir.path() / "Maps" / name;
    }
    // Hands the status back unasserted, because several tests expect the save to be turned down.
    Status SaveAs(const std::string& name) {
        editor.PressSaveMap();
        editor.saveNameField = name;
        return editor.PressSave();
    }
};

TEST_F(EditorFilesTest, AnEmptyNameSavesMap1AndTheSavedMapPassesTheGamesCheck) {
    Generate(6);
    Paint(kToolAddStartPos, {-2, 0});
    Paint(kToolHeadquarters, {-2, 0});
    Paint(kToolAddStartPos, {2, 0});
    Paint(kToolHeadquarters, {2, 0});
    PlaceUnit(kTankKind, {-2, 1});
    const Status saved = SaveAs("");
    ASSERT_TRUE(saved.ok()) << saved.error();
    EXPECT_TRUE(std::filesystem::exists(MapFile("Map1.txt")));
    EXPECT_EQ(editor.saveFileName, "Map1");
    EXPECT_FALSE(editor.savePanel.shown);
    const Result<KeyValueDocument> document = store.Open("Maps/Map1.txt");
    ASSERT_TRUE(document.ok());
    // The fallback of -1 makes a missing key fail the comparison; the 2 comes from the two start
    // positions painted above.
    EXPECT_EQ(document->GetInt("numberOfPlayers").value_or(-1), 2);
    const Result<MapDocument> read = ReadMapDocument(document.value(), MapRules::refuse);
    EXPECT_TRUE(read.ok()) << read.error();
}

TEST_F(EditorFilesTest, SavingUnderABuiltInNameReplacesTheBuiltIn) {
    Generate(6);
    // Nothing has been saved yet, so the folder is made first for the file written into it by
    // hand.
    ASSERT_TRUE(folder.CreateFolder("Maps").ok());
    WriteWholeFile(MapFile("4P - Total Mess"), "{\"mapWidth\": 2}");
    ASSERT_TRUE(SaveAs("4P - Total Mess").ok());
    EXPECT_FALSE(std::filesystem::exists(MapFile("4P - Total Mess")));
    EXPECT_TRUE(std::filesystem::exists(MapFile("4P - Total Mess.txt")));
}

TEST_F(EditorFilesTest, ANameThatCouldLeaveTheFolderOrBreakTheListIsRefused) {
    Generate(6);
    // The names differ in what is wrong with them: path separators, a dot, device names, a
    // question mark, a leading space, a control character and a length of 101.
    const std::vector<std::string> names = {
        "../escape", "a.b",   "sub/map", "back\\slash", "CON",
        "lpt1",      "what?", " padded", "bell\a",      std::string(101, 'm')};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const Status saved = SaveAs(name);
        EXPECT_FALSE(saved.ok());
        EXPECT_EQ(editor.message, "errorMapName");
        EXPECT_TRUE(editor.savePanel.shown) << "the panel stays for another name";
    }
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "escape.txt"));
    // A refused save may leave no folder at all, and is_empty throws on a missing path, so
    // existence is tested first.
    EXPECT_TRUE(!std::filesystem::exists(dir.path() / "Maps") ||
                std::filesystem::is_empty(dir.path() / "Maps"));
}

TEST_F(EditorFilesTest, SavingOverAUserMapAsksFirst) {
    Generate(6);
    ASSERT_TRUE(SaveAs("Island").ok());
    const std::string first = ReadWholeFile(MapFile("Island.txt"));
    // Changes the board so that the second save would write other bytes; without it the
    // comparisons with the first file could not tell a kept file from a replaced one.
    Paint(kToolWater, kCentre);
    EXPECT_FALSE(SaveAs("Island").ok());
    EXPECT_TRUE(editor.replaceQuestionShown);
    editor.PressCancelReplace();
    EXPECT_EQ(ReadWholeFile(MapFile("Island.txt")), first);
    EXPECT_FALSE(SaveAs("Island").ok());
    ASSERT_TRUE(editor.PressConfirmReplace().ok());
    EXPECT_NE(ReadWholeFile(MapFile("Island.txt")), first);
    EXPECT_FALSE(editor.replaceQuestionShown);
}

// A map saved under a name with dots (somebody's backup) is neither listed nor deleted.
TEST_F(EditorFilesTest, TheListsShowEachMapUpToItsDotAndLeaveDottedFilesAlone) {
    Generate(6);
    ASSERT_TRUE(SaveAs("Alpha").ok());
    WriteWholeFile(MapFile("Alpha.backup.txt"), "{}");
    WriteWholeFile(MapFile("2P - Mountain Pass"), "{}");
    editor.PressLoadMap();
    EXPECT_TRUE(editor.loadPanel.shown);
    EXPECT_FALSE(editor.loadButtonShown);
    EXPECT_EQ(editor.loadPanel.entries, (std::vector<std::string>{"2P - Mountain Pass", "Alpha"}));
    EXPECT_TRUE(std::filesystem::exists(MapFile("Alpha.backup.txt")));
    editor.PressSaveMap();
    EXPECT_FALSE(editor.loadPanel.shown);
    // Entries count from zero, so 1 is "Alpha" in the list checked above.
    editor.PressMapInfoSaveAs(1);
    EXPECT_EQ(editor.saveNameField, "Alpha");
}

TEST_F(EditorFilesTest, LoadingAMapBuildsItsBoardAndADamagedOneLeavesTheBoardAsItWas) {
    Generate(7);
    Paint(kToolCity, kCentre);
    Paint(kToolAddStartPos, {1, 1});
    ASSERT_TRUE(SaveAs("Saved").ok());
    const MapDocument saved = Document();
    Generate(6);
    WriteWholeFile(MapFile("Broken.txt"), "{\"mapWidth\": ");
    editor.PressLoadMap();
    // These names keep their extension and their order fixes the indices pressed below: 0 is the
    // broken file, 1 the good one.
    ASSERT_EQ(editor.mapsSavedFiles, (std::vector<std::string>{"Broken.txt", "Saved.txt"}));
    const MapDocument before = Document();
    editor.PressLoadSavedFile(0);
    EXPECT_TRUE(editor.loadButtonShown);
    EXPECT_FALSE(editor.PressLoadMapFromFile().ok());
    EXPECT_EQ(editor.message, "errorDamagedMap");
    EXPECT_EQ(Document(), before);
    editor.PressLoadSavedFile(1);
    EXPECT_EQ(editor.loadPanel.markedEntry, 1);
    ASSERT_TRUE(editor.PressLoadMapFromFile().ok());
    // The board in place before this load had side 6 and no city, so equality with the side 7
    // document shows it was really replaced.
    EXPECT_EQ(Document(), saved);
    EXPECT_FALSE(editor.loadPanel.shown);
    EXPECT_TRUE(editor.terrainToolsShown);
    EXPECT_EQ(board.playerCountText, "playercount 1");
}

}  // namespace
}  // namespace hexfront::testing
