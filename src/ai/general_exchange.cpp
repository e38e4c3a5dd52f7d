/*
 * Estimates an attack before it is made, without drawing any random numbers. The full spread of
 * possible damage is worked out for the strike and for the answer, ExpectExchange joins the two
 * into averages and death chances, and ExchangeWorth turns those into credits, so that attacks on
 * different targets can be compared.
 */
#include "ai/general_exchange.h"

#include <algorithm>
#include <vector>

#include "model/board_registry.h"
#include "model/unit_character.h"
#include "model/unit_prices.h"
#include "rules/combat_values.h"

namespace hexfront {
namespace {

// A kill is worth more than the health it takes: the dead unit never strikes again.
constexpr double kKillWorth = 0.5;
// Units with no price of their own (placed on the map) are valued as a cheap soldier.
constexpr int kLeastWorth = 100;

// The chances of each damage 0..attackValue when `defencePoints` each block one point with
// chance one in two.
std::vector<double> DamageChances(int attackValue, int defencePoints) {
    // The index is the damage, hence one entry more than the attack value; a negative attack
    // leaves just the entry for zero.
    std::vector<double> chances(static_cast<std::size_t>(std::max(attackValue, 0)) + 1, 0.0);
    std::vector<double> blocked{1.0};
    // `blocked[b]` is the chance that b points were blocked so far. Each defence point splits
    // every entry evenly between b and b + 1: two points give 0.25, 0.5, 0.25.
    for (int i = 0; i < defencePoints; ++i) {
        std::vector<double> next(blocked.size() + 1, 0.0);
        for (std::size_t b = 0; b < blocked.size(); ++b) {
            next[b] += blocked[b] / 2.0;
            next[b + 1] += blocked[b] / 2.0;
        }
        blocked = std::move(next);
    }
    // Chances are added because several block counts may end in the same damage.
    for (std::size_t b = 0; b < blocked.size(); ++b) {
        chances[static_cast<std::size_t>(DamageOfStrike(attackValue, static_cast<int>(b)))] +=
            blocked[b];
    }
    return chances;
}

// The cell is passed separately because an attacker is judged where it would strike from, not
// where it stands now.
int DefencePoints(const BoardRegistry& board, const UnitCharacter& unit, HexPoint cell) {
    return unit.GetDefense() + (unit.IsInfantry() ? CellCover(board, cell) : 0);
}

int Worth(const UnitPrices& prices, const UnitCharacter& unit) {
    return std::max(prices.GetPrice(unit.UNIT_ID), kLeastWorth);
}

}  // namespace

ExpectedExchange ExpectExchange(const BoardRegistry& board, const UnitCharacter& attacker,
                                HexPoint from, const UnitCharacter& target, bool unlimitedAmmo) {
    ExpectedExchange exchange;
    const std::vector<double> strike =
        DamageChances(GetAttack(attacker, target), DefencePoints(board, target, target.myPoint));
    const bool answers = CanStrikeBackAt(attacker, from, target, unlimitedAmmo);
    // A target that cannot answer gets a certain damage of zero, so the sums below need no special
    // case.
    const std::vector<double> answer =
        answers ? DamageChances(GetAttack(target, attacker), DefencePoints(board, attacker, from))
                : std::vector<double>{1.0};
    double answerMean = 0.0;
    double answerKills = 0.0;
    for (std::size_t d = 0; d < answer.size(); ++d) {
        answerMean += static_cast<double>(d) * answer[d];
        if (static_cast<int>(d) >= attacker.currentHealth) {
            answerKills += answer[d];
        }
    }
    for (std::size_t d = 0; d < strike.size(); ++d) {
        // Damage beyond the remaining health is not counted: 5 points against 3 health deal 3.
        const int damage = std::min(static_cast<int>(d), target.currentHealth);
        exchange.dealt += damage * strike[d];
        // A killed target does not answer, so only the surviving outcomes add to the attacker's
        // losses. With a kill chance of 0.25 and a mean answer of 2, `taken` is 1.5.
        if (static_cast<int>(d) >= target.currentHealth) {
            exchange.killChance += strike[d];
        } else {
            exchange.taken += strike[d] * answerMean;
            exchange.deathChance += strike[d] * answerKills;
        }
    }
    // The answer's mean includes damage beyond the attacker's health, so the total is held to what
    // it has left.
    exchange.taken = std::min(exchange.taken, static_cast<double>(attacker.currentHealth));
    return exchange;
}

double ExchangeWorth(const ExpectedExchange& exchange, const UnitCharacter& attacker,
                     const UnitCharacter& target, const UnitPrices& prices) {
    const double targetWorth = Worth(prices, target);
    const double ownWorth = Worth(prices, attacker);
    // For a target worth 400 with 10 maximum health, 5 dealt and a kill chance of 0.2 give 400 *
    // (0.5 + 0.1) = 240. The floor of 1 prevents division by zero.
    const double gained = targetWorth * (exchange.dealt / std::max(target.GetMaxHealth(), 1) +
                                         kKillWorth * exchange.killChance);
    const double lost = ownWorth * (exchange.taken / std::max(attacker.GetMaxHealth(), 1) +
                                    kKillWorth * exchange.deathChance);
    return gained - lost;
}

}  // namespace hexfront
