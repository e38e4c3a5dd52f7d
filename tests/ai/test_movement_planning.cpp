// How computer units pick where to go and get there: the move order with its approach to a goal
// it cannot stand on, reachability by land, base choice with its ties, the cells around
// transports, and the order a player's units act in.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "ai_rig.h"

namespace hexfront::testing {
namespace {

// Checks the choices behind computer movement on boards small enough to work out by hand. The
// planner answers questions about reach, nearest bases, transport cells and acting order without
// moving anything, while the mover starts a walk or an attack that Settle must finish before
// positions or health are read. Where several answers are equally good, a test repeats the call or
// rebuilds the rig with new seeds and checks the spread. Map rows run from the highest y down to
// the lowest, and a cell is written as x,y.
constexpr std::string_view kOpenField = R"(
       . . . .
      . . . . .
     . . . . . .
    . . . . . . .
     . . . . . .
      . . . . .
       . . . .
    player 1 human team=0
    player 2 cpu team=0
    current 1
    base 2,0 type=2 owner=1
    unit 2,0 kind=30 owner=1 label=guard
    unit -1,2 kind=29 owner=2 label=tank
)";

// Walks the tank towards `goal` with a task that does not look for a fight afterwards.
HexPoint WalkTowards(AiRig& rig, HexPoint goal, int* result = nullptr) {
    // Ready refills the action points, so the larger allowance of 20 moves and 50 fuel has to be
    // written after it. With that much, the tank can finish any walk on this board in one order.
    UnitCharacter& tank = rig.Ready("tank");
    tank.currentTask = 1;
    tank.NumberOfMoves = 20;
    tank.currentFuel = 50;
    const int started = rig.mover().MoveNPCTo(tank, goal);
    if (result != nullptr) {
        *result = started;
    }
    // MoveNPCTo returns its code once the move is started; the tank's cell is final only after the
    // scheduler has settled.
    rig.Settle();
    return tank.myPoint;
}

TEST(MoveNPCTo, TowardsAnOccupiedBaseWalksToTheNearestFreeNeighbourAtRandomAmongEquals) {
    // From (-1,2) the free neighbours (1,1) and (1,0) of the base are both two cells away.
    std::map<HexPoint, int> reached;
    // Each seed gets a new board because a walk leaves the tank elsewhere. With two equal cells,
    // 40 seeds give about 20 arrivals each, and the floor of 8 leaves room for chance.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        AiRig rig(kOpenField, seed);
        int started = 0;
        ++reached[WalkTowards(rig, {2, 0}, &started)];
        EXPECT_EQ(started, kNpcMoveWalk);
    }
    EXPECT_EQ(reached.size(), 2u);
    EXPECT_GT(reached[(HexPoint{1, 1})], 8);
    EXPECT_GT(reached[(HexPoint{1, 0})], 8);
}

TEST(MoveNPCTo, TowardsItsOwnCellStepsToARandomFreeNeighbour) {
    std::set<HexPoint> reached;
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        AiRig rig(kOpenField, seed);
        const HexPoint end = WalkTowards(rig, {-1, 2});
        EXPECT_EQ(HexDistance(end, {-1, 2}), 1) << "seed " << seed;
        reached.insert(end);
    }
    // All six cells around (-1,2) are on the board and free, so 30 seeds reaching fewer than three
    // of them would mean the step is not random.
    EXPECT_GE(reached.size(), 3u);
}

TEST(MoveNPCTo, RefusesWithoutMovesAndFightsWhenThereIsNoWay) {
    AiRig rig(R"(
      m m m
     m m m m
    m m . . m
     m m m m
      m m m
    player 1 human team=0
    player 2 cpu team=0
    current 1
    unit 0,0 kind=29 owner=2 label=tank
    unit 1,0 kind=20 owner=1 label=soldier
    )");
    UnitCharacter& tank = rig.Ready("tank");
    // Having no moves is answered first: the mover starts nothing and sets canPassToTheNextUnit so
    // the turn can go on.
    tank.NumberOfMoves = 0;
    EXPECT_EQ(rig.mover().MoveNPCTo(tank, {-2, 2}), kNpcMoveNothing);
    EXPECT_TRUE(tank.canPassToTheNextUnit);

    // Walled in by mountains, with an enemy next to it: the move becomes an attack.
    rig.Ready("tank");
    // Ready has given the moves back, and the flag is cleared because the refusal above set it.
    // The second call then differs from the first only in having moves to spend.
    tank.canPassToTheNextUnit = false;
    EXPECT_EQ(rig.mover().MoveNPCTo(tank, {-2, 2}), kNpcMoveAttack);
    rig.Settle();
    EXPECT_LT(rig.Unit("soldier").currentHealth, rig.Unit("soldier").GetMaxHealth());
    // The tank strikes from where it stands; the blocked order must not shift it.
    EXPECT_EQ(tank.myPoint, (HexPoint{0, 0}));
}

// Water down the column x = 0 cuts the board in two.
constexpr std::string_view kIsland = R"(
      . . w
     . . w .
    . . w . .
     . w . .
      w . .
    player 1 human team=0
    player 2 cpu team=0
    current 1
    base 1,0 type=2 owner=1
    base -2,2 type=2 owner=1
    unit -1,0 kind=20 owner=2 label=soldier
)";

TEST(Reachability, ByLandAcrossWaterIsFalseAndAGoalWalledInByUnitsIsUnreachable) {
    AiRig rig(kIsland);
    MovementPlanner& planner = rig.planner();
    UnitCharacter& soldier = rig.Unit("soldier");
    EXPECT_FALSE(planner.CanGetToTheDestination(soldier, {1, 0}));
    EXPECT_TRUE(planner.CanGetToTheDestination(soldier, {-2, 2}));
    // The start is the point passed in, not the soldier's own cell: (2,-1) lies on the same side
    // of the water as the base, although the soldier does not.
    EXPECT_TRUE(planner.CanGetToTheDestinationFrom(soldier, {2, -1}, {1, 0}));

    // Fill the corner base and the three cells around it.
    for (const HexPoint p : {HexPoint{-2, 2}, HexPoint{-1, 2}, HexPoint{-2, 1}, HexPoint{-1, 1}}) {
        // A corner cell has just three neighbours on the board, so four units close it off
        // completely. They are given to player 1 after being added, which makes them enemies in
        // the soldier's way.
        rig.board().AddUnit(20, p, rig.match.random)->belongToPlayer = 1;
    }
    EXPECT_FALSE(planner.CanGetToTheDestination(soldier, {-2, 2}));
}

TEST(BaseChoice, EqualDistancesGoEitherWayForGroundUnitsAndToTheLaterBaseForAircraft) {
    AiRig rig(R"(
      . . .
     . . . .
    . . . . .
     . . . .
      . . .
    player 1 human team=0
    player 2 cpu team=0
    current 1
    base -2,0 type=2 owner=1
    base 2,0 type=2 owner=0
    base 0,2 type=2 owner=2
    unit 0,0 kind=29 owner=2 label=tank
    unit 0,0 kind=32 owner=2 label=fighter
    )");
    // All three bases lie two cells from (0,0), so distance cannot decide. Ownership rules out
    // (0,2), and the tie between the other two is what the test measures.
    MovementPlanner& planner = rig.planner();
    const Location* later = rig.board().GetLocationWithPoint({2, 0});
    int laterForTank = 0;
    for (int i = 0; i < 400; ++i) {
        const Location* choice = planner.GetNearestBaseToRaid(rig.Unit("tank"));
        ASSERT_NE(choice, nullptr);
        EXPECT_NE(choice->belongToPlayer, 2);  // never its own base
        laterForTank += choice == later ? 1 : 0;
        EXPECT_EQ(planner.GetNearestBaseToRaid(rig.Unit("fighter")), later);
    }
    // An even choice over 400 calls gives about 200. The fighter, in contrast, gets the base
    // declared later every time.
    EXPECT_NEAR(laterForTank, 200, 40);
    EXPECT_EQ(planner.GetNearestOwnedBaseToDefend(rig.Unit("tank")),
              rig.board().GetLocationWithPoint({0, 2}));
    // None of the bases on this board has type 0, so there is no headquarters to find and the
    // answer is null.
    EXPECT_EQ(planner.GetNearestOwnedHeadquarters(rig.Unit("tank")), nullptr);
}

TEST(BaseChoice, TeamMatesBasesAreNotRaided) {
    AiRig rig(R"(
      . . .
     . . . .
    . . . . .
     . . . .
      . . .
    player 1 human team=1
    player 2 cpu team=1
    player 3 cpu team=0
    current 1
    base -1,0 type=2 owner=1
    base 2,0 type=2 owner=3
    unit 0,0 kind=29 owner=2 label=tank
    )");
    // The team mate's base is one cell away and the enemy's two, so a choice by distance alone
    // would give the wrong one. Sharing team 1 makes allies, whereas in the test above both
    // players have team 0 and still raid each other.
    EXPECT_EQ(rig.planner().GetNearestBaseToRaid(rig.Unit("tank")),
              rig.board().GetLocationWithPoint({2, 0}));
    // Only one base is left to raid, so even the random choice has a fixed answer.
    EXPECT_EQ(rig.planner().GetRandomBaseToRaid(rig.Unit("tank")),
              rig.board().GetLocationWithPoint({2, 0}));
}

TEST(CellQueries, TheAirCellAroundAPointMayBeThePointItselfButNeverATakenOne) {
    AiRig rig(R"(
      . . .
     . . . .
    . . . . .
     . . . .
      . . .
    player 1 human team=0
    player 2 cpu team=0
    current 1
    unit 1,0 kind=32 owner=2 label=fighter
    )");
    int itself = 0;
    for (int i = 0; i < 700; ++i) {
        const HexPoint p = rig.planner().GetEmptyOfAirUnitsNeighbourPoint({0, 0});
        EXPECT_NE(p, (HexPoint{1, 0}));
        EXPECT_LE(HexDistance(p, {0, 0}), 1);
        itself += p == HexPoint{0, 0} ? 1 : 0;
    }
    // The point and its six neighbours make seven cells, and the fighter holds one. Six equal
    // choices over 700 calls give the point itself about 116 times.
    EXPECT_NEAR(itself, 700 / 6, 35);
}

constexpr std::string_view kCoast = R"(
      w w w
     w w w w
    w w w . .
     w w . .
      w . .
    player 1 human team=0
    player 2 cpu team=0
    current 1
    base 2,0 type=2 owner=1
    unit -2,2 kind=44 owner=2 label=lander
    unit 2,-2 kind=20 owner=2 label=waiting
)";

TEST(LanderCells, ComesAsCloseByWaterAsItCanAndDropsByTheShoreNearestTheBase) {
    AiRig rig(kCoast);
    MovementPlanner& planner = rig.planner();
    const UnitCharacter& lander = rig.Unit("lander");
    const HexPoint near = planner.GetBestPointToGetNearTheUnit(lander.myPoint, {2, -2});
    EXPECT_TRUE(rig.board().GetCellWithPoint(near)->hasRiver);
    EXPECT_TRUE(planner.PointIsNearLand(near));
    // Three water cells, (0,0), (0,-1) and (0,-2), are equally close at two cells from the
    // soldier, so the distance is checked and not one particular cell.
    EXPECT_EQ(HexDistance(near, {2, -2}), 2) << near.x << "," << near.y;
    // From land the lander stays where it is.
    EXPECT_EQ(planner.GetBestPointToGetNearTheUnit({1, 0}, {2, -2}), (HexPoint{1, 0}));

    const HexPoint drop = planner.GetBestPointNearLandToDropHoverTransport(lander, {2, 0});
    EXPECT_TRUE(rig.map().movement.IsCellNavalUnitAccessible(drop));
    // Of the cells around the base only (1,1) is water, so this distance allows a single answer.
    EXPECT_EQ(HexDistance(drop, {2, 0}), 1);  // the water right by the base
}

TEST(LanderCells, WaitingSoldiersAndTheCellsAroundTheLander) {
    AiRig rig(kCoast);
    MovementPlanner& planner = rig.planner();
    UnitCharacter& waiting = rig.Unit("waiting");
    // Player 2's list is filled by hand with both units, so the soldier can be found among the
    // lander's own side.
    rig.Player(2).listOfUnits = {&rig.Unit("lander"), &waiting};
    // Nobody is waiting for a lift yet: the lander's own cell.
    EXPECT_EQ(planner.GetNearestPointWithGroundUnitWhoWantsToEmbark(rig.Unit("lander")),
              (HexPoint{-2, 2}));
    // This flag is what marks a unit as wanting a lift; nothing else changes between the two
    // queries.
    waiting.couldNotFindAGoodAction = true;
    EXPECT_EQ(planner.GetNearestPointWithGroundUnitWhoWantsToEmbark(rig.Unit("lander")),
              (HexPoint{2, -2}));
    EXPECT_EQ(planner.GetNearestPointWithInfantryUnitWhoWantsToEmbark(rig.Unit("lander")),
              (HexPoint{2, -2}));
    // Every cell next to the lander is water: no place to wait for it on land.
    EXPECT_EQ(planner.GetBestPointToEnterHovercraftTransport(waiting), waiting.myPoint);
}

TEST(AirDrops, UnloadCellsAreTheFreeLandWithinTwoCellsTargetFirst) {
    AiRig rig(R"(
      . . .
     . . . .
    . . . . m
     . . . .
      . . .
    player 1 human team=0
    player 2 cpu team=0
    current 1
    base 1,0 type=0 owner=1
    unit 0,0 kind=9 owner=1 label=blocker
    unit 2,-2 kind=15 owner=2 label=plane
    unit 2,-2 kind=0 owner=2 label=rider in=plane
    )");
    const std::vector<HexPoint> cells =
        rig.planner().GetBestEmptyPointForAirTransportToUnloadGroundUnits({1, 0});
    ASSERT_FALSE(cells.empty());
    // The base cell is an enemy headquarters but has no unit on it, so it counts as free and comes
    // first as the target.
    EXPECT_EQ(cells.front(), (HexPoint{1, 0}));
    for (const HexPoint p : cells) {
        EXPECT_LE(HexDistance(p, {1, 0}), 2);
        EXPECT_NE(p, (HexPoint{0, 0}));  // taken
        EXPECT_NE(p, (HexPoint{2, 0}));  // mountain
    }
    // The passenger can step out onto its transport's own cell: only the aircraft is there.
    std::vector<HexPoint> exits;
    // The cells are returned through exits, and the result tells whether there were any, so the
    // search below runs only after a true answer.
    ASSERT_TRUE(rig.planner().GetListOfPointsToPossibleExitAirTransport({2, -2}, exits));
    EXPECT_NE(std::find(exits.begin(), exits.end(), HexPoint{2, -2}), exits.end());
    EXPECT_TRUE(rig.planner().IsMyTransportAirTransport(rig.Unit("plane").UNIT_ID_INTERNAL));
    EXPECT_FALSE(
        rig.planner().IsMyTransportGroundOrNavalTransport(rig.Unit("plane").UNIT_ID_INTERNAL));
}

TEST(UnitOrder, LoadedTransportsActFirstAndEmptyOnesLast) {
    AiRig rig(R"(
      . . .
     . . . .
    . . . . .
     . . . .
      . . .
    player 1 human team=0
    player 2 cpu team=0
    current 1
    unit -2,0 kind=34 owner=2 label=empty
    unit -1,0 kind=29 owner=2 label=tank
    unit 0,0 kind=34 owner=2 label=loaded
    unit 0,0 kind=20 owner=2 label=rider in=loaded
    unit 1,0 kind=20 owner=2 label=soldier
    )");
    // The number of riders a transport waits for decides when it counts as loaded: here each waits
    // for one, and only the second has one aboard.
    rig.Unit("empty").transportWillTransportHowMany = 1;
    rig.Unit("loaded").transportWillTransportHowMany = 1;
    std::vector<UnitCharacter*> units{&rig.Unit("empty"), &rig.Unit("tank"), &rig.Unit("loaded"),
                                      &rig.Unit("soldier")};
    rig.planner().SortListOfUnitsByPriority(units);
    // The tank and the soldier keep the order they were given in, between the loaded transport and
    // the empty one.
    const std::vector<UnitCharacter*> expected{&rig.Unit("loaded"), &rig.Unit("tank"),
                                               &rig.Unit("soldier"), &rig.Unit("empty")};
    EXPECT_EQ(units, expected);

    // Waiting for two, one rider is not a load yet.
    rig.Unit("loaded").transportWillTransportHowMany = 2;
    // This sorts the result of the first call, where the half-full transport leads. It drops
    // behind the tank and the soldier but stays ahead of the empty one.
    rig.planner().SortListOfUnitsByPriority(units);
    const std::vector<UnitCharacter*> waiting{&rig.Unit("tank"), &rig.Unit("soldier"),
                                              &rig.Unit("loaded"), &rig.Unit("empty")};
    EXPECT_EQ(units, waiting);
}

}  // namespace
}  // namespace hexfront::testing
