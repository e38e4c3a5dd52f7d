// Start-of-turn healing for human and computer players, and the heal number.

#include <gtest/gtest.h>

#include <string>

#include "model/board_registry.h"
#include "rules/healing.h"
#include "test_combat_recorders.h"

namespace hexfront::testing {
namespace {

// Checks how much health units regain at the start of a turn, and the number shown for it. Board
// puts one fixed map and three players in front of the lines a test supplies; RulesRig builds the
// match from that text, then the test sets health by hand, calls HealingPart and reads the same
// unit back. The human path heals the one unit passed in, while the computer path gets a player
// number and finds the units itself. Cell 0,0 is water, whatever base or unit a case puts there.
std::string Board(const std::string& lines) {
    return R"(
      . . .
     . . . .
    . . w . .
     . . . .
      . . .
    player 1 human team=2
    player 2 human team=2
    player 3 cpu team=0
    current 1
)" + lines;
}

struct HumanCase {
    const char* name;
    std::string placed;  // bases and other units on 0,0 (the healed unit is labelled u)
    int health;
    // Level 5 is worth one extra point in the rows below, with or without a base.
    int veterancy;
    // Health after the call, not the amount gained: the city row goes from 4 to 5.
    int expected;
};

class HumanTurnStartHealing : public ::testing::TestWithParam<HumanCase> {};

// Health and veterancy are overwritten after the board is built, so each row starts from exact
// numbers whatever the fixture gives a new unit.
TEST_P(HumanTurnStartHealing, EachLineHealsWhileBelowTheMaximum) {
    const HumanCase& c = GetParam();
    RulesRig rig(Board(c.placed));
    UnitCharacter& unit = rig.Unit("u");
    unit.currentHealth = c.health;
    unit.veterancyLevel = c.veterancy;
    HealingPart(rig.Parts()).HealAtHumanTurnStart(unit);
    EXPECT_EQ(unit.currentHealth, c.expected);
}

// Gains add up and stop at 10. A headquarters gives 4, so the veteran tank goes from 5 to 9 and
// then to 10 with its veterancy point. The bunker gives infantry 3, an airstrip or the player's
// own battleship gives aircraft 5, and a harbour gives a ship 4. Players 1 and 2 share a team, yet
// the two ally rows heal nothing: the base or battleship must have the same owner as the unit.
INSTANTIATE_TEST_SUITE_P(
    Cases, HumanTurnStartHealing,
    ::testing::Values(
        HumanCase{"headquartersToppedUp",
                  "base 0,0 type=0 owner=1\nunit 0,0 kind=0 owner=1 label=u", 9, 0, 10},
        HumanCase{"veteranTankHeadquartersThenVeterancy",
                  "base 0,0 type=0 owner=1\nunit 0,0 kind=9 owner=1 label=u", 5, 5, 10},
        HumanCase{"bunkerCountsAsPowerPlantToo",
                  "base 0,0 type=3 owner=1\nunit 0,0 kind=0 owner=1 label=u", 4, 0, 7},
        HumanCase{"city", "base 0,0 type=2 owner=1\nunit 0,0 kind=9 owner=1 label=u", 4, 0, 5},
        HumanCase{"aircraftOnAirstrip", "base 0,0 type=1 owner=1\nunit 0,0 kind=12 owner=1 label=u",
                  2, 0, 7},
        HumanCase{"tankOnAirstripNothing",
                  "base 0,0 type=1 owner=1\nunit 0,0 kind=9 owner=1 label=u", 2, 0, 2},
        HumanCase{"aircraftOnHeadquartersNothing",
                  "base 0,0 type=0 owner=1\nunit 0,0 kind=12 owner=1 label=u", 2, 0, 2},
        HumanCase{"allysHeadquartersNothing",
                  "base 0,0 type=0 owner=2\nunit 0,0 kind=0 owner=1 label=u", 2, 0, 2},
        HumanCase{"fighterOverOwnBattleship",
                  "unit 0,0 kind=41 owner=1\nunit 0,0 kind=12 owner=1 label=u", 3, 0, 8},
        HumanCase{"fighterOverAllysBattleship",
                  "unit 0,0 kind=41 owner=2\nunit 0,0 kind=12 owner=1 label=u", 3, 0, 3},
        HumanCase{"shipInHarbor", "base 0,0 type=4 owner=1\nunit 0,0 kind=43 owner=1 label=u", 3, 0,
                  7},
        HumanCase{"fullHealthNothing", "base 0,0 type=0 owner=1\nunit 0,0 kind=0 owner=1 label=u",
                  10, 0, 10},
        HumanCase{"veteranInTheField", "unit 0,0 kind=0 owner=1 label=u", 3, 5, 4}),
    [](const auto& param) { return std::string(param.param.name); });

// There is room for one point only, from 9 to 10, yet the text reads 4, the full headquarters
// amount. The number must therefore come from the amount requested, not from the difference in
// health.
TEST(HealNumber, ShowsTheAmountAskedForEvenWhenCut) {
    RulesRig rig(Board("base 0,0 type=0 owner=1\nunit 0,0 kind=0 owner=1 label=u"));
    UnitCharacter& unit = rig.Unit("u");
    unit.currentHealth = 9;
    HealingPart(rig.Parts()).HealAtHumanTurnStart(unit);
    ASSERT_EQ(rig.battle.healNumbers.size(), 1u);
    EXPECT_EQ(rig.battle.healNumbers[0].unit, &unit);
    EXPECT_EQ(rig.battle.healNumbers[0].number.text, "4");
    EXPECT_EQ(rig.battle.healNumbers[0].number.colour, kHealNumberColour);
    EXPECT_EQ(rig.battle.healNumbers[0].number.fontSize, 25);
}

// Writing currentHealth does not touch the view, so SetEffectsOfDamage is called first to switch
// the heavy effect on at 3 health. RestoreHealth must then update both: 3 plus 4 is 7, where
// neither effect is shown.
TEST(HealNumber, SmokeClearsAsAVehicleHeals) {
    RulesRig rig(Board("unit 0,0 kind=9 owner=1 label=u"));
    UnitCharacter& tank = rig.Unit("u");
    tank.currentHealth = 3;
    SetEffectsOfDamage(tank);
    EXPECT_TRUE(tank.view.heavyDamageEffectShown);
    HealingPart(rig.Parts()).RestoreHealth(tank, 4);
    EXPECT_EQ(tank.currentHealth, 7);
    EXPECT_FALSE(tank.view.damageEffectShown);
    EXPECT_FALSE(tank.view.heavyDamageEffectShown);
}

struct ComputerCase {
    const char* name;
    int baseType;
    int unitKind;
    int unitOwner;
    int expected;  // from 3 health
};

class ComputerTurnStartHealing : public ::testing::TestWithParam<ComputerCase> {};

// The argument 3 is the owner number used in the board text, not a zero-based index. The list of
// heal numbers must stay empty even in rows where health rises.
TEST_P(ComputerTurnStartHealing, EachBaseHealsWhatSuitsIt) {
    const ComputerCase& c = GetParam();
    RulesRig rig(Board("base 1,0 type=" + std::to_string(c.baseType) +
                       " owner=3\nunit 1,0 kind=" + std::to_string(c.unitKind) +
                       " owner=" + std::to_string(c.unitOwner) + " label=u"));
    UnitCharacter& unit = rig.Unit("u");
    unit.currentHealth = 3;
    HealingPart(rig.Parts()).HealAtComputerTurnStart(3);
    EXPECT_EQ(unit.currentHealth, c.expected);
    EXPECT_TRUE(rig.battle.healNumbers.empty());
}

// A bunker gives infantry 2 here, from 3 to 5, where the human path gives 3. In the last row
// player 1's tank stands on player 3's headquarters and gains nothing.
INSTANTIATE_TEST_SUITE_P(Cases, ComputerTurnStartHealing,
                         ::testing::Values(ComputerCase{"airstripAircraft", 1, 12, 3, 8},
                                           ComputerCase{"airstripTank", 1, 9, 3, 3},
                                           ComputerCase{"headquartersTank", 0, 9, 3, 7},
                                           ComputerCase{"bunkerInfantry", 3, 0, 3, 5},
                                           ComputerCase{"bunkerTank", 3, 9, 3, 3},
                                           ComputerCase{"cityInfantry", 2, 0, 3, 4},
                                           ComputerCase{"harborShip", 4, 43, 3, 7},
                                           ComputerCase{"strategicPointNothing", 5, 0, 3, 3},
                                           ComputerCase{"someoneElsesUnit", 0, 9, 1, 3}),
                         [](const auto& param) { return std::string(param.param.name); });

// An aircraft and a ground unit can share a cell, so both must be examined: stopping after the
// plane would leave the rifles at 3.
TEST(ComputerTurnStartHealing, AircraftAndGroundUnitOnOneHeadquartersAreEachLookedAt) {
    RulesRig rig(
        Board("base 1,0 type=0 owner=3\nunit 1,0 kind=12 owner=3 label=plane\n"
              "unit 1,0 kind=0 owner=3 label=rifles"));
    rig.Unit("plane").currentHealth = 3;
    rig.Unit("rifles").currentHealth = 3;
    HealingPart(rig.Parts()).HealAtComputerTurnStart(3);
    EXPECT_EQ(rig.Unit("plane").currentHealth, 3);  // a headquarters heals no aircraft
    EXPECT_EQ(rig.Unit("rifles").currentHealth, 7);
}

}  // namespace
}  // namespace hexfront::testing
