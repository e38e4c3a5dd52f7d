/*
 * Drives the map editor as its interface would, by choosing tools or units, releasing the pointer
 * over cells and changing panel entries, then checks the board and the editor's own fields. The
 * tests start from the size field and the generated board, go through the tools one by one, and
 * then cover the rules between cells, bases, start positions and units. The last ones select a
 * cell first, because the panel calls act on what is selected. Board and editor are shared through
 * the fixture, so a change made by one call is what the next one meets.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "editor_test_support.h"
#include "model/unit_catalogue.h"
#include "rules/movement_costs.h"

namespace hexfront::testing {
namespace {

// A centre cell and two of its neighbours. Releasing over the centre and looking at a neighbour
// shows whether a tool works on the whole board or on one cell.
constexpr HexPoint kCentre{0, 0};
constexpr HexPoint kEast{1, 0};
constexpr HexPoint kWest{-1, 0};

// Numbers outside the range are pulled to the nearer end, so "25" gives 20 and "-4" gives 6. Text
// that is not a whole number, "7.5" and the empty field included, gives 10 instead of being
// rounded or cut short.
TEST(EditorMapSizeTest, TheSizeFieldIsKeptWithinSixToTwentyAndABadFieldGivesTen) {
    const struct {
        const char* field;
        int size;
    } cases[] = {{"abc", 10}, {"", 10}, {"7.5", 10}, {"3", 6},   {"-4", 6},
                 {"25", 20},  {"7", 7}, {"6", 6},    {"20", 20}, {"12", 12}};
    for (const auto& c : cases) {
        EXPECT_EQ(EditorMapSize(c.field), c.size) << "field \"" << c.field << "\"";
    }
}

// Covers both ways the field is corrected: 25 is limited to 20, then "many" falls back to 10. The
// second press also shows that generating again replaces a board already there.
TEST_F(EditorTest, GeneratingWritesTheSizeBackAndBuildsThatBoard) {
    editor.sizeField = "25";
    editor.PressGenerateMap();
    EXPECT_EQ(editor.sizeField, "20");
    EXPECT_EQ(board.mapWidth, 20);
    EXPECT_TRUE(editor.editButtonsShown);
    editor.sizeField = "many";
    editor.PressGenerateMap();
    EXPECT_EQ(board.mapWidth, 10);
    EXPECT_EQ(editor.sizeField, "10");
}

// Each tool on one cell of a small board: what the cell had before, what it has after.
TEST_F(EditorTest, EveryToolHasItsEffectOnTheCell) {
    // The setup and the check are stored as functions because they must run later, around the
    // paint in the loop below, and on the board generated for that case.
    struct Case {
        int tool;
        std::function<void()> before;
        std::function<bool()> after;
    };
    // Looks the base up afresh at each call. A pointer taken once would not follow the tools that
    // remove or replace the base, nor the board generated for the next case.
    const auto base = [&] { return board.GetLocationWithPoint(kCentre); };
    const auto cell = [&]() -> WalkableCell& { return CellAt(kCentre); };
    const auto withCity = [&] { Paint(kToolCity, kCentre); };
    const auto withForestAndCity = [&] {
        Paint(kToolCity, kCentre);
        Paint(kToolHill, kCentre);
    };
    // The null test comes first, so a tool that wrongly removes the base fails the check instead
    // of crashing. The numbers expected in the table are 0 headquarters, 1 airstrip, 2 city, 3
    // fortified bunker, 4 harbour and 5 strategic point.
    const auto isBase = [&](int type) { return base() != nullptr && base()->locationType == type; };
    const std::vector<Case> cases = {
        {kToolAddTile, [&] { Paint(kToolRemoveTile, kCentre); },
         [&] { return cell().IsPartOfMap; }},
        {kToolRemoveTile, withCity, [&] { return !cell().IsPartOfMap && base() == nullptr; }},
        {kToolClear,
         [&] {
             // A spawner and a hill share the cell here, so clearing has to take off both the
             // terrain and the spawner.
             Paint(kToolSpawner, kCentre);
             Paint(kToolHill, kCentre);
         },
         [&] {
             return !cell().hasHill && base() == nullptr && !board.HasSpawnerWithThePoint(kCentre);
         }},
        {kToolHill, withCity, [&] { return cell().hasHill && base() == nullptr; }},
        {kToolForest, withCity,
         [&] { return cell().hasForest && base() == nullptr && cell().IsPartOfMap; }},
        {kToolForest, [&] { Paint(kToolHill, kCentre); },
         [&] { return cell().hasForest && cell().hasHill; }},
        {kToolRoad, [&] { Paint(kToolHill, kCentre); },
         [&] { return cell().hasRoad && cell().hasHill; }},
        {kToolRoad, [&] { Paint(kToolWater, kCentre); },
         [&] { return cell().hasRoad && cell().hasBridge; }},
        {kToolWater, withCity, [&] { return cell().hasRiver && base() == nullptr; }},
        {kToolMountain, withForestAndCity,
         [&] { return cell().isMountain && !cell().hasHill && base() == nullptr; }},
        {kToolHeadquarters, withCity, [&] { return isBase(0); }},
        {kToolAirstrip, withCity, [&] { return isBase(1); }},
        {kToolCity, [&] { Paint(kToolHeadquarters, kCentre); }, [&] { return isBase(2); }},
        {kToolFortifiedBunker, withCity, [&] { return isBase(3); }},
        {kToolAddStartPos, [] {}, [&] { return board.HasPlayerStartWithPoint(kCentre); }},
        {kToolRemoveStartPos, [&] { Paint(kToolAddStartPos, kCentre); },
         [&] { return !board.HasPlayerStartWithPoint(kCentre); }},
        {kToolRemoveUnit, [&] { PlaceUnit(kTankKind, kCentre); },
         [&] { return !board.HasAnyUnitHere(kCentre); }},
        {kToolHarbor, withCity, [&] { return isBase(4); }},
        {kToolGrassland, [&] { Paint(kToolDesert, kCentre); },
         [&] { return cell().typeOfGroundTerrain == kGrassland; }},
        {kToolDesert, [&] { Paint(kToolHill, kCentre); },
         [&] { return cell().typeOfGroundTerrain == kDesert && cell().hasHill; }},
        {kToolFallout, [] {}, [&] { return cell().typeOfGroundTerrain == kFallout; }},
        {kToolSpawner, [&] { Paint(kToolSpawner, kCentre); },
         [&] { return board.listOfUnitSpawners.size() == 1; }},
        {kToolAllGround, [&] { Paint(kToolWater, kEast); },
         [&] { return !CellAt(kEast).hasRiver && CellAt(kCentre).IsPartOfMap; }},
        {kToolAllWater, withCity,
         [&] { return CellAt(kWest).hasRiver && cell().hasRiver && base() == nullptr; }},
        {kToolStrategicPoint, withCity, [&] { return isBase(5); }},
    };
    // A new board for each case keeps the terrain and bases of one tool from reaching the next.
    // The trace names the tool number, since the table entries carry no other label.
    for (const Case& c : cases) {
        SCOPED_TRACE("tool " + std::to_string(c.tool));
        Generate(6);
        c.before();
        Paint(c.tool, kCentre);
        EXPECT_TRUE(c.after());
        EXPECT_TRUE(editor.isDrawingTile);
    }
}

// The three mode flags exclude one another, and choosing a tool or a unit has to switch the
// previous mode off.
TEST_F(EditorTest, ChoosingAToolOrAUnitSetsOneModeAndOneMark) {
    Generate(6);
    editor.PressSelectedTypeOfTileToDraw(kToolSelect);
    EXPECT_TRUE(editor.isSelectTile);
    EXPECT_FALSE(editor.isDrawingTile || editor.isDrawingUnits);
    EXPECT_EQ(editor.markedToolButton, kToolSelect);
    editor.PressSelectedTypeOfTileToDraw(kToolDesert);
    EXPECT_TRUE(editor.isDrawingTile);
    // A ground terrain tool also sets the terrain that will be painted, beyond switching to tile
    // drawing.
    EXPECT_EQ(editor.typeOfTerrainSelectedToBeGenerated, kDesert);
    editor.PressSelectUnitToDraw(kTankKind);
    EXPECT_TRUE(editor.isDrawingUnits);
    EXPECT_FALSE(editor.isDrawingTile || editor.isSelectTile);
    // While units are drawn this field holds the unit's ID, here 11, and no tool button stays
    // marked, which is written as -1.
    EXPECT_EQ(editor.typeOfTileToDraw, kTankKind);
    EXPECT_EQ(editor.markedToolButton, -1);
}

TEST_F(EditorTest, AStartPositionIsAddedOnlyUpToEightAndNeverTwiceOnACell) {
    Generate(6);
    Paint(kToolAddStartPos, kCentre);
    // The second release on the same cell must be ignored, so the count stays at 1.
    Paint(kToolAddStartPos, kCentre);
    EXPECT_EQ(board.GetNumberOfPlayerPos(), 1);
    // Fills seven cells from (-3, 1) to (3, 1), which together with the centre makes eight. The
    // next position, at (0, 3), is a ninth and must be refused.
    for (int x = 1; x <= 7; ++x) {
        Paint(kToolAddStartPos, {x - 4, 1});
    }
    ASSERT_EQ(board.GetNumberOfPlayerPos(), 8);
    Paint(kToolAddStartPos, {0, 3});
    EXPECT_EQ(board.GetNumberOfPlayerPos(), 8);
    EXPECT_FALSE(board.HasPlayerStartWithPoint({0, 3}));
    EXPECT_EQ(board.playerCountText, "playercount 8");
    // The numbering closes up when one goes.
    Paint(kToolRemoveStartPos, kCentre);
    EXPECT_EQ(board.playerCountText, "playercount 7");
    // The centre was the first position added, so its removal moves the others down by one and the
    // last label goes from playerPos8 to playerPos7.
    EXPECT_EQ(board.listOfPlayerStartPos.back()->view.label, "playerPos7");
}

TEST_F(EditorTest, RemovingACellTakesItsHeadquartersSpawnerStartPositionAndUnitsAlong) {
    Generate(6);
    Paint(kToolSpawner, kCentre);
    Paint(kToolHeadquarters, kCentre);
    Paint(kToolAddStartPos, kCentre);
    PlaceUnit(kTankKind, kCentre);
    PlaceUnit(kFighterKind, kCentre);
    // Confirms that the headquarters did not push the spawner out. Otherwise the checks after the
    // removal could pass with nothing there to remove.
    ASSERT_TRUE(board.HasHeadquarters(kCentre) && board.HasSpawnerWithThePoint(kCentre));
    Paint(kToolRemoveTile, kCentre);
    EXPECT_FALSE(CellAt(kCentre).IsPartOfMap);
    EXPECT_FALSE(board.HasLocationWithPoint(kCentre));
    EXPECT_FALSE(board.HasSpawnerWithThePoint(kCentre));
    EXPECT_FALSE(board.HasPlayerStartWithPoint(kCentre));
    // A unit off the map is one no match can start with.
    EXPECT_FALSE(board.HasAnyUnitHere(kCentre));
}

// What a match refuses never comes out of the editor: a unit is placed only where it can stand,
// and painting takes off a cell what its new terrain cannot hold.
TEST_F(EditorTest, TerrainThatCannotHoldAUnitNeitherTakesNorKeepsIt) {
    Generate(6);
    // Water under the east cell turns the tank away but takes the battleship, so the refusal
    // depends on the pairing of unit and terrain.
    Paint(kToolWater, kEast);
    PlaceUnit(kTankKind, kEast);
    EXPECT_FALSE(board.HasAnyUnitHere(kEast));
    PlaceUnit(kBattleshipKind, kEast);
    EXPECT_TRUE(board.HasNavalUnitHere(kEast));
    PlaceUnit(kTankKind, kCentre);
    PlaceUnit(kFighterKind, kCentre);
    // The mountain takes off the tank and leaves the fighter, so the two units on one cell are
    // judged separately.
    Paint(kToolMountain, kCentre);
    EXPECT_FALSE(board.HasGroundUnitHere(kCentre));
    EXPECT_TRUE(board.HasAirUnitHere(kCentre));
    // Released over the centre, yet it changes the whole board, so the ship one cell to the east
    // loses its water and must go too.
    Paint(kToolAllGround, kCentre);
    EXPECT_FALSE(board.HasAnyUnitHere(kEast)) << "the ship was left on dry land";
    // A hex off the map takes no wood or road, which a loaded map would drop.
    Paint(kToolRemoveTile, kWest);
    Paint(kToolForest, kWest);
    Paint(kToolRoad, kWest);
    EXPECT_FALSE(CellAt(kWest).hasForest || CellAt(kWest).hasRoad);
}

TEST_F(EditorTest, EveryUnitKindCanBePlaced) {
    Generate(6);
    Paint(kToolWater, kEast);
    for (const UnitKind& kind : AllUnitKinds()) {
        SCOPED_TRACE("kind " + std::to_string(kind.id));
        // Naval kinds need water, so they go to the east cell and the others to the centre. The
        // cells are not cleared between kinds: a new unit has to replace the one placed before it
        // for the ID check to hold.
        const HexPoint cell = kind.typeOfUnit == TypeOfUnit::naval ? kEast : kCentre;
        PlaceUnit(kind.id, cell);
        // Aircraft have a lookup of their own, while ships are found through the same one as
        // ground units.
        const UnitCharacter* unit = kind.typeOfUnit == TypeOfUnit::aircraft
                                        ? board.GetUnitAirWithPoint(cell)
                                        : board.GetUnitGroundWithPoint(cell);
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->UNIT_ID, kind.id);
    }
}

TEST_F(EditorTest, SelectingACellShowsItsBaseUnitsAndSpawner) {
    Generate(6);
    Paint(kToolCity, kCentre);
    PlaceUnit(kTankKind, kCentre);
    PlaceUnit(kFighterKind, kCentre);
    Paint(kToolWater, kEast);
    PlaceUnit(kBattleshipKind, kEast);
    Select(kCentre);
    EXPECT_TRUE(editor.basePanel.shown);
    // Compared with the name the base itself gives, so the test does not depend on the wording of
    // the texts.
    EXPECT_EQ(editor.basePanel.name, board.GetLocationWithPoint(kCentre)->GetName(texts));
    EXPECT_TRUE(editor.unitPanel.shown);
    EXPECT_TRUE(editor.unitPanel.ground.shown);
    EXPECT_TRUE(editor.unitPanel.air.shown);
    EXPECT_EQ(editor.unitPanel.air.name, board.GetUnitAirWithPoint(kCentre)->GetName(texts));
    EXPECT_FALSE(editor.spawnerPanel.shown);
    // A ship shows in neither part, so the panel stays shut.
    editor.ReleaseOverCell(kEast);
    EXPECT_FALSE(editor.unitPanel.shown);
    EXPECT_FALSE(editor.basePanel.shown);
}

TEST_F(EditorTest, OwnersVeterancyAndFacingAreSetFromThePanels) {
    Generate(6);
    Paint(kToolHeadquarters, kCentre);
    PlaceUnit(kTankKind, kCentre);
    PlaceUnit(kFighterKind, kCentre);
    Select(kCentre);
    // Different values for the base, the tank and the fighter reveal a panel call that writes to
    // the wrong one of the three.
    editor.ChangeLocationBelongTo(3);
    editor.ChangeGroundUnitBelongTo(2);
    editor.ChangeAirUnitBelongTo(4);
    editor.ChangeAirUnitVeterancy(5);
    editor.ChangeGroundUnitFacingSide(1);
    editor.ChangeGroundUnitFacingDirection(1);
    // Valid entries end at kOwnerEntries - 1, so this is the first one out of range, and the tank
    // must keep the owner 2 set above.
    editor.ChangeGroundUnitBelongTo(kOwnerEntries);  // no such entry: nothing changes
    EXPECT_EQ(board.GetLocationWithPoint(kCentre)->belongToPlayer, 3);
    const UnitCharacter& tank = *board.GetUnitGroundWithPoint(kCentre);
    const UnitCharacter& fighter = *board.GetUnitAirWithPoint(kCentre);
    EXPECT_EQ(tank.belongToPlayer, 2);
    EXPECT_EQ(tank.facingSide, 1);
    EXPECT_EQ(tank.facingDirection, 1);
    EXPECT_EQ(fighter.belongToPlayer, 4);
    EXPECT_EQ(fighter.veterancyLevel, 5);
    // The panels have to show the new values without the cell being selected again.
    EXPECT_EQ(editor.unitPanel.air.veterancyEntry, 5);
    EXPECT_EQ(editor.basePanel.ownerEntry, 3);
}

TEST_F(EditorTest, SpawnerFieldsStoreTheirNumberOrOneForText) {
    Generate(6);
    Paint(kToolSpawner, kCentre);
    Select(kCentre);
    ASSERT_TRUE(editor.spawnerPanel.shown);
    // Held by reference through the whole test, so the checks read the spawner on the board
    // itself. The edits must change that object in place and not put another one in its stead.
    const SpawnerPoint& spawner = *board.GetSpawnerWithPoint(kCentre);
    // Text that is not a whole number stores 1, where the map size field would fall back to 10.
    // "2.5" therefore gives 1 and not 2.
    const struct {
        const char* text;
        int stored;
    } cases[] = {{"4", 4}, {"x", 1}, {"", 1}, {"2.5", 1}, {"12", 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        editor.OnChangeSpawnerSpawnAfterXTurns(c.text);
        editor.OnChangeSpawnerSpawnEveryXTurns(c.text);
        editor.OnChangeSpawnerSpawnLimit(c.text);
        EXPECT_EQ(spawner.start_after_x_turns, c.stored);
        EXPECT_EQ(spawner.spawn_every_x_turn, c.stored);
        EXPECT_EQ(spawner.spawn_limit, c.stored);
        // The field is written back from the stored number, so after typing "x" it reads "1".
        EXPECT_EQ(editor.spawnerPanel.limitField, std::to_string(c.stored));
    }
    editor.ChangeSpawnerUnitBelongTo(2);
    editor.ChangeSpawnerUnitIDToSpawn(5);
    EXPECT_EQ(spawner.belongToPlayer, 2);
    EXPECT_EQ(spawner.unit_spawn_ID, 5);
    EXPECT_EQ(editor.spawnerPanel.unitEntry, 5);
}

}  // namespace
}  // namespace hexfront::testing
