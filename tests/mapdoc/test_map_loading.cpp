/*
 * Checks that a board survives being saved and loaded, and that a refused load or a failed save
 * leaves the board or the stored file as it was. The tests share one pattern: fill the fixture's
 * board, write it with SaveMapInFile, clear it with DeleteGrid where leftovers could hide a fault,
 * then load and compare. AllRecords makes the comparison possible by turning a board into text,
 * and PaintRandomBoard fills boards from seeded draws. Several tests edit the stored document, or
 * write one by hand, to control its exact records. Saving adds .txt to the name, while loading
 * takes the file name as given.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "builder_test_support.h"
#include "mapdoc/map_saving.h"
#include "mapdoc/record_fields.h"
#include "mapdoc/record_writers.h"
#include "model/unit_catalogue.h"

namespace hexfront::testing {
namespace {

// Every record of the board, family by family, for comparing two boards field by field.
std::vector<std::string> AllRecords(const BoardRegistry& board) {
    // The family name in front of each record shows in a failed comparison which list differs.
    // List order is kept, so two boards with the same objects in another order do not compare
    // equal.
    std::vector<std::string> out{"mapWidth " + std::to_string(board.mapWidth)};
    for (const auto& cell : board.grid) {
        out.push_back("tile " + GetObjectInSaveFormat(*cell));
    }
    for (const auto& location : board.listOfLocations) {
        out.push_back("location " + GetObjectInSaveFormat(*location));
    }
    for (const auto& marker : board.listOfPlayerStartPos) {
        out.push_back("playerStartPos " + GetObjectInSaveFormat(*marker));
    }
    for (const auto& unit : board.listOfUnitsCharacters) {
        out.push_back("units " + GetObjectInSaveFormat(*unit));
    }
    for (const auto& spawner : board.listOfUnitSpawners) {
        out.push_back("spawners " + GetObjectInSaveFormat(*spawner));
    }
    return out;
}

// Paints a board the way the editor can: per cell the features in the order a map reads them
// back, then objects with arbitrary saved values.
void PaintRandomBoard(BoardRegistry& board, GameRandom& draw, GameRandom& cosmetic,
                      const TextLookup& texts) {
    const int cells = static_cast<int>(board.grid.size());
    for (const auto& cell : board.grid) {
        // Range leaves out its upper bound, so this draws 0, 1 or 2. The same rule lets a
        // container's size serve as the bound when an index is drawn.
        cell->typeOfGroundTerrain = draw.Range(0, 3);
        if (draw.Range(0, 8) == 0) {
            // About one cell in eight becomes a hole. It skips the draws below, so no feature, mud
            // or value is put on a cell that has just been taken off the map.
            cell->RemoveTile(board.roads, cosmetic);
            continue;
        }
        if (draw.Range(0, 4) == 0) {
            cell->SetWater(0, board.roads, cosmetic);
        }
        if (draw.Range(0, 4) == 0) {
            cell->SetHill(0, cosmetic);
        }
        if (draw.Range(0, 4) == 0) {
            cell->SetForest(0, cosmetic);
        }
        if (draw.Range(0, 4) == 0) {
            cell->SetRoad(board.roads);
        }
        if (draw.Range(0, 8) == 0) {
            cell->SetMountain(cosmetic);
        }
        cell->hasMud = draw.Coin();
        cell->terrainType = draw.Range(0, 3);
        cell->usefullValue = draw.Range(-5, 100);
    }
    const auto randomCell = [&] {
        return board.grid[static_cast<std::size_t>(draw.Range(0, cells))].get();
    };
    // The count is drawn once and counted down; a draw in the loop condition would be repeated on
    // each pass. Here it gives 0 to 5 locations, so empty lists are covered as well.
    for (int i = draw.Range(0, 6); i > 0; --i) {
        const WalkableCell* cell = randomCell();
        // Locations go straight into the list with freely drawn fields, so two may share a cell or
        // stand on a hole. The point and the cell number must come from the same cell, because the
        // object holds its position in both.
        auto location = std::make_unique<Location>();
        location->myPoint = cell->myPoint;
        location->numberInGrid = cell->numberInGrid;
        location->locationType = draw.Range(0, 6);
        location->belongToPlayer = draw.Range(0, 9);
        location->usefullValue = draw.Range(-3, 50);
        board.listOfLocations.push_back(std::move(location));
    }
    for (int i = draw.Range(0, 9); i > 0; --i) {
        board.AddPlayerStatPos(randomCell()->myPoint, texts);
    }
    const auto kinds = AllUnitKinds();
    for (int i = draw.Range(0, 12); i > 0; --i) {
        const WalkableCell* cell = randomCell();
        auto unit = std::make_unique<UnitCharacter>();
        unit->myPoint = cell->myPoint;
        unit->numberInGrid = cell->numberInGrid;
        unit->SetInternalID(draw);
        // The kind is set before the fields below, because the moves are drawn up to the maximum
        // that belongs to that kind and the drawn values must be the ones that remain.
        unit->SetNewUnit(
            kinds[static_cast<std::size_t>(draw.Range(0, static_cast<int>(kinds.size())))].id,
            draw);
        unit->belongToPlayer = draw.Range(0, 9);
        // The + 1 makes a full allowance possible: with a maximum of 3 the draw gives 0, 1, 2 or
        // 3.
        unit->NumberOfMoves = draw.Range(0, unit->MaxNumberOfMoves + 1);
        unit->currentHealth = draw.Range(1, 11);
        unit->currentFuel = draw.Range(0, 100);
        unit->veterancyLevel = draw.Range(0, 6);
        // The experience is looked up by veterancy level so that the two fit together: level 2
        // gives 3 and level 5 gives 12. Six entries cover the levels 0 to 5 drawn above.
        const int experience[] = {draw.Range(0, 1), 1, 3, 6, 9, 12};
        unit->currentxp = experience[unit->veterancyLevel];
        unit->isRadar = draw.Coin();
        unit->typeOfUnit = static_cast<TypeOfUnit>(draw.Range(0, 5));
        unit->facingSide = draw.Range(0, 2);
        unit->facingDirection = draw.Range(0, 2);
        // The carrier is the first unit in the list. The new unit has not been added yet, so it
        // cannot carry itself, and the first unit is never a passenger because the list is empty
        // when its turn comes. The coin is drawn only if there is a carrier, which keeps the
        // sequence repeatable for a given seed.
        if (!board.listOfUnitsCharacters.empty() && draw.Coin()) {
            unit->isBeingTransported = true;
            unit->myTransport_ID_INTERNAL = board.listOfUnitsCharacters.front()->UNIT_ID_INTERNAL;
        }
        board.listOfUnitsCharacters.push_back(std::move(unit));
    }
    for (int i = draw.Range(0, 4); i > 0; --i) {
        const WalkableCell* cell = randomCell();
        auto spawner = std::make_unique<SpawnerPoint>();
        spawner->myPoint = cell->myPoint;
        spawner->numberInGrid = cell->numberInGrid;
        spawner->unit_spawn_ID = draw.Range(-1, 44);
        spawner->start_after_x_turns = draw.Range(1, 20);
        spawner->spawn_every_x_turn = draw.Range(1, 5);
        spawner->spawn_limit = draw.Range(1, 5);
        spawner->belongToPlayer = draw.Range(0, 9);
        spawner->currentSpawnerCounter = draw.Range(0, 3);
        spawner->currentSpawnTimer = draw.Range(0, 3);
        spawner->spawnerIsOver = draw.Coin();
        board.listOfUnitSpawners.push_back(std::move(spawner));
    }
}

TEST_F(BuilderTest, AnySavedBoardLoadsBackFieldForField) {
    // The seed decides the side of the board, 1 to 6, as well as its contents, so the number
    // printed on failure is enough to repeat that case.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        GameRandom draw(seed);
        Build(draw.Range(1, 7));
        PaintRandomBoard(board, draw, cosmetic, texts);
        const std::vector<std::string> saved = AllRecords(board);
        ASSERT_TRUE(SaveMapInFile(store, board, "Random").ok());

        // The grid is cleared first, so everything compared below has to come from the file. The
        // editor mode is needed because random boards may break the rules that a match insists on.
        builder.DeleteGrid();
        ASSERT_TRUE(Load("Random.txt", TypeOfGame::mapEditor).ok()) << seed;
        ASSERT_EQ(AllRecords(board), saved) << "seed " << seed;
        for (std::size_t i = 0; i < board.listOfPlayerStartPos.size(); ++i) {
            EXPECT_EQ(board.listOfPlayerStartPos[i]->myPoint,
                      board.GetCellWithPoint(board.listOfPlayerStartPos[i]->myPoint)->myPoint);
        }
    }
}

TEST_F(BuilderTest, StartPositionsAreCountedOnSavingAndRenumberedOnLoading) {
    Build(3);
    for (HexPoint p : {HexPoint(0, 0), HexPoint(1, 0), HexPoint(0, 1)}) {
        board.AddPlayerStatPos(p, texts);
    }
    ASSERT_TRUE(SaveMapInFile(store, board, "Three").ok());
    Result<KeyValueDocument> saved = store.Open("Maps/Three.txt");
    ASSERT_TRUE(saved.ok());
    // The fallback of -1 turns a missing count into a failed comparison, since it can never equal
    // 3.
    EXPECT_EQ(saved->GetInt("numberOfPlayers").value_or(-1), 3);

    // Stored numbers are not trusted: the markers count 1, 2, 3 in record order.
    KeyValueBatch spoiled;
    // The first field of each record is the cell number, which loading keeps: 9, 10 and 4. The
    // other fields hold 7, 7, -2 and 0, 2, 1, so neither column could supply the expected numbers
    // 1, 2, 3.
    spoiled.SetText("playerStartPos0", "9;7;0");
    spoiled.SetText("playerStartPos1", "10;7;2");
    spoiled.SetText("playerStartPos2", "4;-2;1");
    ASSERT_TRUE(saved.value().Commit(spoiled).ok());
    ASSERT_TRUE(Load("Three.txt").ok());
    // The board still held its own three markers when the load began, so 3 rather than 6 shows
    // that loading replaces them instead of adding to them.
    ASSERT_EQ(board.listOfPlayerStartPos.size(), 3u);
    const std::vector<int> cellsInOrder = {9, 10, 4};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(board.listOfPlayerStartPos[i]->playerPositionNumber, static_cast<int>(i) + 1);
        EXPECT_EQ(board.listOfPlayerStartPos[i]->numberInGrid, cellsInOrder[i]);
    }
}

TEST_F(BuilderTest, LoadingPlacesObjectsWithoutTouchingTerrainOrReplacingAnything) {
    Build(3);
    Cell(9).SetForest(0, cosmetic);
    // Two bases on one cell, both over a forest; two units on one cell.
    for (int type : {2, 0}) {
        auto location = std::make_unique<Location>();
        location->myPoint = Cell(9).myPoint;
        location->numberInGrid = 9;
        location->locationType = type;
        // Adding to the list directly puts two locations on one cell, whatever the board's own Add
        // methods would do about the one already there.
        board.listOfLocations.push_back(std::move(location));
    }
    ASSERT_NE(board.AddPlayerStatPos(Cell(9).myPoint, texts), nullptr);
    ASSERT_TRUE(SaveMapInFile(store, board, "Stacked").ok());
    Result<KeyValueDocument> saved = store.Open("Maps/Stacked.txt");
    KeyValueBatch units;
    const std::string tank =
        "9;9;1;2;1;3;3;1;55;55;10;10;15;15;False;False;0;0;0;0;0;0;5;4;3;0;3;0;1;False;;1;0;False;"
        "False;0;0;aaaaaa";
    // The board was saved without units, so these keys are new to the document. Both hold the same
    // text, down to the last field, and still have to load as two units.
    units.SetText("units0", tank);
    units.SetText("units1", tank);
    ASSERT_TRUE(saved.value().Commit(units).ok());

    // Two tanks on one cell break the board's rules: only the editor opens such a map.
    builder.DeleteGrid();
    ASSERT_TRUE(Load("Stacked.txt", TypeOfGame::mapEditor).ok());
    EXPECT_TRUE(Cell(9).hasForest);
    ASSERT_EQ(board.listOfLocations.size(), 2u);
    // With two locations on the cell, the lookup by point returns the one whose record came first.
    EXPECT_EQ(board.GetLocationWithPoint(Cell(9).myPoint), board.listOfLocations[0].get());
    EXPECT_TRUE(board.HasCity(Cell(9).myPoint));
    // The test never sets an income, so 85 and 80 can only follow from the types, 2 for the first
    // record and 0 for the second.
    EXPECT_EQ(board.listOfLocations[0]->creditsIncome, 85);
    EXPECT_EQ(board.listOfLocations[1]->creditsIncome, 80);
    EXPECT_EQ(board.listOfLocations[0]->myLayerOrder, Cell(9).myLayerOrder);
    ASSERT_EQ(board.listOfUnitsCharacters.size(), 2u);
    EXPECT_EQ(board.listOfUnitsCharacters[1]->myPoint, Cell(9).myPoint);
    EXPECT_TRUE(board.listOfUnitsCharacters[1]->view.spriteGroupShown);
}

TEST_F(BuilderTest, HoleOnTheBorderStaysABorderCell) {
    Build(2);
    Cell(1).RemoveTile(board.roads, cosmetic);
    ASSERT_TRUE(SaveMapInFile(store, board, "Holed").ok());
    builder.DeleteGrid();
    ASSERT_TRUE(Load("Holed.txt").ok());
    EXPECT_FALSE(Cell(1).IsPartOfMap);
    EXPECT_TRUE(board.roads.IsBorderCell(1));
    // A board of side 2 has 7 cells, 6 of them around the centre. Six end points therefore mean
    // that the hole is still counted; without it there would be five.
    EXPECT_EQ(builder.GetAllEndPointsNumbers().size(), 6u);
}

TEST_F(BuilderTest, RefusedDocumentLeavesTheBoardAndTheFlagAsTheyWere) {
    Build(3);
    ASSERT_NE(board.AddHQ(HexPoint(0, 0), cosmetic), nullptr);
    ASSERT_NE(board.AddPlayerStatPos(HexPoint(1, 0), texts), nullptr);
    ASSERT_NE(board.AddUnit(9, HexPoint(1, 0), random), nullptr);
    Cell(4).SetRoad(board.roads);
    builder.SetRoadTiles();
    const std::vector<std::string> before = AllRecords(board);
    // The road list is kept separately because AllRecords does not include it, and a load that
    // disturbed only the roads would otherwise go unnoticed.
    const auto roadsBefore = board.roads.listOfRoads;

    // Nothing has been saved in this test, so the folder for the handwritten documents is created
    // here.
    ASSERT_TRUE(folder.CreateFolder("Maps").ok());
    // The documents go wrong at different depths: text cut off inside a string, valid JSON that is
    // not an object, a side of 100000 that would need about 30 billion cells, no fields at all, a
    // tile record of two fields, and a location record beginning with 1 on a board whose only cell
    // is number 0.
    const std::vector<std::pair<std::string, std::string>> documents = {
        {"Torn", "{\"mapWidth\": 3, \"tile0\": \"True;"},
        {"NotAnObject", "[1, 2]"},
        {"Huge", "{\"mapWidth\": 100000}"},
        {"Empty", "{}"},
        {"ShortTiles", "{\"mapWidth\": 1, \"tile0\": \"True;False\"}"},
        {"BaseOffBoard",
         "{\"mapWidth\": 1, \"tile0\": \"True;False;False;False;False;False;False;False;False;"
         "False;0;0\", \"location0\": \"1;0;0;0\"}"},
    };
    for (const auto& [name, text] : documents) {
        WriteWholeFile(dir.path() / "Maps" / name, text);
        // Both starting values are tried, because a refusal that simply set the flag to a fixed
        // value would pass with one of them.
        for (bool flag : {true, false}) {
            canChangeMap = flag;
            const Status loaded = builder.BuildLoadGame(store, TypeOfGame::scenario, name);
            ASSERT_FALSE(loaded.ok()) << name;
            EXPECT_NE(loaded.error().find("Maps/" + name), std::string::npos) << loaded.error();
            EXPECT_EQ(canChangeMap, flag) << name;
        }
        EXPECT_EQ(AllRecords(board), before) << name;
        EXPECT_EQ(board.roads.listOfRoads, roadsBefore) << name;
        EXPECT_FALSE(builder.IsBuilding());
    }
    // The first two names climb out of Maps, by one and by two levels, and the third has no file
    // behind it.
    for (const char* name : {"../settings.txt", "../../outside", "Nowhere"}) {
        EXPECT_FALSE(builder.BuildLoadGame(store, TypeOfGame::scenario, name).ok()) << name;
    }
    EXPECT_EQ(AllRecords(board), before);
}

TEST_F(BuilderTest, MissionsLoadFromTheCampaignFolder) {
    Build(2);
    ASSERT_TRUE(SaveMapInFile(store, board, "Mission1").ok());
    // The map lies in Maps at this point, so the campaign mode must not find it there. Once the
    // same text is written to Campaign/Mission1, without an extension, the load succeeds.
    ASSERT_FALSE(Load("Mission1", TypeOfGame::campaign).ok()) << "not in Campaign/";
    const Result<std::string> mission = folder.ReadText("Maps/Mission1.txt");
    ASSERT_TRUE(mission.ok());
    ASSERT_TRUE(folder.WriteBytes("Campaign/Mission1", *mission).ok());
    builder.DeleteGrid();
    EXPECT_TRUE(Load("Mission1", TypeOfGame::campaign).ok());
    EXPECT_EQ(board.grid.size(), 7u);
    EXPECT_EQ(MapDocumentPath(TypeOfGame::mapEditor, "Mine.txt"), "Maps/Mine.txt");
}

TEST_F(BuilderTest, FailedSaveKeepsThePreviousMapAndWritesNoPlayerCount) {
    Build(2);
    ASSERT_TRUE(SaveMapInFile(store, board, "Kept").ok());
    const std::string before = ReadWholeFile(dir.path() / "Maps" / "Kept.txt");

    // Without a board there is nothing to save: a document without tiles could never load.
    builder.DeleteGrid();
    EXPECT_FALSE(SaveMapInFile(store, board, "Kept").ok());
    EXPECT_EQ(ReadWholeFile(dir.path() / "Maps" / "Kept.txt"), before);

    Build(3);
    board.AddPlayerStatPos(HexPoint(0, 0), texts);
    // The hook runs before a written file is renamed into place. Its failure stops the save at
    // that step, and its message has to reach the caller through the returned status.
    folder.SetBeforeRenameHook([](const std::filesystem::path&, const std::filesystem::path&) {
        return Status::Failure("disk full");
    });
    const Status saved = SaveMapInFile(store, board, "Kept");
    EXPECT_FALSE(saved.ok());
    EXPECT_NE(saved.error().find("disk full"), std::string::npos) << saved.error();
    EXPECT_EQ(ReadWholeFile(dir.path() / "Maps" / "Kept.txt"), before);

    EXPECT_FALSE(SaveMapInFile(store, board, "../escape").ok());
}

TEST_F(BuilderTest, SavingASmallerMapOverALargerOneLeavesNoOldRecords) {
    Build(3);
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(board.AddCity(board.grid[static_cast<std::size_t>(i)]->myPoint, cosmetic),
                  nullptr);
    }
    ASSERT_TRUE(SaveMapInFile(store, board, "Shrunk").ok());
    board.RemoveLocationHere(Cell(0).myPoint);
    board.RemoveLocationHere(Cell(1).myPoint);
    // The first save wrote three locations and this one has a single location left. Had it merged
    // its records into the old document, the leftover ones would be loaded too and the count below
    // would be 3.
    ASSERT_TRUE(SaveMapInFile(store, board, "Shrunk").ok());
    builder.DeleteGrid();
    ASSERT_TRUE(Load("Shrunk.txt").ok());
    EXPECT_EQ(board.listOfLocations.size(), 1u);
}

}  // namespace
}  // namespace hexfront::testing
