#pragma once
// What an attack will most likely do, worked out before it is ordered. The attack values are
// fixed by the units; only the defence rolls are left to chance, and each defence point blocks
// one damage point with a one-in-two chance, so the blocked points follow a binomial law. The
// forecast sums over every roll of both units exactly, so the panel shows the true odds.

#include <vector>

namespace hexfront {

class UnitCharacter;

// The defence points a unit rolls with: its defence, plus its cell's cover for infantry.
int DefencePoints(const UnitCharacter& unit, int cover);
// The chance of each number of blocked points, 0 to `points`; one certain zero for no points.
std::vector<double> BlockedPointsChances(int points);

struct AttackForecast {
    int attackValue = 0;   // the attacker's strike before the defence roll
    int counterValue = 0;  // the defender's answer before the attacker's roll
    bool canStrikeBack = false;
    // The chance of each damage the defender takes (index = damage points), and likewise the
    // attacker from the answer (index 0 also holds "no answer").
    std::vector<double> defenderDamage;
    std::vector<double> attackerDamage;
    double chanceDefenderDestroyed = 0.0;
    double chanceAttackerDestroyed = 0.0;
    double chanceBothSurvive = 0.0;
    double chanceStruckBack = 0.0;
    // Health left after the exchange, a destroyed unit counting as 0.
    double expectedDefenderHealth = 0.0;
    double expectedAttackerHealth = 0.0;
};

// The exchange of an attack from `attacker` on `defender`, each rolling with its own cell's cover.
AttackForecast ForecastAttack(const UnitCharacter& attacker, int attackerCover,
                              const UnitCharacter& defender, int defenderCover, bool unlimitedAmmo);
// A cruise missile: the fixed strength of the missile, and no answer.
AttackForecast ForecastCruiseMissile(const UnitCharacter& attacker, const UnitCharacter& defender,
                                     int defenderCover);

}  // namespace hexfront
