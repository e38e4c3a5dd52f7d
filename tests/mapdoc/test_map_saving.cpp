/*
 * Checks that saving a map replaces its file in a single write and that an empty name is refused.
 * The first test makes a chosen write fail through the folder's rename hook, then compares the
 * file's bytes and reads back its fields.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "builder_test_support.h"
#include "mapdoc/map_saving.h"

namespace hexfront::testing {
namespace {

// A save is one write: whichever write fails, the map that was there stays byte for byte, and a
// save that succeeds holds the player count with everything else.
TEST_F(BuilderTest, MapSaveIsOneWriteAndAFailureKeepsThePreviousBytes) {
    Build(2);
    board.AddPlayerStatPos(Cell(0).myPoint, texts);
    ASSERT_TRUE(SaveMapInFile(store, board, "Kept").ok());
    const std::string before = ReadWholeFile(dir.path() / "Maps" / "Kept.txt");

    Build(3);
    board.AddPlayerStatPos(Cell(0).myPoint, texts);
    board.AddPlayerStatPos(Cell(1).myPoint, texts);
    // The order matters: the failing save must leave the old bytes for comparison, while the
    // second pass replaces them. There the hook would fail only a second write, so a save that
    // wrote the player count separately would be caught.
    for (const int failingWrite : {1, 2}) {
        SCOPED_TRACE("failing write " + std::to_string(failingWrite));
        int writes = 0;
        folder.SetBeforeRenameHook([&](const std::filesystem::path&, const std::filesystem::path&) {
            return ++writes == failingWrite ? Status::Failure("power lost") : Status::Ok();
        });
        const Status saved = SaveMapInFile(store, board, "Kept");
        if (failingWrite == 1) {
            EXPECT_FALSE(saved.ok());
            EXPECT_EQ(ReadWholeFile(dir.path() / "Maps" / "Kept.txt"), before);
        } else {
            EXPECT_TRUE(saved.ok()) << saved.error();
            EXPECT_EQ(writes, 1) << "the save wrote the file more than once";
        }
    }
    // The last hook refers to a counter that ended with the loop, so it is removed before the
    // folder is used again.
    folder.SetBeforeRenameHook({});
    const Result<KeyValueDocument> saved = store.Open("Maps/Kept.txt");
    ASSERT_TRUE(saved.ok()) << saved.error();
    EXPECT_EQ(saved->GetInt("numberOfPlayers").value_or(-1), 2);
    EXPECT_EQ(saved->GetInt("mapWidth").value_or(-1), 3);
}

TEST_F(BuilderTest, MapWithoutANameIsNotSaved) {
    Build(2);
    const Status saved = SaveMapInFile(store, board, "");
    EXPECT_FALSE(saved.ok());
    // An empty name with the extension added would give this path.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "Maps" / ".txt"));
}

}  // namespace
}  // namespace hexfront::testing
