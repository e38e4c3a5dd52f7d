/*
 * Computes the odds of an exchange by going through the possible rolls with their weights, without
 * drawing a random number. BlockedPointsChances turns defence points into a table of chances;
 * Exchange walks the defender's table and, where an answer follows, the attacker's table inside
 * it. The two public forecasts differ only in the attack value, the attacker's cover and whether
 * an answer is allowed. Each path ends in one of three outcomes, defender destroyed, attacker
 * destroyed or both alive, so those three chances add up to 1.
 */
#include "rules/attack_forecast.h"

#include <algorithm>
#include <cstddef>

#include "model/unit_character.h"
#include "rules/combat.h"
#include "rules/combat_values.h"

namespace hexfront {
namespace {

// `damage` is used as the index and must not be negative. Adding damage 5 to an empty table makes
// six entries, the first five 0; rolls with equal damage add up in one entry.
void AddChance(std::vector<double>& chances, int damage, double chance) {
    const auto index = static_cast<std::size_t>(damage);
    if (chances.size() <= index) {
        chances.resize(index + 1, 0.0);
    }
    chances[index] += chance;
}

// Without the floor, overkill would drag the average down: health 2 after 5 damage counts as 0,
// not -3.
double HealthLeft(int health) {
    return static_cast<double>(std::max(0, health));
}

// Sums the exchange over every roll of the defender and, where it answers, of the attacker.
AttackForecast Exchange(const UnitCharacter& attacker, int attackerCover,
                        const UnitCharacter& defender, int defenderCover, int attackValue,
                        bool canStrikeBack) {
    AttackForecast forecast;
    forecast.attackValue = attackValue;
    forecast.canStrikeBack = canStrikeBack;
    forecast.counterValue = canStrikeBack ? GetAttack(defender, attacker) : 0;
    const std::vector<double> defenderRolls =
        BlockedPointsChances(DefencePoints(defender, defenderCover));
    const std::vector<double> attackerRolls =
        BlockedPointsChances(DefencePoints(attacker, attackerCover));
    for (std::size_t blocked = 0; blocked < defenderRolls.size(); ++blocked) {
        const double chance = defenderRolls[blocked];
        const int damage = DamageOfStrike(attackValue, static_cast<int>(blocked));
        AddChance(forecast.defenderDamage, damage, chance);
        const int defenderHealth = defender.currentHealth - damage;
        forecast.expectedDefenderHealth += chance * HealthLeft(defenderHealth);
        if (defenderHealth <= 0 || !canStrikeBack) {
            // No answer: a destroyed defender cannot fire, and some never can.
            (defenderHealth <= 0 ? forecast.chanceDefenderDestroyed : forecast.chanceBothSurvive) +=
                chance;
            // The chance is booked under damage 0 so that the attacker's table also adds up to 1.
            AddChance(forecast.attackerDamage, 0, chance);
            forecast.expectedAttackerHealth += chance * HealthLeft(attacker.currentHealth);
            continue;
        }
        forecast.chanceStruckBack += chance;
        for (std::size_t answerBlocked = 0; answerBlocked < attackerRolls.size(); ++answerBlocked) {
            // The two rolls are independent, so their chances multiply. The answer uses the same
            // counterValue whatever damage the defender has just taken.
            const double both = chance * attackerRolls[answerBlocked];
            const int answer =
                DamageOfStrike(forecast.counterValue, static_cast<int>(answerBlocked));
            AddChance(forecast.attackerDamage, answer, both);
            const int attackerHealth = attacker.currentHealth - answer;
            forecast.expectedAttackerHealth += both * HealthLeft(attackerHealth);
            if (attackerHealth <= 0) {
                forecast.chanceAttackerDestroyed += both;
            } else {
                forecast.chanceBothSurvive += both;
            }
        }
    }
    return forecast;
}

}  // namespace

int DefencePoints(const UnitCharacter& unit, int cover) {
    return std::max(0, unit.GetDefense() + (unit.IsInfantry() ? cover : 0));
}

std::vector<double> BlockedPointsChances(int points) {
    // Pascal's triangle row by row, halving at each point: exact for any board's numbers.
    std::vector<double> chances{1.0};
    for (int i = 0; i < points; ++i) {
        // Each point either blocks nothing more (k stays) or one more (k + 1). Two points go from
        // {1} to {0.5, 0.5} to {0.25, 0.5, 0.25}.
        std::vector<double> next(chances.size() + 1, 0.0);
        for (std::size_t k = 0; k < chances.size(); ++k) {
            next[k] += chances[k] * 0.5;
            next[k + 1] += chances[k] * 0.5;
        }
        chances = std::move(next);
    }
    return chances;
}

AttackForecast ForecastAttack(const UnitCharacter& attacker, int attackerCover,
                              const UnitCharacter& defender, int defenderCover,
                              bool unlimitedAmmo) {
    return Exchange(attacker, attackerCover, defender, defenderCover, GetAttack(attacker, defender),
                    ThisUnitMatchesMyAttackRangeAndCallAttack(attacker, defender, unlimitedAmmo));
}

AttackForecast ForecastCruiseMissile(const UnitCharacter& attacker, const UnitCharacter& defender,
                                     int defenderCover) {
    // The attacker's cover of 0 has no effect on the result, because without an answer the
    // attacker's rolls are never read.
    return Exchange(attacker, 0, defender, defenderCover, kCruiseMissileAttack, false);
}

}  // namespace hexfront
