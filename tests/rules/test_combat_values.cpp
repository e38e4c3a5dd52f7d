// Attack values, defence rolls, strike-back and experience.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "model/unit_character.h"
#include "platform/random.h"
#include "rules/combat_values.h"

namespace hexfront {
namespace {

UnitCharacter MakeUnit(int unitId, HexPoint at = {0, 0}) {
    // A fixed seed, so whatever SetNewUnit draws from it is the same in each test.
    GameRandom random(7);
    UnitCharacter unit;
    unit.SetNewUnit(unitId, random);
    unit.myPoint = at;
    unit.belongToPlayer = 1;
    return unit;
}

struct AttackCase {
    const char* name;
    int baseVsInfantry;
    int veterancy;
    int health;
    int expected;
};

class AttackValueTest : public ::testing::TestWithParam<AttackCase> {};

TEST_P(AttackValueTest, WoundsAndVeterancyShapeTheValue) {
    const AttackCase& c = GetParam();
    // The kind matters little here, since the three values that shape the result are overwritten.
    // The target is infantry, so attackVsInfantry is the value read.
    UnitCharacter attacker = MakeUnit(9);
    attacker.attackVsInfantry = c.baseVsInfantry;
    attacker.veterancyLevel = c.veterancy;
    attacker.currentHealth = c.health;
    const UnitCharacter target = MakeUnit(0);
    EXPECT_EQ(GetAttack(attacker, target), c.expected);
}

// Level 3 adds 2 and level 5 adds 3; health 4 and 6 take off 1, health 2 and 3 take off 2, and 7
// takes off nothing. So 7 + 3 - 2 = 8 for eliteBadlyWounded. A base of 1 less 2 is held at 1,
// while a base of 0 or below comes back unchanged, even at level 5.
INSTANTIATE_TEST_SUITE_P(Cases, AttackValueTest,
                         ::testing::Values(AttackCase{"badlyWoundedStillHitsForOne", 1, 0, 2, 1},
                                           AttackCase{"noWeaponStaysZero", 0, 5, 10, 0},
                                           AttackCase{"negativeBaseIsReturnedAsItIs", -2, 0, 10,
                                                      -2},
                                           AttackCase{"elitesGainThree", 7, 5, 10, 10},
                                           AttackCase{"eliteBadlyWounded", 7, 5, 3, 8},
                                           AttackCase{"veteranGainsTwo", 7, 3, 10, 9},
                                           AttackCase{"lightlyWoundedAtSix", 7, 0, 6, 6},
                                           AttackCase{"lightlyWoundedAtFour", 7, 0, 4, 6},
                                           AttackCase{"unhurtAtSeven", 7, 1, 7, 7}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(AttackValue, ReadsTheWeaponForTheTargetsClass) {
    // The five numbers are for infantry, light armour, heavy armour, aircraft and naval targets,
    // the order of the checks below.
    const UnitCharacter tank = MakeUnit(11);  // heavy tank: 3 / 10 / 9 / 0 / 7
    EXPECT_EQ(GetAttack(tank, MakeUnit(0)), 3);
    EXPECT_EQ(GetAttack(tank, MakeUnit(4)), 10);
    EXPECT_EQ(GetAttack(tank, MakeUnit(9)), 9);
    EXPECT_EQ(GetAttack(tank, MakeUnit(12)), 0);
    EXPECT_EQ(GetAttack(tank, MakeUnit(41)), 7);

    UnitCharacter oddTarget = MakeUnit(0);
    // The cast makes a value outside the known classes. It has to give 0, the same as having no
    // weapon for the target.
    oddTarget.typeOfUnit = static_cast<TypeOfUnit>(7);  // a class read from a damaged map
    EXPECT_EQ(GetAttack(tank, oddTarget), 0);
}

TEST(DefendingBonus, EachPointBlocksAboutHalfTheTime) {
    UnitCharacter tank = MakeUnit(11);  // defence 5
    GameRandom random(11);
    int total = 0;
    for (int i = 0; i < 2000; ++i) {
        const int bonus = GetDefendingBonus(tank, 3, random);
        ASSERT_GE(bonus, 0);
        ASSERT_LE(bonus, 5);  // cover counts for infantry only
        total += bonus;
    }
    // Five coins average 2.5 with a spread of about 1.12 for one roll, so about 0.025 for the mean
    // of 2000. The margin of 0.15 is six times that, wide enough for chance but not for a coin
    // that is clearly off.
    EXPECT_NEAR(total / 2000.0, 2.5, 0.15);
}

TEST(DefendingBonus, InfantryAddsItsCellsCover) {
    UnitCharacter infantry = MakeUnit(0);  // defence 0
    GameRandom random(3);
    EXPECT_EQ(GetDefendingBonus(infantry, 0, random), 0);
    int most = 0;
    // Both points of cover block in a quarter of the rolls, so 200 rolls without a 2 are
    // practically impossible. A result of 3 would mean that something else was being counted.
    for (int i = 0; i < 200; ++i) {
        most = std::max(most, GetDefendingBonus(infantry, 2, random));
    }
    EXPECT_EQ(most, 2);
}

TEST(DefendingBonus, SameSeedSameRolls) {
    UnitCharacter tank = MakeUnit(11);
    // Two generators with one seed stay in step only if each roll draws equally often from both,
    // so a draw from any other source would show up here.
    GameRandom a(5);
    GameRandom b(5);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(GetDefendingBonus(tank, 0, a), GetDefendingBonus(tank, 0, b));
    }
}

// The defender stands on 0,0, the default of MakeUnit, so attackerAt alone sets the distance
// between them.
struct StrikeBackCase {
    const char* name;
    int attackerId;
    HexPoint attackerAt;
    int defenderId;
    int defenderAmmo;
    bool unlimitedAmmo;
    bool expected;
};

class StrikeBackTest : public ::testing::TestWithParam<StrikeBackCase> {};

TEST_P(StrikeBackTest, DecidesWhetherTheDefenderAnswers) {
    const StrikeBackCase& c = GetParam();
    const UnitCharacter attacker = MakeUnit(c.attackerId, c.attackerAt);
    UnitCharacter defender = MakeUnit(c.defenderId);
    defender.currentAmmo = c.defenderAmmo;
    EXPECT_EQ(ThisUnitMatchesMyAttackRangeAndCallAttack(attacker, defender, c.unlimitedAmmo),
              c.expected);
}

// tanksTradeShots is the plain case, and noAmmunitionNoAnswer changes only its ammunition. In the
// last three the planes have ammunition and the fighter is next to them, yet no answer comes: that
// depends on their kind alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, StrikeBackTest,
    ::testing::Values(StrikeBackCase{"tanksTradeShots", 9, {1, 0}, 29, 5, false, true},
                      StrikeBackCase{"artilleryNeverAnswersUpClose", 9, {1, 0}, 6, 5, false, false},
                      StrikeBackCase{"tankCannotAimAtAFighter", 12, {1, 0}, 9, 5, false, false},
                      StrikeBackCase{"antiAircraftAnswersAFighter", 12, {1, 0}, 8, 5, false, true},
                      StrikeBackCase{"fighterOverTheSameCell", 12, {0, 0}, 8, 5, false, true},
                      StrikeBackCase{"noAmmunitionNoAnswer", 9, {1, 0}, 29, 0, false, false},
                      StrikeBackCase{"unlimitedAmmunitionAnswers", 9, {1, 0}, 29, 0, true, true},
                      StrikeBackCase{"outOfReachAtTwoCells", 6, {2, 0}, 9, 5, false, false},
                      StrikeBackCase{"germanBomberTurnsAway", 12, {1, 0}, 14, 5, false, false},
                      StrikeBackCase{"usaBomberTurnsAway", 12, {1, 0}, 33, 5, false, false},
                      StrikeBackCase{
                          "sovietGroundAttackPlaneTurnsAway", 12, {1, 0}, 59, 5, false, false}),
    [](const auto& param) { return std::string(param.param.name); });

// Columns: heavy armour, light armour, infantry, aircraft, naval.
struct PreferenceRow {
    // Kinds that share one set of answers. Position c in likes belongs to target c in the test
    // below.
    std::vector<int> kinds;
    std::array<bool, 5> likes;
};

TEST(IsGoodToCounter, FollowsTheKindTable) {
    const std::vector<PreferenceRow> rows = {
        {{0, 20, 50}, {false, false, true, false, false}},
        {{1, 21}, {true, true, false, false, true}},
        {{2, 22, 3, 23, 51, 6, 26}, {false, false, false, false, false}},
        {{4, 24, 52, 5, 25, 53}, {false, false, true, false, false}},
        {{7, 27, 54, 9, 10, 11, 29, 30, 31, 56, 57, 14, 33}, {true, true, true, false, true}},
        {{8, 28, 55}, {false, false, false, true, true}},
        {{12, 32, 58}, {false, false, false, true, false}},
        {{13, 59}, {true, true, true, true, true}},
        {{15, 34, 40, 41, 42, 43, 44, 99}, {false, false, false, false, false}},
    };
    // One unit of each class in the order of the columns above; changing one order without the
    // other would check the wrong answers.
    const UnitCharacter targets[] = {MakeUnit(9), MakeUnit(4), MakeUnit(0), MakeUnit(12),
                                     MakeUnit(41)};
    for (const PreferenceRow& row : rows) {
        for (const int kind : row.kinds) {
            UnitCharacter unit = MakeUnit(kind);
            // Set again by hand so that the lookup sees exactly this number, also for 99, which
            // stands for a kind outside the table.
            unit.UNIT_ID = kind;
            for (std::size_t c = 0; c < 5; ++c) {
                EXPECT_EQ(IsGoodToCounter(unit, targets[c]), row.likes[c])
                    << "kind " << kind << " against class " << c;
            }
        }
    }
}

TEST(Experience, KillsRaiseTheLevelAtTheThresholds) {
    UnitCharacter unit = MakeUnit(0);
    // Levels rise at 1, 3, 6, 9 and 12 kills. The thirteenth shows that 5 is the highest level
    // while experience goes on counting.
    const int expectedLevelAfterKill[] = {1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5};
    for (int kill = 1; kill <= 13; ++kill) {
        UpdateXpAfterKill(unit);
        EXPECT_EQ(unit.currentxp, kill);
        EXPECT_EQ(unit.veterancyLevel, expectedLevelAfterKill[kill - 1]) << "kill " << kill;
    }
}

TEST(Experience, LoadedLevelGetsItsLeastExperience) {
    const int expectedXp[] = {0, 1, 3, 6, 9, 12};
    for (int level = 0; level <= 5; ++level) {
        UnitCharacter unit = MakeUnit(0);
        // Levels above 0 start with no experience and must be raised to their threshold, for
        // example 6 for level 3. Level 0 starts with 4 to show that it is not reset.
        unit.currentxp = level == 0 ? 4 : 0;  // level 0 keeps what it has
        unit.veterancyLevel = level;
        SetVeterancyXPAccordingValue(unit);
        EXPECT_EQ(unit.currentxp, level == 0 ? 4 : expectedXp[level]) << "level " << level;
        // The way back: the least experience of a level must give that same level, so the two
        // conversions cannot drift apart.
        EXPECT_EQ(VeterancyLevelForXp(expectedXp[level]), level);
    }
}

}  // namespace
}  // namespace hexfront
