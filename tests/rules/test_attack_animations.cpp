// The firing scripts: each kind's wait before the impact, the figures' firing states, and what
// an impact asks for against ground and air targets.

#include <gtest/gtest.h>

#include "model/unit_character.h"
#include "model/walkable_cell.h"
#include "platform/random.h"
#include "rules/attack_animations.h"
#include "test_combat_recorders.h"

namespace hexfront::testing {
namespace {

// Each unit is set up from a fresh generator with the same seed, so anything random in its set-up
// does not depend on which units were made before it.
UnitCharacter MakeUnit(int unitId, HexPoint at) {
    GameRandom random(3);
    UnitCharacter unit;
    unit.SetNewUnit(unitId, random);
    unit.myPoint = at;
    return unit;
}

// Runs a script on virtual time against a battle that only records what it is asked for. The
// scheduler comes first because the battle is constructed from it. The cell stands in for the
// target's cell and belongs to no board.
struct ScriptRig {
    Scheduler scheduler;
    RecordingBattle battle{scheduler};
    GameRandom cosmetic{9};
    WalkableCell cell;

    // How long the shooter's script ran until it set its flag, in virtual seconds.
    double Fire(UnitCharacter& shooter, UnitCharacter& target) {
        // Cleared because a shooter may fire several times: a flag left over from the last shot
        // would end the wait at once.
        shooter.hasFinishedAttackAnimations = false;
        scheduler.Start(AttackAnimations(shooter, target, &cell, AnimationParts{battle, cosmetic}));
        const double started = scheduler.Now();
        // Gives up after 500 steps of 0.01, or 5 virtual seconds, far beyond the longest wait of
        // 0.8 tested below.
        EXPECT_TRUE(
            scheduler.RunUntil([&] { return shooter.hasFinishedAttackAnimations; }, 500, 0.01));
        return scheduler.Now() - started;
    }
};

struct TimingCase {
    int unitId;
    double seconds;
};

TEST(AttackScripts, EachKindWaitsItsOwnTimeBeforeTheImpact) {
    // A time of 0.0 does not mean that nothing happens: kind 8 still fires a burst, while 15, 34,
    // 40, 42 and 44 have no script at all.
    const TimingCase cases[] = {
        {0, 0.2},   {20, 0.2},  {50, 0.2}, {1, 0.25},  {22, 0.25}, {3, 0.25}, {51, 0.25},
        {9, 0.15},  {31, 0.15}, {6, 0.15}, {26, 0.15}, {7, 0.8},   {54, 0.8}, {14, 0.25},
        {33, 0.25}, {13, 0.7},  {41, 0.1}, {43, 0.05}, {4, 0.0},   {5, 0.0},  {8, 0.0},
        {12, 0.0},  {15, 0.0},  {34, 0.0}, {40, 0.0},  {42, 0.0},  {44, 0.0},
    };
    for (const TimingCase& c : cases) {
        ScriptRig rig;
        UnitCharacter shooter = MakeUnit(c.unitId, {0, 0});
        UnitCharacter target = MakeUnit(29, {1, 0});
        // The tolerance is just over one step of 0.01, since the flag can only be noticed between
        // steps.
        EXPECT_NEAR(rig.Fire(shooter, target), c.seconds, 0.011) << "kind " << c.unitId;
    }
}

TEST(AttackScripts, KindsWithoutAScriptFinishBeforeAnyFrame) {
    for (const int kind : {15, 34, 40, 42, 44}) {
        ScriptRig rig;
        UnitCharacter shooter = MakeUnit(kind, {0, 0});
        UnitCharacter target = MakeUnit(29, {1, 0});
        // Start runs a script up to its first wait, so the flag must already be set here although
        // no frame has run. Fire would not show this, as its tolerance hides a frame.
        rig.scheduler.Start(
            AttackAnimations(shooter, target, &rig.cell, AnimationParts{rig.battle, rig.cosmetic}));
        EXPECT_TRUE(shooter.hasFinishedAttackAnimations) << "kind " << kind;
        EXPECT_TRUE(rig.battle.effects.empty());
    }
}

TEST(AttackScripts, InfantryFiguresPlayTheirFactionsFiringStates) {
    ScriptRig rig;
    UnitCharacter gunners = MakeUnit(50, {0, 0});
    UnitCharacter target = MakeUnit(29, {1, 0});
    rig.Fire(gunners, target);
    ASSERT_EQ(rig.battle.figureStates.size(), 3u);
    // Each of the three figures may take either firing state, so both are accepted.
    for (const auto& [figure, state] : rig.battle.figureStates) {
        EXPECT_TRUE(state == "soviet_infantry_gunner_fire1" ||
                    state == "soviet_infantry_gunner_fire2")
            << state;
    }

    ScriptRig engineers;
    UnitCharacter engineer = MakeUnit(23, {0, 0});
    // Eight shots, so that a state picked at random would almost surely show up; this kind has to
    // give fire1 each time.
    for (int i = 0; i < 8; ++i) {
        engineers.Fire(engineer, target);
    }
    ASSERT_EQ(engineers.battle.figureStates.size(), 8u);
    for (const auto& [figure, state] : engineers.battle.figureStates) {
        EXPECT_EQ(figure, 0);
        EXPECT_EQ(state, "usa_infantry_eng_fire1");
    }
}

TEST(AttackScripts, StateNamesForEveryInfantryKind) {
    EXPECT_EQ(InfantryStateName(1, "fire2"), "german_infantry_at_fire2");
    EXPECT_EQ(InfantryStateName(22, "stand"), "usa_infantry_elite_stand");
    EXPECT_EQ(InfantryStateName(51, "repair"), "soviet_infantry_eng_repair");
    // A tank is not infantry and gets an empty name instead of an error.
    EXPECT_EQ(InfantryStateName(9, "fire1"), "");
    EXPECT_EQ(InfantryFigureCount(0), 3);
    EXPECT_EQ(InfantryFigureCount(21), 2);
    EXPECT_EQ(InfantryFigureCount(2), 2);
    EXPECT_EQ(InfantryFigureCount(3), 1);
}

TEST(AttackScripts, ShellOnTheGroundLeavesACraterAndAGroundExplosion) {
    ScriptRig rig;
    UnitCharacter tank = MakeUnit(10, {0, 0});
    UnitCharacter target = MakeUnit(29, {1, 0});
    rig.Fire(tank, target);
    ASSERT_EQ(rig.battle.effects.size(), 1u);
    EXPECT_EQ(rig.battle.effects[0].effect, PoolEffect::antiTankExplosion);
    EXPECT_EQ(rig.battle.effects[0].cell, (HexPoint{1, 0}));
    EXPECT_EQ(rig.battle.effects[0].raise, 0.0f);
    EXPECT_EQ(rig.battle.SoundCount(BattleSound::explosion), 1);
    // The script changes the cell itself, whereas explosion, sound and flash are requests to the
    // battle.
    EXPECT_EQ(rig.cell.numberOfHoles, 1);
    EXPECT_EQ(rig.battle.muzzleFlashes, 1);
}

TEST(AttackScripts, BurstAgainstAnAircraftIsHigherAndSoundsLikeOne) {
    ScriptRig rig;
    UnitCharacter flak = MakeUnit(8, {0, 0});
    UnitCharacter tank = MakeUnit(9, {0, 0});
    UnitCharacter fighter = MakeUnit(12, {1, 0});
    rig.Fire(tank, fighter);  // an explosion in the air
    ASSERT_EQ(rig.battle.effects.size(), 1u);
    EXPECT_EQ(rig.battle.effects[0].raise, kAirTargetRaise);
    EXPECT_EQ(rig.battle.SoundCount(BattleSound::aircraftExplosion), 1);
    EXPECT_EQ(rig.battle.SoundCount(BattleSound::explosion), 0);
    // A burst in the air leaves the ground below it untouched.
    EXPECT_EQ(rig.cell.numberOfHoles, 0);
    // The same rig is used again, so its records still hold the tank's shot and only the last
    // effect belongs to the flak.
    rig.Fire(flak, fighter);
    EXPECT_EQ(rig.battle.effects.back().effect, PoolEffect::machineGun);
    EXPECT_EQ(rig.battle.effects.back().raise, kAirTargetRaise);
}

TEST(AttackScripts, ShipGunsAgainstAircraftOnlySoundTheFlak) {
    ScriptRig rig;
    UnitCharacter battleship = MakeUnit(41, {0, 0});
    UnitCharacter fighter = MakeUnit(12, {1, 0});
    // Against a ground target this kind waits 0.1 seconds; against an aircraft it finishes without
    // waiting.
    EXPECT_NEAR(rig.Fire(battleship, fighter), 0.0, 0.011);
    EXPECT_TRUE(rig.battle.effects.empty());
    EXPECT_EQ(rig.battle.sounds, (std::vector<BattleSound>{BattleSound::antiAircraftFire}));
}

TEST(CruiseMissileScript, FlashesOnlyWhenTheShipIsShownAndWaitsForTheMissile) {
    ScriptRig rig;
    UnitCharacter battleship = MakeUnit(41, {0, 0});
    UnitCharacter fighter = MakeUnit(12, {2, 0});
    rig.battle.missileSeconds = 0.3;
    rig.scheduler.Start(CruiseMissileAttackAnimations(battleship, fighter, Vec3{5, 7, 0}, 2,
                                                      AnimationParts{rig.battle, rig.cosmetic}));
    EXPECT_EQ(rig.battle.muzzleFlashes, 0);
    // For an aircraft the aim point is raised along y, so the missile meets it above the cell's
    // position.
    EXPECT_EQ(rig.battle.missileTarget, (Vec3{5, 7 + kMissileAirAim, 0}));
    EXPECT_EQ(rig.battle.missileTimeFactor, 3.0f);
    // Ten steps make 0.1 seconds, short of the missile's 0.3; the 25 that follow bring the total
    // to 0.35 and let it arrive.
    rig.scheduler.RunFrames(10, 0.01);
    EXPECT_FALSE(battleship.hasFinishedAttackAnimations);
    rig.scheduler.RunFrames(25, 0.01);
    EXPECT_TRUE(battleship.hasFinishedAttackAnimations);
    ASSERT_EQ(rig.battle.effects.size(), 1u);
    EXPECT_EQ(rig.battle.effects[0].raise, kAirTargetRaise);
    EXPECT_EQ(rig.battle.SoundCount(BattleSound::aircraftExplosion), 1);

    // MakeUnit leaves the ship unshown, which is why there was no flash above. The flash comes
    // before the first wait, so the second script needs no frames to prove it.
    battleship.view.spriteGroupShown = true;
    rig.scheduler.Start(CruiseMissileAttackAnimations(battleship, fighter, Vec3{}, 2,
                                                      AnimationParts{rig.battle, rig.cosmetic}));
    EXPECT_EQ(rig.battle.muzzleFlashes, 1);
}

}  // namespace
}  // namespace hexfront::testing
