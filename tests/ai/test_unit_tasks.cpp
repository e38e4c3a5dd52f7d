// What computer units decide and do: the task rules with their seeded frequencies, resupply
// instead of acting, a fresh recruit sitting out its first turn, infantry walking or riding,
// an air transport waiting for its load, landers for units cut off by water, the target search
// and the carrier's aircraft.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "ai/unit_tasks.h"
#include "ai_rig.h"

namespace hexfront::testing {
namespace {

// Runs single parts of a computer player's turn on small boards built from text, with unit fields
// set by hand. AssignTasks writes a unit's currentTask and ExecuteTask acts on it; the action can
// outlast the call, so the rig has to settle before positions and supplies are read.
// canPassToTheNextUnit tells the turn that a unit is finished, and a unit that left it false would
// hold up the rest. Choices made by chance are drawn many times and compared with the expected
// share, within about three standard deviations or more.
constexpr const char* kField = R"(
        . . . . .
       . . . . . .
      . . . . . . .
     . . . . . . . .
    . . . . . . . . .
     . . . . . . . .
      . . . . . . .
       . . . . . .
        . . . . .
    player 1 human team=0 faction=0
    player 2 cpu team=0 faction=1 difficulty=DIFF credits=0
    current 1
)";

// Fills in the difficulty and appends the case's own lines. The board has side 5, so x and y run
// from -4 to 4 around 0,0. kField ends in a newline, so the added lines may begin with a record
// straight away.
std::string Field(int difficulty, const std::string& lines) {
    std::string text = kField;
    text.replace(text.find("DIFF"), 4, std::to_string(difficulty));
    return text + lines;
}

// How often each task comes out of `draws` assignments.
std::map<int, int> TaskCounts(AiRig& rig, UnitCharacter& unit, int draws) {
    // A task that was not drawn has no entry, and reading it with [] gives 0, which the checks for
    // tasks that must not occur rely on.
    std::map<int, int> counts;
    for (int i = 0; i < draws; ++i) {
        rig.computer().AssignTasks(unit);
        ++counts[unit.currentTask];
    }
    return counts;
}

// The tank stands one cell from its own base. A quarter of 4000 draws, 1000, take the shortcut
// forward; of the other 3000 a seventh, 428 after integer division, hold back.
TEST(AssignTasks, NearAnOwnBaseAUnitAdvancesOneTimeInFourDespiteEnemies) {
    AiRig rig(Field(2, R"(
    base -1,0 type=2 owner=2
    unit 0,0 kind=29 owner=2 label=tank
    unit 0,0 kind=32 owner=2 label=fighter
    unit 2,0 kind=9 owner=1 label=enemy
    unit 2,-1 kind=0 owner=1 label=soldier
    )"));
    for (const char* label : {"tank", "fighter"}) {
        // AssignTasks decides by this list: once it is cleared further down, the same tank on the
        // same board advances in all 50 draws.
        rig.Unit(label).listOfEnemyUnitsOnSight = {&rig.Unit("enemy"), &rig.Unit("soldier")};
    }
    std::map<int, int> tank = TaskCounts(rig, rig.Unit("tank"), 4000);
    EXPECT_NEAR(tank[kTaskAdvance], 1000, 90);
    // The rest on hard: one in seven holds back.
    EXPECT_NEAR(tank[kTaskHoldBack], 3000 / 7, 60);
    // Aircraft never take the shortcut forward.
    EXPECT_EQ(TaskCounts(rig, rig.Unit("fighter"), 500)[kTaskAdvance], 0);
    // Nothing in sight: always forward.
    rig.Unit("tank").listOfEnemyUnitsOnSight.clear();
    EXPECT_EQ(TaskCounts(rig, rig.Unit("tank"), 50)[kTaskAdvance], 50);
}

TEST(AssignTasks, TankHoldsBackFromALoneAircraftItCannotHitOnEasyAndNormal) {
    for (const int difficulty : {0, 1}) {
        AiRig rig(Field(difficulty, R"(
        unit 0,0 kind=29 owner=2 label=tank
        unit 2,0 kind=12 owner=1 label=plane
        unit 2,-1 kind=9 owner=1 label=enemyTank
        )"));
        UnitCharacter& tank = rig.Unit("tank");
        // The case rests on the unit data: if kind 29 could hit aircraft, holding back would no
        // longer be the right answer.
        ASSERT_EQ(tank.GetAttackVsAircraft(), 0);
        tank.listOfEnemyUnitsOnSight = {&rig.Unit("plane")};
        EXPECT_EQ(TaskCounts(rig, tank, 200)[kTaskHoldBack], 200) << difficulty;
        // One target the tank can hit is enough to turn all 200 draws from holding back to
        // attacking.
        tank.listOfEnemyUnitsOnSight = {&rig.Unit("plane"), &rig.Unit("enemyTank")};
        EXPECT_EQ(TaskCounts(rig, tank, 200)[kTaskAttack], 200) << difficulty;
    }
}

// The base is three cells from the units, one more than the tank's sight of 2, and health 3 counts
// as badly hurt. Four fifths of 2000 draws is 1600. The fighter, just as hurt, must not fall back
// at all.
TEST(AssignTasks, BadlyHurtUnitFallsBackFourTimesInFiveWithABaseJustOutOfSight) {
    AiRig rig(Field(0, R"(
    base -3,0 type=2 owner=2
    unit 0,0 kind=29 owner=2 label=tank
    unit 0,0 kind=32 owner=2 label=fighter
    unit 2,0 kind=9 owner=1 label=enemy
    unit 2,-1 kind=9 owner=1 label=enemy2
    )"));
    for (const char* label : {"tank", "fighter"}) {
        UnitCharacter& unit = rig.Unit(label);
        unit.currentHealth = 3;
        unit.listOfEnemyUnitsOnSight = {&rig.Unit("enemy"), &rig.Unit("enemy2")};
    }
    ASSERT_EQ(rig.Unit("tank").LineOfSight + 1, 3);
    EXPECT_NEAR(TaskCounts(rig, rig.Unit("tank"), 2000)[kTaskFallBack], 1600, 70);
    EXPECT_EQ(TaskCounts(rig, rig.Unit("fighter"), 200)[kTaskFallBack], 0);
}

struct SupplyCase {
    const char* name;
    int kind;
    int ammo;
    int fuel;
    bool resupplies;
    int ammoAfter;
    int fuelAfter;
};

// A restock takes the whole turn and fills one supply, ammunition first: the tank with neither
// ends at 15 and 0, so its fuel has to wait. Infantry walks on with its fuel at 0.
TEST(ExecuteTask, WithoutAmmunitionOrFuelTheTurnGoesOnRestocking) {
    const SupplyCase cases[] = {
        {"tank without ammunition reloads", 29, 0, 30, true, 15, 30},
        {"tank without either reloads first", 29, 0, 0, true, 15, 0},
        {"tank without fuel refuels", 29, 5, 0, true, 5, 55},
        {"infantry needs no fuel", 20, 5, 0, false, 5, 0},
    };
    for (const SupplyCase& c : cases) {
        // The enemy base six cells away gives the unit a goal, so staying at -2,0 means that it
        // restocked.
        AiRig rig(Field(0, "base 4,0 type=2 owner=1\nunit -2,0 kind=" + std::to_string(c.kind) +
                               " owner=2 label=unit\n"));
        UnitCharacter& unit = rig.Ready("unit");
        unit.currentAmmo = c.ammo;
        unit.currentFuel = c.fuel;
        unit.currentTask = kTaskAdvance;
        rig.computer().ExecuteTask(unit);
        rig.Settle();
        // Fails both when a restocking tank moved and when the infantry stayed. The parentheses
        // keep the comma in the braces from splitting the macro's arguments.
        EXPECT_EQ(unit.myPoint == (HexPoint{-2, 0}), c.resupplies) << c.name;
        EXPECT_EQ(unit.currentAmmo, c.ammoAfter) << c.name;
        EXPECT_EQ(unit.currentFuel, c.fuelAfter) << c.name;
        EXPECT_TRUE(unit.canPassToTheNextUnit) << c.name;
        // Restocking uses up moves and attacks alike, so the new supplies cannot be used in the
        // same turn.
        if (c.resupplies) {
            EXPECT_EQ(unit.NumberOfMoves, 0) << c.name;
            EXPECT_EQ(unit.NumberOfAttacks, 0) << c.name;
        }
    }
}

// The enemy is seven cells away, so ExecuteTask turns the attack into an advance before it
// returns. The walk goes on after the call, and the flag turns true once it is over.
TEST(ExecuteTask, AnAttackerWithNothingInReachAdvancesAndHoldsTheTurnUntilItArrives) {
    AiRig rig(Field(1, R"(
    base 4,0 type=2 owner=1
    unit -4,0 kind=29 owner=2 label=tank
    unit 3,0 kind=9 owner=1 label=enemy
    )"));
    UnitCharacter& tank = rig.Unit("tank");
    tank.currentTask = kTaskAttack;
    rig.computer().ExecuteTask(tank);
    EXPECT_EQ(tank.currentTask, kTaskAdvance);
    // The next unit must not start while this one is still walking.
    EXPECT_FALSE(tank.canPassToTheNextUnit);
    rig.Settle();
    EXPECT_TRUE(tank.canPassToTheNextUnit);
    EXPECT_GT(tank.myPoint.x, -4);
}

// Buying and acting happen in the same turn, so the recruit is already there when the units act.
// It must still stand on the base's cell at the end, with justSpawned cleared so that it does not
// sit out another turn.
TEST(ComputerTurn, UnitBoughtBeforeItsPlayersUnitsActSitsOutThatTurn) {
    AiRig rig(Field(2, R"(
    base 0,0 type=0 owner=2
    base 4,0 type=2 owner=1
    )"));
    rig.Player(2).currentCredits = 5000;
    rig.match.scheduler.Start(rig.map().sequencer.ComputerTurn(1));
    rig.Settle();
    const UnitCharacter* recruit = rig.board().GetUnitGroundWithPoint({0, 0});
    ASSERT_NE(recruit, nullptr);
    EXPECT_EQ(recruit->belongToPlayer, 2);
    EXPECT_FALSE(recruit->justSpawned);  // its one turn off is spent
    EXPECT_LT(rig.Player(2).currentCredits, 5000);
}

// Three units end their action without moving, each by a different route. All six neighbours of
// -1,1 are m cells, which shut in the first; the others are stopped by empty ammunition and by
// justSpawned.
TEST(ComputerTurn, UnitsThatLeaveTheirActionEarlyStillLetTheTurnGoOnUnitByUnit) {
    AiRig rig(R"(
      m m .
     m . m .
    . m m . .
     . . . .
      . . .
    player 1 human team=0
    player 2 cpu team=0 credits=0
    current 1
    base 2,-2 type=2 owner=1
    unit -1,1 kind=29 owner=2 label=walledIn
    unit 1,-1 kind=29 owner=2 label=noAmmunition
    unit 2,0 kind=20 owner=2 label=recruit
    )");
    // No way out and nothing to shoot at; an attack given up for a reload; a turn sat out.
    rig.Unit("noAmmunition").currentAmmo = 0;
    rig.Unit("recruit").justSpawned = true;
    const TaskHandle turn = rig.match.scheduler.Start(rig.map().sequencer.ComputerTurn(1));
    // The limit of 600 makes a turn that waits forever a failed check instead of a test that
    // hangs.
    EXPECT_TRUE(rig.match.scheduler.RunUntil([&] { return turn.IsDone(); }, 600));
    const std::pair<const char*, HexPoint> stayed[] = {
        {"walledIn", {-1, 1}}, {"noAmmunition", {1, -1}}, {"recruit", {2, 0}}};
    for (const auto& [label, cell] : stayed) {
        const UnitCharacter& unit = rig.Unit(label);
        EXPECT_TRUE(unit.canPassToTheNextUnit) << label;
        EXPECT_EQ(unit.myPoint, cell) << label;
    }
    EXPECT_EQ(rig.Unit("noAmmunition").currentAmmo, rig.Unit("noAmmunition").maxAmmo);
}

// An infantry soldier with an air transport beside it; the target base `distance` cells east.
std::string RideField(int distance) {
    // The soldier stands at x = -4, so a distance of 4 puts the base at 0,0 and a distance of 5 at
    // 1,0.
    return Field(0, "base " + std::to_string(distance - 4) + R"(,0 type=2 owner=1
    unit -4,0 kind=20 owner=2 label=soldier
    unit -4,1 kind=34 owner=2 label=plane
    )");
}

// The soldier's own turn decides between walking and boarding; the plane is given no task. At four
// cells it goes on foot although the plane is beside it.
TEST(InfantryAdvance, WalksToABaseFourCellsAwayAndRidesToOneFiveAway) {
    {
        AiRig rig(RideField(4));
        UnitCharacter& soldier = rig.Unit("soldier");
        soldier.currentTask = kTaskAdvance;
        rig.computer().ExecuteTask(soldier);
        rig.Settle();
        EXPECT_FALSE(soldier.isBeingTransported);
        EXPECT_LT(HexDistance(soldier.myPoint, {0, 0}), 4);
        EXPECT_TRUE(soldier.canPassToTheNextUnit);
    }
    {
        AiRig rig(RideField(5));
        UnitCharacter& soldier = rig.Unit("soldier");
        soldier.currentTask = kTaskAdvance;
        rig.computer().ExecuteTask(soldier);
        rig.Settle();
        EXPECT_TRUE(soldier.isBeingTransported);
        EXPECT_EQ(soldier.myTransport_ID_INTERNAL, rig.Unit("plane").UNIT_ID_INTERNAL);
        EXPECT_EQ(soldier.myPoint, rig.Unit("plane").myPoint);
        EXPECT_TRUE(soldier.canPassToTheNextUnit);
    }
}

// The plane plans for two soldiers and has one aboard, so it keeps its cell but lets the next unit
// go. With both aboard it flies towards the enemy base, five cells away at the start, and the
// passengers' myPoint moves along.
TEST(AirTransportAdvance, WaitsBesideItsHeadquartersUntilTheSecondSoldierBoards) {
    AiRig rig(Field(1, R"(
    base 0,0 type=0 owner=2
    base -4,0 type=2 owner=1
    unit 1,0 kind=15 owner=2 label=plane
    unit 1,0 kind=0 owner=2 label=first in=plane
    unit 0,1 kind=0 owner=2 label=second
    )"));
    UnitCharacter& plane = rig.Unit("plane");
    plane.transportWillTransportHowMany = 2;
    rig.computer().AssignTasks(plane);
    rig.computer().ExecuteTask(plane);
    rig.Settle();
    EXPECT_EQ(plane.myPoint, (HexPoint{1, 0}));
    EXPECT_TRUE(plane.canPassToTheNextUnit);
    EXPECT_FALSE(plane.isTransportingToAttack);

    UnitCharacter& second = rig.Unit("second");
    // Boarding by hand takes the flag, the transport's id and the shared cell, the same three
    // fields that the ride in InfantryAdvance leaves behind.
    second.isBeingTransported = true;
    second.myTransport_ID_INTERNAL = plane.UNIT_ID_INTERNAL;
    second.myPoint = plane.myPoint;
    rig.computer().AssignTasks(plane);
    rig.computer().ExecuteTask(plane);
    rig.Settle();
    EXPECT_TRUE(plane.isTransportingToAttack);
    EXPECT_LT(HexDistance(plane.myPoint, {-4, 0}), 5);
    EXPECT_EQ(rig.Unit("first").myPoint, plane.myPoint);
    EXPECT_EQ(second.myPoint, plane.myPoint);
}

// The rider leaves in its own ExecuteTask; the plane does nothing. It may land under the plane or
// one cell away, and the ground lookup must find this very object there.
TEST(TransportedStep, SoldiersJumpOutOfAnAirTransportTwoCellsFromTheTarget) {
    AiRig rig(Field(1, R"(
    base 0,0 type=2 owner=1
    unit 2,0 kind=15 owner=2 label=plane
    unit 2,0 kind=0 owner=2 label=rider in=plane
    )"));
    UnitCharacter& rider = rig.Unit("rider");
    rig.computer().ExecuteTask(rider);
    rig.Settle();
    EXPECT_FALSE(rider.isBeingTransported);
    EXPECT_EQ(rider.myTransport_ID_INTERNAL, "");
    EXPECT_LE(HexDistance(rider.myPoint, {2, 0}), 1);
    EXPECT_TRUE(rig.board().GetUnitGroundWithPoint(rider.myPoint) == &rider);
}

// An island west of the water column x = 0 and the enemy's base on the mainland east of it.
constexpr std::string_view kIsland = R"(
      . . w
     . . w .
    . . w . .
     . w . .
      w . .
    player 1 human team=0
    player 2 cpu team=0 faction=1
    current 1
    base 1,0 type=2 owner=1
    unit -1,0 kind=29 owner=2 label=tank
)";

TEST(CutOffByWater, AGroundUnitBoardsANearbyLanderOrWaitsForOne) {
    {
        // A string_view cannot be added to a literal, hence the copy. The lander lies in the water
        // next to the tank, which boards it in its own turn.
        AiRig rig(std::string(kIsland) + "unit 0,0 kind=44 owner=2 label=lander\n");
        UnitCharacter& tank = rig.Unit("tank");
        tank.currentTask = kTaskAdvance;
        rig.computer().ExecuteTask(tank);
        rig.Settle();
        EXPECT_TRUE(tank.isBeingTransported);
        EXPECT_EQ(tank.myTransport_ID_INTERNAL, rig.Unit("lander").UNIT_ID_INTERNAL);
    }
    {
        AiRig rig(kIsland);
        UnitCharacter& tank = rig.Unit("tank");
        tank.currentTask = kTaskAdvance;
        rig.computer().ExecuteTask(tank);
        rig.Settle();
        EXPECT_FALSE(tank.isBeingTransported);
        // Without a lander the tank must report that it found nothing good to do and stay on its
        // side of the water.
        EXPECT_TRUE(tank.couldNotFindAGoodAction);
        EXPECT_LT(tank.myPoint.x, 0);
    }
}

// The scout at 1,-1 has the soldier and the enemy tank beside it; the tank at 1,0 has the enemy
// tank and the aircraft. The repeated searches would show a target picked by chance among the two.
TEST(AttackSearch, TransportsNeverAttackAndOthersPreferAGoodMatch) {
    AiRig rig(Field(0, R"(
    unit 0,0 kind=34 owner=2 label=plane
    unit 0,0 kind=26 owner=2 label=artillery
    unit 1,0 kind=29 owner=2 label=tank
    unit 1,-1 kind=24 owner=2 label=scout
    unit 2,-2 kind=0 owner=1 label=soldier
    unit 2,-1 kind=9 owner=1 label=enemyTank
    unit 1,1 kind=12 owner=1 label=enemyPlane
    )"));
    UnitCharacter& plane = rig.Ready("plane");
    EXPECT_EQ(rig.computer().SearchForAttackOpportunity(plane), nullptr);
    EXPECT_TRUE(plane.canPassToTheNextUnit);

    // The scout is made for infantry: of the soldier and the tank beside it, always the soldier.
    UnitCharacter& scout = rig.Ready("scout");
    UnitCharacter& tank = rig.Ready("tank");
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(rig.computer().SearchForAttackOpportunity(scout), &rig.Unit("soldier"));
        // The tank cannot fire at the aircraft overhead; the enemy tank is all it has.
        EXPECT_EQ(rig.computer().SearchForAttackOpportunity(tank), &rig.Unit("enemyTank"));
    }

    UnitCharacter& lonely = rig.Ready("artillery");
    for (const char* label : {"soldier", "enemyTank", "enemyPlane"}) {
        rig.Unit(label).isUnitGroupActive = false;
    }
    // Cleared first, so that the true expected below has to come from the search itself.
    lonely.canPassToTheNextUnit = false;
    EXPECT_EQ(rig.computer().SearchForAttackOpportunity(lonely), nullptr);
    EXPECT_TRUE(lonely.canPassToTheNextUnit);
}

struct LaunchCase {
    const char* name;
    int faction;
    int difficulty;
    int credits;
    int expectedLaunchesOf300;  // -1: about a third
};

// The faction decides what can be launched, the credits whether it is. Without credits an easy
// player launches nothing, while a hard one still does in about 100 of 300 tries and goes into
// debt.
TEST(CarrierLaunch, FactionListsAndTheCreditRule) {
    const LaunchCase cases[] = {
        {"rich enough always launches", 0, 0, 1000000, 300},
        {"a poor easy player never", 0, 0, 0, 0},
        {"a poor hard player a third of the time, on credit", 2, 2, 0, -1},
        {"a faction without a list never", 5, 2, 1000000, 0},
    };
    for (const LaunchCase& c : cases) {
        AiRig rig(Field(c.difficulty, "unit 2,-3 kind=40 owner=2 label=carrier\n"));
        rig.Player(2).faction = c.faction;
        rig.Player(2).currentCredits = c.credits;
        UnitCharacter& carrier = rig.Unit("carrier");
        std::map<int, int> kinds;
        int launches = 0;
        for (int i = 0; i < 300; ++i) {
            rig.computer().RecruitAirUnitFromAircraftCarrier(carrier);
            if (UnitCharacter* aircraft = rig.board().GetUnitAirWithPoint(carrier.myPoint)) {
                ++launches;
                ++kinds[aircraft->UNIT_ID];
                EXPECT_EQ(aircraft->belongToPlayer, 2);
                // A second launch while the deck is taken does nothing.
                const int credits = rig.Player(2).currentCredits;
                rig.computer().RecruitAirUnitFromAircraftCarrier(carrier);
                EXPECT_EQ(rig.Player(2).currentCredits, credits);
                // Clears the deck; otherwise the first aircraft would block the remaining tries
                // and be counted again in each.
                aircraft->isUnitGroupActive = false;
            }
        }
        if (c.expectedLaunchesOf300 < 0) {
            EXPECT_NEAR(launches, 100, 30) << c.name;
            EXPECT_LT(rig.Player(2).currentCredits, 0) << c.name;
        } else {
            EXPECT_EQ(launches, c.expectedLaunchesOf300) << c.name;
        }
        // Shares of 30, 30 and 40 percent give about 90, 90 and 120 of 300 launches. The guard
        // leaves out the poor easy player, who has the same faction but no launches.
        if (c.faction == 0 && launches == 300) {
            EXPECT_NEAR(kinds[12], 90, 30) << c.name;
            EXPECT_NEAR(kinds[13], 90, 30) << c.name;
            EXPECT_NEAR(kinds[14], 120, 30) << c.name;
        }
        if (c.faction == 2) {
            for (const auto& [kind, count] : kinds) {
                EXPECT_TRUE(kind == 58 || kind == 59) << kind;
            }
        }
    }
}

}  // namespace
}  // namespace hexfront::testing
