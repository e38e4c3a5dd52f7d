#pragma once
// The short scripts a unit plays when it fires: the firing animation and sound, a wait fixed
// for each kind, and the impact at the target. Every script ends by setting the shooter's
// `hasFinishedAttackAnimations`, which is what lets the fight go on to its numbers and deaths.

#include <optional>
#include <string>

#include "model/unit_catalogue.h"
#include "platform/task.h"
#include "platform/tween.h"
#include "rules/battle_sink.h"

namespace hexfront {

class GameRandom;
class UnitCharacter;
class WalkableCell;

// Explosions against aircraft burst this far above the cell.
inline constexpr float kAirTargetRaise = 30.0f;
// The cruise missile aims this far above a surface target, and twice as high at an aircraft.
inline constexpr float kMissileSurfaceAim = 30.0f;
inline constexpr float kMissileAirAim = 60.0f;
inline constexpr int kMissileCurveDivisor = 2;

// How one kind fires. Kinds without a script finish at once.
struct AttackScript {
    bool figuresFire = false;  // infantry: each figure plays a firing state
    bool muzzleFlash = false;
    BattleSound fireSound = BattleSound::machineGunFire;
    double impactDelay = 0.0;  // seconds between the shot and the impact
    PoolEffect impact = PoolEffect::machineGun;
    bool leavesCrater = false;
};

// The script of a kind, or nothing for the kinds that do not fire (transports, the carrier, the
// submarine).
std::optional<AttackScript> AttackScriptOf(UnitRole role);

// The animation state a figure of an infantry group plays: faction + "_infantry_" + kind + "_" +
// state ("german_infantry_gunner_fire1"). Empty for a kind that is not infantry.
std::string InfantryStateName(int unitId, std::string_view state);
// How many figures an infantry group has.
int InfantryFigureCount(int unitId);

// What the scripts need around them. `cosmetic` picks firing states and crater pictures only.
struct AnimationParts {
    BattleSink& battle;
    GameRandom& cosmetic;
};

// `engagedCell` is the target's cell (for the crater), or null.
Task AttackAnimations(UnitCharacter& unit, UnitCharacter& engagedUnit, WalkableCell* engagedCell,
                      AnimationParts parts);
// `target` is the target's world position; the missile flies for `hexDistance` + 1 time units.
Task CruiseMissileAttackAnimations(UnitCharacter& unit, UnitCharacter& engagedUnit, Vec3 target,
                                   int hexDistance, AnimationParts parts);

}  // namespace hexfront
