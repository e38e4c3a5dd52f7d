// Entry costs, accessibility, move ranges with their markers, swaps, facing and missile arcs.

#include <gtest/gtest.h>

#include <algorithm>

#include "rules/movement.h"
#include "rules/movement_costs.h"
#include "rules/test_movement_support.h"

namespace hexfront {
namespace {

using testing::PlayBoard;

// Checks the movement rules on small drawn boards: what a cell costs to enter, which class may
// enter it, how far a unit gets, when two neighbours may trade places, and the geometry of facing
// and missile curves. PlayBoard builds map and units from text. SetPossibleMovePointsFrom then
// fills pointsOfPossibleMove and switches on the cell markers, and HidePossiblePointsOfMove
// switches them off but leaves the list. Both can ask the command state for a target refresh,
// which a recorder counts.
bool Has(const std::vector<HexPoint>& points, HexPoint p) {
    return std::find(points.begin(), points.end(), p) != points.end();
}

// The order of the checks is hill, forest, road, open ground. It matters where features overlap: a
// vehicle pays 2 on a forest road because forest is tested before road, and a hill costs 2 for
// both classes whatever else the cell holds.
TEST(GroundEntryCost, FirstMatchingTerrainDecides) {
    struct Case {
        const char* name;
        bool hill, forest, road;
        int infantry, vehicle;
    };
    const Case cases[] = {
        {"open", false, false, false, 1, 2},  {"road", false, false, true, 1, 1},
        {"forest", false, true, false, 1, 2}, {"forest with road", false, true, true, 1, 2},
        {"hill", true, false, false, 2, 2},   {"hill with forest and road", true, true, true, 2, 2},
    };
    for (const Case& c : cases) {
        WalkableCell cell;
        cell.hasHill = c.hill;
        cell.hasForest = c.forest;
        cell.hasRoad = c.road;
        EXPECT_EQ(GroundEntryCost(cell, false), c.infantry) << c.name;
        EXPECT_EQ(GroundEntryCost(cell, true), c.vehicle) << c.name;
    }
}

// A hexagon reaching three cells from the centre, wider than the tank's two-step range, so the
// edge never cuts that range short. The rifles stand exactly two steps from the tank.
constexpr const char* kOpenBoard = R"(
       . . . .
      . . . . .
     . . . . . .
    . . . . . . .
     . . . . . .
      . . . . .
       . . . .
    player 1 human team=0
    player 2 cpu team=0
    unit 0,0 kind=30 owner=1 label=tank
    unit 0,-2 kind=20 owner=1 label=rifles
)";

// Four points at 2 per open cell allow two steps. That area holds 1 + 6 + 12 = 19 cells, and the
// rifles' cell drops out even though they belong to the same player, leaving 18.
TEST(MoveRange, VehicleOnOpenGroundReachesTwoCellsAndMarksAllButItsOwn) {
    PlayBoard play(kOpenBoard);
    UnitCharacter& tank = play.Unit("tank");
    tank.NumberOfMoves = 4;
    play.movement.SetPossibleMovePointsFrom(tank);

    const auto& points = play.movement.pointsOfPossibleMove;
    ASSERT_EQ(points.size(), 18u);  // its own cell and the 17 free cells within 2 steps
    EXPECT_EQ(points.front(), tank.myPoint);
    EXPECT_FALSE(play.Cell(tank.myPoint).view.hexPossiblePoint.shown);
    // Starts at 1 because entry 0 is the unit's own cell, which is in the list but gets no marker.
    for (std::size_t i = 1; i < points.size(); ++i) {
        EXPECT_LE(HexDistance(points[i], tank.myPoint), 2);
        EXPECT_TRUE(play.Cell(points[i]).view.hexPossiblePoint.shown);
        EXPECT_EQ(play.movement.MoveMarkerTint(points[i]), kMoveMarkerTint);
    }
    EXPECT_FALSE(Has(points, HexPoint{0, -2})) << "a cell held by another ground unit";
    EXPECT_EQ(play.commands.targetRefreshes, std::vector<const UnitCharacter*>{&tank});
}

// Each road cell costs a vehicle 1, so four points lead from -3,0 to 1,0, and 2,0 would need a
// fifth. Leaving the road early still works: two road cells and one field, 1 + 1 + 2 = 4, reach
// -1,1.
TEST(MoveRange, RoadCarriesAVehicleFourCells) {
    PlayBoard play(R"(
       . . . .
      . . . . .
     . . . . . .
    r r r r r r r
     . . . . . .
      . . . . .
       . . . .
    player 1 human
    unit -3,0 kind=30 owner=1 label=tank
)");
    UnitCharacter& tank = play.Unit("tank");
    tank.NumberOfMoves = 4;
    play.movement.SetPossibleMovePointsFrom(tank);
    EXPECT_TRUE(Has(play.movement.pointsOfPossibleMove, HexPoint{1, 0}));
    EXPECT_FALSE(Has(play.movement.pointsOfPossibleMove, HexPoint{2, 0}));
    // Off the road every cell costs 2: three road cells and one field is 5.
    EXPECT_FALSE(Has(play.movement.pointsOfPossibleMove, HexPoint{0, 1}));
    EXPECT_TRUE(Has(play.movement.pointsOfPossibleMove, HexPoint{-1, 1}));
}

// The tank's list is empty, without even its own cell, but the target refresh still happens, so a
// unit that cannot move can still be given targets. Infantry ignores the empty tank and gets more
// than its own cell.
TEST(MoveRange, WithoutFuelOnlyInfantryMoves) {
    PlayBoard play(kOpenBoard);
    UnitCharacter& tank = play.Unit("tank");
    UnitCharacter& rifles = play.Unit("rifles");
    tank.currentFuel = 0;
    play.movement.SetPossibleMovePointsFrom(tank);
    EXPECT_TRUE(play.movement.pointsOfPossibleMove.empty());
    EXPECT_EQ(play.commands.targetRefreshes.size(), 1u) << "targets are still offered";

    rifles.currentFuel = 0;
    play.movement.SetPossibleMovePointsFrom(rifles);
    EXPECT_GT(play.movement.pointsOfPossibleMove.size(), 1u);
}

TEST(MoveRange, HidingKeepsTheListAndShowsTheSelectedUnitsTargets) {
    PlayBoard play(kOpenBoard);
    UnitCharacter& tank = play.Unit("tank");
    play.movement.SetPossibleMovePointsFrom(tank);
    // A copy, not a reference, so the comparison after hiding can notice a change to the list.
    const auto points = play.movement.pointsOfPossibleMove;
    // Building the range has already asked for one refresh; clearing it leaves only those caused
    // by hiding.
    play.commands.targetRefreshes.clear();

    play.movement.HidePossiblePointsOfMove();
    EXPECT_EQ(play.movement.pointsOfPossibleMove, points);
    for (const HexPoint p : points) {
        EXPECT_FALSE(play.Cell(p).view.hexPossiblePoint.shown);
    }
    EXPECT_TRUE(play.commands.targetRefreshes.empty()) << "nothing is selected";

    play.commands.selected = &tank;
    play.movement.HidePossiblePointsOfMove();
    EXPECT_EQ(play.commands.targetRefreshes.size(), 1u);
    // The tank stays selected and only its owner changes, so the count staying at 1 shows that
    // ownership is tested as well as selection.
    tank.belongToPlayer = 2;
    play.movement.HidePossiblePointsOfMove();
    EXPECT_EQ(play.commands.targetRefreshes.size(), 1u) << "not the current player's unit";
}

// Ground and naval units compete for one place in a cell, while aircraft have a place of their
// own. That is why a lone fighter blocks only air and a tank blocks only the others. The owner
// makes no difference to occupancy or to an empty harbour. Terrain is a separate condition:
// harbours and bridges admit all three classes when empty, mountains only aircraft, and a hole
// none.
TEST(Accessibility, EachClassAgainstTerrainAndOccupants) {
    PlayBoard play(R"(
      . m x
     . . . .
    . b w b .
     . . . .
      . . .
    player 1 human team=0
    player 2 cpu team=0
    base -2,1 type=4 owner=1
    base 2,-1 type=4 owner=2
    base 1,-1 type=4 owner=2
    unit -2,1 kind=43 owner=1 label=ship
    unit -1,1 kind=30 owner=1 label=tank
    unit -1,1 kind=32 owner=1 label=fighterOverTank
    unit 1,1 kind=32 owner=2 label=fighter
    unit 0,1 kind=30 owner=2 label=enemyTank
    unit 1,-1 kind=20 owner=1 label=rifles
    unit 1,0 kind=20 owner=2 label=onBridge
)");
    struct Case {
        const char* name;
        HexPoint p;
        bool ground, air, naval;
    };
    const Case cases[] = {
        {"tank under an aircraft", {-1, 1}, false, false, false},
        {"aircraft alone", {1, 1}, true, false, false},
        {"enemy tank", {0, 1}, false, true, false},
        {"friendly ship in its harbour", {-2, 1}, false, true, false},
        {"empty enemy harbour", {2, -1}, true, true, true},
        {"harbour with infantry", {1, -1}, false, true, false},
        {"water", {0, 0}, false, true, true},
        {"empty bridge", {-1, 0}, true, true, true},
        {"bridge with a unit", {1, 0}, false, true, false},
        {"mountain", {-1, 2}, false, true, false},
        {"hole", {0, 2}, false, false, false},
        {"open field", {2, 0}, true, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(play.movement.IsCellGroundUnitAccessible(c.p), c.ground) << c.name;
        EXPECT_EQ(play.movement.IsCellAirUnitAccessible(c.p), c.air) << c.name;
        EXPECT_EQ(play.movement.IsCellNavalUnitAccessible(c.p), c.naval) << c.name;
    }
}

// The bridge is refused with the arguments in either order, so the rule covers both the cell left
// and the cell entered. Both units must also afford their new cell: the fighter needs 2 points for
// the hill, and with that met the swap still fails once onHill has 0 points.
TEST(Swap, NeighboursOnLandSwapButNeverAcrossABridge) {
    PlayBoard play(R"(
      . . .
     . . . .
    . . b . .
     . . h .
      . . .
    player 1 human
    unit -1,0 kind=30 owner=1 label=tank
    unit -2,0 kind=20 owner=1 label=rifles
    unit 0,0 kind=20 owner=1 label=onBridge
    unit 1,-1 kind=30 owner=1 label=onHill
    unit 0,-1 kind=32 owner=1 label=fighter
)");
    UnitCharacter& tank = play.Unit("tank");
    UnitCharacter& rifles = play.Unit("rifles");
    UnitCharacter& onBridge = play.Unit("onBridge");
    UnitCharacter& onHill = play.Unit("onHill");
    UnitCharacter& fighter = play.Unit("fighter");
    EXPECT_TRUE(play.movement.TheseNeighboursCanSwap(tank, rifles));
    EXPECT_FALSE(play.movement.TheseNeighboursCanSwap(tank, onBridge));
    EXPECT_FALSE(play.movement.TheseNeighboursCanSwap(onBridge, tank));

    // The ground price of the cell taken over is paid by every class: a hill costs 2.
    fighter.NumberOfMoves = 1;
    EXPECT_FALSE(play.movement.TheseNeighboursCanSwap(fighter, onHill));
    fighter.NumberOfMoves = 2;
    EXPECT_TRUE(play.movement.TheseNeighboursCanSwap(fighter, onHill));
    onHill.NumberOfMoves = 0;
    EXPECT_FALSE(play.movement.TheseNeighboursCanSwap(fighter, onHill));
}

// World positions decide, not the first cell coordinate: 0,0 and 0,1 share that coordinate, but
// the second row is shifted to the right. An exact tie counts as left.
TEST(Facing, LeftWhenTheOriginIsRightOfOrLevelWithTheDestination) {
    const HexLayout layout{};
    EXPECT_TRUE(IsMoveLeftOrRight(layout, {1, 0}, {0, 0}));
    EXPECT_FALSE(IsMoveLeftOrRight(layout, {0, 0}, {1, 0}));
    EXPECT_TRUE(IsMoveLeftOrRight(layout, {0, 0}, {0, 0}));
    EXPECT_FALSE(IsMoveLeftOrRight(layout, {0, 0}, {0, 1})) << "north-east lies right";
}

// The distance from a to b is 10, the 6-8-10 triangle, and divided by the factor 2 it gives a rise
// of 5. The first point lies that far above the destination and the second above the origin. A
// factor of 0 must be caught before the division.
TEST(MissileArc, ControlPointsRiseByTheDistanceOverTheFactor) {
    const Vec3 a{0.0f, 0.0f, 0.0f};
    const Vec3 b{6.0f, 8.0f, 0.0f};
    EXPECT_EQ(GetFirstBezierPoint(a, b, 2), (Vec3{6.0f, 13.0f, 0.0f}));
    EXPECT_EQ(GetSecondBezierPoint(a, b, 2), (Vec3{0.0f, 5.0f, 0.0f}));
    EXPECT_EQ(GetFirstBezierPoint(a, b, 0), b) << "no factor, no arc";
}

}  // namespace
}  // namespace hexfront
