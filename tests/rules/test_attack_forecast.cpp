// The damage forecast against every defence roll counted out one coin at a time.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "fixtures/board_fixture.h"
#include "model/unit_character.h"
#include "rules/attack_forecast.h"
#include "rules/combat.h"
#include "rules/combat_values.h"

namespace hexfront::testing {
namespace {

// Rows of a side-3 board; the middle row holds the attacker on 0,0 and the defender on 1,0.
std::string Board(char attackerCell, char defenderCell, const std::string& units) {
    // A row of five cells runs from -2,0 to 2,0, so the two dots in front are what put
    // attackerCell on 0,0 and defenderCell on 1,0.
    std::string middle = ". . ";
    middle += attackerCell;
    middle += ' ';
    middle += defenderCell;
    middle += " .";
    return "  . . .\n . . . .\n" + middle +
           "\n . . . .\n  . . .\n"
           "player 1 human team=0\nplayer 2 cpu team=0\ncurrent 1\n" +
           units;
}

// Every coin the defender and then the attacker could throw, each sequence equally likely,
// played through the rules of an exchange.
AttackForecast Enumerate(const UnitCharacter& attacker, int attackerPoints,
                         const UnitCharacter& defender, int defenderPoints, int attackValue,
                         bool canStrikeBack) {
    // The sums start from a default forecast. Its canStrikeBack is never filled in here, and
    // ExpectSame does not compare it; the parameterised test checks that flag on its own.
    AttackForecast counted;
    // Read before any damage is taken off. GetAttack lowers the value of a wounded unit, but the
    // answer is struck with the strength the defender had when the exchange began.
    const int counterValue = GetAttack(defender, attacker);
    // One bit for each coin: 5 defender points and 3 attacker points give 1 << 8 = 256 sequences.
    // The count doubles with each point, and the two together must stay below 32 for the shift to
    // be valid.
    const std::uint32_t sequences = 1u << (defenderPoints + attackerPoints);
    // The reciprocal of a power of two has an exact double, so adding it up over all sequences
    // brings in no rounding of its own.
    const double each = 1.0 / sequences;
    const auto add = [&](std::vector<double>& chances, int damage) {
        // The list grows only as far as the largest damage seen, with zeros for values skipped on
        // the way. ExpectSame compares sizes, so the forecast has to end at its largest possible
        // damage too.
        if (chances.size() <= static_cast<std::size_t>(damage)) {
            chances.resize(static_cast<std::size_t>(damage) + 1, 0.0);
        }
        chances[static_cast<std::size_t>(damage)] += each;
    };
    for (std::uint32_t coins = 0; coins < sequences; ++coins) {
        // The low bits are the defender's coins and the rest the attacker's. With 2 defender
        // points, coins 13 (binary 1101) splits into 01 and 11: one point blocked by the defender,
        // two by the attacker. With 0 points the mask is 0 and nothing is blocked.
        const std::uint32_t defenderCoins = coins & ((1u << defenderPoints) - 1u);
        const std::uint32_t attackerCoins = coins >> defenderPoints;
        const int damage = DamageOfStrike(attackValue, std::popcount(defenderCoins));
        int defenderHealth = defender.currentHealth - damage;
        int attackerHealth = attacker.currentHealth;
        int answer = 0;
        // A destroyed defender does not answer. The answer then stays 0 and is still added below,
        // so the attacker's damage chances also sum to 1.
        if (canStrikeBack && defenderHealth > 0) {
            answer = DamageOfStrike(counterValue, std::popcount(attackerCoins));
            attackerHealth -= answer;
            // Counted for the answer itself, even when the attacker blocks all of it and loses no
            // health.
            counted.chanceStruckBack += each;
        }
        add(counted.defenderDamage, damage);
        add(counted.attackerDamage, answer);
        // An attacker that starts above 0 health loses some only when the defender has survived,
        // so each sequence falls into exactly one of these three outcomes.
        counted.chanceDefenderDestroyed += defenderHealth <= 0 ? each : 0.0;
        counted.chanceAttackerDestroyed += attackerHealth <= 0 ? each : 0.0;
        counted.chanceBothSurvive += defenderHealth > 0 && attackerHealth > 0 ? each : 0.0;
        // Health is held at 0 before averaging. A defender with 1 health hit for 3 counts as 0,
        // not -2, which would pull the mean down.
        counted.expectedDefenderHealth += each * std::max(0, defenderHealth);
        counted.expectedAttackerHealth += each * std::max(0, attackerHealth);
    }
    return counted;
}

// The size checks come before the loops because both lists are indexed by the same i. A failed
// ASSERT leaves only this helper, and the calling test goes on.
void ExpectSame(const AttackForecast& forecast, const AttackForecast& counted) {
    constexpr double kExact = 1e-12;
    ASSERT_EQ(forecast.defenderDamage.size(), counted.defenderDamage.size());
    for (std::size_t i = 0; i < counted.defenderDamage.size(); ++i) {
        EXPECT_NEAR(forecast.defenderDamage[i], counted.defenderDamage[i], kExact) << i;
    }
    ASSERT_EQ(forecast.attackerDamage.size(), counted.attackerDamage.size());
    for (std::size_t i = 0; i < counted.attackerDamage.size(); ++i) {
        EXPECT_NEAR(forecast.attackerDamage[i], counted.attackerDamage[i], kExact) << i;
    }
    EXPECT_NEAR(forecast.chanceDefenderDestroyed, counted.chanceDefenderDestroyed, kExact);
    EXPECT_NEAR(forecast.chanceAttackerDestroyed, counted.chanceAttackerDestroyed, kExact);
    EXPECT_NEAR(forecast.chanceBothSurvive, counted.chanceBothSurvive, kExact);
    EXPECT_NEAR(forecast.chanceStruckBack, counted.chanceStruckBack, kExact);
    EXPECT_NEAR(forecast.expectedDefenderHealth, counted.expectedDefenderHealth, kExact);
    EXPECT_NEAR(forecast.expectedAttackerHealth, counted.expectedAttackerHealth, kExact);
    // Destroyed defender, destroyed attacker and both alive exclude each other and leave no fourth
    // outcome, so the forecast's own numbers must add up to 1.
    EXPECT_NEAR(forecast.chanceDefenderDestroyed + forecast.chanceAttackerDestroyed +
                    forecast.chanceBothSurvive,
                1.0, kExact);
}

// One exchange to check. The kinds go into the board text as unit ids and the cells as terrain
// characters; answers is the expected canStrikeBack.
struct ForecastCase {
    const char* name;
    int attackerKind;
    int defenderKind;
    char attackerCell;
    char defenderCell;
    int attackerHealth;
    int defenderHealth;
    int defenderVeterancy;
    int defenderAmmo;
    bool answers;
};

class AttackForecastTest : public ::testing::TestWithParam<ForecastCase> {};

TEST_P(AttackForecastTest, MatchesEveryDefenceRoll) {
    const ForecastCase& c = GetParam();
    BoardFixture fixture = BoardFromText(
        Board(c.attackerCell, c.defenderCell,
              "unit 0,0 kind=" + std::to_string(c.attackerKind) + " owner=1 label=a\n" +
                  "unit 1,0 kind=" + std::to_string(c.defenderKind) + " owner=2 label=d\n"));
    UnitCharacter& attacker = fixture.Unit("a");
    UnitCharacter& defender = fixture.Unit("d");
    // Set after the board is built, over the values the units came with. Both the forecast and the
    // enumeration read them from these same objects.
    attacker.currentHealth = c.attackerHealth;
    defender.currentHealth = c.defenderHealth;
    defender.veterancyLevel = c.defenderVeterancy;
    defender.currentAmmo = c.defenderAmmo;
    const int attackerCover = CellCover(fixture.board, attacker.myPoint);
    const int defenderCover = CellCover(fixture.board, defender.myPoint);
    const AttackForecast forecast =
        ForecastAttack(attacker, attackerCover, defender, defenderCover, false);
    EXPECT_EQ(forecast.canStrikeBack, c.answers);
    // The enumeration takes the forecast's own canStrikeBack, already checked above, so a wrong
    // flag fails once and does not also upset every number.
    ExpectSame(forecast, Enumerate(attacker, DefencePoints(attacker, attackerCover), defender,
                                   DefencePoints(defender, defenderCover),
                                   GetAttack(attacker, defender), forecast.canStrikeBack));

    // The missile runs on the same pair. Since no answer comes, the attacker is given 0 points:
    // its coins would only repeat each result and lengthen the count.
    const AttackForecast missile = ForecastCruiseMissile(attacker, defender, defenderCover);
    EXPECT_FALSE(missile.canStrikeBack);
    ExpectSame(missile, Enumerate(attacker, 0, defender, DefencePoints(defender, defenderCover),
                                  kCruiseMissileAttack, false));
}

// outOfAmmunitionNoAnswer, artilleryNeverAnswersAtClose and fighterOnTankNoAnswer cover three
// separate reasons for silence: no ammunition, a gun that cannot fire at one cell, and a target
// the defender has no weapon for.
INSTANTIATE_TEST_SUITE_P(
    Pairs, AttackForecastTest,
    ::testing::Values(
        ForecastCase{"tankOnInfantryInTheOpen", 9, 20, '.', '.', 10, 10, 0, 5, true},
        ForecastCase{"tankOnInfantryInForest", 9, 20, '.', 'f', 10, 10, 0, 5, true},
        ForecastCase{"tankOnInfantryOnWoodedHill", 9, 20, '.', 'H', 10, 10, 0, 5, true},
        ForecastCase{"infantryDuelFromAHill", 0, 20, 'h', 'f', 5, 6, 2, 5, true},
        ForecastCase{"heavyTanksTrade", 11, 31, '.', '.', 10, 4, 0, 5, true},
        ForecastCase{"woundedTankOnVeteranTank", 9, 29, '.', 'h', 3, 10, 5, 5, true},
        ForecastCase{"outOfAmmunitionNoAnswer", 9, 29, '.', '.', 10, 10, 0, 0, false},
        ForecastCase{"artilleryNeverAnswersAtClose", 9, 26, '.', '.', 10, 10, 0, 5, false},
        ForecastCase{"fighterOnAntiAircraft", 12, 28, '.', '.', 10, 10, 0, 5, true},
        ForecastCase{"fighterOnTankNoAnswer", 12, 29, '.', '.', 10, 10, 0, 5, false},
        ForecastCase{"almostDeadDefender", 11, 20, '.', 'f', 10, 1, 0, 5, true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(AttackForecast, CoverCountsForInfantryOnly) {
    BoardFixture fixture = BoardFromText(Board('H', 'H',
                                               "unit 0,0 kind=0 owner=1 label=a\n"
                                               "unit 1,0 kind=29 owner=2 label=d\n"));
    // One cover value is given to both units, so the difference in the results can come only from
    // the class of the unit.
    const int cover = CellCover(fixture.board, fixture.Unit("a").myPoint);
    EXPECT_EQ(cover, 3);  // forest and hill
    EXPECT_EQ(DefencePoints(fixture.Unit("a"), cover), fixture.Unit("a").GetDefense() + 3);
    EXPECT_EQ(DefencePoints(fixture.Unit("d"), cover), fixture.Unit("d").GetDefense());
}

TEST(AttackForecast, BlockedPointsFollowTheBinomialRow) {
    // With nothing to roll there is one certain outcome, 0 points blocked. A negative count is
    // treated the same way.
    EXPECT_EQ(BlockedPointsChances(0), std::vector<double>{1.0});
    EXPECT_EQ(BlockedPointsChances(-3), std::vector<double>{1.0});
    const std::vector<double> four = BlockedPointsChances(4);
    // Four coins make 16 sequences, 6 of which block exactly two points. Sixteenths are exact in a
    // double, so plain equality holds.
    const std::vector<double> expected{1 / 16.0, 4 / 16.0, 6 / 16.0, 4 / 16.0, 1 / 16.0};
    EXPECT_EQ(four, expected);
}

TEST(AttackForecast, MissileIsStoppedOnlyByTenBlockedPoints) {
    BoardFixture fixture = BoardFromText(Board('.', '.',
                                               "unit 0,0 kind=9 owner=1 label=a\n"
                                               "unit 1,0 kind=29 owner=2 label=d\n"));
    UnitCharacter& tank = fixture.Unit("d");
    // Ten points and no cover make ten coins and 1024 sequences. Just one blocks everything, for
    // damage 0, and just one blocks nothing, for the full 10.
    tank.currentDefense = 10;
    const AttackForecast missile = ForecastCruiseMissile(fixture.Unit("a"), tank, 0);
    EXPECT_DOUBLE_EQ(missile.defenderDamage[0], 1.0 / 1024.0);
    EXPECT_DOUBLE_EQ(missile.defenderDamage[10], 1.0 / 1024.0);
    EXPECT_DOUBLE_EQ(missile.chanceStruckBack, 0.0);
    EXPECT_DOUBLE_EQ(missile.expectedAttackerHealth, fixture.Unit("a").currentHealth);
}

}  // namespace
}  // namespace hexfront::testing
