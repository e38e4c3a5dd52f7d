#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mapdoc/map_saving.h"
#include "mapdoc/practice_board.h"
#include "play/play_scene.h"
#include "play_test_support.h"
#include "ui/widgets.h"

namespace hexfront {
namespace {

using testing::FrontEnd;

constexpr const char* kMapFile = "3P - Practice.txt";

// A scenario played on screen from the scenario screen: a small practice board for three in the
// player's "Maps/", opened the way `hexfront --scenario` opens it.
class ScenarioMatchTest : public ::testing::Test {
  protected:
    ScenarioMatchTest() {
        PracticeBoardSpec spec;
        spec.side = 8;
        spec.players = 3;
        spec.unitsPerPlayer = 3;
        spec.seed = 2;
        BoardRegistry board = BuildPracticeBoard(spec);
        const KeysAsTexts texts;
        for (const auto& base : board.listOfLocations) {
            if (base->isHeadquarters()) {
                board.AddPlayerStatPos(base->myPoint, texts);
            }
        }
        EXPECT_TRUE(SaveMapInFile(app.store, board, "3P - Practice").ok());
        EXPECT_TRUE(app.Settings().Store(kLanguage, 0));
        app.director.PlayScenario(kMapFile);
        app.director.ChangeSceneIfAsked();
        app.RunSeconds(2.0);
    }

    ScenarioHost& host() { return *static_cast<PlayScene&>(app.scene()).scenario(); }
    GameManager& manager() { return host().manager(); }
    BoardRegistry& board() { return manager().map().board; }
    SetupRow& Row(int slot) { return manager().slots.PlayersList[static_cast<std::size_t>(slot)]; }
    void Key(UiKey key) {
        app.scene().HandleInput(KeyEvent{key});
        app.RunSeconds(1.0 / 60.0);
    }
    // Runs the frames until the match waits for a human (or the limit).
    void UntilHumanTurn(double limit = 120.0) {
        for (double t = 0; t < limit && !manager().map().CanDoAnyPlayerAction(); t += 0.5) {
            app.RunSeconds(0.5);
        }
        app.RunSeconds(1.5);
    }
    // A click on a cell where it shows on the screen, as the mouse gives it.
    void ClickCell(HexPoint p) {
        const Camera& camera = static_cast<PlayScene&>(app.scene()).World()->camera;
        const Vec2 at =
            camera.WorldToScreen(board().layout.ToWorld(p), app.director.context().screenPixels);
        app.scene().HandleInput(PointerMoveEvent{kMousePointer, at});
        app.scene().HandleInput(PointerDownEvent{kMousePointer, at});
        app.scene().HandleInput(PointerUpEvent{kMousePointer, at});
        app.RunSeconds(1.0);
    }
    // Brings the camera over a cell, as the arrows or a drag would.
    void LookAt(HexPoint p) {
        host().view().camera().position = board().layout.ToWorld(p);
        app.RunSeconds(1.0 / 60.0);
    }
    std::vector<UnitCharacter*> UnitsOf(int player) {
        std::vector<UnitCharacter*> units;
        for (const auto& unit : board().listOfUnitsCharacters) {
            if (unit->isUnitGroupActive && unit->belongToPlayer == player) {
                units.push_back(unit.get());
            }
        }
        return units;
    }
    // What the screen shows of another player's units: those in sight of the one playing, and
    // none at all while the hand-over's cover waits.
    void ExpectOnlySeenUnitsOf(int other) {
        const Color shade = manager().map().sight.outOfSightValue;
        int hidden = 0;
        for (UnitCharacter* unit : UnitsOf(other)) {
            const WalkableCell* cell = board().GetCellWithPoint(unit->myPoint);
            ASSERT_NE(cell, nullptr);
            if (unit->view.spriteGroupShown) {
                EXPECT_NE(cell->view.fogTint, shade)
                    << "a unit of player " << other << " shows in the fog";
            } else {
                ++hidden;
            }
        }
        EXPECT_GT(hidden, 0) << "the board is too small to hide anything";
    }
    // Sets up two humans (slots 1 and 2, enemies) and one computer, and starts.
    void StartHotSeat() {
        ASSERT_NE(manager().ChosenMap(), nullptr);
        ASSERT_TRUE(app.Press(Row(1).type->Path()));
        ASSERT_TRUE(Row(1).info.isHumanPlayer);
        ASSERT_TRUE(app.Press("ButtonStartGame"));
        app.RunSeconds(3.0);
        UntilHumanTurn();
    }

    FrontEnd app;
};

TEST_F(ScenarioMatchTest, TheCommandLinesMapIsChosenAndItsBoardShowsBehindThePanel) {
    ASSERT_NE(static_cast<PlayScene&>(app.scene()).scenario(), nullptr);
    EXPECT_TRUE(app.Shown("SelectScenariosPanel"));
    ASSERT_NE(manager().ChosenMap(), nullptr);
    EXPECT_EQ(manager().ChosenMap()->fileName, kMapFile);
    EXPECT_TRUE(Row(2).row->IsVisible());
    EXPECT_FALSE(Row(3).row->IsVisible());
    EXPECT_TRUE(app.Shown("ButtonStartGame"));
    // The board is drawn whole under the panel, the menu's background gone.
    const WorldDrawing* world = app.scene().World();
    ASSERT_NE(world, nullptr);
    EXPECT_FALSE(world->sprites.empty());
    EXPECT_FALSE(app.Shown("background"));
    EXPECT_FALSE(app.Shown("notice"));
}

TEST_F(ScenarioMatchTest, TwoHumansAndAComputerPlayHotSeatToVictoryAndLeaveByEachWay) {
    StartHotSeat();
    ASSERT_TRUE(manager().hasStartedTheGame);
    ASSERT_EQ(board().currentHumanPlayerIndexTurn, 1);
    ASSERT_NE(app.scene().World(), nullptr);
    ExpectOnlySeenUnitsOf(2);

    // Player 1 picks a unit and moves it by clicks on the board.
    UnitCharacter* mover = UnitsOf(1).front();
    LookAt(mover->myPoint);
    ClickCell(mover->myPoint);
    ASSERT_EQ(manager().map().commands.SelectedUnit(), mover);
    const WalkableCell* target = nullptr;
    for (const auto& cell : board().grid) {
        if (cell->view.hexPossiblePoint.shown && cell->myPoint != mover->myPoint) {
            target = cell.get();
            break;
        }
    }
    ASSERT_NE(target, nullptr) << "the unit has nowhere to go";
    const HexPoint from = mover->myPoint;
    ClickCell(target->myPoint);
    app.RunSeconds(3.0);
    EXPECT_NE(mover->myPoint, from) << "the click did not move the unit";

    // Space ends the turn; the other human's turn opens behind the cover, and until he presses
    // start nothing of the board is drawn: the cells still hold player 1's view.
    Key(UiKey::Space);
    bool sawCover = false;
    for (int i = 0; i < 60 * 120 && !sawCover; ++i) {
        app.RunSeconds(1.0 / 60.0);
        sawCover = manager().IsHandOverCoverShown() && board().currentHumanPlayerIndexTurn == 2;
        if (manager().IsHandOverCoverShown()) {
            EXPECT_EQ(app.scene().World(), nullptr) << "the board shows under the cover";
        }
    }
    ASSERT_TRUE(sawCover);
    app.RunSeconds(2.0);
    EXPECT_EQ(app.scene().World(), nullptr);
    // The interface cannot be put away to look under the cover.
    Key(UiKey::F10);
    EXPECT_TRUE(app.Shown("CurrentPlayerTurnPanel/cover"));
    ASSERT_TRUE(app.Press("CurrentPlayerTurnPanel/banner/startTurn"));
    app.RunSeconds(1.0);
    ASSERT_NE(app.scene().World(), nullptr);
    ExpectOnlySeenUnitsOf(1);

    // F10 puts the match's interface away and brings it back.
    Key(UiKey::F10);
    EXPECT_FALSE(app.Shown("ButtonEndTurn"));
    Key(UiKey::F10);
    EXPECT_TRUE(app.Shown("ButtonEndTurn"));

    // The debug keys, P and O in one frame, declare the victory.
    board().playersInfo[0].kills = 2;
    board().playersInfo[2].losses = 2;
    app.scene().HandleInput(KeyEvent{UiKey::P});
    app.scene().HandleInput(KeyEvent{UiKey::O});
    app.RunSeconds(1.0);
    EndOfMatch& end = manager().endOfMatch;
    ASSERT_TRUE(end.IsEndPanelOpen());
    EXPECT_EQ(end.title.GetText(), app.texts.GetLocalizedValue("missionCompleted"));
    EXPECT_TRUE(end.ScorePanelToDisplay.IsVisible());
    for (int slot = 0; slot < 8; ++slot) {
        EXPECT_EQ(end.ScorePanelToDisplay.Child("ScoreRow" + std::to_string(slot))->IsVisible(),
                  slot < 3)
            << slot;
    }
    const auto cell = [&](int slot, const char* name) -> Text& {
        return static_cast<Text&>(
            *end.ScorePanelToDisplay.Child("ScoreRow" + std::to_string(slot))->Child(name));
    };
    EXPECT_EQ(cell(0, "kills").GetText(), "2");
    EXPECT_EQ(cell(2, "losses").GetText(), "2");
    EXPECT_EQ(cell(2, "name").color, board().GetPlayerColor(3));

    // Restart (the campaign's and the options' way, no button of the scenario end panel):
    // the same map, the same rows with their score, from turn 1.
    manager().PressRestartMission();
    app.RunSeconds(4.0);
    UntilHumanTurn();
    EXPECT_FALSE(end.IsEndPanelOpen());
    EXPECT_EQ(board().turnCounter, 1);
    EXPECT_EQ(board().playersInfo[0].kills, 2);
    EXPECT_TRUE(board().playersInfo[1].isHumanPlayer);
    EXPECT_NE(app.scene().World(), nullptr);

    // Another round: back to the map list, no map chosen, the board gone.
    manager().SetVictory();
    app.RunSeconds(1.0);
    ASSERT_TRUE(app.Press("MissionEndStatusPanel/first"));
    app.RunSeconds(3.0);
    EXPECT_TRUE(app.Shown("SelectScenariosPanel"));
    EXPECT_FALSE(manager().hasStartedTheGame);
    EXPECT_EQ(manager().ChosenMap(), nullptr);
    EXPECT_FALSE(app.Shown("ButtonStartGame"));
    EXPECT_EQ(app.scene().World(), nullptr);
    EXPECT_TRUE(app.Shown("background"));

    // And a second match on the same map, left for the main menu from its end panel.
    ASSERT_TRUE(app.Press("ScenarioMaps/map0"));
    app.RunSeconds(2.0);
    ASSERT_TRUE(app.Press("ButtonStartGame"));
    app.RunSeconds(3.0);
    UntilHumanTurn();
    manager().SetDefeat();
    app.RunSeconds(1.0);
    ASSERT_TRUE(app.Press("MissionEndStatusPanel/third"));
    app.RunSeconds(0.5);
    ASSERT_TRUE(app.Press("ExitQuestionPanel/yes"));
    app.RunSeconds(3.0);
    EXPECT_EQ(app.scene().Name(), kMainMenuSceneName);
}

TEST_F(ScenarioMatchTest, TheMatchKeysWaitWhileANameIsTypedAndTheBumpersPressTheCyclingButtons) {
    StartHotSeat();
    // A stand-in for the unit panel's cycling button, to see what the keys press.
    int nextPresses = 0;
    Button& next = app.ui().root().Add<Button>(std::string(kNextUnitButton));
    next.size = {80.0f, 80.0f};
    next.onClick = [&] { ++nextPresses; };
    Key(UiKey::E);
    static_cast<PlayScene&>(app.scene()).OnPadButton(PadButton::RightBumper, true);
    EXPECT_EQ(nextPresses, 2);
    // With the end-turn button hidden (the computers move) the keys press nothing.
    manager().ShowEndTurnButton(false);
    Key(UiKey::E);
    EXPECT_EQ(nextPresses, 2);
    manager().ShowEndTurnButton(true);

    // While a name is typed, Space and E are letters, not orders.
    manager().slots.isNameEditing = true;
    const int turn = board().currentHumanPlayerIndexTurn;
    Key(UiKey::Space);
    Key(UiKey::E);
    app.RunSeconds(1.0);
    EXPECT_EQ(nextPresses, 2);
    EXPECT_EQ(board().currentHumanPlayerIndexTurn, turn);
    EXPECT_TRUE(manager().IsEndTurnButtonShown());
    manager().slots.isNameEditing = false;

    // Escape in a running match opens the options through the board controller, and closes them.
    Key(UiKey::Escape);
    app.RunSeconds(0.3);
    EXPECT_TRUE(app.Shown("optionsPanel"));
    Key(UiKey::Escape);
    app.RunSeconds(0.3);
    EXPECT_FALSE(app.Shown("optionsPanel"));
}

TEST(ScenarioCommandLine, AMapThatIsNotInTheFolderLeavesTheListToChooseFrom) {
    FrontEnd app;
    app.director.PlayScenario("nowhere");
    app.director.ChangeSceneIfAsked();
    app.RunSeconds(2.0);
    auto& play = static_cast<PlayScene&>(app.scene());
    ASSERT_NE(play.scenario(), nullptr);
    EXPECT_EQ(play.scenario()->manager().ChosenMap(), nullptr);
    EXPECT_TRUE(app.Shown("SelectScenariosPanel"));
    EXPECT_EQ(play.World(), nullptr);
}

}  // namespace
}  // namespace hexfront
