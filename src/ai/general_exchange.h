#pragma once
// What an attack is expected to cost both sides, read from the combat rules: the strike's damage
// against the target's defence roll (its cover counted for infantry), the chance it kills, and
// the answer the target fires back with its strength before the strike when it survives and can
// answer. Veterancy and wounds come in through the units' own values.

#include "platform/hex_grid.h"

namespace hexfront {

class BoardRegistry;
class UnitCharacter;
class UnitPrices;

struct ExpectedExchange {
    double dealt = 0.0;        // damage points the target loses, on average
    double taken = 0.0;        // damage points the attacker loses to the answer, on average
    double killChance = 0.0;   // the target dies of the strike
    double deathChance = 0.0;  // the attacker dies of the answer
};

// `attacker` strikes `target` from `from` (its own cell or one it could walk to).
ExpectedExchange ExpectExchange(const BoardRegistry& board, const UnitCharacter& attacker,
                                HexPoint from, const UnitCharacter& target, bool unlimitedAmmo);

// The exchange in credits: the share of the target's price destroyed (a kill counted in full and
// then some, since a dead unit fights no more) less the share of the attacker's own. Positive
// when the attack is worth making.
double ExchangeWorth(const ExpectedExchange& exchange, const UnitCharacter& attacker,
                     const UnitCharacter& target, const UnitPrices& prices);

}  // namespace hexfront
