/*
 * Checks the tables that describe map records, then reads damaged records through the builder. The
 * first test walks the five field lists for order, unique names and version limits; the second
 * runs default-built objects through the object tables and compares the kind of each value with
 * the declared one. The last test places a base, a spawner and a start position on one board from
 * partly unreadable text, so its closing counts depend on the objects placed earlier.
 */
#include "mapdoc/record_tables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "builder_test_support.h"
#include "model/location.h"
#include "model/player_start_pos.h"
#include "model/spawner_point.h"
#include "model/unit_character.h"
#include "model/walkable_cell.h"

namespace hexfront::testing {
namespace {

TEST(RecordTables, EachFamilyNamesEveryFieldOnceInItsPlace) {
    struct Case {
        const RecordFamily& family;
        std::size_t fields;
    };
    const std::vector<Case> cases = {
        {TileRecords(), 13}, {LocationRecords(), 4}, {PlayerStartPosRecords(), 3},
        {UnitRecords(), 38}, {SpawnerRecords(), 9},
    };
    for (const Case& c : cases) {
        const RecordFamily& family = c.family;
        const std::string prefix(family.keyPrefix);
        ASSERT_EQ(family.fields.size(), c.fields) << prefix;
        EXPECT_LE(family.minimumFields, family.fields.size()) << prefix;
        std::set<std::string_view> names;
        for (std::size_t i = 0; i < family.fields.size(); ++i) {
            const RecordFieldSpec& field = family.fields[i];
            // The position must equal the index because a record carries no field names: its
            // values are told apart by place alone.
            EXPECT_EQ(field.position, i) << prefix << " " << field.name;
            EXPECT_TRUE(names.insert(field.name).second) << prefix << " " << field.name;
            // A field that older versions lacked must be one a readable record may lack.
            if (field.presentFrom != 0) {
                EXPECT_GT(field.presentFrom, family.minimumFields) << prefix << " " << field.name;
            }
        }
        // cellField is the index of the field holding the cell number, and is empty for tiles. Its
        // default of 0 means that an unreadable number puts the object on cell 0, as the base
        // x;x;x;9 in the last test shows.
        if (family.cellField) {
            EXPECT_EQ(family.fields[*family.cellField].name, "numberInGrid") << prefix;
            EXPECT_EQ(family.fields[*family.cellField].defaultValue, 0) << prefix;
        }
    }
    EXPECT_FALSE(TileRecords().cellField) << "tiles are numbered by their key";
}

// What the writer and the map tool show of a field is of the kind its description names.
template <typename Object, typename Context>
void ExpectDeclaredKinds(const RecordTable<Object, Context>& table, const Object& object) {
    ForEachRecordField(table, object, [&](const RecordFieldSpec& spec, const FieldValue& value) {
        // The kind is compared with the index of the value's active alternative, so the
        // enumerators must stay in the same order as the alternatives; reordering one side alone
        // fails here.
        EXPECT_EQ(value.index(), static_cast<std::size_t>(spec.kind))
            << table.family.keyPrefix << " " << spec.name;
    });
}

TEST(RecordTables, EveryFieldIsWrittenAsTheKindItDeclares) {
    ExpectDeclaredKinds(TileTable(), WalkableCell());
    ExpectDeclaredKinds(LocationTable(), Location());
    ExpectDeclaredKinds(PlayerStartPosTable(), PlayerStartPos());
    ExpectDeclaredKinds(UnitTable(), UnitCharacter());
    ExpectDeclaredKinds(SpawnerTable(), SpawnerPoint());
}

TEST_F(BuilderTest, ObjectFieldsThatDoNotParseReadAsTheirDefaults) {
    Build(2);
    // A base's type and owner fall back to 0: an unowned headquarters.
    builder.SetLocationObjectsFromTheString("x;x;x;9", 0);
    ASSERT_EQ(board.listOfLocations.size(), 1u);
    const Location& base = *board.listOfLocations[0];
    EXPECT_EQ(base.numberInGrid, 0);
    EXPECT_EQ(base.locationType, 0);
    EXPECT_EQ(base.belongToPlayer, 0);
    // Fields are read one by one: three unreadable ones do not stop the fourth from giving 9.
    EXPECT_EQ(base.usefullValue, 9);
    EXPECT_EQ(base.creditsIncome, kHeadquartersIncome);

    // A spawner keeps the values a new spawner has.
    builder.SetSpawnersFromTheString("5;x;x;x;x;x;x;x;true", 0);
    ASSERT_EQ(board.listOfUnitSpawners.size(), 1u);
    const SpawnerPoint& spawner = *board.listOfUnitSpawners[0];
    // A default-built spawner supplies the expected values, so the test follows a change of those
    // defaults without being edited.
    const SpawnerPoint fresh;
    EXPECT_EQ(spawner.numberInGrid, 5);
    EXPECT_EQ(spawner.unit_spawn_ID, fresh.unit_spawn_ID);
    EXPECT_EQ(spawner.start_after_x_turns, fresh.start_after_x_turns);
    EXPECT_EQ(spawner.spawn_every_x_turn, fresh.spawn_every_x_turn);
    EXPECT_EQ(spawner.spawn_limit, fresh.spawn_limit);
    EXPECT_EQ(spawner.belongToPlayer, fresh.belongToPlayer);
    EXPECT_FALSE(spawner.spawnerIsOver) << "only \"True\" is true";
    EXPECT_TRUE(spawner.view.labelShown);

    // Neither the stored number nor the faction of a start position is taken.
    builder.SetPlayerStartPosFromTheString("3;7;2", 0);
    ASSERT_EQ(board.listOfPlayerStartPos.size(), 1u);
    EXPECT_EQ(board.listOfPlayerStartPos[0]->numberInGrid, 3);
    EXPECT_EQ(board.listOfPlayerStartPos[0]->playerPositionNumber, 0);
    EXPECT_EQ(board.listOfPlayerStartPos[0]->faction, 0);

    // A number off the board places nothing.
    builder.SetSpawnersFromTheString("7;1;1;1;1;2;0;0;False", 0);
    builder.SetLocationObjectsFromTheString("-1;0;1;0", 0);
    // Both counts stay at the one object placed earlier, so neither the spawner on 7 nor the base
    // on -1 was added.
    EXPECT_EQ(board.listOfUnitSpawners.size(), 1u);
    EXPECT_EQ(board.listOfLocations.size(), 1u);
}

}  // namespace
}  // namespace hexfront::testing
