// Action points, restocking, refuelling, the engineers' repair and road building.

#include <gtest/gtest.h>

#include "model/board_registry.h"
#include "rules/supply.h"
#include "test_combat_recorders.h"

namespace hexfront::testing {
namespace {

// Checks what supply actions do to a unit and what they cost. Each test changes a unit's state by
// hand, calls SupplyPart, and then reads both the unit and the rig's recorders for sounds,
// animations and panel refreshes. The actions share one pattern: success uses up the turn by
// clearing moves and attacks, and ResetActionPoints gives them back. The engineer on 0,0 is next
// to the tank, which stands on the hill at 1,0.
constexpr std::string_view kField = R"(
      . . .
     . . . .
    . . . h .
     . . . .
      . . .
    player 1 human team=0 credits=150
    player 2 cpu team=0
    current 1
    unit 0,0 kind=3 owner=1 label=engineer
    unit 1,0 kind=9 owner=1 label=tank
    unit -1,0 kind=0 owner=1 label=rifles
)";

// The order of the members matters: the rig is built first because the supply part and both unit
// references are taken from it.
struct SupplyTest : ::testing::Test {
    RulesRig rig{kField};
    SupplyPart supply{rig.Parts()};
    UnitCharacter& engineer = rig.Unit("engineer");
    UnitCharacter& tank = rig.Unit("tank");
};

// Clearing the moves is not enough to end a turn, since they can be handed out again. The walker
// must go on refusing until ResetActionPoints sets canAction.
TEST_F(SupplyTest, RestockingAndRefuellingCostTheTurnEvenIfMovesComeBack) {
    tank.currentAmmo = 0;
    tank.currentFuel = 3;
    tank.canAction = true;
    supply.ReloadAmmo(tank);
    EXPECT_EQ(tank.currentAmmo, tank.maxAmmo);
    EXPECT_EQ(tank.NumberOfMoves, 0);
    EXPECT_EQ(tank.NumberOfAttacks, 0);
    tank.NumberOfMoves = 3;  // something later hands it moves again
    // The goal is one step away and the tank has 3 moves again, so the refusal must come from the
    // spent turn and not from the distance.
    EXPECT_EQ(rig.walker.MoveTo(tank, {2, -1}), 0);
    EXPECT_EQ(tank.myPoint, (HexPoint{1, 0}));

    supply.RefillFuel(tank);
    EXPECT_EQ(tank.currentFuel, tank.maxFuel);
    EXPECT_FALSE(tank.canAction);

    supply.ResetActionPoints(tank);
    EXPECT_EQ(tank.NumberOfMoves, tank.GetMaxNumberOfMoves());
    EXPECT_EQ(tank.NumberOfAttacks, 1);
    EXPECT_TRUE(tank.canAction);
}

// MaxNumberOfMoves is the value without the bonus; at veterancy level 3 the reset adds 2 to it.
TEST_F(SupplyTest, VeteranMovesFartherAfterTheReset) {
    tank.veterancyLevel = 3;
    supply.ResetActionPoints(tank);
    EXPECT_EQ(tank.NumberOfMoves, tank.MaxNumberOfMoves + 2);
}

// Health rises from 3 to 3 + 4 = 7, and the number shown over the tank is the amount healed, not
// the new health.
TEST_F(SupplyTest, RepairMendsFourAndEndsTheEngineersTurn) {
    tank.currentHealth = 3;
    // The marker is switched on by hand, so the repair has to clear it from the tank's cell.
    rig.fixture.Cell({1, 0}).view.hexPossibleRepairPoint.shown = true;
    rig.commands.selected = &engineer;
    supply.RepairThisUnit(engineer, tank);
    EXPECT_EQ(tank.currentHealth, 7);
    EXPECT_EQ(engineer.NumberOfAttacks, 0);
    EXPECT_EQ(engineer.NumberOfMoves, 0);
    EXPECT_FALSE(rig.fixture.Cell({1, 0}).view.hexPossibleRepairPoint.shown);
    EXPECT_EQ(rig.battle.repairStates, (std::vector<std::string>{"german_infantry_eng_repair"}));
    ASSERT_EQ(rig.battle.healNumbers.size(), 1u);
    EXPECT_EQ(rig.battle.healNumbers[0].number.text, "4");
}

// The kind number alone picks the name. Kind 3 is the engineer of the field above, which is why
// the repair test records the same animation.
TEST(RepairAnimation, NamedByTheEngineersFaction) {
    EXPECT_EQ(RepairAnimationName(3), "german_infantry_eng_repair");
    EXPECT_EQ(RepairAnimationName(23), "usa_infantry_eng_repair");
    EXPECT_EQ(RepairAnimationName(51), "soviet_infantry_eng_repair");
    EXPECT_EQ(RepairAnimationName(0), "");
}

// The price equals the 150 credits the player starts with, so this is also the limit case: exactly
// enough is accepted and leaves 0.
TEST_F(SupplyTest, RoadForOneHundredFiftyCredits) {
    // The forest is added by hand to show that the road replaces it.
    rig.fixture.Cell({0, 0}).hasForest = true;
    ASSERT_TRUE(supply.BuildRoadWithEngineer(engineer));
    const WalkableCell& cell = rig.fixture.Cell({0, 0});
    EXPECT_TRUE(cell.hasRoad);
    EXPECT_FALSE(cell.hasForest);
    EXPECT_EQ(rig.board().GetPlayerInfo(1)->currentCredits, 0);
    EXPECT_EQ(engineer.NumberOfAttacks, 0);
    EXPECT_EQ(engineer.NumberOfMoves, 0);
    EXPECT_EQ(rig.battle.roadTileRefreshes, 1);
    EXPECT_EQ(rig.presentation.clickSounds, 1);
    EXPECT_EQ(rig.match.calls,
              (std::vector<std::string>{"RefreshUnitsInfoPanel", "RefreshTopPanel"}));
}

// A refusal must come before any change: credits, attacks and terrain stay as they were, and only
// the sound is played.
TEST_F(SupplyTest, RoadRefusedChangesNothing) {
    struct Case {
        const char* name;
        int credits;
        int attacks;
        HexPoint at;
    };
    // Each case breaks one condition and meets the others. For instance 149 is one credit short of
    // the price, with an attack left and open ground.
    const Case cases[] = {
        {"tooPoor", 149, 1, {0, 0}},
        {"noAttackLeft", 500, 0, {0, 0}},
        {"onAHill", 500, 1, {1, 0}},
    };
    for (const Case& c : cases) {
        RulesRig local{kField};
        UnitCharacter& e = local.Unit("engineer");
        e.NumberOfAttacks = c.attacks;
        e.myPoint = c.at;
        local.board().GetPlayerInfo(1)->currentCredits = c.credits;
        // Read before the call, because only the third case stands on a hill and each cell must
        // keep what it had.
        const bool hill = local.fixture.Cell(c.at).hasHill;
        EXPECT_FALSE(SupplyPart(local.Parts()).BuildRoadWithEngineer(e)) << c.name;
        EXPECT_EQ(local.presentation.notAvailableSounds, 1) << c.name;
        EXPECT_FALSE(local.fixture.Cell(c.at).hasRoad) << c.name;
        EXPECT_EQ(local.fixture.Cell(c.at).hasHill, hill) << c.name;
        EXPECT_EQ(local.board().GetPlayerInfo(1)->currentCredits, c.credits) << c.name;
        EXPECT_EQ(e.NumberOfAttacks, c.attacks) << c.name;
    }
}

}  // namespace
}  // namespace hexfront::testing
