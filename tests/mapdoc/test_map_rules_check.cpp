// A map that breaks the board's own rules is refused by the match loader and by the check, naming
// the file, the record and the rule; one whose only fault is a passenger without its transport is
// repaired, and the editor opens any of them so that the map maker can mend it.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "builder_test_support.h"
#include "mapdoc/map_saving.h"
#include "platform/log.h"

namespace hexfront::testing {
namespace {

// Adds shortcuts to the builder fixture for making boards that break one chosen rule. Prepare
// places two units, saved as units0 and units1, so a unit added afterwards is units2, the name
// that the expected messages carry.
class MapRulesTest : public BuilderTest {
  protected:
    // A board of side 3 with a tank of player 1 on cell 0 and an aircraft of player 2 on cell 1.
    void Prepare() {
        Build(3);
        Unit(board.AddUnit(8, Cell(0).myPoint, random), 1);
        Unit(board.AddUnit(12, Cell(1).myPoint, random), 2);
    }
    UnitCharacter& Unit(UnitCharacter* unit, int owner) {
        EXPECT_NE(unit, nullptr);
        unit->belongToPlayer = owner;
        return *unit;
    }
    // Adds a unit of kind 0 for player 1 and returns it, so that a test can go on to move it or
    // make it a passenger.
    UnitCharacter& Infantry(int cell) {
        return Unit(board.AddUnit(0, Cell(cell).myPoint, random), 1);
    }
    // Writes the two transport fields directly, so the id need not belong to an existing unit. It
    // is taken by value, which lets a unit's own id be passed in for the unit to carry itself.
    static void Ride(UnitCharacter& unit, std::string transport) {
        unit.isBeingTransported = true;
        unit.myTransport_ID_INTERNAL = std::move(transport);
    }
};

TEST_F(MapRulesTest, MapsThatBreakTheRulesAreRefusedNamingRecordAndRule) {
    // Each fault is kept as a function because it can only be applied once Prepare has built the
    // board for that case. The last number is how many units the editor must find: the two from
    // Prepare plus any the fault adds.
    const struct {
        const char* what;
        std::function<void()> spoil;
        const char* refusal;
        std::size_t units;
    } cases[] = {
        {"a unit carried by itself",
         [this] {
             UnitCharacter& unit = Infantry(5);
             Ride(unit, unit.UNIT_ID_INTERNAL);
         },
         "units2: passenger linked to an active transport of its owner", 3},
        {"two aircraft on one cell",
         [this] {
             // The aircraft is added on the empty cell 6 and then moved onto cell 1 by hand, so
             // the clash does not depend on what AddUnit does with an occupied cell. Point and
             // cell number are changed together to keep the position consistent.
             UnitCharacter& second = Unit(board.AddUnit(12, Cell(6).myPoint, random), 2);
             second.myPoint = Cell(1).myPoint;
             second.numberInGrid = 1;
         },
         "units2: one aircraft per cell", 3},
        {"a passenger without transport where a tank stands",
         [this] {
             // A passenger with an unknown transport is normally set down where it is. Here the
             // tank from Prepare already holds cell 0, so there is no room for that repair and the
             // map is refused.
             UnitCharacter& unit = Infantry(7);
             unit.myPoint = Cell(0).myPoint;
             unit.numberInGrid = 0;
             Ride(unit, "nobody");
         },
         "units2: passenger linked to an active transport of its owner", 3},
        {"a spawner whose infantry would stand on a mountain",
         [this] {
             // The spawner is placed while the ground is still plain, and the mountain is raised
             // under it afterwards.
             SpawnerPoint* spawner = board.AddUnitSpawner(Cell(9).myPoint, cosmetic);
             spawner->belongToPlayer = 1;
             Cell(9).SetMountain(cosmetic);
         },
         "ground unit on land it can stand on (spawner at (0,0)", 2},
        {"a headquarters on a mountain, where the infantry it buys would stand",
         [this] {
             board.AddHQ(Cell(12).myPoint, cosmetic)->belongToPlayer = 1;
             Cell(12).SetMountain(cosmetic);
         },
         "base on land a ground unit can stand on (base at", 2},
        {"a unit of no player", [this] { Unit(board.AddUnit(0, Cell(4).myPoint, random), 9); },
         "units2: unit owner is a player", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Prepare();
        c.spoil();
        ASSERT_TRUE(SaveMapInFile(store, board, "Spoilt").ok());
        // The board is emptied before the load, so the check below that the grid is still empty
        // shows that the refusal came before anything was built.
        builder.DeleteGrid();
        const Status loaded = Load("Spoilt.txt");
        ASSERT_FALSE(loaded.ok());
        EXPECT_NE(loaded.error().find("Maps/Spoilt.txt: "), std::string::npos) << loaded.error();
        EXPECT_NE(loaded.error().find(c.refusal), std::string::npos) << loaded.error();
        EXPECT_TRUE(board.grid.empty()) << "a refused map touched the board";

        // The same file is opened again in the editor mode, which shows that the refusal comes
        // from the match rules and not from an unreadable document.
        ASSERT_TRUE(Load("Spoilt.txt", TypeOfGame::mapEditor).ok()) << "the editor opens it";
        EXPECT_EQ(board.listOfUnitsCharacters.size(), c.units);
        builder.DeleteGrid();
    }
}

// Owner 0 is nobody: a map may hold neutral units and spawners, which a match loads as they are.
TEST_F(MapRulesTest, NeutralUnitsAndSpawnersLoad) {
    Prepare();
    Unit(board.AddUnit(0, Cell(4).myPoint, random), 0);
    board.AddUnitSpawner(Cell(9).myPoint, cosmetic)->belongToPlayer = 0;
    ASSERT_TRUE(SaveMapInFile(store, board, "Neutral").ok());
    builder.DeleteGrid();

    const Status loaded = Load("Neutral.txt");
    ASSERT_TRUE(loaded.ok()) << loaded.error();
    // The neutral unit was added after the two from Prepare, so it is the third record and has
    // index 2 after loading.
    ASSERT_EQ(board.listOfUnitsCharacters.size(), 3u);
    EXPECT_EQ(board.listOfUnitsCharacters[2]->belongToPlayer, 0);
    EXPECT_EQ(board.listOfUnitSpawners.size(), 1u);
}

TEST_F(MapRulesTest, APassengerWithoutItsTransportIsSetDownWhereItRode) {
    Prepare();
    // No unit has this id, and cell 5 is otherwise empty, so the passenger can be set down there.
    Ride(Infantry(5), "gone00");
    ASSERT_TRUE(SaveMapInFile(store, board, "Orphan").ok());
    builder.DeleteGrid();

    std::vector<std::string> logged;
    // The text is copied into the vector, because a string view is only good for as long as the
    // text behind it.
    const Log::Sink previous =
        Log::SetSink([&](LogLevel, std::string_view text) { logged.emplace_back(text); });
    const Status loaded = Load("Orphan.txt");
    // The earlier sink is put back before any assertion can end the test, since the temporary one
    // refers to the local vector.
    Log::SetSink(previous);
    ASSERT_TRUE(loaded.ok()) << loaded.error();
    ASSERT_EQ(board.listOfUnitsCharacters.size(), 3u);
    const UnitCharacter& setDown = *board.listOfUnitsCharacters[2];
    EXPECT_FALSE(setDown.isBeingTransported);
    EXPECT_EQ(setDown.myTransport_ID_INTERNAL, "");
    EXPECT_EQ(setDown.myPoint, Cell(5).myPoint);
    // The lookup by cell shows that the unit now counts as standing on the ground, beyond having
    // its passenger fields cleared.
    EXPECT_EQ(board.GetUnitGroundWithPoint(Cell(5).myPoint), &setDown);
    const bool told = std::any_of(logged.begin(), logged.end(), [](const std::string& line) {
        return line.find("Maps/Orphan.txt: repaired units2") != std::string::npos;
    });
    EXPECT_TRUE(told) << "the repair is not in the log";
}

}  // namespace
}  // namespace hexfront::testing
