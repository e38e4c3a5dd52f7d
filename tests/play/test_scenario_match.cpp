#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/board_fixture.h"
#include "mapdoc/map_saving.h"
#include "play/play_scene.h"
#include "play_test_support.h"
#include "rules/threat_map.h"
#include "ui/dropdown.h"
#include "ui/scroll_list.h"
#include "ui/widgets.h"

namespace hexfront {
namespace {

using testing::FrontEnd;

constexpr const char* kMapFile = "3P - Hunt.txt";

// Three start positions: the first with a headquarters and two tanks, the second far across the
// board with one worn-out infantry squad, the third with nothing (a computer ally of the first).
constexpr const char* kHunt = R"(
        . . . . .
       . . . . . .
      . . . . . . .
     . . . . . . . .
    . . . . . . . . .
     . . . . . . . .
      . . . . . . .
       . . . . . .
        . . . . .
    player 1 human
    player 2 human
    player 3 cpu
    base -4,2 type=0 owner=1
    start -4,2
    start 4,-2
    start -1,-3
    unit -3,2 kind=10 owner=1 label=hunter
    unit -4,3 kind=10 owner=1 label=guard
    unit 0,1 kind=0 owner=2 label=prey
)";

// A scenario played on screen from the scenario screen, on a small board in the player's
// "Maps/", opened the way `hexfront --scenario` opens it.
class ScenarioMatchTest : public ::testing::Test {
  protected:
    ScenarioMatchTest() {
        testing::BoardFixture hunt = testing::BoardFromText(kHunt);
        hunt.Unit("prey").currentHealth = 1;
        EXPECT_TRUE(SaveMapInFile(app.store, hunt.board, "3P - Hunt").ok());
        EXPECT_TRUE(app.Settings().Store(kLanguage, 0));
        app.director.PlayScenario(kMapFile);
        app.director.ChangeSceneIfAsked();
        app.RunSeconds(2.0);
    }

    ScenarioHost& host() { return *static_cast<PlayScene&>(app.scene()).scenario(); }
    GameManager& manager() { return host().manager(); }
    BoardRegistry& board() { return manager().map().board; }
    SetupRow& Row(int slot) { return manager().slots.PlayersList[static_cast<std::size_t>(slot)]; }
    // Picks a drop-down entry as a player does: open it, press the entry where it shows.
    void Pick(Dropdown& dropdown, int entry) {
        ASSERT_TRUE(app.Press(dropdown.Path()));
        ASSERT_NE(dropdown.List(), nullptr);
        app.ui().Layout();
        const UiRect rect =
            dropdown.List()->Children().at(static_cast<std::size_t>(entry))->ScreenRect();
        const Vec2 centre{rect.x + rect.w / 2.0f, rect.y + rect.h / 2.0f};
        app.scene().HandleInput(PointerMoveEvent{kMousePointer, centre});
        app.scene().HandleInput(PointerDownEvent{kMousePointer, centre});
        app.scene().HandleInput(PointerUpEvent{kMousePointer, centre});
        app.RunSeconds(0.2);
        ASSERT_FALSE(dropdown.IsOpen());
    }
    void Key(UiKey key) {
        app.scene().HandleInput(KeyEvent{key});
        app.RunSeconds(1.0 / 60.0);
    }
    // P and O pressed in one frame.
    void DebugVictory() {
        app.scene().HandleInput(KeyEvent{UiKey::P});
        app.scene().HandleInput(KeyEvent{UiKey::O});
        app.RunSeconds(1.0);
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
        const WorldDrawing* world = static_cast<PlayScene&>(app.scene()).World();
        ASSERT_NE(world, nullptr) << "the board is not drawn";
        const Camera& camera = world->camera;
        const Vec2 at =
            camera.WorldToScreen(board().layout.ToWorld(p), app.director.context().screenPixels);
        app.scene().HandleInput(PointerMoveEvent{kMousePointer, at});
        app.scene().HandleInput(PointerDownEvent{kMousePointer, at});
        app.scene().HandleInput(PointerUpEvent{kMousePointer, at});
        app.RunSeconds(1.0);
    }
    // Brings the camera over a cell, as the arrows or a drag would.
    void LookAt(HexPoint p) {
        host().view().LookAt(board().layout.ToWorld(p));
        app.RunSeconds(1.0 / 60.0);
    }
    // Selects an own unit by a click on it, and from the action menu when another one was
    // selected.
    void Select(UnitCharacter& unit) {
        if (manager().map().commands.SelectedUnit() == &unit) {
            return;
        }
        LookAt(unit.myPoint);
        ClickCell(unit.myPoint);
        if (manager().map().commands.SelectedUnit() != &unit) {
            ASSERT_TRUE(app.Press("ActionMenu/SelectGroundUnit"));
            app.RunSeconds(0.5);
        }
        ASSERT_EQ(manager().map().commands.SelectedUnit(), &unit);
    }
    // Moves the selected unit by a click on the cell of its reach that is nearest the point.
    void MoveToward(UnitCharacter& unit, HexPoint goal) {
        ASSERT_EQ(manager().map().commands.SelectedUnit(), &unit);
        const WalkableCell* best = nullptr;
        for (const auto& cell : board().grid) {
            if (cell->view.hexPossiblePoint.shown && cell->myPoint != unit.myPoint &&
                (best == nullptr ||
                 HexDistance(cell->myPoint, goal) < HexDistance(best->myPoint, goal))) {
                best = cell.get();
            }
        }
        ASSERT_NE(best, nullptr) << "the unit has nowhere to go";
        const HexPoint to = best->myPoint;
        LookAt(to);
        ClickCell(to);
        app.RunSeconds(3.0);
        ASSERT_EQ(unit.myPoint, to) << "the click did not move the unit";
    }
    // Runs the frames until the player's covered hand-over; nothing of the board is drawn
    // meanwhile once the cover shows.
    void UntilCoveredTurnOf(int player) {
        bool covered = false;
        for (int i = 0; i < 60 * 120 && !covered; ++i) {
            app.RunSeconds(1.0 / 60.0);
            if (manager().IsHandOverCoverShown()) {
                EXPECT_EQ(app.scene().World(), nullptr) << "the board shows under the cover";
            }
            covered =
                manager().IsHandOverCoverShown() && board().currentHumanPlayerIndexTurn == player;
        }
        ASSERT_TRUE(covered) << "no covered hand-over for player " << player;
        app.RunSeconds(2.0);
        EXPECT_EQ(app.scene().World(), nullptr);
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
    // What the screen shows of another player's units: only those in sight of the one playing.
    void ExpectOnlySeenUnitsOf(int other, bool someHidden) {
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
        if (someHidden) {
            EXPECT_GT(hidden, 0) << "nothing of player " << other << " is in the fog";
        }
    }
    // Ends the turn (past the reminder) and starts the covered turn of the next human.
    void PassTheTurnTo(int player) {
        manager().PressEndTurn();
        if (manager().EndTurnQuestionPanel.IsVisible()) {
            manager().PressEndTurnAnswer(true);
        }
        ASSERT_NO_FATAL_FAILURE(UntilCoveredTurnOf(player));
        ASSERT_TRUE(app.Press("CurrentPlayerTurnPanel/banner/startTurn"));
        app.RunSeconds(2.0);
        // What the side saw of the other's turn goes first; skipped to play.
        while (manager().briefing.Skip()) {
        }
        app.RunSeconds(0.5);
        ASSERT_EQ(board().currentHumanPlayerIndexTurn, player);
    }
    // Sets up two humans (slots 1 and 2, enemies) and one computer on the first one's team,
    // and starts.
    void StartHotSeat() {
        ASSERT_NE(manager().ChosenMap(), nullptr);
        ASSERT_TRUE(app.Press(Row(1).type->Path()));
        ASSERT_TRUE(Row(1).info.isHumanPlayer);
        ASSERT_NO_FATAL_FAILURE(Pick(*Row(0).team, 1));
        ASSERT_NO_FATAL_FAILURE(Pick(*Row(1).team, 2));
        ASSERT_NO_FATAL_FAILURE(Pick(*Row(2).team, 1));
        ASSERT_EQ(Row(2).info.team, 1);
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
    EXPECT_EQ(app.ui().Find("notice"), nullptr);  // every mode is playable
}

TEST_F(ScenarioMatchTest, TwoHumansAndAComputerPlayHotSeatToAVictoryAndLeaveByEachWay) {
    StartHotSeat();
    ASSERT_TRUE(manager().hasStartedTheGame);
    ASSERT_EQ(board().currentHumanPlayerIndexTurn, 1);
    ASSERT_NE(app.scene().World(), nullptr);
    ExpectOnlySeenUnitsOf(2, false);

    // Player 1 picks a unit and moves it by clicks on the board.
    UnitCharacter* mover = UnitsOf(1).front();
    ASSERT_EQ(mover->myPoint, (HexPoint{-3, 2}));
    ASSERT_NO_FATAL_FAILURE(Select(*mover));
    UnitCharacter* prey = UnitsOf(2).front();
    ASSERT_NO_FATAL_FAILURE(MoveToward(*mover, prey->myPoint));

    // Space ends the turn; the other human's turn opens behind the cover, and until he presses
    // start nothing of the board is drawn: the cells still hold player 1's view.
    Key(UiKey::Space);
    ASSERT_NO_FATAL_FAILURE(UntilCoveredTurnOf(2));
    // The interface cannot be put away to look under the cover.
    Key(UiKey::F10);
    EXPECT_TRUE(app.Shown("CurrentPlayerTurnPanel/cover"));
    ASSERT_TRUE(app.Press("CurrentPlayerTurnPanel/banner/startTurn"));
    app.RunSeconds(1.0);
    // What player 2 saw of player 1's turn plays first; he skips it.
    EXPECT_TRUE(host().manager().briefing.IsShowing());
    while (host().manager().briefing.Skip()) {
    }
    app.RunSeconds(0.5);
    ASSERT_NE(app.scene().World(), nullptr);
    // Player 2's squad sees the tank that came close, not the one by the headquarters.
    ExpectOnlySeenUnitsOf(1, true);

    // The camera is free: the arrows and a drag move it.
    const Vec2 before = host().view().camera().position;
    Key(UiKey::Right);
    EXPECT_GT(host().view().camera().position.x, before.x);
    Gesture drag;
    drag.delta = {0.0f, 120.0f};
    app.scene().OnGesture(drag);
    EXPECT_GT(host().view().camera().position.y, before.y);

    // F10 puts the match's interface away and brings it back.
    Key(UiKey::F10);
    EXPECT_FALSE(app.Shown("ButtonEndTurn"));
    Key(UiKey::F10);
    EXPECT_TRUE(app.Shown("ButtonEndTurn"));

    // Player 2 has nothing to do; the computer has nothing to move. Player 1 comes back behind
    // the cover, closes in on the squad and destroys it: the last of the enemy, the victory.
    Key(UiKey::Space);
    ASSERT_NO_FATAL_FAILURE(UntilCoveredTurnOf(1));
    ASSERT_TRUE(app.Press("CurrentPlayerTurnPanel/banner/startTurn"));
    app.RunSeconds(1.0);
    // Escape skips his own briefing, a step at a time, and then opens nothing else.
    ASSERT_TRUE(host().manager().briefing.IsShowing());
    for (int press = 0; press < 2 && host().manager().briefing.IsShowing(); ++press) {
        Key(UiKey::Escape);
        app.RunSeconds(0.5);
    }
    EXPECT_FALSE(host().manager().briefing.IsShowing());
    EXPECT_FALSE(host().manager().optionsPanelOpen);
    ASSERT_NO_FATAL_FAILURE(Select(*mover));
    ASSERT_NO_FATAL_FAILURE(MoveToward(*mover, prey->myPoint));
    ASSERT_EQ(HexDistance(mover->myPoint, prey->myPoint), 1);
    LookAt(prey->myPoint);
    ClickCell(prey->myPoint);
    ASSERT_TRUE(app.Shown("ActionMenu/AttackGroundUnit"));
    ASSERT_TRUE(app.Press("ActionMenu/AttackGroundUnit"));
    app.RunSeconds(5.0);
    EXPECT_FALSE(prey->isUnitGroupActive);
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
    EXPECT_EQ(cell(0, "kills").GetText(), "1");
    EXPECT_EQ(cell(1, "losses").GetText(), "1");
    EXPECT_EQ(cell(0, "name").GetText(), board().playersInfo[0].playerName);
    EXPECT_EQ(cell(1, "name").color, board().GetPlayerColor(2));

    // Restart (the campaign's and the options' way, no button of the scenario end panel):
    // the same map, the same rows with their score, from turn 1.
    manager().PressRestartMission();
    app.RunSeconds(4.0);
    UntilHumanTurn();
    EXPECT_FALSE(end.IsEndPanelOpen());
    EXPECT_EQ(board().turnCounter, 1);
    EXPECT_EQ(board().playersInfo[0].kills, 1);
    EXPECT_TRUE(board().playersInfo[1].isHumanPlayer);
    EXPECT_NE(app.scene().World(), nullptr);

    // Another round: back to the map list, no map chosen, the board gone. (The debug keys end
    // the restarted match.)
    DebugVictory();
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
    DebugVictory();
    ASSERT_TRUE(app.Press("MissionEndStatusPanel/third"));
    app.RunSeconds(0.5);
    ASSERT_TRUE(app.Press("ExitQuestionPanel/yes"));
    app.RunSeconds(3.0);
    EXPECT_EQ(app.scene().Name(), kMainMenuSceneName);
}

TEST_F(ScenarioMatchTest, TheMatchKeysCycleTheOwnUnitsButWaitWhileANameIsTyped) {
    StartHotSeat();
    PlayScene& play = static_cast<PlayScene&>(app.scene());
    const auto selected = [&] { return manager().map().commands.SelectedUnit(); };
    const std::vector<UnitCharacter*> own = UnitsOf(1);
    ASSERT_EQ(own.size(), 2u);
    // E and the right bumper go forward through player 1's two tanks, Q and the left bumper
    // back.
    Key(UiKey::E);
    ASSERT_NE(selected(), nullptr);
    EXPECT_EQ(selected()->belongToPlayer, 1);
    UnitCharacter* first = selected();
    play.OnPadButton(PadButton::RightBumper, true);
    app.RunSeconds(0.2);
    ASSERT_NE(selected(), first);
    EXPECT_EQ(selected()->belongToPlayer, 1);
    Key(UiKey::Q);
    EXPECT_EQ(selected(), first);
    play.OnPadButton(PadButton::LeftBumper, true);
    app.RunSeconds(0.2);
    EXPECT_NE(selected(), first);
    UnitCharacter* second = selected();

    // With the end-turn button hidden (the computers move) the keys press nothing.
    manager().ShowEndTurnButton(false);
    Key(UiKey::E);
    EXPECT_EQ(selected(), second);
    manager().ShowEndTurnButton(true);

    // While a name is typed, Space and E are letters, not orders.
    manager().slots.isNameEditing = true;
    const int turn = board().currentHumanPlayerIndexTurn;
    Key(UiKey::Space);
    Key(UiKey::E);
    app.RunSeconds(1.0);
    EXPECT_EQ(selected(), second);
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

    // P alone is nothing; P and O in one frame are the debug victory.
    Key(UiKey::P);
    Key(UiKey::O);
    EXPECT_FALSE(manager().endOfMatch.IsEndPanelOpen());
    DebugVictory();
    EXPECT_TRUE(manager().endOfMatch.IsEndPanelOpen());
    EXPECT_EQ(manager().endOfMatch.title.GetText(),
              app.texts.GetLocalizedValue("missionCompleted"));
}

TEST_F(ScenarioMatchTest, TheThreatOverlayShowsOnlyWhatThePlayingSideKnows) {
    StartHotSeat();
    PlayScene& play = static_cast<PlayScene&>(app.scene());
    ThreatOverlay& overlay = host().threats();
    MapGenerator& map = manager().map();
    const auto expected = [&] {
        return ThreatMap(map.board, map.Context().options, map.sight, map.movement).Build();
    };
    ASSERT_EQ(board().currentHumanPlayerIndexTurn, 1);
    EXPECT_TRUE(overlay.Tints().empty());
    // T switches it on: the cells player 1's side knows to be threatened.
    Key(UiKey::T);
    ASSERT_TRUE(overlay.shown);
    EXPECT_EQ(overlay.Threats(), expected());
    EXPECT_EQ(overlay.Tints().size(), overlay.Threats().size());
    for (const auto& [cell, enemies] : overlay.Threats()) {
        EXPECT_GE(enemies, 1);
    }
    // The pad's back button and the match's button switch it as well.
    play.OnPadButton(PadButton::Back, true);
    app.RunSeconds(0.1);
    EXPECT_FALSE(overlay.shown);
    EXPECT_TRUE(overlay.Tints().empty());
    ASSERT_TRUE(app.Shown(std::string(kThreatOverlayButton)));
    ASSERT_TRUE(app.Press(std::string(kThreatOverlayButton)));
    app.RunSeconds(0.1);
    EXPECT_TRUE(overlay.shown);

    // Player 1's tank moves: the overlay follows what his side now sees.
    UnitCharacter& hunter = *UnitsOf(1).front();
    Select(hunter);
    MoveToward(hunter, HexPoint{0, 1});
    EXPECT_EQ(overlay.Threats(), expected());

    // Under player 2's covered hand-over nothing is shaded; once he starts, his side's view.
    manager().PressEndTurn();
    if (manager().EndTurnQuestionPanel.IsVisible()) {
        manager().PressEndTurnAnswer(true);
    }
    UntilCoveredTurnOf(2);
    EXPECT_TRUE(overlay.Tints().empty());
    ASSERT_TRUE(app.Press("CurrentPlayerTurnPanel/banner/startTurn"));
    app.RunSeconds(2.0);
    // What player 2 saw of player 1's turn goes first; he skips it to play.
    while (manager().briefing.Skip()) {
    }
    app.RunSeconds(0.5);
    ASSERT_EQ(board().currentHumanPlayerIndexTurn, 2);
    ASSERT_TRUE(overlay.shown);
    EXPECT_EQ(overlay.Threats(), expected());
    for (const auto& [cell, enemies] : overlay.Threats()) {
        EXPECT_LE(enemies, 2) << "player 1 has two tanks";
    }

    // A click on an enemy tank shades its own reach, if player 2 sees it; one under the fog
    // shows nothing.
    int seen = 0;
    for (UnitCharacter* tank : UnitsOf(1)) {
        LookAt(tank->myPoint);
        ClickCell(tank->myPoint);
        if (tank->view.spriteGroupShown) {
            ++seen;
            ASSERT_EQ(overlay.RangeShownOf(), tank);
            ASSERT_FALSE(overlay.Range().moveCells.empty());
            EXPECT_EQ(overlay.Range().moveCells.front(), tank->myPoint);
            EXPECT_GT(overlay.Tints().size(), overlay.Threats().size());
        } else {
            EXPECT_EQ(overlay.RangeShownOf(), nullptr);
        }
    }
    EXPECT_GT(seen, 0) << "player 2 sees none of player 1's tanks";
    // A click elsewhere lets it go; so does the end of the turn.
    ClickCell(UnitsOf(2).front()->myPoint);
    EXPECT_EQ(overlay.RangeShownOf(), nullptr);
}

TEST_F(ScenarioMatchTest, TheMouseOnATargetOrOnTheAttackButtonShowsTheForecast) {
    StartHotSeat();
    UnitCharacter& hunter = *UnitsOf(1).front();
    UnitCharacter& prey = *UnitsOf(2).front();
    // The two close in on each other over a round.
    Select(hunter);
    MoveToward(hunter, prey.myPoint);
    PassTheTurnTo(2);
    Select(prey);
    MoveToward(prey, hunter.myPoint);
    PassTheTurnTo(1);
    Select(hunter);
    const auto inReach = manager().map().targets.EnemiesInReach(hunter);
    ASSERT_FALSE(inReach.empty()) << "the hunter's tank did not come in reach of the prey";
    const Camera& camera = static_cast<PlayScene&>(app.scene()).World()->camera;
    const auto hover = [&](HexPoint p) {
        const Vec2 at =
            camera.WorldToScreen(board().layout.ToWorld(p), app.director.context().screenPixels);
        app.scene().HandleInput(PointerMoveEvent{kMousePointer, at});
        app.RunSeconds(0.1);
    };
    LookAt(prey.myPoint);
    hover(prey.myPoint);
    EXPECT_TRUE(manager().forecastPanel.IsShown());
    EXPECT_NE(manager().forecastPanel.Shown().find(app.texts.GetLocalizedValue("forecastTarget")),
              std::string::npos);
    // An empty cell hides it again.
    HexPoint empty = hunter.myPoint;
    for (const auto& cell : board().grid) {
        if (cell->IsPartOfMap && board().GetAnyUnitWithPoint(cell->myPoint) == nullptr &&
            HexDistance(cell->myPoint, prey.myPoint) == 1) {
            empty = cell->myPoint;
            break;
        }
    }
    hover(empty);
    EXPECT_FALSE(manager().forecastPanel.IsShown());

    // A click on the prey offers the attack (and does not shade the prey's reach); the pointer
    // on the attack button tells the odds.
    ClickCell(prey.myPoint);
    ASSERT_TRUE(app.Shown("ActionMenu/AttackGroundUnit"));
    EXPECT_EQ(host().threats().RangeShownOf(), nullptr);
    manager().forecastPanel.Hide();
    app.ui().Layout();
    const UiRect rect = app.ui().Find("ActionMenu/AttackGroundUnit")->ScreenRect();
    const Vec2 centre{rect.x + rect.w / 2.0f, rect.y + rect.h / 2.0f};
    app.scene().HandleInput(PointerMoveEvent{kMousePointer, centre});
    app.RunSeconds(0.1);
    EXPECT_TRUE(manager().forecastPanel.IsShown());
    app.scene().HandleInput(PointerMoveEvent{kMousePointer, {rect.x - 200.0f, rect.y - 200.0f}});
    app.RunSeconds(0.1);
    EXPECT_FALSE(manager().forecastPanel.IsShown());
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
