#pragma once
// The recipes behind the sound bank's table: each makes one variant of one sound, raw (the bank
// levels it and cleans its edges). `variant` picks among takes that differ in detail.

#include "audio/dsp.h"

namespace hexfront::recipes {

// Building blocks the recipes share.
NoiseBurst Burst(double at, double tau, double fromHz, double toHz, float gain,
                 NoiseBurst::Shape shape = NoiseBurst::band, double q = 0.7, double sweep = 0.1);
// A long, steady stretch of filtered noise (wind, water, a jet's roar).
NoiseBurst Wash(double at, double length, double attack, double fromHz, double toHz, float gain,
                NoiseBurst::Shape shape = NoiseBurst::band, double q = 0.6);
Tone Sine(double at, double tau, double fromHz, double toHz, float gain, double sweep = 0.1);
// A seed per recipe and take, so two recipes never share their noise.
Noise Seeded(int recipe, int variant);
// Alternate takes come from alternate sides.
double Side(int variant);
struct Shot {
    double size = 0.3;  // 0 a pistol .. 1 a tank gun
    double pitch = 1.0;
};
void AddShot(Mono& out, double at, const Shot& shot, Noise& noise);
// An explosion: `size` 0 a grenade .. 1 a bomb; its debris falls for about a second.
void AddBlast(Mono& out, double at, double size, Noise& noise);
void AddStep(Mono& out, double at, float gain, bool forest, Noise& noise);
// The usual way a recipe ends: a mono sound placed in the field with a room around it.
SynthSound Finish(const Mono& sound, const Placement& where, const Room& room);

// Moving.
SynthSound InfantryMoving(int rate, int variant);
SynthSound InfantryMovingForest(int rate, int variant);
SynthSound LrvMoving(int rate, int variant);
SynthSound ApcMoving(int rate, int variant);
SynthSound TankMoving(int rate, int variant);
SynthSound JetMoving(int rate, int variant);
SynthSound PropPlaneMoving(int rate, int variant);
SynthSound BomberMoving(int rate, int variant);
SynthSound ChopperMoving(int rate, int variant);
SynthSound ShipMoving(int rate, int variant);
SynthSound HovercraftMoving(int rate, int variant);

// Fighting.
SynthSound InfantryFire(int rate, int variant);
SynthSound AntiTankFire(int rate, int variant);
SynthSound MachineGunFire(int rate, int variant);
SynthSound CannonFire(int rate, int variant);
SynthSound RocketLaunch(int rate, int variant);
SynthSound BombRelease(int rate, int variant);
SynthSound DivingPlane(int rate, int variant);
SynthSound ShipCannonFire(int rate, int variant);
SynthSound AntiAircraftFire(int rate, int variant);
SynthSound Explosion(int rate, int variant);
SynthSound AircraftExplosion(int rate, int variant);
SynthSound CruiseMissileLaunch(int rate, int variant);

// Supply, answers, voices of the units, the radio.
SynthSound RestockAmmo(int rate, int variant);
SynthSound Refuel(int rate, int variant);
SynthSound Repair(int rate, int variant);
SynthSound RadioReinforcements(int rate, int variant);
SynthSound RadarDetection(int rate, int variant);
SynthSound OutOfAmmo(int rate, int variant);
SynthSound SelectInfantry(int rate, int variant);
SynthSound SelectCarSmall(int rate, int variant);
SynthSound SelectCarMedium(int rate, int variant);
SynthSound SelectTank(int rate, int variant);
SynthSound SelectPlane(int rate, int variant);
SynthSound RecruitInfantry(int rate, int variant);
SynthSound RecruitMotor(int rate, int variant);
SynthSound RecruitAircraft(int rate, int variant);

// The three victory fanfares.
SynthSound GermanFanfare(int rate, int variant);
SynthSound AmericanFanfare(int rate, int variant);
SynthSound SovietFanfare(int rate, int variant);

}  // namespace hexfront::recipes
