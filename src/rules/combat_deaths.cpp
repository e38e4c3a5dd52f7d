// What a fight leaves behind: deaths with their effects, passengers dying with their transport,
// the damage smoke, the floating damage numbers and the lifetime kill counters.

#include <limits>
#include <string>

#include "model/board_registry.h"
#include "rules/battle_sink.h"
#include "rules/combat.h"
#include "rules/match_options.h"
#include "rules/movement.h"
#include "rules/sight.h"

namespace hexfront {
namespace {

// Health from which a unit smokes, and from which it smokes heavily.
constexpr int kSmokesBelow = 7;
constexpr int kSmokesHeavilyBelow = 4;

}  // namespace

// Both flags are derived from current health, so it can be called after damage and after healing
// alike. A vehicle shows no smoke at 7 or more, light smoke from 4 to 6 and both kinds at 3 or
// less. Infantry and ships have both flags switched off.
void SetEffectsOfDamage(UnitCharacter& unit) {
    const bool vehicle = unit.IsVehicle();
    if (!vehicle && !unit.IsAirUnit()) {
        unit.view.damageEffectShown = false;
        unit.view.heavyDamageEffectShown = false;
        return;
    }
    if (unit.currentHealth >= kSmokesBelow) {
        unit.view.damageEffectShown = false;
        unit.view.heavyDamageEffectShown = false;
    } else if (unit.currentHealth >= kSmokesHeavilyBelow) {
        unit.view.damageEffectShown = true;
        unit.view.heavyDamageEffectShown = false;
    } else {
        unit.view.damageEffectShown = true;
        // An aircraft's heavy smoke stays as it was: it trails behind, not over the body.
        if (vehicle) {
            unit.view.heavyDamageEffectShown = true;
        }
    }
}

// Health alone picks the branch, so whoever kills a unit must set its health to zero or below
// before calling this. It calls itself through KillAllUnitsBeingTransported, once for each
// passenger.
void CombatPart::RefreshAfterBattle(UnitCharacter& unit) {
    BoardRegistry& board = parts_.board;
    if (unit.currentHealth > 0) {
        // An enemy that fog hides keeps its old smoke flags, so its condition is not given away.
        if (unit.belongToPlayer == board.currentHumanPlayerIndexTurn ||
            !parts_.options.hasFogOfwar || !unit.willSetOutOfSight) {
            SetEffectsOfDamage(unit);
        }
    } else {
        KillAllUnitsBeingTransported(unit);
        // Deselects while the unit is still in place, before it is hidden and its flags are
        // cleared.
        if (parts_.commands.SelectedUnit() == &unit) {
            parts_.hooks.selection.DeselectPreviousSelectedCharacter();
        }
        // Passengers die inside their transport: no wreck of their own on the ground.
        if (unit.IsInfantry()) {
            parts_.battle.PlayEffect(PoolEffect::bloodPuddle, unit.myPoint, 0.0f);
        } else if (unit.IsVehicle() && !unit.isBeingTransported) {
            // A missing cell costs only the crater; the explosion and its sound still play.
            if (WalkableCell* cell = board.GetCellWithPoint(unit.myPoint)) {
                cell->SetExplosionCrater(parts_.cosmetic);
            }
            parts_.battle.PlayEffect(PoolEffect::vehicleExplosion, unit.myPoint, 0.0f);
            parts_.battle.PlaySound(BattleSound::explosion);
        } else if (unit.IsAirUnit() && !unit.isBeingTransported) {
            parts_.battle.PlayEffect(PoolEffect::aircraftExplosion, unit.myPoint, 0.0f);
            parts_.battle.PlaySound(BattleSound::aircraftExplosion);
        }
        unit.isUnitGroupActive = false;
        unit.isBeingTransported = false;
        HideCharacter(unit);
        unit.view.selectionShown = false;
        unit.view.damageEffectShown = false;
        unit.view.heavyDamageEffectShown = false;
        // Sight is handled after the unit was switched off, and only for the human's and allied
        // units, whose view the fog depends on.
        if (parts_.options.hasFogOfwar &&
            (unit.belongToPlayer == board.currentHumanPlayerIndexTurn ||
             board.UnitCharacterAlliedToCurrentPlayerPlaying(unit))) {
            parts_.sight.SetLineOfSightForThisCharacter(unit);
        }
        unit.listOfEnemyUnitsOnSight.clear();
    }
    // Applies to living units too: a selected survivor gets its new health into the info panel.
    if (parts_.commands.SelectedUnit() == &unit) {
        parts_.hooks.panels.RefreshUnitsInfoPanel();
    }
}

void CombatPart::KillAllUnitsBeingTransported(UnitCharacter& transport) {
    for (UnitCharacter* passenger : parts_.board.GetUnitsOnTransport(transport)) {
        // Zero health sends the passenger into the death branch of RefreshAfterBattle, which in
        // turn handles units that the passenger itself may carry.
        passenger->currentHealth = 0;
        RefreshAfterBattle(*passenger);
    }
}

// `value` refers to the counter inside the shared lifetime kills, so the raise is seen there at
// once. It is stored on each call, even when the limit kept it unchanged.
void CombatPart::RaiseCounter(LifetimeKillCounter counter, int& value) {
    // The counters come from the settings file; one edited to the largest number stays there.
    if (value < std::numeric_limits<int>::max()) {
        ++value;
    }
    parts_.hooks.killCounterStore.StoreKillCounter(counter, value);
}

void CombatPart::KillCounterAChievemnets(const UnitCharacter& unit,
                                         const UnitCharacter& engagedUnit) {
    const int human = parts_.board.currentHumanPlayerIndexTurn;
    // Fights between other sides leave the human's counters alone.
    if (unit.belongToPlayer != human && engagedUnit.belongToPlayer != human) {
        return;
    }
    LifetimeKills& kills = parts_.hooks.lifetimeKills;
    // Takes a class test as a member pointer and asks it of both units. A tank destroying infantry
    // raises the infantry and the vehicle counter by one each; infantry killing infantry raises
    // one counter once, not twice.
    const auto either = [&](bool (UnitCharacter::*is)() const) {
        return (unit.*is)() || (engagedUnit.*is)();
    };
    if (either(&UnitCharacter::IsInfantry)) {
        RaiseCounter(LifetimeKillCounter::infantry, kills.totalInfantryKills);
    }
    if (either(&UnitCharacter::IsVehicle)) {
        RaiseCounter(LifetimeKillCounter::vehicle, kills.totalVehicleKills);
    }
    if (either(&UnitCharacter::IsAirUnit)) {
        RaiseCounter(LifetimeKillCounter::air, kills.totalAirills);
    }
    if (either(&UnitCharacter::IsNavalUnit)) {
        RaiseCounter(LifetimeKillCounter::navy, kills.totalNavyKills);
    }
}

// The value is printed as given, so a fully blocked strike shows "0".
void CombatPart::SetHitNumber(const UnitCharacter& unit, int hitValue) {
    parts_.battle.ShowHitNumber(
        unit, FloatingNumber{std::to_string(hitValue), kHitNumberColour, kFloatingNumberFontSize});
}

}  // namespace hexfront
