#pragma once
// What fights, repairs and reinforcements ask of the screen and the speakers beyond the walking
// requests: pooled effects at a cell, floating numbers, firing and explosion sounds, figure
// animations, the cruise missile's flight. The presentation implements it; tests record it.
// Sounds that come in sets (explosions, firing) are picked from their set by the presentation
// with its cosmetic random source.

#include <string>
#include <string_view>

#include "model/model_types.h"
#include "platform/hex_grid.h"
#include "platform/task.h"
#include "platform/tween.h"

namespace hexfront {

class UnitCharacter;

// Effect pools, by their pool number.
enum class PoolEffect : int {
    machineGun = 0,
    antiTankExplosion = 1,
    rocketExplosion = 2,
    bomberExplosion = 3,
    vehicleExplosion = 6,
    aircraftExplosion = 7,
    cruiseMissile = 10,
    bloodPuddle = 11,
};

enum class BattleSound {
    infantryFire,
    antiTankFire,
    machineGunFire,
    cannonFire,
    rocketLaunch,
    bombRelease,
    divingPlane,
    shipCannonFire,
    antiAircraftFire,
    explosion,  // one of the generic explosion sounds
    aircraftExplosion,
    cruiseMissileLaunch,
    restockAmmo,
    refuel,
    radioReinforcementsArrived,
};

// A floating number over a unit: damage or healing.
struct FloatingNumber {
    std::string text;
    Color colour;
    int fontSize = 25;
};

class BattleSink {
  public:
    virtual ~BattleSink() = default;

    // Plays a pooled effect at the cell, raised by `raise` world units (aircraft are hit higher).
    virtual void PlayEffect(PoolEffect effect, HexPoint cell, float raise) = 0;
    virtual void PlaySound(BattleSound sound) = 0;
    // Takes a free number object of the pool at the unit's cell and floats it over the unit.
    virtual void ShowHitNumber(const UnitCharacter& unit, const FloatingNumber& number) = 0;
    virtual void ShowHealNumber(const UnitCharacter& unit, const FloatingNumber& number) = 0;
    // One figure of an infantry group plays an animation state ("usa_infantry_at_fire2").
    virtual void PlayFigureState(UnitCharacter& unit, int figure, std::string_view state) = 0;
    // The gun's flash of a vehicle, aircraft or ship; a battleship's cruise-missile launch flash.
    virtual void ShowMuzzleFlash(UnitCharacter& unit) = 0;
    // Flies a cruise missile from the unit's cell to `target` along an arc; the task ends when
    // the missile has hidden itself.
    virtual TaskHandle FireCruiseMissile(const UnitCharacter& unit, Vec3 target, float timeFactor,
                                         int curveDivisor) = 0;
    // The engineer's body plays its repair state, with the effect nested in it switched on.
    virtual void PlayRepairAnimation(UnitCharacter& engineer, std::string_view state) = 0;
    // The road pictures of the whole board are chosen again after a road was built.
    virtual void SetRoadTiles() = 0;
};

}  // namespace hexfront
