// Saving a match from its saves panel, bringing it back on a new match controller, the two
// autosave slots, and what a save may not be called.

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "mapdoc/map_preview.h"
#include "match/save_preview.h"
#include "match/settings/options_panel.h"
#include "match_test_support.h"
#include "model/match_state_hash.h"
#include "model/unit_character.h"
#include "turns/headless_match.h"
#include "turns/match_replay.h"
#include "ui/scroll_list.h"
#include "ui/text_field.h"
#include "ui/widgets.h"

namespace hexfront::testing {
namespace {

constexpr const char* kMap = "2P - Big Lake Battle";
constexpr const char* kDate = "2026-12-24 12:00";

class SavesTest : public MatchTest {
  protected:
    void OpenWithFixedDate() {
        Open();
        manager->saves.panel.folder = SavesFolder(store, [] { return std::string(kDate); });
    }

    // Slot 1 human, slot 2 a computer unless both are to be human.
    void StartMatch(bool twoHumans = false) {
        InstallMaps({kMap});
        OpenWithFixedDate();
        Choose(kMap);
        Row(1).info.isHumanPlayer = twoHumans;
        ASSERT_TRUE(ui.Press("ButtonStartGame"));
        Settle();
        ASSERT_TRUE(manager->hasStartedTheGame);
    }

    MatchSaves& saves() { return manager->saves; }
    BoardRegistry& board() { return manager->map().board; }

    // Types the name into the saves panel and presses save; gives the message shown.
    std::string SaveAs(const std::string& name) {
        if (!saves().panel.IsOpen()) {
            saves().panel.Open();
            Settle();
        }
        saves().panel.saveName.SetText(name);
        EXPECT_TRUE(ui.Press("SavesPanel/saveButton"));
        return saves().panel.message.GetText();
    }

    // A new match controller, as after leaving the game, and the save brought back on it.
    void ResumeOnANewController(const std::string& name) {
        manager.reset();
        OpenWithFixedDate();
        saves().PressResume(name);
        Settle();
    }

    std::string RowText(int row) {
        Element* entry = ui.Find("savesList/save" + std::to_string(row) + "/description");
        return entry != nullptr ? static_cast<Text*>(entry)->GetText() : std::string("no row");
    }

    void EndTurn() {
        ASSERT_TRUE(ui.Press("ButtonEndTurn"));
        Settle();
    }
};

TEST_F(SavesTest, AMatchSavedFromThePanelIsListedAndComesBackWhole) {
    StartMatch();
    EndTurn();
    const int credits = board().playersInfo[0].currentCredits;
    const int turn = board().turnCounter;
    // A unit that has acted this turn: a second start of the turn would give its moves back.
    UnitCharacter* moved = nullptr;
    for (const auto& unit : board().listOfUnitsCharacters) {
        if (unit->isUnitGroupActive && unit->belongToPlayer == 1) {
            moved = unit.get();
        }
    }
    ASSERT_NE(moved, nullptr);
    moved->NumberOfMoves = 0;
    moved->canAction = false;
    moved->currentHealth = 1;
    const std::uint64_t hash = HashMatchState(board());

    EXPECT_EQ(SaveAs("before the lake"), "saveDone");
    EXPECT_EQ(RowText(0), "before the lake  -  " + std::string(kDate) + "  -  " + kMap +
                              "  -  turn " + std::to_string(turn) + "  -  player 1, CPU1");
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "Saves" / "before the lake.json"));

    const std::string movedId = moved->UNIT_ID_INTERNAL;
    ResumeOnANewController("before the lake");
    ASSERT_TRUE(manager->hasStartedTheGame) << saves().problem;
    // The old controller's board went with it: the unit is looked up again on the new one.
    moved = nullptr;
    for (const auto& unit : board().listOfUnitsCharacters) {
        if (unit->UNIT_ID_INTERNAL == movedId) {
            moved = unit.get();
        }
    }
    ASSERT_NE(moved, nullptr);
    // No second income, healing, moves or capture: the turn goes on where it stood.
    EXPECT_EQ(HashMatchState(board()), hash);
    EXPECT_EQ(board().playersInfo[0].currentCredits, credits);
    EXPECT_EQ(board().turnCounter, turn);
    EXPECT_EQ(moved->NumberOfMoves, 0);
    EXPECT_FALSE(manager->SelectScenariosPanel.IsVisible());
    EXPECT_TRUE(manager->IsEndTurnButtonShown());
    // One human alone: no cover to lift, and the match plays on.
    EXPECT_FALSE(manager->IsHandOverCoverShown());
    EndTurn();
    EXPECT_EQ(board().turnCounter, turn + 1);
    // Saved again, the match keeps the name of its map.
    EXPECT_EQ(saves().Capture().description.mapName, kMap);
}

TEST_F(SavesTest, ANameThatIsNotAPlainFreeShortNameIsRefusedAndNothingIsWritten) {
    const struct {
        std::string name;
        const char* refusal;
    } cases[] = {
        {"", "saveNameEmpty"},
        {"   ", "saveNameEmpty"},
        {"../outside", "saveNameNotPlain"},
        {"..", "saveNameNotPlain"},
        {"Saves/inner", "saveNameNotPlain"},
        {"a\\b", "saveNameNotPlain"},
        {"what?", "saveNameNotPlain"},
        {"line\nbreak", "saveNameNotPlain"},
        {".hidden", "saveNameNotPlain"},
        {"ends with a dot.", "saveNameNotPlain"},
        {" padded", "saveNameNotPlain"},
        {"autosave1", "saveNameReserved"},
        {"AutoSave2", "saveNameReserved"},
        {"con", "saveNameReserved"},
        {"NUL.backup", "saveNameReserved"},
        {"com7", "saveNameReserved"},
        {std::string(41, 'x'), "saveNameTooLong"},
        {std::string(40, 'x'), ""},
        // Forty letters of two bytes each are forty characters.
        {[] {
             std::string name;
             for (int i = 0; i < 40; ++i) {
                 name += "\xc3\xa9";
             }
             return name;
         }(),
         ""},
        {"console", ""},
        {"com0", ""},
        {"Day 3 - river crossing", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RefusalOfSaveName(c.name), c.refusal) << c.name;
    }

    StartMatch();
    screen.sounds.clear();
    for (const char* name : {"../outside", "autosave2", "con"}) {
        const std::string shown = SaveAs(name);
        EXPECT_EQ(shown, RefusalOfSaveName(name)) << name;
    }
    EXPECT_EQ(screen.Count("notAvailable"), 3);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "outside.json"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "Saves" / "con.json"));
    // Only the autosave of the first turn is there.
    ASSERT_EQ(saves().panel.folder.List().size(), 1u);
    EXPECT_EQ(saves().panel.folder.List().front().name, "autosave1");
    // The folder refuses them too, whoever asks.
    EXPECT_FALSE(saves().panel.folder.Save("autosave1", saves().Capture()).ok());
    EXPECT_FALSE(saves().panel.folder.Save("../outside", saves().Capture()).ok());
}

TEST_F(SavesTest, TheTwoAutosaveSlotsTakeTurnsAtTheStartOfEachHumanTurn) {
    StartMatch();
    EXPECT_EQ(saves().autosaves, 1);  // the first turn
    // The computer's whole turn passes without a save; the next one waits for the human's.
    ASSERT_TRUE(ui.Press("ButtonEndTurn"));
    bool sawTheComputerMove = false;
    while (manager->map().sequencer.IsSequencing()) {
        sawTheComputerMove = true;
        scheduler.Tick(Scheduler::kFixedStep);
        if (manager->map().sequencer.IsSequencing()) {
            ASSERT_EQ(saves().autosaves, 1) << "saved during the turn change";
        }
    }
    EXPECT_TRUE(sawTheComputerMove);
    Settle();
    EXPECT_EQ(saves().autosaves, 2);
    EndTurn();
    EXPECT_EQ(saves().autosaves, 3);

    // The third went over the first; the newest leads the list and holds the turn as it began.
    const std::vector<SaveEntry> listed = saves().panel.folder.List();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].name, "autosave1");
    EXPECT_EQ(listed[1].name, "autosave2");
    ASSERT_TRUE(listed[0].summary && listed[1].summary);
    EXPECT_EQ(listed[0].summary->description.saveNumber, 3);
    EXPECT_EQ(listed[1].summary->description.saveNumber, 2);
    EXPECT_EQ(listed[0].summary->turnCounter, board().turnCounter);
    EXPECT_EQ(saves().panel.folder.Newest()->name, "autosave1");
}

TEST_F(SavesTest, NoSaveOnceTheMatchIsLostOrWhileTheComputerMoves) {
    StartMatch();
    const int before = saves().autosaves;
    manager->map().sequencer.canDoAnyPlayerAction = false;
    EXPECT_EQ(SaveAs("mid turn"), "saveNotNow");
    manager->map().sequencer.canDoAnyPlayerAction = true;

    manager->SetDefeat();
    Settle();
    // A turn announced after the defeat is not autosaved, and nothing can be saved by hand.
    manager->SetInfoPlayerTurnPanel(HandOver::open, 1);
    Settle();
    EXPECT_EQ(saves().autosaves, before);
    EXPECT_EQ(SaveAs("lost"), "saveNotNow");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "Saves" / "lost.json"));
}

TEST_F(SavesTest, AHotSeatSaveComesBackBehindTheCoveredHandOver) {
    StartMatch(/*twoHumans=*/true);
    ASSERT_TRUE(manager->IsHandOverCoverShown());
    ASSERT_TRUE(ui.Press("startTurn"));
    Settle();
    EndTurn();
    // Slot 2's turn: its cover lifted, he saves.
    ASSERT_EQ(board().currentHumanPlayerIndexTurn, 2);
    ASSERT_TRUE(ui.Press("startTurn"));
    Settle();
    EXPECT_EQ(SaveAs("hot seat"), "saveDone");

    ResumeOnANewController("hot seat");
    ASSERT_TRUE(manager->hasStartedTheGame) << saves().problem;
    // Whoever sits at the screen sees nothing of slot 2's board until slot 2 takes it.
    EXPECT_TRUE(manager->IsHandOverCoverShown());
    EXPECT_TRUE(manager->turnPanels.cover.IsVisible());
    EXPECT_EQ(manager->turnPanels.bannerName.GetText(), board().playersInfo[1].playerName);
    ASSERT_TRUE(ui.Press("startTurn"));
    Settle();
    EXPECT_FALSE(manager->IsHandOverCoverShown());
    EXPECT_EQ(board().currentHumanPlayerIndexTurn, 2);
}

TEST_F(SavesTest, ASaveOfANewerGameOrADamagedOneIsRefusedAndNothingChanges) {
    StartMatch();
    ASSERT_EQ(SaveAs("good"), "saveDone");
    const std::filesystem::path good = dir.path() / "Saves" / "good.json";
    nlohmann::json json = nlohmann::json::parse(ReadWholeFile(good));
    json["version"] = kSavedMatchVersion + 1;
    WriteWholeFile(dir.path() / "Saves" / "newer.json", json.dump());
    WriteWholeFile(dir.path() / "Saves" / "cut.json", ReadWholeFile(good).substr(0, 500));

    for (const char* name : {"newer", "cut", "missing"}) {
        SCOPED_TRACE(name);
        manager.reset();
        OpenWithFixedDate();
        const std::uint64_t hash = HashMatchState(board());
        saves().panel.Open();
        saves().PressResume(name);
        Settle();
        EXPECT_FALSE(manager->hasStartedTheGame);
        EXPECT_EQ(HashMatchState(board()), hash);
        EXPECT_TRUE(manager->SelectScenariosPanel.IsVisible());
        EXPECT_EQ(saves().panel.message.GetText(), "saveNotLoaded");
        EXPECT_NE(saves().problem.find(std::string(name) + ".json"), std::string::npos)
            << saves().problem;
    }
    EXPECT_NE(saves().problem.find("no such saved match"), std::string::npos);
    manager.reset();
    OpenWithFixedDate();
    saves().PressResume("newer");
    Settle();
    EXPECT_NE(saves().problem.find("newer version"), std::string::npos) << saves().problem;

    // Listed with the reason so that they can be deleted, after the sound ones; no load for them.
    const std::vector<SaveEntry> listed = saves().panel.folder.List();
    ASSERT_EQ(listed.size(), 4u);
    EXPECT_EQ(listed[0].name, "good");
    EXPECT_EQ(listed[1].name, "autosave1");
    EXPECT_FALSE(listed[2].summary.has_value());
    EXPECT_FALSE(listed[3].summary.has_value());
    EXPECT_FALSE(listed[2].problem.empty());
}

TEST_F(SavesTest, DeletingASaveAsksFirst) {
    StartMatch();
    ASSERT_EQ(SaveAs("keep me"), "saveDone");
    ASSERT_EQ(RowText(0), "keep me  -  " + std::string(kDate) + "  -  " + kMap +
                              "  -  turn 1  -  player 1, CPU1");
    ASSERT_TRUE(ui.Press("savesList/save0/delete"));
    Settle();
    EXPECT_TRUE(saves().panel.DeleteQuestion.IsVisible());
    ASSERT_TRUE(ui.Press("DeleteQuestion/no"));
    Settle();
    EXPECT_FALSE(saves().panel.DeleteQuestion.IsVisible());
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "Saves" / "keep me.json"));

    ASSERT_TRUE(ui.Press("savesList/save0/delete"));
    Settle();
    ASSERT_TRUE(ui.Press("DeleteQuestion/yes"));
    Settle();
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "Saves" / "keep me.json"));
    EXPECT_EQ(RowText(0).rfind("autosave1", 0), 0u);
    EXPECT_EQ(RowText(1), "no row");
}

// Each row shows the picture of the board its save holds (not of the map's document today),
// drawn once and drawn anew when the save changes; a damaged save shows the damaged mark, a
// picture that cannot be written a plain board; a deleted save takes its picture along.
TEST_F(SavesTest, EachRowShowsThePictureOfTheBoardItsSaveHolds) {
    StartMatch();
    ASSERT_EQ(SaveAs("by the lake"), "saveDone");
    const auto picture = [&](int row) {
        Element* entry = ui.Find("savesList/save" + std::to_string(row) + "/preview");
        return entry != nullptr ? static_cast<Image*>(entry)->image : std::string("no row");
    };
    const std::filesystem::path drawn = dir.path() / "Previews" / "Saves" / "by the lake.svg";
    const Result<std::string> bytes = folder.ReadText("Saves/by the lake.json");
    ASSERT_TRUE(bytes.ok());
    const Result<SavedMatch> saved = ReadSavedMatchFile(store, "Saves/by the lake.json");
    ASSERT_TRUE(saved.ok());
    const std::uint64_t hash = MapContentHash(*bytes);
    EXPECT_EQ(picture(0).rfind("data:Previews/Saves/by the lake.svg#", 0), 0u) << picture(0);
    ASSERT_TRUE(std::filesystem::exists(drawn));
    EXPECT_EQ(ReadWholeFile(drawn), MapPreviewSvg(saved->board, hash));
    // Listed again, an unchanged save keeps its picture as it is.
    std::filesystem::last_write_time(drawn, std::filesystem::file_time_type{});
    saves().panel.Refresh();
    EXPECT_EQ(std::filesystem::last_write_time(drawn), std::filesystem::file_time_type{});

    // A save that cannot be read, and a picture that cannot be written.
    ASSERT_TRUE(folder.WriteBytes("Saves/broken.json", "{\"version\": 1, \"board\":").ok());
    std::filesystem::remove(drawn);
    std::filesystem::remove_all(dir.path() / "Previews" / "Saves");
    ASSERT_TRUE(folder.WriteBytes("Previews/Saves", "a file where the folder should be").ok());
    saves().panel.Refresh();
    // The named save, the first turn's autosave, the damaged one last.
    ASSERT_EQ(saves().panel.entries.size(), 3u);
    EXPECT_EQ(saves().panel.entries[2].name, "broken");
    EXPECT_EQ(picture(0), kNoPreviewPicture);
    EXPECT_EQ(picture(1), kNoPreviewPicture);
    EXPECT_EQ(picture(2), kDamagedMapPicture);
    std::filesystem::remove(dir.path() / "Previews" / "Saves");

    saves().panel.Refresh();
    EXPECT_TRUE(std::filesystem::exists(drawn));
    ASSERT_TRUE(ui.Press("savesList/save0/delete"));
    Settle();
    ASSERT_TRUE(ui.Press("DeleteQuestion/yes"));
    Settle();
    EXPECT_FALSE(std::filesystem::exists(drawn));

    // The kept replay begins with its match as a save does: its list shows its first board.
    EndTurn();
    const std::vector<std::string> replays = ListReplays(store);
    ASSERT_FALSE(replays.empty());
    EXPECT_EQ(SavePreviewPicture(store, kReplaysFolder, replays.front())
                  .rfind("data:Previews/Replays/" + replays.front() + ".svg#", 0),
              0u);
}

TEST_F(SavesTest, AFinishedMatchIsKeptAsAReplayThatPlaysTheSameMatch) {
    StartMatch();
    EndTurn();
    // An order of the human's own between the turn changes.
    const UnitCharacter* own = nullptr;
    for (const auto& unit : board().listOfUnitsCharacters) {
        if (unit->isUnitGroupActive && unit->belongToPlayer == 1 && own == nullptr) {
            own = unit.get();
        }
    }
    ASSERT_NE(own, nullptr);
    ASSERT_TRUE(manager->map().Dispatch(PlayerOrder::ClickCell(own->myPoint)));
    Settle();
    EndTurn();
    manager->SetVictory();
    Settle();
    const std::uint64_t hash = HashMatchState(board());

    ASSERT_EQ(ListReplays(store), std::vector<std::string>{"replay1"});
    const Result<MatchReplay> kept = ReadMatchReplayFile(store, "Replays/replay1.json");
    ASSERT_TRUE(kept.ok()) << kept.error();
    EXPECT_EQ(kept->orders.size(), 3u);
    EXPECT_EQ(kept->start.description.mapName, kMap);

    HeadlessMatch replayed(BoardRegistry{}, keys, 1, {}, &MakeComputerPlayers);
    ASSERT_TRUE(replayed.Replay(*kept).ok());
    EXPECT_EQ(HashMatchState(replayed.board()), hash);

    // The next match is the next replay.
    EXPECT_EQ(NextReplayPath(store), "Replays/replay2.json");
}

// The play scene's side of the options panel: the saves are offered while a match runs.
class MatchOptionsHooks : public DisplayAudio, public OptionsSceneHooks {
  public:
    explicit MatchOptionsHooks(GameManager& manager) : manager_(manager) {}
    int ScreenWidth() const override { return 1920; }
    void SetVSync(bool) override {}
    void SetFullScreen(bool) override {}
    void SetScreenSize(int, int, bool) override {}
    void SetInterfaceScale(float) override {}
    void SetGrayScaleStrength(float) override {}
    void SetGroupVolume(VolumeGroup, float) override {}
    void PlayClick() override { ++clicks; }
    bool IsMatchRunning() const override { return manager_.hasStartedTheGame; }
    void OpenSaves() override { manager_.saves.panel.Open(); }
    int clicks = 0;

  private:
    GameManager& manager_;
};

TEST_F(SavesTest, TheOptionsPanelOffersTheSavesOnlyWhileAMatchRuns) {
    InstallMaps({kMap});
    OpenWithFixedDate();
    SettingsFields fields;
    MatchOptionsHooks hooks(*manager);
    OptionsPanel options(OptionsScene::PlayScene, settings, fields, hooks, hooks);
    options.PressOptions();
    EXPECT_FALSE(options.view.savesButtonShown);
    options.PressSaves();
    EXPECT_FALSE(saves().panel.IsOpen());

    Choose(kMap);
    ASSERT_TRUE(ui.Press("ButtonStartGame"));
    Settle();
    options.PressOptions();
    EXPECT_TRUE(options.view.savesButtonShown);
    const int clicks = hooks.clicks;
    options.PressSaves();
    EXPECT_EQ(hooks.clicks, clicks + 1);
    Settle();
    EXPECT_TRUE(saves().panel.IsOpen());
    EXPECT_EQ(SaveAs("from the options"), "saveDone");
    ASSERT_TRUE(ui.Press("SavesPanel/closeSaves"));
    Settle();
    EXPECT_FALSE(saves().panel.IsOpen());
}

TEST_F(SavesTest, TheSaveChosenInTheMainMenuComesBackOnceInThePlayScene) {
    StartMatch();
    ASSERT_EQ(SaveAs("chosen"), "saveDone");
    const int number = saves().panel.folder.List().front().summary->description.saveNumber;
    manager.reset();

    OpenWithFixedDate();
    EXPECT_FALSE(saves().ResumeChosenInTheMainMenu(settings));  // none chosen: a new match
    ASSERT_TRUE(settings.Store(kResumeSaveNumber, number).ok());
    EXPECT_TRUE(saves().ResumeChosenInTheMainMenu(settings));
    Settle();
    EXPECT_TRUE(manager->hasStartedTheGame) << saves().problem;
    EXPECT_EQ(settings.Read(kResumeSaveNumber), 0);

    // A choice whose save has gone since is told, and the scenario panel stays.
    manager.reset();
    OpenWithFixedDate();
    ASSERT_TRUE(settings.Store(kResumeSaveNumber, 99).ok());
    EXPECT_FALSE(saves().ResumeChosenInTheMainMenu(settings));
    Settle();
    EXPECT_FALSE(manager->hasStartedTheGame);
    EXPECT_TRUE(saves().panel.IsOpen());
    EXPECT_EQ(saves().panel.message.GetText(), "saveNotLoaded");
    EXPECT_NE(saves().problem.find("99"), std::string::npos);
}

}  // namespace
}  // namespace hexfront::testing
