/*
 * Works out the numbers a fight is settled with, keeping no state of its own. A strike takes the
 * attacker's value against the target's class, lowers it for wounds, and subtracts the defence
 * points that blocked, which are rolled with the generator the caller passes in. Separate checks
 * decide whether a defender may answer and whether a target suits a kind. The experience functions
 * are the ones that change a unit: they keep kills and veterancy level in step through the shared
 * kXpForLevel table.
 */
#include "rules/combat_values.h"

#include <algorithm>
#include <array>
#include <optional>

#include "model/board_registry.h"
#include "model/unit_catalogue.h"
#include "model/unit_character.h"
#include "platform/hex_grid.h"
#include "platform/random.h"

namespace hexfront {
namespace {

// Health at which a unit starts to fight worse, and how much worse.
constexpr int kLightlyWoundedBelow = 7;
constexpr int kBadlyWoundedBelow = 4;

// The bombers and the Soviet ground-attack plane drop their load and turn away.
bool NeverStrikesBack(int unitId) {
    return unitId == 14 || unitId == 33 || unitId == 59;
}

// Which classes each role likes to take on, in class order: heavy armour, light armour,
// infantry, aircraft, naval.
using ClassPreference = std::array<bool, 5>;
// IsGoodToCounter indexes these rows with the numeric value of the target's class, so their order
// must follow that enumeration.
constexpr ClassPreference kNone{false, false, false, false, false};
constexpr ClassPreference kInfantryOnly{false, false, true, false, false};
constexpr ClassPreference kArmourAndShips{true, true, false, false, true};
constexpr ClassPreference kEverythingOnTheSurface{true, true, true, false, true};
constexpr ClassPreference kAircraftAndShips{false, false, false, true, true};
constexpr ClassPreference kAircraftOnly{false, false, false, true, false};
constexpr ClassPreference kEverything{true, true, true, true, true};

// Roles are listed without a default so that a compiler can warn about a newly added one. A role
// with kNone finds no target a good match, which does not stop it from attacking.
ClassPreference PreferenceOf(UnitRole role) {
    switch (role) {
        case UnitRole::infantryGunner:
        case UnitRole::lrv:
        case UnitRole::apc:
            return kInfantryOnly;
        case UnitRole::infantryAT:
            return kArmourAndShips;
        case UnitRole::mlrs:
        case UnitRole::tank:
        case UnitRole::bomber:
            return kEverythingOnTheSurface;
        case UnitRole::aa:
            return kAircraftAndShips;
        case UnitRole::fighter:
            return kAircraftOnly;
        case UnitRole::attackPlane:
        case UnitRole::diveBomber:
            return kEverything;
        case UnitRole::infantryElite:
        case UnitRole::infantryEngineer:
        case UnitRole::artillery:
        case UnitRole::airTransport:
        case UnitRole::aircraftCarrier:
        case UnitRole::battleship:
        case UnitRole::submarine:
        case UnitRole::destroyer:
        case UnitRole::landerTransport:
            return kNone;
    }
    return kNone;
}

}  // namespace

int GetAttack(const UnitCharacter& unit, const UnitCharacter& engagedUnit) {
    int value = 0;
    switch (engagedUnit.typeOfUnit) {
        case TypeOfUnit::heavyArmor:
            value = unit.GetAttackVsHeavyArmor();
            break;
        case TypeOfUnit::lightArmor:
            value = unit.GetAttackVsLightArmor();
            break;
        case TypeOfUnit::infantry:
            value = unit.GetAttackVsInfantry();
            break;
        case TypeOfUnit::aircraft:
            value = unit.GetAttackVsAircraft();
            break;
        case TypeOfUnit::naval:
            value = unit.GetAttackVsNaval();
            break;
        default:
            return 0;
    }
    // A unit with no attack against this class leaves here. Without this return the minimum at the
    // end would turn its 0 into 1.
    if (value <= 0) {
        return value;
    }
    // A value of 6 stays 6 at 7 health or more, becomes 5 from 4 to 6 and 4 below that. A value of
    // 2 at 3 health would reach 0 and is lifted back to 1.
    if (unit.currentHealth < kBadlyWoundedBelow) {
        value -= 2;
    } else if (unit.currentHealth < kLightlyWoundedBelow) {
        value -= 1;
    }
    return std::max(value, kLeastWoundedAttack);
}

// One coin is tossed per point. Infantry with defence 2 on cover 1 tosses three times and blocks 0
// to 3; with no points nothing is tossed and the result is 0.
int GetDefendingBonus(const UnitCharacter& unit, int cover, GameRandom& random) {
    int points = unit.GetDefense();
    if (unit.IsInfantry()) {
        points += cover;
    }
    int blocked = 0;
    for (int i = 0; i < points; ++i) {
        if (random.Coin()) {
            ++blocked;
        }
    }
    return blocked;
}

// A cell off the board gives no cover. The base type stays empty when no base stands there,
// leaving the terrain alone to count.
int CellCover(const BoardRegistry& board, HexPoint cell) {
    const WalkableCell* walkable = board.GetCellWithPoint(cell);
    if (walkable == nullptr) {
        return 0;
    }
    std::optional<int> locationType;
    if (const Location* base = board.GetLocationWithPoint(cell)) {
        locationType = base->locationType;
    }
    return walkable->GetCoverFromTile(locationType);
}

int DamageOfStrike(int attackValue, int defendingBonus) {
    // With attack 3 and 5 points blocked the result is 0; a negative value would heal the target
    // when subtracted from its health.
    return std::max(0, attackValue - defendingBonus);
}

bool ThisUnitMatchesMyAttackRangeAndCallAttack(const UnitCharacter& attacker,
                                               const UnitCharacter& engagedUnit,
                                               bool unlimitedAmmo) {
    return CanStrikeBackAt(attacker, attacker.myPoint, engagedUnit, unlimitedAmmo);
}

// The roles turn round here: ammunition, minimum range and targeting are those of `engagedUnit`,
// the one that would fire back. Passing the cell separately lets a caller test a position the
// attacker has not taken yet. Distance 0 counts, for units sharing a cell.
bool CanStrikeBackAt(const UnitCharacter& attacker, HexPoint attackerCell,
                     const UnitCharacter& engagedUnit, bool unlimitedAmmo) {
    return (unlimitedAmmo || engagedUnit.currentAmmo >= 1) &&
           HexDistance(attackerCell, engagedUnit.myPoint) <= 1 && engagedUnit.MinAttackRange == 0 &&
           BoardRegistry::CanTargetThisUnit(engagedUnit, attacker) &&
           !NeverStrikesBack(engagedUnit.UNIT_ID);
}

bool IsGoodToCounter(const UnitCharacter& unit, const UnitCharacter& possibleEngagedUnit) {
    const UnitKind* kind = FindUnitKind(unit.UNIT_ID);
    const int targetClass = static_cast<int>(possibleEngagedUnit.typeOfUnit.Get());
    // The range check protects the array access below; an unknown kind or class is simply no good
    // match.
    if (kind == nullptr || targetClass < 0 || targetClass >= 5) {
        return false;
    }
    return PreferenceOf(kind->role)[static_cast<std::size_t>(targetClass)];
}

// Counts the thresholds reached, which works because they ascend: 7 kills pass 1, 3 and 6 and give
// level 3. From 12 on the level stays at 5.
int VeterancyLevelForXp(int xp) {
    int level = 0;
    for (const int needed : kXpForLevel) {
        if (xp >= needed) {
            ++level;
        }
    }
    return level;
}

// The level is recomputed from total experience, so a unit given a level needs matching experience
// first. One at level 3 with 0 experience would fall to level 1 on its first kill;
// SetVeterancyXPAccordingValue starts it at 6, and the kill makes 7, still level 3.
void UpdateXpAfterKill(UnitCharacter& unit) {
    ++unit.currentxp;
    const int level = VeterancyLevelForXp(unit.currentxp);
    // Experience below one kill keeps whatever level the unit was given.
    if (level > 0) {
        unit.veterancyLevel = level;
    }
}

void SetVeterancyXPAccordingValue(UnitCharacter& unit) {
    // The check also keeps the index inside the table: level 1 reads entry 0, level 5 entry 4.
    // Other levels leave the experience as it was.
    if (unit.veterancyLevel >= 1 && unit.veterancyLevel <= 5) {
        unit.currentxp = kXpForLevel[unit.veterancyLevel - 1];
    }
}

}  // namespace hexfront
