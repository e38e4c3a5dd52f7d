/*
 * Turns a unit's role into a firing script and plays it as a coroutine through the battle sink.
 * AttackScriptOf supplies the constants for a role, and AttackAnimations goes through them in
 * order: shot, wait, impact, crater. A cruise missile uses no script; its coroutine waits for the
 * flight itself instead of a fixed time. Both coroutines raise the shooter's finished flag as
 * their last step, after the impact has been requested.
 */
#include "rules/attack_animations.h"

#include <string_view>

#include "model/unit_character.h"
#include "model/walkable_cell.h"
#include "platform/random.h"

namespace hexfront {
namespace {

// The values are positional, in the field order of AttackScript, so swapping two of its flags
// would still compile but change how units fire.
constexpr AttackScript Figures(BattleSound sound, double delay, PoolEffect impact) {
    return {true, false, sound, delay, impact, false};
}
constexpr AttackScript Gun(BattleSound sound, double delay, PoolEffect impact, bool crater) {
    return {false, true, sound, delay, impact, crater};
}
constexpr AttackScript Drop(BattleSound sound, double delay, PoolEffect impact) {
    return {false, false, sound, delay, impact, true};
}

std::string_view FactionPrefix(const UnitKind& kind) {
    if (!kind.faction) {
        return {};
    }
    switch (*kind.faction) {
        case Faction::Germany:
            return "german";
        case Faction::USA:
            return "usa";
        case Faction::Soviet:
            return "soviet";
    }
    return {};
}

std::string_view InfantryKindName(UnitRole role) {
    switch (role) {
        case UnitRole::infantryGunner:
            return "gunner";
        case UnitRole::infantryAT:
            return "at";
        case UnitRole::infantryElite:
            return "elite";
        case UnitRole::infantryEngineer:
            return "eng";
        default:
            return {};
    }
}

}  // namespace

std::optional<AttackScript> AttackScriptOf(UnitRole role) {
    using S = BattleSound;
    using E = PoolEffect;
    // There is no default case, so a compiler that checks enum switches can report a role left out
    // here.
    switch (role) {
        case UnitRole::infantryGunner:
            return Figures(S::infantryFire, 0.2, E::machineGun);
        case UnitRole::infantryAT:
            return Figures(S::antiTankFire, 0.25, E::antiTankExplosion);
        case UnitRole::infantryElite:
        case UnitRole::infantryEngineer:
            return Figures(S::infantryFire, 0.25, E::machineGun);
        case UnitRole::lrv:
        case UnitRole::apc:
        case UnitRole::fighter:
            return Gun(S::machineGunFire, 0.0, E::machineGun, false);
        case UnitRole::aa:
            return Gun(S::antiAircraftFire, 0.0, E::machineGun, false);
        case UnitRole::tank:
        case UnitRole::artillery:
            return Gun(S::cannonFire, 0.15, E::antiTankExplosion, true);
        case UnitRole::mlrs:
            return Gun(S::rocketLaunch, 0.8, E::rocketExplosion, true);
        case UnitRole::bomber:
            return Drop(S::bombRelease, 0.25, E::bomberExplosion);
        case UnitRole::attackPlane:
            return Drop(S::divingPlane, 0.7, E::antiTankExplosion);
        case UnitRole::diveBomber:
            return Gun(S::rocketLaunch, 0.25, E::antiTankExplosion, true);
        case UnitRole::battleship:
            return Gun(S::shipCannonFire, 0.1, E::antiTankExplosion, true);
        case UnitRole::destroyer:
            return Gun(S::shipCannonFire, 0.05, E::antiTankExplosion, true);
        case UnitRole::airTransport:
        case UnitRole::aircraftCarrier:
        case UnitRole::submarine:
        case UnitRole::landerTransport:
            return std::nullopt;
    }
    return std::nullopt;
}

std::string InfantryStateName(int unitId, std::string_view state) {
    const UnitKind* kind = FindUnitKind(unitId);
    if (kind == nullptr || kind->typeOfUnit != TypeOfUnit::infantry) {
        return {};
    }
    std::string name(FactionPrefix(*kind));
    name += "_infantry_";
    name += InfantryKindName(kind->role);
    name += '_';
    name += state;
    return name;
}

// The count bounds the figure index: a gunner group plays figures 0, 1 and 2, and an unknown id
// gives 0, so no figure fires.
int InfantryFigureCount(int unitId) {
    const UnitKind* kind = FindUnitKind(unitId);
    if (kind == nullptr) {
        return 0;
    }
    switch (kind->role) {
        case UnitRole::infantryGunner:
            return 3;
        case UnitRole::infantryAT:
        case UnitRole::infantryElite:
            return 2;
        case UnitRole::infantryEngineer:
            return 1;
        default:
            return 0;
    }
}

// The units, the cell and what `parts` refers to are held by reference or pointer across the wait,
// so they must outlive the task.
Task AttackAnimations(UnitCharacter& unit, UnitCharacter& engagedUnit, WalkableCell* engagedCell,
                      AnimationParts parts) {
    const UnitKind* kind = FindUnitKind(unit.UNIT_ID);
    const std::optional<AttackScript> script =
        kind != nullptr ? AttackScriptOf(kind->role) : std::nullopt;
    const bool atAircraft = engagedUnit.IsAirUnit();

    // This branch has no flash, wait or impact, so it finishes without suspending. Testing the
    // script first keeps a ship without one silent.
    if (script && unit.IsNavalUnit() && atAircraft) {
        // Ship guns against an aircraft: only the flak is heard.
        parts.battle.PlaySound(BattleSound::antiAircraftFire);
    } else if (script) {
        if (script->figuresFire) {
            const bool engineer = kind->role == UnitRole::infantryEngineer;
            for (int figure = 0; figure < InfantryFigureCount(unit.UNIT_ID); ++figure) {
                // Each figure tosses its own coin, so one group can mix both states. For an
                // engineer the toss is skipped, which leaves the cosmetic source untouched and
                // always gives "fire1".
                const bool second = !engineer && parts.cosmetic.Coin();
                parts.battle.PlayFigureState(
                    unit, figure, InfantryStateName(unit.UNIT_ID, second ? "fire2" : "fire1"));
            }
        }
        if (script->muzzleFlash) {
            parts.battle.ShowMuzzleFlash(unit);
        }
        parts.battle.PlaySound(script->fireSound);
        // With a delay of 0.0 the coroutine does not suspend, and the impact follows the shot in
        // the same step.
        if (script->impactDelay > 0.0) {
            co_await WaitSeconds(script->impactDelay);
        }
        const bool explosion = script->impact != PoolEffect::machineGun;
        parts.battle.PlayEffect(script->impact, engagedUnit.myPoint,
                                atAircraft ? kAirTargetRaise : 0.0f);
        if (explosion) {
            parts.battle.PlaySound(atAircraft ? BattleSound::aircraftExplosion
                                              : BattleSound::explosion);
        }
        // An anti-tank infantry hit passes the first test and is heard as an explosion, but its
        // script has leavesCrater false, so the ground stays unmarked.
        if (explosion && script->leavesCrater && !atAircraft && engagedCell != nullptr) {
            engagedCell->SetExplosionCrater(parts.cosmetic);
        }
    }
    // Set outside both branches, so a unit without a script or with an unknown id also finishes;
    // otherwise whatever waits on the flag would hang.
    unit.hasFinishedAttackAnimations = true;
}

Task CruiseMissileAttackAnimations(UnitCharacter& unit, UnitCharacter& engagedUnit, Vec3 target,
                                   int hexDistance, AnimationParts parts) {
    if (unit.IsBattleship() && unit.view.spriteGroupShown) {
        parts.battle.ShowMuzzleFlash(unit);
    }
    const bool atAircraft = engagedUnit.IsAirUnit();
    // `target` is a copy, so raising the aim point here does not move the caller's position.
    target.y += atAircraft ? kMissileAirAim : kMissileSurfaceAim;
    // The handle is kept and awaited only after the launch sound is requested; awaiting it here
    // would hold the sound back until the missile had landed. A distance of 3 gives a time factor
    // of 4, and the added 1 keeps the factor above zero at distance 0.
    const TaskHandle flight = parts.battle.FireCruiseMissile(
        unit, target, static_cast<float>(hexDistance + 1), kMissileCurveDivisor);
    parts.battle.PlaySound(BattleSound::cruiseMissileLaunch);
    co_await flight;
    // The cell is read after the flight, so the explosion appears where the target unit stands at
    // that moment.
    parts.battle.PlayEffect(PoolEffect::antiTankExplosion, engagedUnit.myPoint,
                            atAircraft ? kAirTargetRaise : 0.0f);
    parts.battle.PlaySound(atAircraft ? BattleSound::aircraftExplosion : BattleSound::explosion);
    unit.hasFinishedAttackAnimations = true;
}

}  // namespace hexfront
