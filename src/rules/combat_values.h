#pragma once
// The numbers of a fight: attack values, defence rolls, whether a defender can strike back,
// which targets suit a kind, and experience from kills. Pure functions of the units, so the
// attack task, the computer players and the tests all read the same rules.

#include "model/model_types.h"
#include "platform/hex_grid.h"

namespace hexfront {

class BoardRegistry;
class GameRandom;
class UnitCharacter;

// The attack value a strike is made with cannot be lowered below this by damage.
inline constexpr int kLeastWoundedAttack = 1;

// Kills needed for each veterancy level 1 to 5.
inline constexpr int kXpForLevel[] = {1, 3, 6, 9, 12};

// The unit's attack against the target's class, with veterancy and the unit's own wounds.
int GetAttack(const UnitCharacter& unit, const UnitCharacter& engagedUnit);
// How many of the unit's defence points block a damage point this time: each one does with
// a one-in-two chance. `cover` is what the unit's cell adds; it counts for infantry only.
int GetDefendingBonus(const UnitCharacter& unit, int cover, GameRandom& random);
// The cover a cell gives infantry standing on it (its terrain and the base on it).
int CellCover(const BoardRegistry& board, HexPoint cell);
// What a strike takes off: never negative.
int DamageOfStrike(int attackValue, int defendingBonus);

// Whether `engagedUnit`, attacked by `attacker`, can strike back: it needs ammunition (unless
// ammunition is unlimited), to stand on or next to the attacker's cell, a weapon that fires at
// close range, a weapon against the attacker's class, and not to be a bomber.
bool ThisUnitMatchesMyAttackRangeAndCallAttack(const UnitCharacter& attacker,
                                               const UnitCharacter& engagedUnit,
                                               bool unlimitedAmmo);
// The same, for an attacker striking from `attackerCell`.
bool CanStrikeBackAt(const UnitCharacter& attacker, HexPoint attackerCell,
                     const UnitCharacter& engagedUnit, bool unlimitedAmmo);

// Whether the unit's kind is a good match against the other unit's class (computer targeting).
bool IsGoodToCounter(const UnitCharacter& unit, const UnitCharacter& possibleEngagedUnit);

// One kill of experience, and the veterancy level it gives.
void UpdateXpAfterKill(UnitCharacter& unit);
// A unit loaded with a veterancy level gets the least experience of that level.
void SetVeterancyXPAccordingValue(UnitCharacter& unit);
// The veterancy level `xp` kills give.
int VeterancyLevelForXp(int xp);

}  // namespace hexfront
