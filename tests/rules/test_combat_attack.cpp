// The attack task and the cruise missile: outcome fixed at the start, the wait on the
// attacker's animation, then numbers, experience, kills and losses, deaths and the end check.

#include <gtest/gtest.h>

#include <limits>

#include "model/board_registry.h"
#include "rules/combat.h"
#include "test_combat_recorders.h"

namespace hexfront::testing {
namespace {

// The text ends with a line break because the fixture appends its unit lines directly to it.
constexpr std::string_view kOpenField = R"(
      . . .
     . . . .
    . . . . .
     . . . .
      . . .
    player 1 human team=0
    player 2 cpu team=0
    current 1
)";

// Both sides without armour, so every strike does exactly its attack value.
void NoArmour(UnitCharacter& unit) {
    // Infantry would still add the cover of its cell, so exact numbers also depend on the open
    // ground of kOpenField.
    unit.currentDefense = 0;
}

// Starts a fight between the units labelled a and d. The derived fixtures pass other unit lines
// but must keep those two labels, since A, D and Attack look them up.
struct CombatTest : ::testing::Test {
    explicit CombatTest(std::string units =
                            "unit 0,0 kind=9 owner=1 label=a\n"
                            "unit 1,0 kind=29 owner=2 label=d\n")
        : rig(std::string(kOpenField) + units), combat(rig.Parts()) {
        // Passengers are in this list too, so each unit on the board loses its armour before the
        // test begins.
        for (const auto& [label, unit] : rig.fixture.units) {
            NoArmour(*unit);
        }
    }
    UnitCharacter& A() { return rig.Unit("a"); }
    UnitCharacter& D() { return rig.Unit("d"); }
    // The outcome is already applied when this returns. The stored handle stands for the rest,
    // which moves on only while the scheduler runs.
    void Attack() { task = combat.AttackEnemyUnit(A(), D()); }
    void Finish() {
        // The limit of 600 keeps a task that never ends from hanging the test. A failure here
        // leaves only this helper.
        ASSERT_TRUE(rig.scheduler.RunUntil([&] { return task.IsDone(); }, 600));
    }

    // The rig is declared before the combat part because the part is built from it.
    RulesRig rig;
    CombatPart combat;
    TaskHandle task;
};

TEST_F(CombatTest, OutcomeIsFixedAtOnceAndNumbersWaitForTheShot) {
    A().currentAmmo = 3;
    D().currentAmmo = 3;
    Attack();
    // German light tank 3 against heavy armour; the USA light tank answers with 2.
    EXPECT_EQ(D().currentHealth, 7);
    // The answer is taken off at once as well, 10 - 2 = 8, although its number appears only later.
    EXPECT_EQ(A().currentHealth, 8);
    EXPECT_EQ(A().currentAmmo, 2);
    EXPECT_EQ(D().currentAmmo, 2);
    // An attack uses up the attacker's move along with its attack.
    EXPECT_EQ(A().NumberOfAttacks, 0);
    EXPECT_EQ(A().NumberOfMoves, 0);
    EXPECT_TRUE(combat.LastOutcome().wasAttackedBack);
    EXPECT_FALSE(A().hasFinishedAttackAnimations);
    EXPECT_EQ(A().facingSide, 0);  // the target lies to the right
    EXPECT_EQ(D().facingSide, 1);

    rig.scheduler.RunFrames(3);  // the tank's 0.15 s shell is still in the air
    EXPECT_TRUE(rig.battle.hitNumbers.empty());
    Finish();
    ASSERT_EQ(rig.battle.hitNumbers.size(), 2u);
    // The defender's number comes first, then the attacker's.
    EXPECT_EQ(rig.battle.hitNumbers[0].unit, &D());
    EXPECT_EQ(rig.battle.hitNumbers[0].number.text, "3");
    EXPECT_EQ(rig.battle.hitNumbers[0].number.colour, kHitNumberColour);
    EXPECT_EQ(rig.battle.hitNumbers[0].number.fontSize, 25);
    EXPECT_EQ(rig.battle.hitNumbers[1].unit, &A());
    EXPECT_EQ(rig.battle.hitNumbers[1].number.text, "2");
    EXPECT_TRUE(A().canPassToTheNextUnit);
    EXPECT_EQ(rig.match.Count("SearchForEndGame"), 0);                    // nobody died
    EXPECT_EQ(rig.battle.EffectCount(PoolEffect::antiTankExplosion), 2);  // shot and answer
}

TEST_F(CombatTest, KilledDefenderNeverAnswersNorSpendsAmmunition) {
    // The strike does exactly 3, so the defender lands on 0, which already counts as destroyed.
    D().currentHealth = 3;
    D().currentAmmo = 3;
    // The score panel is refreshed only if it is open, and the recorder reports it closed by
    // default.
    rig.match.scorePanelOpen = true;
    Attack();
    Finish();
    EXPECT_FALSE(combat.LastOutcome().wasAttackedBack);
    EXPECT_EQ(D().currentAmmo, 3);
    EXPECT_EQ(A().currentHealth, 10);
    EXPECT_EQ(rig.battle.hitNumbers.size(), 1u);
    EXPECT_FALSE(D().isUnitGroupActive);
    // The first kill gives 1 experience, which is also the threshold of level 1.
    EXPECT_EQ(A().currentxp, 1);
    EXPECT_EQ(A().veterancyLevel, 1);
    EXPECT_EQ(rig.board().GetPlayerInfo(1)->kills, 1);
    EXPECT_EQ(rig.board().GetPlayerInfo(2)->losses, 1);
    // A wreck: crater under the shell's and the explosion's, and the score before the end check.
    EXPECT_EQ(rig.battle.EffectCount(PoolEffect::vehicleExplosion), 1);
    EXPECT_EQ(rig.fixture.Cell({1, 0}).numberOfHoles, 2);
    EXPECT_EQ(rig.match.calls, (std::vector<std::string>{"RefreshScorePanel", "SearchForEndGame"}));
}

TEST_F(CombatTest, AnswerOfNoStrengthStillSpendsAmmunitionAndShowsNoNumber) {
    UnitCharacter& engineer = D();
    GameRandom random(1);
    engineer.SetNewUnit(23, random);  // the engineer has nothing against heavy armour
    // SetNewUnit loads the values of the new kind, armour included, so the armour has to be taken
    // off a second time.
    NoArmour(engineer);
    engineer.currentAmmo = 2;
    Attack();
    Finish();
    EXPECT_TRUE(combat.LastOutcome().wasAttackedBack);
    EXPECT_EQ(combat.LastOutcome().totalDamageDoneToAttacker, 0);
    EXPECT_EQ(engineer.currentAmmo, 1);
    // The one number belongs to the defender. An answer of 0 shows nothing over the attacker,
    // while a strike of 0 on the defender does show a "0", as the thick armour test expects.
    ASSERT_EQ(rig.battle.hitNumbers.size(), 1u);
    EXPECT_EQ(rig.battle.hitNumbers[0].unit, &engineer);
}

TEST_F(CombatTest, UnlimitedAmmunitionSpendsNone) {
    rig.options.unlimitedAmmo = true;
    // Both start with nothing left. The fight must go ahead regardless, and the counts must stay
    // at 0 and not drop to -1.
    A().currentAmmo = 0;
    D().currentAmmo = 0;
    Attack();
    Finish();
    EXPECT_TRUE(combat.LastOutcome().wasAttackedBack);
    EXPECT_EQ(A().currentAmmo, 0);
    EXPECT_EQ(D().currentAmmo, 0);
    EXPECT_EQ(A().currentHealth, 8);
}

TEST_F(CombatTest, WhenBothDieNobodyGainsAndEachSideCountsOneOfEach) {
    A().currentHealth = 0;  // a wreck still firing: a map can hold a unit at 0 health
    // Only a surviving defender answers, so both can die only when the attacker is at 0 from the
    // start. At 1 health the defender falls even to the weakened strike, and no answer is needed
    // to count the attacker as lost.
    D().currentHealth = 1;
    Attack();
    Finish();
    EXPECT_FALSE(A().isUnitGroupActive);
    EXPECT_FALSE(D().isUnitGroupActive);
    EXPECT_EQ(A().currentxp, 0);
    EXPECT_EQ(D().currentxp, 0);
    for (int player : {1, 2}) {
        EXPECT_EQ(rig.board().GetPlayerInfo(player)->kills, 1);
        EXPECT_EQ(rig.board().GetPlayerInfo(player)->losses, 1);
    }
    // Two deaths in one exchange still lead to a single check for the end of the game.
    EXPECT_EQ(rig.match.Count("SearchForEndGame"), 1);
}

TEST_F(CombatTest, SelectedAttackerLosesItsMoveMarkersAndIsDeselectedWhenItDies) {
    rig.commands.selected = &A();
    // Gives the board move markers, so that the check after Attack has something to see removed.
    // They must go at once, before any frame is run.
    rig.movement.SetPossibleMovePointsFrom(A());
    ASSERT_FALSE(rig.movement.pointsOfPossibleMove.empty());
    // With 1 health the attacker cannot destroy a defender at full health, and the answer of 2
    // then kills it.
    A().currentHealth = 1;
    Attack();
    EXPECT_TRUE(rig.movement.pointsOfPossibleMove.empty());
    Finish();
    EXPECT_FALSE(A().isUnitGroupActive);
    // Cleared through the deselect hook: the recorder sets the selection to null when that hook is
    // called.
    EXPECT_EQ(rig.commands.selected, nullptr);
    EXPECT_EQ(rig.match.Count("DeselectPreviousSelectedCharacter"), 1);
}

// The sides are swapped, so the computer attacks a human unit. Under fog the shot is shown only if
// the human side can see it.
struct HiddenAttackTest : CombatTest {
    HiddenAttackTest()
        : CombatTest(
              "unit 0,0 kind=29 owner=2 label=a\n"
              "unit 1,0 kind=9 owner=1 label=d\n") {
        rig.options.hasFogOfwar = true;
    }
};

TEST_F(HiddenAttackTest, UnseenComputerShotSkipsItsAnimation) {
    // Ammunition for an answer, so that two hit numbers are expected at the end.
    D().currentAmmo = 3;
    Attack();
    EXPECT_TRUE(A().hasFinishedAttackAnimations);
    EXPECT_TRUE(D().hasFinishedAttackAnimations);
    EXPECT_TRUE(rig.battle.effects.empty());
    // Without an animation to wait for, one frame is enough to finish. The numbers are still
    // requested; only the effects are left out.
    rig.scheduler.RunFrames(1);
    EXPECT_TRUE(task.IsDone());
    EXPECT_EQ(rig.battle.hitNumbers.size(), 2u);
}

TEST_F(HiddenAttackTest, ComputerShotSeenByTheHumanSideIsShown) {
    // Sight is filled in by hand: the defender sees its own cell and the attacker's, which is
    // enough for the shot to be played.
    D().pointsWithVisibility = {D().myPoint, A().myPoint};
    Attack();
    EXPECT_FALSE(A().hasFinishedAttackAnimations);
    Finish();
    EXPECT_GE(rig.battle.EffectCount(PoolEffect::antiTankExplosion), 1);
}

struct TransportDeathTest : CombatTest {
    TransportDeathTest()
        : CombatTest(
              "unit 0,0 kind=9 owner=1 label=a\n"
              "unit 1,0 kind=25 owner=2 label=d\n"
              "unit 1,0 kind=20 owner=2 label=rider1 in=d\n"
              "unit 1,0 kind=21 owner=2 label=rider2 in=d\n") {}
};

TEST_F(TransportDeathTest, PassengersDieWithTheirTransportUncounted) {
    D().currentHealth = 1;
    Attack();
    Finish();
    for (const char* label : {"d", "rider1", "rider2"}) {
        EXPECT_FALSE(rig.Unit(label).isUnitGroupActive) << label;
        EXPECT_FALSE(rig.Unit(label).isBeingTransported) << label;
    }
    // Three units are gone, but only the transport counts, as one kill and one loss.
    EXPECT_EQ(rig.board().GetPlayerInfo(1)->kills, 1);
    EXPECT_EQ(rig.board().GetPlayerInfo(2)->losses, 1);
    // One puddle for each of the two riders; the single explosion is the transport's.
    EXPECT_EQ(rig.battle.EffectCount(PoolEffect::bloodPuddle), 2);
    EXPECT_EQ(rig.battle.EffectCount(PoolEffect::vehicleExplosion), 1);
}

struct LanderDeathTest : CombatTest {
    LanderDeathTest()
        : CombatTest(
              "unit 0,0 kind=43 owner=1 label=a\n"
              "unit 1,0 kind=44 owner=2 label=d\n"
              "unit 1,0 kind=29 owner=2 label=tank in=d\n"
              "unit 1,0 kind=20 owner=2 label=rifles in=d\n") {}
};

TEST_F(LanderDeathTest, VehiclePassengerLeavesNoWreckInfantryLeavesBlood) {
    D().currentHealth = 1;
    Attack();
    Finish();
    EXPECT_FALSE(rig.Unit("tank").isUnitGroupActive);
    EXPECT_EQ(rig.battle.EffectCount(PoolEffect::vehicleExplosion), 0);
    // The puddle comes from the rifles. Neither the lander nor the tank inside it asks for a
    // vehicle explosion.
    EXPECT_EQ(rig.battle.EffectCount(PoolEffect::bloodPuddle), 1);
    EXPECT_EQ(rig.battle.SoundCount(BattleSound::explosion), 1);  // the destroyer's shell only
}

TEST_F(CombatTest, LifetimeCountersFollowBothClassesAndAreStoredAtOnce) {
    UnitCharacter& rifles = A();
    GameRandom random(1);
    // Turns the attacker into infantry. One kill then raises two counters, that of the attacker's
    // class and that of the defender's, and they are stored in this order.
    rifles.SetNewUnit(0, random);
    NoArmour(rifles);
    D().currentHealth = 1;
    Attack();
    Finish();
    EXPECT_EQ(rig.match.kills.totalInfantryKills, 1);
    EXPECT_EQ(rig.match.kills.totalVehicleKills, 1);
    EXPECT_EQ(rig.match.kills.totalAirills, 0);
    EXPECT_EQ(rig.match.stored,
              (std::vector<std::pair<LifetimeKillCounter, int>>{
                  {LifetimeKillCounter::infantry, 1}, {LifetimeKillCounter::vehicle, 1}}));
}

TEST_F(CombatTest, ACounterAtTheLargestNumberStaysThere) {
    UnitCharacter& rifles = A();
    GameRandom random(1);
    rifles.SetNewUnit(0, random);
    NoArmour(rifles);
    // Adding 1 to the largest int would overflow, which is undefined for signed numbers. The
    // counter stays where it is, and the vehicle counter still goes up.
    rig.match.kills.totalInfantryKills = std::numeric_limits<int>::max();
    D().currentHealth = 1;
    Attack();
    Finish();
    EXPECT_EQ(rig.match.kills.totalInfantryKills, std::numeric_limits<int>::max());
    EXPECT_EQ(rig.match.kills.totalVehicleKills, 1);
}

TEST_F(CombatTest, KillsBetweenComputerPlayersAreNotCountedForLifetime) {
    A().belongToPlayer = 2;
    D().belongToPlayer = 3;
    // The board text declares only two players, so the list is lengthened to give player 3 an
    // entry for its loss.
    rig.board().playersInfo.resize(3);
    D().currentHealth = 1;
    Attack();
    Finish();
    EXPECT_TRUE(rig.match.stored.empty());
    EXPECT_EQ(rig.board().GetPlayerInfo(2)->kills, 1);
}

struct CruiseMissileTest : CombatTest {
    CruiseMissileTest()
        : CombatTest(
              "unit -2,0 kind=41 owner=1 label=a\n"
              "unit 2,0 kind=29 owner=2 label=d\n") {}
};

TEST_F(CruiseMissileTest, StrikesForTenWithoutAnswerAndTakesAtMostTheAmmunitionLeft) {
    // Fewer rounds than the missile costs: the count stops at 0 and does not go negative. The
    // defender's 5 rounds must still be there at the end, as it never answers.
    A().currentAmmo = 7;
    D().currentAmmo = 5;
    D().currentHealth = 10;
    task = combat.AttackEnemyWithCruiseMissile(A(), D());
    EXPECT_EQ(D().currentHealth, 0);
    EXPECT_EQ(A().currentAmmo, 0);
    EXPECT_EQ(A().NumberOfAttacks, 0);
    EXPECT_EQ(rig.battle.missileTimeFactor, 5.0f);  // four cells away
    EXPECT_EQ(rig.battle.missileCurveDivisor, 2);
    const Vec2 world = rig.board().layout.ToWorld(D().myPoint);
    EXPECT_EQ(rig.battle.missileTarget, (Vec3{world.x, world.y + 30.0f, 0.0f}));
    // The recorder's flight lasts missileSeconds, here 0.5, and no number may appear before it is
    // over.
    rig.scheduler.RunFrames(20);
    EXPECT_TRUE(rig.battle.hitNumbers.empty());  // still in flight
    Finish();
    ASSERT_EQ(rig.battle.hitNumbers.size(), 1u);
    EXPECT_EQ(rig.battle.hitNumbers[0].unit, &D());
    EXPECT_EQ(D().currentAmmo, 5);
    EXPECT_FALSE(D().isUnitGroupActive);
    EXPECT_EQ(rig.match.Count("SearchForEndGame"), 1);
}

TEST_F(CruiseMissileTest, ThickArmourTurnsItAside) {
    // With 200 coins about 100 points are blocked on average, so fewer than ten is out of the
    // question in practice, whatever the seed.
    D().currentDefense = 200;  // far more than ten blocks are all but certain
    task = combat.AttackEnemyWithCruiseMissile(A(), D());
    EXPECT_EQ(combat.LastOutcome().totalDamageDoneToDefender, 0);
    EXPECT_EQ(D().currentHealth, 10);
    Finish();
    EXPECT_EQ(rig.battle.hitNumbers[0].number.text, "0");
}

}  // namespace
}  // namespace hexfront::testing
