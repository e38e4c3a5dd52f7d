// The threat overlay's cells: only enemies the human side sees, with their moves and weapons.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "rules/threat_map.h"
#include "test_combat_recorders.h"

namespace hexfront::testing {
namespace {

// A side-5 field: a human rifleman in the west, two enemy tanks near him and one far east.
constexpr std::string_view kField = R"(
        . . . . .
       . . . . . .
      . . . . . . .
     . . . . . . . .
    . . . . . . . . .
     . . . . . . . .
      . . . . . . .
       . . . . . .
        . . . . .
    player 1 human team=0
    player 2 cpu team=0
    current 1
    unit -4,0 kind=0 owner=1 label=rifleman
    unit -3,0 kind=9 owner=2 label=near
    unit -3,1 kind=9 owner=2 label=beside
    unit 4,0 kind=9 owner=2 label=far
)";

struct ThreatMapTest : ::testing::Test {
    ThreatMapTest() {
        rig.options.hasFogOfwar = true;
        rig.sight.SetInitialLineOfSightForPlayerGroups();
    }
    ThreatMap Threats() const {
        return ThreatMap(rig.board(), rig.options, rig.sight, rig.movement);
    }

    mutable RulesRig rig{kField};
};

bool Holds(const std::vector<HexPoint>& cells, HexPoint p) {
    return std::find(cells.begin(), cells.end(), p) != cells.end();
}

TEST_F(ThreatMapTest, AFoggedUnitMarksNoCell) {
    const ThreatMap threats = Threats();
    ASSERT_TRUE(threats.IsSeen(rig.Unit("near")));
    ASSERT_TRUE(threats.IsSeen(rig.Unit("beside")));
    ASSERT_FALSE(threats.IsSeen(rig.Unit("far")));

    // Exactly what the two seen tanks can reach, each counted once per cell.
    std::map<HexPoint, int> expected;
    for (const char* label : {"near", "beside"}) {
        for (const HexPoint cell : threats.ReachOf(rig.Unit(label)).attackCells) {
            ++expected[cell];
        }
    }
    EXPECT_EQ(threats.Build(), expected);
    // The far tank's own cell and its neighbours lie out of the seen tanks' reach.
    EXPECT_EQ(threats.Build().count(HexPoint{4, 0}), 0u);
    EXPECT_GT(threats.ReachOf(rig.Unit("far")).attackCells.size(), 0u);

    // Without fog the far tank counts too.
    rig.options.hasFogOfwar = false;
    EXPECT_EQ(Threats().Build().count(HexPoint{4, 0}), 1u);
}

TEST_F(ThreatMapTest, OverlappingReachCountsEachEnemy) {
    const std::map<HexPoint, int> map = Threats().Build();
    // Both tanks stand next to the rifleman: his cell is threatened twice.
    EXPECT_EQ(map.at(HexPoint{-4, 0}), 2);
    // Friendly units never threaten their own side.
    for (const auto& [cell, count] : map) {
        EXPECT_LE(count, 2) << cell.x << "," << cell.y;
    }
}

TEST_F(ThreatMapTest, ReachIsMovesThenWeapons) {
    UnitCharacter& tank = rig.Unit("near");
    const UnitReach reach = Threats().ReachOf(tank);
    ASSERT_FALSE(reach.moveCells.empty());
    EXPECT_EQ(reach.moveCells.front(), tank.myPoint);
    for (const HexPoint cell : reach.moveCells) {
        EXPECT_TRUE(Holds(reach.attackCells, cell) || tank.MinAttackRange > 0);
    }
    // Every attack cell lies within weapon range of some move cell.
    for (const HexPoint target : reach.attackCells) {
        EXPECT_TRUE(std::any_of(reach.moveCells.begin(), reach.moveCells.end(), [&](HexPoint m) {
            const int d = HexDistance(m, target);
            return d >= tank.MinAttackRange && d <= tank.MaxAttackRange;
        }));
    }

    // A unit without a weapon threatens nothing; a dead one neither moves nor threatens.
    tank.attackVsHeavyArmor = tank.attackVsLightArmor = tank.attackVsInfantry = 0;
    tank.attackVsAircraft = tank.attackVsNaval = 0;
    EXPECT_TRUE(Threats().ReachOf(tank).attackCells.empty());
    tank.isUnitGroupActive = false;
    EXPECT_TRUE(Threats().ReachOf(tank).moveCells.empty());
}

// A road across the middle, a tank on it beside the rifleman, and a second tank under the fog
// further along the road, in the first one's way.
constexpr std::string_view kFieldWithHiddenBlocker = R"(
        . . . . .
       . . . . . .
      . . . . . . .
     . . . . . . . .
    r r r r r r r r r
     . . . . . . . .
      . . . . . . .
       . . . . . .
        . . . . .
    player 1 human team=0
    player 2 cpu team=0
    current 1
    unit -4,0 kind=0 owner=1 label=rifleman
    unit -3,0 kind=9 owner=2 label=near
    unit -1,0 kind=9 owner=2 label=hidden
)";

TEST(ThreatMapFogTest, AHiddenBlockerChangesNothing) {
    RulesRig rig{kFieldWithHiddenBlocker};
    rig.options.hasFogOfwar = true;
    rig.sight.SetInitialLineOfSightForPlayerGroups();
    const ThreatMap threats(rig.board(), rig.options, rig.sight, rig.movement);
    UnitCharacter& hidden = rig.Unit("hidden");
    ASSERT_TRUE(threats.IsSeen(rig.Unit("near")));
    ASSERT_FALSE(threats.IsSeen(hidden));

    const UnitReach withBlocker = threats.ReachOf(rig.Unit("near"));
    const std::map<HexPoint, int> mapWithBlocker = threats.Build();
    hidden.isUnitGroupActive = false;
    const UnitReach withoutBlocker = threats.ReachOf(rig.Unit("near"));
    ASSERT_TRUE(Holds(withoutBlocker.moveCells, hidden.myPoint));
    // Neither the moves, nor the weapons' reach, nor the overlay tell where the hidden tank is.
    EXPECT_EQ(withBlocker.moveCells, withoutBlocker.moveCells);
    EXPECT_EQ(withBlocker.attackCells, withoutBlocker.attackCells);
    EXPECT_EQ(mapWithBlocker, threats.Build());

    // A unit the side does see keeps the tank off its cell.
    hidden.isUnitGroupActive = true;
    rig.options.hasFogOfwar = false;
    EXPECT_FALSE(Holds(threats.ReachOf(rig.Unit("near")).moveCells, hidden.myPoint));
}

}  // namespace
}  // namespace hexfront::testing
