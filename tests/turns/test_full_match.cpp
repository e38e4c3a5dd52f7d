// Whole matches played the way a player plays them: clicks on cells, presses of menu buttons
// and the end-turn button, with the clock stepped until the board is quiet.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/board_fixture.h"
#include "mapdoc/map_document.h"
#include "mapdoc/map_saving.h"
#include "platform/data_folder.h"
#include "platform/key_value_store.h"
#include "support/temp_dir.h"
#include "turns/headless_match.h"

namespace hexfront {
namespace {

using B = ActionButton;

// The computer holds a headquarters and an airstrip behind one infantry group; the human comes
// with two tanks.
constexpr const char* kFront = R"(
      . . .
     . . . .
    . . . . .
     . . . .
      . . .
    player 1 human credits=500
    player 2 cpu credits=500
    base 2,-1 type=0 owner=2
    base 2,-2 type=1 owner=2
    unit 1,-1 kind=0 owner=2 label=defender
    unit 1,-2 kind=10 owner=1 label=tankA
    unit 1,0 kind=10 owner=1 label=tankB
)";

struct Played {
    explicit Played(std::uint64_t seed)
        : fixture(testing::BoardFromText(kFront)),
          match(std::move(fixture.board), fixture.texts, seed) {}
    UnitCharacter& Unit(std::string_view label) { return fixture.Unit(label); }

    // Selects an own unit the way a player does: a click on it, and from the menu when
    // another unit was selected.
    void Select(UnitCharacter& unit) {
        if (match.map().commands.selectedUnit == &unit) {
            return;
        }
        ASSERT_TRUE(match.Click(unit.myPoint));
        if (match.menu().menuShown) {
            ASSERT_TRUE(match.Press(B::SelectGroundUnit));
        }
        ASSERT_EQ(match.map().commands.selectedUnit, &unit);
    }
    void AttackWith(UnitCharacter& unit, HexPoint target) {
        Select(unit);
        ASSERT_TRUE(match.Click(target));
        ASSERT_TRUE(match.menu().IsShown(B::AttackGroundUnit));
        ASSERT_TRUE(match.Press(B::AttackGroundUnit));
    }
    void MoveAndCapture(UnitCharacter& unit, HexPoint base) {
        Select(unit);
        ASSERT_TRUE(match.Click(base));
        ASSERT_EQ(unit.myPoint, base);
        ASSERT_TRUE(match.Give(PlayerOrder::Of(PlayerOrderKind::captureLocation)));
        ASSERT_TRUE(unit.isCapturingLocation);
    }

    testing::BoardFixture fixture;
    HeadlessMatch match;
};

// Plays the match to its end: the defender is worn down, then both bases are taken.
void PlayToVictory(Played& game) {
    ASSERT_TRUE(game.match.Start());
    UnitCharacter& defender = game.Unit("defender");
    for (int turn = 0; turn < 20 && defender.isUnitGroupActive; ++turn) {
        for (UnitCharacter* tank : {&game.Unit("tankA"), &game.Unit("tankB")}) {
            if (defender.isUnitGroupActive && tank->isUnitGroupActive &&
                tank->NumberOfAttacks > 0) {
                ASSERT_NO_FATAL_FAILURE(game.AttackWith(*tank, defender.myPoint));
            }
        }
        ASSERT_TRUE(game.match.EndTurn());
    }
    ASSERT_FALSE(defender.isUnitGroupActive) << "the defender held out";
    EXPECT_EQ(game.match.panels.victories, 0);  // its bases still stand

    ASSERT_TRUE(game.match.EndTurn());  // fresh moves for both tanks
    ASSERT_NO_FATAL_FAILURE(game.MoveAndCapture(game.Unit("tankA"), {2, -2}));
    ASSERT_NO_FATAL_FAILURE(game.MoveAndCapture(game.Unit("tankB"), {2, -1}));
    EXPECT_EQ(game.match.panels.victories, 0);
    ASSERT_TRUE(game.match.EndTurn());
}

TEST(FullMatch, TakingTheLastHeadquartersAndAirstripAfterTheLastUnitWinsTheMatch) {
    Played game(21);
    ASSERT_NO_FATAL_FAILURE(PlayToVictory(game));
    EXPECT_EQ(game.match.panels.victories, 1);
    EXPECT_EQ(game.match.panels.defeats, 0);
    EXPECT_EQ(game.match.board().GetLocationWithPoint({2, -1})->belongToPlayer, 1);
    EXPECT_EQ(game.match.board().GetLocationWithPoint({2, -2})->belongToPlayer, 1);
    EXPECT_EQ(game.match.board().playersInfo[0].kills, 1);
}

TEST(FullMatch, TheSameOrdersWithTheSameSeedPlayTheSameMatchAgain) {
    Played first(5);
    ASSERT_NO_FATAL_FAILURE(PlayToVictory(first));
    const std::vector<PlayerOrder> orders = first.match.OrdersTaken();
    ASSERT_FALSE(orders.empty());

    Played again(5);
    ASSERT_TRUE(again.match.Start());
    for (const PlayerOrder& order : orders) {
        ASSERT_TRUE(again.match.Give(order));
    }
    EXPECT_EQ(again.match.panels.victories, 1);
    EXPECT_EQ(again.match.board().turnCounter, first.match.board().turnCounter);
    for (const char* label : {"tankA", "tankB"}) {
        EXPECT_EQ(again.Unit(label).currentHealth, first.Unit(label).currentHealth) << label;
        EXPECT_EQ(again.Unit(label).currentxp, first.Unit(label).currentxp) << label;
    }
}

TEST(FullMatch, AMatchStartsFromASavedMapDocument) {
    testing::BoardFixture f = testing::BoardFromText(kFront);
    testing::TempDir dir;
    DataFolder folder{dir.path()};
    KeyValueStore store{folder};
    ASSERT_TRUE(SaveMapInFile(store, f.board, "Front").ok());
    Result<MapDocument> document = OpenMapDocument(store, EditorMapPath("Front"));
    ASSERT_TRUE(document.ok()) << document.error();

    HeadlessMatch match(BoardRegistry{}, f.texts, 3);
    ASSERT_TRUE(match.LoadDocument(std::move(document).value()).ok());
    match.Slot(1, true);
    match.Slot(2, false);
    ASSERT_TRUE(match.Start({"Ada"}));
    EXPECT_EQ(match.board().playersInfo[0].playerName, "Ada");
    ASSERT_TRUE(match.Click({1, 0}));
    ASSERT_NE(match.map().commands.selectedUnit, nullptr);
    EXPECT_EQ(match.map().commands.selectedUnit->UNIT_ID, 10);
    ASSERT_TRUE(match.EndTurn());
    EXPECT_EQ(match.board().turnCounter, 2);

    // Loading the map again with a unit selected leaves no selection on the units that went.
    ASSERT_TRUE(match.Click({1, 0}));
    ASSERT_NE(match.map().commands.selectedUnit, nullptr);
    Result<MapDocument> again = OpenMapDocument(store, EditorMapPath("Front"));
    ASSERT_TRUE(again.ok()) << again.error();
    ASSERT_TRUE(match.LoadDocument(std::move(again).value()).ok());
    EXPECT_EQ(match.map().commands.selectedUnit, nullptr);
    EXPECT_TRUE(match.map().movement.pointsOfPossibleMove.empty());
}

}  // namespace
}  // namespace hexfront
