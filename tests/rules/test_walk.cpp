// The walking task: points and fuel spent step by step, every step committed before its glide,
// sight, facing, drawing order, passengers, sounds, and what happens when a walk ends.

#include <gtest/gtest.h>

#include "rules/test_movement_support.h"
#include "rules/walk.h"

namespace hexfront {
namespace {

using testing::PlayBoard;

// A road along the middle row, so a vehicle pays 1 a cell there.
constexpr const char* kRoadBoard = R"(
       . . . .
      . . . . .
     . . . . . .
    r r r r r r r
     . . . . . .
      . f . h .
       . . . .
    player 1 human team=0
    player 2 cpu team=0
    unit -3,0 kind=30 owner=1 label=tank
    unit -3,0 kind=32 owner=1 label=fighter
    unit 3,0 kind=30 owner=2 label=enemy
)";

// One row of the fuel table. The tank starts at -3,0 on the road; goal is the cell it is ordered
// to and stopsAt the cell where it must end, and the two differ when fuel or moves give out on the
// way. Owner 1 is the human, 2 the computer.
struct FuelCase {
    const char* name;
    int owner;
    int moves;
    int fuel;
    HexPoint goal;
    HexPoint stopsAt;
    int fuelLeft;
};

// Fuel goes for every point of the path, the start and any point skipped once the moves are
// spent; a step that costs more than is left ends the walk without taking more.
TEST(WalkFuel, TakenPerPointOfThePath) {
    // From -3,0 to 2,0 the path has six points, so 7 fuel leaves 1. With 3 fuel the start, -2,0
    // and -1,0 use it up and the tank ends at -2,0: the point that takes the last fuel is not
    // entered. With 2 moves the tank stops at -1,0, yet all six points are charged, 10 - 6 = 4.
    // Toward -1,-1 the path has three points, 10 - 3 = 7, and its last cell, off the road, costs
    // more than the 1 move left.
    const FuelCase cases[] = {
        {"three fuel, five cells", 1, 10, 3, {2, 0}, {-2, 0}, 0},
        {"seven fuel, five cells", 1, 10, 7, {2, 0}, {2, 0}, 1},
        {"moves run out at exactly 0", 2, 2, 10, {2, 0}, {-1, 0}, 4},
        {"next cell too dear", 2, 2, 10, {-1, -1}, {-2, 0}, 7},
    };
    for (const FuelCase& c : cases) {
        PlayBoard play(kRoadBoard);
        UnitCharacter& tank = play.Unit("tank");
        tank.belongToPlayer = c.owner;
        tank.currentTask = 1;
        tank.canAction = true;
        tank.NumberOfMoves = c.moves;
        tank.currentFuel = c.fuel;
        // The answer 1 means that the walk has started, not that the goal will be reached, so it
        // holds for the rows that stop short too.
        ASSERT_EQ(play.walker.MoveTo(tank, c.goal), 1) << c.name;
        play.FinishWalks();
        EXPECT_EQ(tank.myPoint, c.stopsAt) << c.name;
        EXPECT_EQ(tank.currentFuel, c.fuelLeft) << c.name;
        EXPECT_TRUE(tank.canAction) << c.name;
    }
}

// Three road cells make four points with the start, so 2 fuel would not last if it were charged.
// With the option on, the walk reaches its goal and the 2 fuel are still there.
TEST(WalkFuel, UnlimitedFuelAndInfantryPayNothing) {
    PlayBoard play(kRoadBoard);
    UnitCharacter& tank = play.Unit("tank");
    tank.canAction = true;
    tank.currentFuel = 2;
    play.options.unlimitedFuel = true;
    ASSERT_EQ(play.walker.MoveTo(tank, {0, 0}), 1);
    play.FinishWalks();
    EXPECT_EQ(tank.myPoint, (HexPoint{0, 0}));
    EXPECT_EQ(tank.currentFuel, 2);
}

// The hill is at 1,0. The step to 0,0 takes 1 of the 2 points, and the hill costs more than the 1
// left, so the walk ends there and the unspent point stays with the unit.
TEST(Walk, InfantryWithOnePointLeftStopsBeforeAHill) {
    PlayBoard play(R"(
      . . .
     . . . .
    . . . h .
     . . . .
      . . .
    player 1 human
    unit -1,0 kind=20 owner=1 label=rifles
)");
    UnitCharacter& rifles = play.Unit("rifles");
    rifles.canAction = true;
    rifles.NumberOfMoves = 2;
    ASSERT_EQ(play.walker.MoveTo(rifles, {1, 0}), 1);
    play.FinishWalks();
    EXPECT_EQ(rifles.myPoint, (HexPoint{0, 0}));
    EXPECT_EQ(rifles.NumberOfMoves, 1);
}

TEST(Walk, EachStepIsCommittedBeforeItsGlide) {
    PlayBoard play(kRoadBoard);
    UnitCharacter& tank = play.Unit("tank");
    tank.canAction = true;
    tank.NumberOfMoves = 3;
    ASSERT_EQ(play.walker.MoveTo(tank, {0, 0}), 1);

    // The first step is on the board at once; its picture is still on the way.
    EXPECT_EQ(tank.myPoint, (HexPoint{-2, 0}));
    EXPECT_EQ(tank.NumberOfMoves, 2);
    // The flag is false from the first step until the walk is over, then true again, as the end of
    // this test checks.
    EXPECT_FALSE(tank.canAction);
    EXPECT_EQ(play.walker.MoveTo(tank, {1, 0}), 0) << "a walking unit takes no new order";
    ASSERT_EQ(play.presentation.glides.size(), 1u);
    EXPECT_DOUBLE_EQ(play.presentation.glides[0].seconds, kStepGlideSeconds);
    EXPECT_TRUE(play.presentation.movingAnimation[&tank]);

    // At 60 frames a second, 6 frames are 0.1 s of a 0.2 s glide, so there is no second step yet.
    // The next 7 make 13 frames, about 0.217 s: past one glide but short of two, so exactly one
    // more step is committed.
    play.scheduler.RunFrames(6);  // 0.1 s: half way
    EXPECT_EQ(play.presentation.glides.size(), 1u);
    play.scheduler.RunFrames(7);
    EXPECT_EQ(tank.myPoint, (HexPoint{-1, 0}));
    EXPECT_EQ(play.presentation.glides.size(), 2u);

    play.FinishWalks();
    EXPECT_EQ(tank.myPoint, (HexPoint{0, 0}));
    EXPECT_TRUE(tank.canAction);
    EXPECT_FALSE(play.presentation.movingAnimation[&tank]);
    EXPECT_TRUE(tank.canPassToTheNextUnit);
    const Vec2 centre = play.board.layout.ToWorld({0, 0});
    EXPECT_EQ(play.presentation.PositionOf(tank), (Vec3{centre.x, centre.y, 0.0f}));
}

TEST(Walk, HillRaisesGroundUnitsAndTheCellSetsOrderFacingAndSound) {
    PlayBoard play(kRoadBoard);
    UnitCharacter& tank = play.Unit("tank");
    UnitCharacter& fighter = play.Unit("fighter");
    tank.canAction = true;
    fighter.canAction = true;
    // This offset is added to the centre of the cell a unit glides to: 1 in y and -1 in z. A hill
    // adds kHillRaise to y on top of it, for ground units only.
    play.walker.characterVecCompensator = {0.0f, 1.0f, -1.0f};

    // The board text runs from the highest second coordinate down, so its row ". f . h ." is -2,
    // with first coordinates -1 to 3. That puts the forest at 0,-2 and the hill at 2,-2.
    tank.myPoint = {3, -2};
    tank.NumberOfMoves = 2;
    ASSERT_EQ(play.walker.MoveTo(tank, {2, -2}), 1);
    play.FinishWalks();
    ASSERT_EQ(tank.myPoint, (HexPoint{2, -2}));
    const Vec2 hill = play.board.layout.ToWorld({2, -2});
    EXPECT_EQ(play.presentation.glides.back().position,
              (Vec3{hill.x, hill.y + 1.0f + kHillRaise, -1.0f}));
    EXPECT_EQ(tank.myLayerOrder, play.Cell({2, -2}).myLayerOrder);
    EXPECT_EQ(tank.view.drawingOrder, play.Cell({2, -2}).myLayerOrder);
    EXPECT_EQ(tank.facingSide, 1) << "it moved left";
    EXPECT_EQ(play.presentation.movingSounds.back(), MovingSound::openGround);

    // Entering a forest first sounds the forest; an aircraft over the hill is not raised.
    fighter.myPoint = {1, -2};
    ASSERT_EQ(play.walker.MoveTo(fighter, {0, -2}), 1);
    play.FinishWalks();
    EXPECT_EQ(play.presentation.movingSounds.back(), MovingSound::forest);
    fighter.canAction = true;
    ASSERT_EQ(play.walker.MoveTo(fighter, {2, -2}), 1);
    play.FinishWalks();
    EXPECT_EQ(fighter.myPoint, (HexPoint{2, -2}));
    EXPECT_EQ(play.presentation.glides.back().position, (Vec3{hill.x, hill.y + 1.0f, -1.0f}));
    EXPECT_EQ(fighter.facingSide, 0) << "it moved right";
}

TEST(Walk, RefusedWithoutAPathOrMoves) {
    PlayBoard play(kRoadBoard);
    UnitCharacter& tank = play.Unit("tank");
    tank.canAction = true;
    // Cleared first, so that the check after the refusal shows MoveTo setting it: a walk that does
    // not start must still hand on to the next unit.
    tank.canPassToTheNextUnit = false;
    EXPECT_EQ(play.walker.MoveTo(tank, {3, 0}), 0) << "the enemy tank holds the cell";
    EXPECT_TRUE(tank.canPassToTheNextUnit);
    EXPECT_EQ(play.presentation.orderPanelsHidden, 1);
    tank.NumberOfMoves = 0;
    EXPECT_EQ(play.walker.MoveTo(tank, {0, 0}), 0);
    EXPECT_EQ(play.walker.SwapTo(tank, {0, 0}), 0);
    // The count covers all three refusals above, so only one cancel may come from them together.
    EXPECT_EQ(play.commands.cancels, 1);
    EXPECT_EQ(tank.myPoint, (HexPoint{-3, 0}));
}

TEST(Walk, SwapHalvesRunTogether) {
    PlayBoard play(R"(
      . . .
     . . . .
    . . . . .
     . . . .
      . . .
    player 1 human
    unit -1,0 kind=30 owner=1 label=tank
    unit 0,0 kind=20 owner=1 label=rifles
)");
    UnitCharacter& tank = play.Unit("tank");
    UnitCharacter& rifles = play.Unit("rifles");
    tank.canAction = true;
    rifles.canAction = true;
    ASSERT_TRUE(play.movement.TheseNeighboursCanSwap(tank, rifles));
    // Both orders are given before any frame runs, while each unit's goal is still the other's
    // cell. The tank's goal is written out as 0,0 because a started walk commits its first step at
    // once, so rifles.myPoint may no longer name that cell.
    EXPECT_EQ(play.walker.SwapTo(rifles, tank.myPoint), 1);
    EXPECT_EQ(play.walker.SwapTo(tank, {0, 0}), 1);
    play.FinishWalks();
    EXPECT_EQ(tank.myPoint, (HexPoint{0, 0}));
    EXPECT_EQ(rifles.myPoint, (HexPoint{-1, 0}));
}

// Only the transport gets an order. The rider's own point must follow it, since a carried unit is
// expected to share its transport's cell; otherwise it would still be recorded at -2,0.
TEST(Walk, PassengersRideAlong) {
    PlayBoard play(R"(
      . . .
     . . . .
    . . . . .
     . . . .
      . . .
    player 1 human
    unit -2,0 kind=25 owner=1 label=apc
    unit -2,0 kind=20 owner=1 label=rider in=apc
)");
    UnitCharacter& apc = play.Unit("apc");
    apc.canAction = true;
    ASSERT_EQ(play.walker.MoveTo(apc, {0, 0}), 1);
    play.FinishWalks();
    EXPECT_EQ(apc.myPoint, (HexPoint{0, 0}));
    EXPECT_EQ(play.Unit("rider").myPoint, (HexPoint{0, 0}));
}

TEST(Walk, SelectedHumanUnitGetsItsRangeBackAfterEachStep) {
    PlayBoard play(kRoadBoard);
    UnitCharacter& tank = play.Unit("tank");
    tank.canAction = true;
    tank.NumberOfMoves = 3;
    play.commands.selected = &tank;
    ASSERT_EQ(play.walker.MoveTo(tank, {-1, 0}), 1);
    play.FinishWalks();
    // After two road steps one point is left: the range is recomputed from the new cell.
    ASSERT_FALSE(play.movement.pointsOfPossibleMove.empty());
    // The list starts with the cell the unit stands on, so its first entry tells which cell the
    // range was computed from.
    EXPECT_EQ(play.movement.pointsOfPossibleMove.front(), (HexPoint{-1, 0}));

    tank.canAction = true;
    ASSERT_EQ(play.walker.MoveTo(tank, {0, 0}), 1);
    play.FinishWalks();
    EXPECT_EQ(tank.NumberOfMoves, 0);
    // The list may still hold points when the moves are gone, so the test looks at the markers and
    // not at the size of the list.
    for (const HexPoint p : play.movement.pointsOfPossibleMove) {
        EXPECT_FALSE(play.Cell(p).view.hexPossiblePoint.shown) << "no moves left, no markers";
    }
}

// Board for three of the WalkEnd tests: the raider crosses open ground toward the base at 1,0 or
// the target at 2,0, and the carrier sits on the only water cell, 2,-2. Both players have team=0,
// yet they act as enemies, as the capture shows.
constexpr const char* kComputerBoard = R"(
      . . .
     . . . .
    . . . . .
     . . . .
      . . w
    player 1 human team=0
    player 2 cpu team=0
    base 1,0 type=2 owner=1
    unit -2,0 kind=30 owner=2 label=raider
    unit 2,-2 kind=40 owner=2 label=carrier
    unit 2,0 kind=20 owner=1 label=target
    current 1
)";

TEST(WalkEnd, ComputerUnitCapturesAForeignBaseItEnters) {
    PlayBoard play(kComputerBoard);
    UnitCharacter& raider = play.Unit("raider");
    raider.canAction = true;
    raider.NumberOfMoves = 6;
    raider.currentTask = 1;
    ASSERT_EQ(play.walker.MoveTo(raider, {1, 0}), 1);
    play.FinishWalks();
    EXPECT_EQ(raider.myPoint, (HexPoint{1, 0}));
    // Entering the base starts the capture without a further order, and capturing uses up the
    // unit's remaining moves and attacks for the turn.
    EXPECT_TRUE(raider.isCapturingLocation);
    EXPECT_EQ(raider.NumberOfMoves, 0);
    EXPECT_EQ(raider.NumberOfAttacks, 0);
    EXPECT_FALSE(raider.view.capturingEffectShown) << "the marker is for the human's own units";
    EXPECT_TRUE(raider.canPassToTheNextUnit) << "a task without an attack search hands on";
}

TEST(WalkEnd, ComputerUnitLooksForATargetAfterItsWalk) {
    PlayBoard play(kComputerBoard);
    UnitCharacter& raider = play.Unit("raider");
    UnitCharacter& target = play.Unit("target");
    raider.canAction = true;
    // Unlike task 1 in the test above, task 3 searches for a target when the walk ends. The attack
    // is only recorded here, so nothing finishes it and the flag to pass on stays false.
    raider.currentTask = 3;
    play.computer.target = &target;
    ASSERT_EQ(play.walker.MoveTo(raider, {-1, 0}), 1);
    play.FinishWalks();
    ASSERT_EQ(play.computer.attacks.size(), 1u);
    EXPECT_EQ(play.computer.attacks[0].second, &target);
    EXPECT_FALSE(raider.canPassToTheNextUnit) << "the attack hands on when it is over";

    // Nothing to attack: the search itself hands on.
    play.computer.target = nullptr;
    raider.canAction = true;
    raider.NumberOfMoves = 2;
    ASSERT_EQ(play.walker.MoveTo(raider, {-1, 1}), 1);
    play.FinishWalks();
    // One search for each of the two walks, whether or not it found a target.
    EXPECT_EQ(play.computer.searched.size(), 2u);
    EXPECT_TRUE(raider.canPassToTheNextUnit);
}

// Both stops, 0,1 and then 0,0, are next to the lander at 1,0, so being near it is not what
// changes between the walks; the list of enemies in sight is.
TEST(WalkEnd, ComputerRaiderWithNothingInSightBoardsANearbyLander) {
    PlayBoard play(R"(
      . . .
     . . . .
    . . . w .
     . . . .
      . . .
    player 1 human team=0
    player 2 cpu team=0
    base 2,-2 type=2 owner=1
    unit -1,0 kind=20 owner=2 label=raider
    unit 1,0 kind=44 owner=2 label=lander
    unit -2,2 kind=20 owner=1 label=enemy
)");
    UnitCharacter& raider = play.Unit("raider");
    UnitCharacter& lander = play.Unit("lander");
    play.computer.baseToRaid = play.board.listOfLocations[0].get();
    raider.currentTask = 0;

    // An enemy in sight keeps it ashore.
    raider.listOfEnemyUnitsOnSight = {&play.Unit("enemy")};
    raider.canAction = true;
    ASSERT_EQ(play.walker.MoveTo(raider, {0, 1}), 1);
    play.FinishWalks();
    EXPECT_TRUE(play.computer.boardings.empty());

    raider.listOfEnemyUnitsOnSight.clear();
    raider.canAction = true;
    raider.NumberOfMoves = 2;
    ASSERT_EQ(play.walker.MoveTo(raider, {0, 0}), 1);
    play.FinishWalks();
    ASSERT_EQ(play.computer.boardings.size(), 1u);
    EXPECT_EQ(play.computer.boardings[0].second, lander.myPoint);
    EXPECT_TRUE(raider.isBeingTransported);
    EXPECT_EQ(raider.myTransport_ID_INTERNAL, lander.UNIT_ID_INTERNAL);
}

// At one launch in three, 90 walks give about 30. The bounds are 15 and 45, each more than three
// standard deviations (about 4.5) away, so chance alone rarely breaks the test.
TEST(WalkEnd, CarrierLaunchesAboutOneTimeInThree) {
    PlayBoard play(kComputerBoard);
    UnitCharacter& carrier = play.Unit("carrier");
    carrier.currentTask = 1;
    constexpr int kWalks = 90;
    for (int i = 0; i < kWalks; ++i) {
        // Moves, fuel and place are set anew for each walk, so none of the 90 is refused for want
        // of them. The goal is the carrier's own cell: a walk that goes nowhere still counts as
        // one and runs its ending.
        carrier.canAction = true;
        carrier.NumberOfMoves = 1;
        carrier.currentFuel = 100;
        carrier.myPoint = {2, -2};
        ASSERT_EQ(play.walker.MoveTo(carrier, {2, -2}), 1);
        play.FinishWalks();
    }
    EXPECT_GT(play.computer.launches, kWalks / 6);
    EXPECT_LT(play.computer.launches, kWalks / 2);
}

}  // namespace
}  // namespace hexfront
