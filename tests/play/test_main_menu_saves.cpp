// The main menu's way back into a saved match: "Continue" goes on with the newest save, "Load"
// lists them all; either hands the chosen save to the play scene.

#include <gtest/gtest.h>

#include <string>

#include "frontend/main_menu_scene.h"
#include "match/saves_folder.h"
#include "play_test_support.h"
#include "ui/widgets.h"

namespace hexfront::testing {
namespace {

// Just what the list reads of a save.
void WriteSave(const KeyValueStore& store, const std::string& name, int number, int turn) {
    KeyValueBatch batch;
    batch.SetInt(kSavedMatchVersionKey, kSavedMatchVersion);
    batch.SetText("save.map", "2P - Big Lake Battle");
    // The number becomes the last digit of the day, so it must stay a single digit: 1 gives
    // 2026-12-21 and 2 gives 2026-12-22. A higher number therefore also means a later date.
    batch.SetText("save.date", "2026-12-2" + std::to_string(number) + " 20:00");
    batch.SetInt("save.number", number);
    batch.SetInt("match.turnCounter", turn);
    batch.SetInt("match.players", 2);
    batch.SetBool("player0.WillPlay", true);
    batch.SetText("player0.playerName", "Anna");
    batch.SetBool("player1.WillPlay", true);
    batch.SetText("player1.playerName", "CPU1");
    // A failed ASSERT leaves only this helper, not the test that called it, so the test would run
    // on without its save.
    ASSERT_TRUE(store.Write(*SavedMatchPath(name), batch).ok());
}

// GoogleTest builds a new fixture for each test, so saves are written to that test's own FrontEnd.
class MainMenuSavesTest : public ::testing::Test {
  protected:
    // Call this after WriteSave, so that the store already holds the saves when the menu loads.
    void Start() {
        app.Load(kMainMenuSceneName);
        app.RunSeconds(1.1);
    }
    // Rows count from zero. The cast is unchecked, so the element at this path must be a Text.
    std::string Row(int row) {
        return static_cast<Text&>(app.Find("savesList/save" + std::to_string(row) + "/description"))
            .GetText();
    }
    FrontEnd app;
};

TEST_F(MainMenuSavesTest, ContinueGoesOnWithTheNewestSave) {
    WriteSave(app.store, "older", 1, 4);
    WriteSave(app.store, "newer", 2, 9);
    Start();
    ASSERT_TRUE(app.Press("continueMatch"));
    // The choice is handed over as the save's number, here 2 for "newer", not as its name or its
    // row.
    EXPECT_EQ(app.Settings().Read(kResumeSaveNumber), 2);
    EXPECT_EQ(app.Settings().Read(kTypeOfGame), kModeScenario);
    app.RunSeconds(4.5);
    EXPECT_EQ(app.scene().Name(), kGameplaySceneName);
}

TEST_F(MainMenuSavesTest, LoadListsEverySaveNewestFirstAndHandsOverTheOneChosen) {
    WriteSave(app.store, "older", 1, 4);
    WriteSave(app.store, "newer", 2, 9);
    Start();
    ASSERT_TRUE(app.Press("loadMatch"));
    app.RunSeconds(0.3);
    EXPECT_FALSE(app.Shown("mainButtons"));
    EXPECT_FALSE(app.Shown("saveButton"));  // nothing to save in the menu
    // Each row joins the name, date, map, turn and players that WriteSave stored.
    EXPECT_EQ(Row(0),
              "newer  -  2026-12-22 20:00  -  2P - Big Lake Battle  -  Turn 9  -  Anna, CPU1");
    EXPECT_EQ(Row(1),
              "older  -  2026-12-21 20:00  -  2P - Big Lake Battle  -  Turn 4  -  Anna, CPU1");
    // The 1 in this path is the row, not the save number. Row 1 holds "older", whose number
    // happens to be 1 too; row 0 would hand over 2.
    ASSERT_TRUE(app.Press("savesList/save1/load"));
    EXPECT_EQ(app.Settings().Read(kResumeSaveNumber), 1);
    app.RunSeconds(4.5);
    EXPECT_EQ(app.scene().Name(), kGameplaySceneName);
}

TEST_F(MainMenuSavesTest, WithNoSaveBothSaySoAndCloseBackToTheMainButtons) {
    for (const char* button : {"continueMatch", "loadMatch"}) {
        SCOPED_TRACE(button);
        // A new front end for each button keeps the first pass's panels and settings out of the
        // second.
        FrontEnd fresh;
        fresh.Load(kMainMenuSceneName);
        fresh.RunSeconds(1.1);
        ASSERT_TRUE(fresh.Press(button));
        fresh.RunSeconds(0.3);
        EXPECT_TRUE(fresh.Shown("SavesPanel"));
        EXPECT_FALSE(fresh.Shown("titleBlock")) << "the tall list takes the title's room";
        EXPECT_EQ(static_cast<Text&>(fresh.Find("SavesPanel/message")).GetText(),
                  "There is no saved match yet.");
        // Zero here means that no save was handed over, as the saves written above are numbered
        // from 1.
        EXPECT_EQ(fresh.Settings().Read(kResumeSaveNumber), 0);
        ASSERT_TRUE(fresh.Press("closeSaves"));
        fresh.RunSeconds(0.3);
        EXPECT_FALSE(fresh.Shown("SavesPanel"));
        EXPECT_TRUE(fresh.Shown("mainButtons"));
        EXPECT_TRUE(fresh.Shown("titleBlock"));
        EXPECT_EQ(fresh.scene().Name(), kMainMenuSceneName);
    }
}

}  // namespace
}  // namespace hexfront::testing
