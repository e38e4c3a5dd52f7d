/*
 * Gives units health back at the start of a turn, from two tables of rules. For a human player the
 * caller hands over one unit at a time and every matching line may heal it; for a computer player
 * the code walks the player's bases and looks up who stands on each. Both ways end in
 * RestoreHealth, which caps the health, floats the number for the current human player and brings
 * the display and damage smoke up to date.
 */
#include "rules/healing.h"

#include <algorithm>
#include <string>

#include "model/board_registry.h"
#include "rules/battle_sink.h"
#include "rules/match_options.h"
#include "rules/presentation_sink.h"

namespace hexfront {
namespace {

// One line of the human turn-start healing: where the unit stands, what it must be, and how
// much it regains. Lines are tried in this order.
struct HumanHealingLine {
    bool (*applies)(const BoardRegistry& board, const UnitCharacter& unit);
    int health;
};

// Lines add up rather than exclude each other. With a maximum of 10, a level 5 ground unit at 5
// health on its headquarters goes to 9 by the first line and to 10 by the last.
constexpr HumanHealingLine kHumanHealing[] = {
    {[](const BoardRegistry& b, const UnitCharacter& u) {
         return b.HasPlayerHQWithPoint(u.myPoint) && !u.IsAirUnit();
     },
     4},
    {[](const BoardRegistry& b, const UnitCharacter& u) {
         return b.HasPlayerAirstripWithPoint(u.myPoint) && u.IsAirUnit();
     },
     5},
    {[](const BoardRegistry& b, const UnitCharacter& u) {
         return b.HasPlayerCityOrPowerPlantWithPoint(u.myPoint) && !u.IsAirUnit();
     },
     1},
    {[](const BoardRegistry& b, const UnitCharacter& u) {
         return b.HasPlayerBunker(u.myPoint) && !u.IsAirUnit();
     },
     2},
    {[](const BoardRegistry& b, const UnitCharacter& u) {
         return b.HasPlayerHarborWithPoint(u.myPoint) && u.IsNavalUnit();
     },
     4},
    // Aboard (or over) a ship of its own owner: carriers and the rest alike.
    {[](const BoardRegistry& b, const UnitCharacter& u) {
         return u.IsAirUnit() && b.HasAircraftCarrierSameTeamHere(u);
     },
     5},
    {[](const BoardRegistry&, const UnitCharacter& u) { return u.veterancyLevel == 5; }, 1},
};

// What each base type does for a computer player's units on it: the aircraft, or the other unit
// when it is of the wanted class.
struct ComputerHealingRow {
    LocationType base;
    bool healsAircraft;
    bool (*wants)(const UnitCharacter& unit);  // for the surface unit; null: any
    int health;
};

// Each base type has one row, so a base heals at most one unit per turn; types without a row heal
// nobody. The classes are narrower than in the human table: a vehicle in a city gains 1 there and
// nothing here.
constexpr ComputerHealingRow kComputerHealing[] = {
    {LocationType::airstrip, true, nullptr, 5},
    {LocationType::headquarters, false, nullptr, 4},
    {LocationType::fortifiedBunker, false, [](const UnitCharacter& u) { return u.IsInfantry(); },
     2},
    {LocationType::city, false, [](const UnitCharacter& u) { return u.IsInfantry(); }, 1},
    {LocationType::harbor, false, [](const UnitCharacter& u) { return u.IsNavalUnit(); }, 4},
};

}  // namespace

HealingPart::HealingPart(const ActionParts& parts) : parts_(parts) {}

void HealingPart::RestoreHealth(UnitCharacter& unit, int healthToRestore) {
    // At 8 health of 10, restoring 5 gives 10, while the floating number below still says 5.
    unit.currentHealth = std::min(unit.currentHealth + healthToRestore, unit.GetMaxHealth());
    const bool ownTurn = unit.belongToPlayer == parts_.board.currentHumanPlayerIndexTurn;
    if (ownTurn) {
        SetHealNumber(unit, healthToRestore);
    }
    parts_.presentation.RefreshActionPointsDisplay(unit);
    // Smoke on another side's unit is updated only where the human could see it, so healing under
    // fog does not show. The current human player's units are updated regardless, even aboard a
    // transport.
    const bool healthShown =
        !unit.isBeingTransported && (!parts_.options.hasFogOfwar || !unit.willSetOutOfSight);
    if (ownTurn || healthShown) {
        SetEffectsOfDamage(unit);
    }
}

void HealingPart::SetHealNumber(const UnitCharacter& unit, int healthValue) {
    parts_.battle.ShowHealNumber(unit, FloatingNumber{std::to_string(healthValue),
                                                      kHealNumberColour, kFloatingNumberFontSize});
}

void HealingPart::HealAtHumanTurnStart(UnitCharacter& unit) {
    for (const HumanHealingLine& line : kHumanHealing) {
        // Health is checked again before each line, so once the unit is full the later lines
        // neither heal nor float another number.
        if (unit.currentHealth < unit.GetMaxHealth() && line.applies(parts_.board, unit)) {
            RestoreHealth(unit, line.health);
        }
    }
}

void HealingPart::HealAtComputerTurnStart(int playerNumber) {
    BoardRegistry& board = parts_.board;
    for (const auto& base : board.listOfLocations) {
        if (base->belongToPlayer != playerNumber) {
            continue;
        }
        for (const ComputerHealingRow& row : kComputerHealing) {
            if (base->locationType != static_cast<int>(row.base)) {
                continue;
            }
            // An aircraft and a surface unit can share the base's cell, so the row says which of
            // the two to fetch.
            UnitCharacter* unit = row.healsAircraft ? board.GetUnitAirWithPoint(base->myPoint)
                                                    : board.GetUnitGroundWithPoint(base->myPoint);
            // An enemy standing on the base, perhaps in the middle of capturing it, gets nothing
            // from it.
            if (unit != nullptr && unit->belongToPlayer == base->belongToPlayer &&
                (row.wants == nullptr || row.wants(*unit))) {
                RestoreHealth(*unit, row.health);
            }
        }
    }
}

}  // namespace hexfront
