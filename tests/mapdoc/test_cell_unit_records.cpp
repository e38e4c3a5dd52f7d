/*
 * Reads tile and unit records, which are fields joined by semicolons, into cells and units and
 * writes them back. Shorter records from older saves must still load, with the absent fields
 * leaving the values the object or its kind already had. The unit tests start from one complete
 * field list, spoil or cut it, and apply it to a new unit. The round trips compare record texts,
 * so they cover exactly what the writers put out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mapdoc/record_fields.h"
#include "mapdoc/record_readers.h"
#include "mapdoc/record_tables.h"
#include "mapdoc/record_writers.h"
#include "model/unit_character.h"
#include "model/walkable_cell.h"
#include "platform/random.h"

namespace hexfront {
namespace {

// Paints records onto cells. The road lists are shared by the reads of one test, so roads add up
// within it; GoogleTest makes a new fixture for the next test.
class TileRecordTest : public ::testing::Test {
  protected:
    // The cell comes in by value, so a caller can pass the same starting cell to several reads
    // without one affecting the next.
    WalkableCell Read(const std::string& record, WalkableCell cell = {}) {
        // Built anew on each call, so a test may change isEditor between two reads.
        CellPaintContext context{roads, cosmetic, true, isEditor};
        SetTileFromTheString(cell, record, context);
        return cell;
    }
    RoadLists roads;
    GameRandom cosmetic{3};
    bool isEditor = false;
};

constexpr const char* kPlain12 = "True;False;False;False;False;False;False;False;False;False;0;0";

TEST_F(TileRecordTest, OldRecordKeepsTheGroundTypeTheCellHad) {
    EXPECT_EQ(Read(kPlain12).typeOfGroundTerrain, kGrassland);
    WalkableCell desert;
    desert.typeOfGroundTerrain = kDesert;
    EXPECT_EQ(Read(kPlain12, desert).typeOfGroundTerrain, kDesert);
    // The ground type is the thirteenth field. "2" gives fallout, while "x" is no number and
    // leaves the desert in place.
    EXPECT_EQ(Read(std::string(kPlain12) + ";2", desert).typeOfGroundTerrain, kFallout);
    EXPECT_EQ(Read(std::string(kPlain12) + ";x", desert).typeOfGroundTerrain, kDesert);
}

TEST_F(TileRecordTest, HoleLosesEveryFeatureAndOnlyExactTrueIsPlayable) {
    // Hill, forest and road are marked True here, yet the False in front overrules them, and the
    // road list stays empty too.
    const WalkableCell hole = Read("False;False;False;True;True;False;True;False;False;False;0;0");
    EXPECT_FALSE(hole.IsPartOfMap);
    EXPECT_FALSE(hole.hasHill);
    EXPECT_FALSE(hole.hasForest);
    EXPECT_FALSE(hole.hasRoad);
    EXPECT_TRUE(roads.listOfRoads.empty());
    EXPECT_FALSE(hole.view.grid.shown) << "no outline on a hole in play";

    EXPECT_TRUE(Read(kPlain12).IsPartOfMap);
    // Lower-case "true" does not count as True, so this cell is a hole.
    EXPECT_FALSE(
        Read("true;False;False;False;False;False;False;False;False;False;0;0").IsPartOfMap);

    // The editor shows the outline of a hole, which play hides.
    isEditor = true;
    EXPECT_TRUE(
        Read("False;False;False;False;False;False;False;False;False;False;0;0").view.grid.shown);
}

TEST_F(TileRecordTest, PaintersApplyInFieldOrder) {
    // Hill and forest store 0, then the saved spare value wins.
    const WalkableCell hill = Read("True;False;False;True;True;False;False;False;False;True;3;7");
    EXPECT_TRUE(hill.hasHill);
    EXPECT_TRUE(hill.hasForest);
    EXPECT_TRUE(hill.hasMud);
    EXPECT_EQ(hill.terrainType, 3);
    EXPECT_EQ(hill.usefullValue, 7);

    // A road over water becomes a bridge even when the bridge flag was saved false.
    const WalkableCell bridge =
        Read("True;True;False;False;False;False;True;False;False;False;0;0");
    EXPECT_TRUE(bridge.hasRiver);
    EXPECT_TRUE(bridge.hasBridge);
    // The earlier hill record held no road, so the one entry comes from the bridge cell.
    EXPECT_EQ(roads.listOfRoads.size(), 1u);

    // The plain river and road fields are False here; the end markers alone bring in the river and
    // the road. The two last fields are not numbers, and the terrain type comes out as 0.
    const WalkableCell ends = Read("True;False;True;False;False;False;False;True;True;False;x;y");
    EXPECT_TRUE(ends.hasRiver);
    EXPECT_TRUE(ends.IsRiverEnd);
    EXPECT_TRUE(ends.hasRoad);
    EXPECT_TRUE(ends.IsRoadEnd);
    EXPECT_TRUE(ends.isMountain);
    EXPECT_FALSE(ends.hasHill) << "a mountain is not a hill";
    EXPECT_EQ(ends.terrainType, 0);
}

TEST_F(TileRecordTest, WrittenCellReadsBackEqual) {
    WalkableCell cell;
    cell.typeOfGroundTerrain = kFallout;
    cell.SetHill(0, cosmetic);
    cell.SetForest(0, cosmetic);
    cell.hasMud = true;
    cell.terrainType = 2;
    cell.usefullValue = -9;
    const std::string record = GetObjectInSaveFormat(cell);
    // Comparing the two texts would not notice a field the writer leaves out, so the number of
    // fields is checked against the table.
    EXPECT_EQ(SplitRecord(record).size(), TileRecords().fields.size());
    const WalkableCell back = Read(record);
    EXPECT_EQ(GetObjectInSaveFormat(back), record);
}

// A unit record of n fields: a German APC (5) with every field set apart from its kind's values.
std::vector<std::string> UnitFields() {
    // There are 38 fields, and the tests change them by index counted from 0: kind 1, sight 3,
    // moves 5, fuel 8, level 19, experience 20, infantry attack 22, class 27, own identity 37.
    // Inserting a field would shift the later ones and make those tests spoil the wrong value.
    return {"4",      "5",  "2", "7",    "0",    "1",    "9", "3",     "11", "60",
            "8",      "10", "6", "15",   "True", "True", "0", "2",     "6",  "0",
            "4",      "0",  "1", "2",    "3",    "4",    "5", "1",     "1",  "True",
            "abc123", "1",  "2", "True", "True", "1",    "1", "zz9911"};
}

// Keeps the first count fields, which is how the tests make older, shorter records: {"4", "5",
// "2"} with count 2 gives "4;5". The count must not exceed the number of fields.
std::string Join(const std::vector<std::string>& fields, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += (i ? ";" : "") + fields[i];
    }
    return text;
}

TEST(UnitRecord, IdentityComesFromTheRecordOnlyWhenItHasOne) {
    GameRandom random(9);
    // The identity is the 38th field, so even 37 fields lack it and the unit gets a generated one
    // of six characters.
    for (std::size_t count : {33u, 34u, 36u, 37u}) {
        UnitCharacter unit;
        ApplyUnitRecord(unit, Join(UnitFields(), count), random);
        EXPECT_EQ(unit.UNIT_ID_INTERNAL.size(), 6u) << count;
        EXPECT_NE(unit.UNIT_ID_INTERNAL, "zz9911") << count;
    }
    UnitCharacter full;
    ApplyUnitRecord(full, Join(UnitFields(), 38), random);
    EXPECT_EQ(full.UNIT_ID_INTERNAL, "zz9911");
    EXPECT_EQ(full.myTransport_ID_INTERNAL, "abc123");
}

TEST(UnitRecord, OldRecordsKeepTheKindsTransportAndFacing) {
    GameRandom random(9);
    UnitCharacter old;
    // The full record says 1, so a 0 after reading shows that the short record left the facing
    // alone.
    old.facingSide = 0;
    ApplyUnitRecord(old, Join(UnitFields(), 33), random);
    EXPECT_TRUE(old.isTransportOfInfantry);
    EXPECT_FALSE(old.isTransportOfGroundUnits) << "an APC carries infantry only";
    EXPECT_EQ(old.facingSide, 0);

    UnitCharacter current;
    ApplyUnitRecord(current, Join(UnitFields(), 38), random);
    // The full record carries both transport flags as True, and they override what the kind
    // allows.
    EXPECT_TRUE(current.isTransportOfGroundUnits);
    EXPECT_TRUE(current.isTransportOfAirUnits);
    EXPECT_EQ(current.facingSide, 1);
    EXPECT_EQ(current.facingDirection, 1);
}

TEST(UnitRecord, KindWhichDoesNotParseKeepsTheObjectsInitialValues) {
    GameRandom random(9);
    std::vector<std::string> fields = UnitFields();
    fields[1] = "tank";
    fields[3] = "?";  // LineOfSight
    UnitCharacter unit;
    ApplyUnitRecord(unit, Join(fields, 38), random);
    EXPECT_EQ(unit.UNIT_ID, 0);
    EXPECT_FALSE(unit.isUnitGroupActive) << "no kind was set up";
    EXPECT_EQ(unit.LineOfSight, 2) << "a new unit's sight";
    // A bad field does not stop the reading: moves and player still come from the record, while
    // kind and sight keep their starting values.
    EXPECT_EQ(unit.MaxNumberOfMoves, 9);
    EXPECT_EQ(unit.belongToPlayer, 2);
}

TEST(UnitRecord, AbsurdStatisticsAreBroughtBackInsideTheLimit) {
    GameRandom random(9);
    std::vector<std::string> fields = UnitFields();
    fields[8] = "2147483647";    // currentFuel: one step would overflow
    fields[22] = "-2147483648";  // attackVsInfantry
    fields[5] = "1000000";       // NumberOfMoves exactly at the limit stays
    UnitCharacter unit;
    ApplyUnitRecord(unit, Join(fields, 38), random);
    EXPECT_EQ(unit.currentFuel, kStatisticLimit);
    // The limit holds on the negative side too; the magnitude of this value does not even fit in
    // an int.
    EXPECT_EQ(unit.attackVsInfantry, -kStatisticLimit);
    EXPECT_EQ(unit.NumberOfMoves, 1'000'000);
    EXPECT_EQ(unit.maxFuel, 60) << "ordinary values are read as they are";
}

TEST(UnitRecord, VeterancyDecidesExperienceAndClassOutsideRangeChangesNothing) {
    struct Case {
        std::string level;
        std::string xp;
        int expectedXp;
    };
    // Levels 1 to 5 set the experience to 1, 3, 6, 9 and 12 whatever was saved: level 3 with 8
    // saved gives 6. Levels 0, 6 and -1 keep the saved 4.
    const std::vector<Case> cases = {
        {"0", "4", 4}, {"1", "0", 1},  {"2", "0", 3}, {"3", "8", 6},
        {"4", "0", 9}, {"5", "0", 12}, {"6", "4", 4}, {"-1", "4", 4},
    };
    GameRandom random(9);
    for (const Case& c : cases) {
        std::vector<std::string> fields = UnitFields();
        fields[19] = c.level;
        fields[20] = c.xp;
        UnitCharacter unit;
        ApplyUnitRecord(unit, Join(fields, 38), random);
        EXPECT_EQ(unit.currentxp, c.expectedXp) << "level " << c.level;
    }

    for (const char* type : {"9", "-1", "x"}) {
        std::vector<std::string> fields = UnitFields();
        fields[27] = type;
        UnitCharacter unit;
        ApplyUnitRecord(unit, Join(fields, 38), random);
        // Too high, negative and not a number: each leaves the class that the kind gave the unit.
        EXPECT_EQ(unit.typeOfUnit, TypeOfUnit::lightArmor) << type;
    }
}

TEST(UnitRecord, WrittenUnitReadsBackEqual) {
    GameRandom random(9);
    UnitCharacter unit;
    // Both units get the same cell number before reading, so it cannot make the two records
    // differ.
    unit.numberInGrid = 4;
    ApplyUnitRecord(unit, Join(UnitFields(), 38), random);
    const std::string record = GetObjectInSaveFormat(unit);
    EXPECT_EQ(SplitRecord(record).size(), UnitRecords().fields.size());
    UnitCharacter back;
    back.numberInGrid = 4;
    ApplyUnitRecord(back, record, random);
    EXPECT_EQ(GetObjectInSaveFormat(back), record);
}

}  // namespace
}  // namespace hexfront
