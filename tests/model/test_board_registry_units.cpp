/*
 * Checks what BoardRegistry answers about units: who occupies a cell, who rides in which
 * transport, and how unit objects are reused. A cell has one slot for an aircraft and one for a
 * surface unit, and carried or inactive units fill neither. Passengers are not stored in their
 * transport; they are ordinary entries of the unit list that name it by its internal id. Several
 * queries return the first match, so the order of the unit lines in a text is often part of the
 * test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "fixtures/board_fixture.h"
#include "model/board_registry.h"

namespace hexfront {
namespace {

using testing::BoardFixture;
using testing::BoardFromText;

// A side 3 board of 19 plain cells. The newline at its end matters, because object lines are
// appended directly and the first would otherwise join the bottom row.
constexpr std::string_view kSmallBoard = R"(
      . . .
     . . . .
    . . . . .
     . . . .
      . . .
)";

// The two views are copied into strings because string_view itself has no + to join them.
BoardFixture SmallBoard(std::string_view objects) {
    return BoardFromText(std::string(kSmallBoard) + std::string(objects));
}

// The tank is listed first, so a query for the aircraft has to look past it instead of stopping at
// the first unit on the cell.
TEST(CellOccupancy, AnAircraftAndATankShareACellInTheirTwoSlots) {
    BoardFixture f = SmallBoard(R"(
        player 1 human
        unit 0,0 kind=9 owner=1 label=tank
        unit 0,0 kind=12 owner=1 label=fighter
        current 1
    )");
    const HexPoint p{0, 0};
    EXPECT_TRUE(f.board.HasAirUnitHere(p));
    EXPECT_TRUE(f.board.HasGroundUnitHere(p));
    EXPECT_FALSE(f.board.HasNavalUnitHere(p));
    EXPECT_EQ(f.board.GetUnitAirWithPoint(p), &f.Unit("fighter"));
    EXPECT_EQ(f.board.GetUnitGroundWithPoint(p), &f.Unit("tank"));
    EXPECT_EQ(f.board.GetAnyUnitWithPoint(p), &f.Unit("tank"));  // first in the list
    UnitCharacter* out = nullptr;
    EXPECT_TRUE(f.board.HasAirUnitHere(p, out));
    EXPECT_EQ(out, &f.Unit("fighter"));
    // The out pointer still holds the fighter from the call before. A failed query must set it to
    // null, or the caller would go on with a unit that does not match.
    EXPECT_FALSE(f.board.HasNavalUnitHere(p, out));
    EXPECT_EQ(out, nullptr);

    // The editor removes the aircraft first, then the tank.
    f.board.RemoveUnit(p);
    EXPECT_FALSE(f.board.HasAirUnitHere(p));
    EXPECT_TRUE(f.board.HasGroundUnitHere(p));
    f.board.RemoveUnit(p);
    EXPECT_FALSE(f.board.HasAnyUnitHere(p));
    EXPECT_TRUE(f.board.listOfUnitsCharacters.empty());
    f.board.RemoveUnit(p);  // nothing left: nothing happens
}

// Only the slot that the new unit needs is emptied. Infantry (kind 0) pushes out the tank and kind
// 14 pushes out the fighter, so the list stays at two units both times.
TEST(CellOccupancy, AddingAGroundUnitReplacesTheTankAndKeepsTheAircraft) {
    BoardFixture f = SmallBoard(R"(
        unit 0,0 kind=9 owner=1 label=tank
        unit 0,0 kind=12 owner=1 label=fighter
    )");
    UnitCharacter* infantry = f.board.AddUnit(0, {0, 0}, f.random);
    ASSERT_NE(infantry, nullptr);
    EXPECT_EQ(f.board.listOfUnitsCharacters.size(), 2u);
    EXPECT_EQ(f.board.GetUnitGroundWithPoint({0, 0}), infantry);
    EXPECT_EQ(f.board.GetUnitAirWithPoint({0, 0}), &f.Unit("fighter"));

    UnitCharacter* bomber = f.board.AddUnit(14, {0, 0}, f.random);
    EXPECT_EQ(f.board.listOfUnitsCharacters.size(), 2u);
    EXPECT_EQ(f.board.GetUnitAirWithPoint({0, 0}), bomber);
    EXPECT_EQ(f.board.GetUnitGroundWithPoint({0, 0}), infantry);
}

// Six units start on two cells. Removing the plane takes its flyer and leaves four; adding the
// tank takes the APC and its rider and appends one, which leaves three. The second APC is of the
// same kind and owner, so passengers have to be matched by the transport's id.
TEST(CellOccupancy, ARemovedOrReplacedTransportTakesOnlyItsOwnPassengersAlong) {
    BoardFixture f = SmallBoard(R"(
        unit 0,0 kind=5 owner=1 label=apc
        unit 0,0 kind=0 owner=1 label=rider in=apc
        unit 0,0 kind=15 owner=1 label=plane
        unit 0,0 kind=20 owner=1 label=flyer in=plane
        unit 1,0 kind=5 owner=1 label=otherApc
        unit 1,0 kind=0 owner=1 label=otherRider in=otherApc
    )");
    UnitCharacter* otherApc = &f.Unit("otherApc");
    UnitCharacter* otherRider = &f.Unit("otherRider");
    // Returns the units in list order, so the comparisons below check both who is left and that
    // the order was kept.
    auto remaining = [&f] {
        std::vector<const UnitCharacter*> units;
        for (const auto& unit : f.board.listOfUnitsCharacters) {
            units.push_back(unit.get());
        }
        return units;
    };

    f.board.RemoveUnit({0, 0});  // the air transport goes first, with its rider
    EXPECT_EQ(remaining(), (std::vector<const UnitCharacter*>{&f.Unit("apc"), &f.Unit("rider"),
                                                              otherApc, otherRider}));

    // The replaced APC must not leave its rider behind, since the rider would name a transport
    // that is gone and be carried by nobody.
    UnitCharacter* tank = f.board.AddUnit(9, {0, 0}, f.random);
    EXPECT_EQ(remaining(), (std::vector<const UnitCharacter*>{otherApc, otherRider, tank}));
    EXPECT_EQ(f.board.GetUnitsOnTransport(*otherApc), std::vector<UnitCharacter*>{otherRider});
}

// Place, number and layer order are copied from the cell, and the unit is active and visible at
// once, so a caller has nothing left to switch on.
TEST(CellOccupancy, AnAddedUnitIsAFreshShownUnitOfItsKindOnItsCell) {
    BoardFixture f = SmallBoard("");
    const WalkableCell& cell = f.Cell({1, -1});
    UnitCharacter* fighter = f.board.AddUnit(12, {1, -1}, f.random);
    ASSERT_NE(fighter, nullptr);
    EXPECT_EQ(fighter->UNIT_ID, 12);
    EXPECT_EQ(fighter->typeOfUnit, TypeOfUnit::aircraft);
    EXPECT_EQ(fighter->UNIT_ID_INTERNAL.size(), 6u);
    EXPECT_EQ(fighter->myPoint, cell.myPoint);
    EXPECT_EQ(fighter->numberInGrid, cell.numberInGrid);
    EXPECT_EQ(fighter->myLayerOrder, cell.myLayerOrder);
    EXPECT_TRUE(fighter->isUnitGroupActive);
    EXPECT_TRUE(fighter->view.spriteGroupShown);
    // An unknown kind is no aircraft: it takes the surface slot.
    UnitCharacter* unknown = f.board.AddUnit(16, {1, -1}, f.random);
    // Were kind 16 treated as an aircraft, it would have replaced the fighter, which the next line
    // still finds.
    EXPECT_EQ(f.board.GetUnitGroundWithPoint({1, -1}), unknown);
    EXPECT_EQ(f.board.GetUnitAirWithPoint({1, -1}), fighter);
}

// A ship uses the surface slot, so a ground query does not mean the unit is a land unit. Code that
// needs the difference has to ask the naval query too.
TEST(CellOccupancy, AShipAnswersGroundAndNavalQueries) {
    BoardFixture f = SmallBoard(R"(
        player 1 human
        unit 1,0 kind=43 owner=1 label=destroyer
        current 1
    )");
    const HexPoint p{1, 0};
    EXPECT_TRUE(f.board.HasGroundUnitHere(p));
    EXPECT_TRUE(f.board.HasNavalUnitHere(p));
    EXPECT_FALSE(f.board.HasAirUnitHere(p));
    EXPECT_TRUE(f.board.HasPlayerGroundUnitHere(p));
    EXPECT_TRUE(f.board.HasPlayerNavalUnitHere(p));
    EXPECT_FALSE(f.board.HasPlayerAirUnitHere(p));
}

TEST(CellOccupancy, InactiveUnitsStandNowhere) {
    BoardFixture f = SmallBoard("unit 0,0 kind=9 owner=1 label=tank\ncurrent 1");
    // The unit stays in the list with its point unchanged. Clearing the flag alone must hide it
    // from the queries.
    f.Unit("tank").isUnitGroupActive = false;
    EXPECT_FALSE(f.board.HasAnyUnitHere({0, 0}));
    EXPECT_FALSE(f.board.HasAnyPlayerUnitHere({0, 0}));
}

// Every query about a cell, with what it answers for the cell of a carried unit of player 1
// (the current player) when nothing else stands there.
TEST(CellOccupancy, ACarriedUnitIsSeenOnlyByTheOwnUnitQueryAndItsTransport) {
    BoardFixture f = SmallBoard(R"(
        player 1 human
        player 2 cpu
        unit 0,0 kind=15 owner=1 label=plane
        unit 0,0 kind=0 owner=1 label=rider in=plane
        unit -1,0 kind=9 owner=2 label=enemy
        current 1
    )");
    // The air transport leaves: its passenger stays on the cell inside it, for the test.
    UnitCharacter& rider = f.Unit("rider");
    // Only the plane's own point is changed, so the rider keeps 0,0 and is the only unit left
    // there.
    f.Unit("plane").myPoint = {2, 0};
    const HexPoint p{0, 0};
    UnitCharacter* out = nullptr;
    const UnitCharacter& enemy = f.Unit("enemy");
    // Each query is stored with its name, so a failure in the loop tells which one saw the rider.
    const struct {
        const char* query;
        std::function<bool()> answer;
    } invisible[] = {
        {"HasAirUnitHere", [&] { return f.board.HasAirUnitHere(p); }},
        {"HasGroundUnitHere", [&] { return f.board.HasGroundUnitHere(p); }},
        {"HasGroundUnitHere(out)", [&] { return f.board.HasGroundUnitHere(p, out); }},
        {"HasNavalUnitHere", [&] { return f.board.HasNavalUnitHere(p); }},
        {"HasAnyUnitHere", [&] { return f.board.HasAnyUnitHere(p); }},
        {"HasPlayerGroundUnitHere", [&] { return f.board.HasPlayerGroundUnitHere(p); }},
        {"HasAnyPlayerUnitHere(out)", [&] { return f.board.HasAnyPlayerUnitHere(p, out); }},
        {"HasGroundEnemyHere", [&] { return f.board.HasGroundEnemyHere(enemy, p); }},
        {"GetAnyUnitWithPoint", [&] { return f.board.GetAnyUnitWithPoint(p) != nullptr; }},
        {"GetUnitGroundWithPoint", [&] { return f.board.GetUnitGroundWithPoint(p) != nullptr; }},
    };
    for (const auto& q : invisible) {
        EXPECT_FALSE(q.answer()) << q.query;
    }
    // The form without an out pointer counts carried units, while the form with one, in the table
    // above, does not. The two overloads cannot be swapped for each other.
    EXPECT_TRUE(f.board.HasAnyPlayerUnitHere(p));
    // The plane is on 2,0 and its rider on 0,0, and the rider is still found: passengers go by the
    // transport's id, not by a shared cell.
    EXPECT_EQ(f.board.GetUnitsOnTransport(f.Unit("plane")), (std::vector<UnitCharacter*>{&rider}));

    // Only the current player's own carried units count.
    f.board.currentHumanPlayerIndexTurn = 2;
    EXPECT_FALSE(f.board.HasAnyPlayerUnitHere(p));
}

// The cell holds a tank of player 2 and a fighter of player 1. As the turn changes, the same
// queries must switch from one to the other.
TEST(CellOccupancy, PlayerUnitQueriesAskForTheCurrentPlayer) {
    BoardFixture f = SmallBoard(R"(
        player 1 human
        player 2 human
        unit 0,0 kind=9 owner=2
        unit 0,0 kind=12 owner=1 label=fighter
        current 1
    )");
    UnitCharacter* out = nullptr;
    EXPECT_TRUE(f.board.HasPlayerAirUnitHere({0, 0}));
    EXPECT_FALSE(f.board.HasPlayerGroundUnitHere({0, 0}));
    // The search has to pass over the foreign tank instead of taking the first unit and then
    // testing its owner.
    EXPECT_TRUE(f.board.HasAnyPlayerUnitHere({0, 0}, out));
    EXPECT_EQ(out, &f.Unit("fighter"));  // the enemy tank comes first in the list
    f.board.currentHumanPlayerIndexTurn = 2;
    EXPECT_FALSE(f.board.HasPlayerAirUnitHere({0, 0}));
    EXPECT_TRUE(f.board.HasPlayerGroundUnitHere({0, 0}));
}

// Players 1 and 2 both have team 0 and are still enemies, so 0 means no team and not a shared one.
// Players 3 and 4 share team 4 and are allies. Owner 0 is neutral and no enemy to anyone asked
// here.
TEST(CellOccupancy, EnemiesHereMustBeEnemiesTheSelectedUnitCanFireAt) {
    BoardFixture f = SmallBoard(R"(
        player 1 human team=0
        player 2 cpu team=0
        player 3 cpu team=4
        player 4 cpu team=4
        unit -2,0 kind=9 owner=1 label=tank
        unit -2,0 kind=12 owner=1 label=fighter
        unit 0,0 kind=9 owner=2
        unit 0,0 kind=12 owner=2
        unit 1,0 kind=56 owner=4
        unit 1,0 kind=58 owner=4
        unit 2,0 kind=29 owner=3 label=allyTank
        unit 0,1 kind=0 owner=0
    )");
    const UnitCharacter& tank = f.Unit("tank");  // no attack against aircraft
    const UnitCharacter& fighter = f.Unit("fighter");
    EXPECT_TRUE(f.board.HasGroundEnemyHere(tank, {0, 0}));
    // An enemy aircraft is on the cell, as the fighter's query on the next line proves. The tank
    // gets no because it has no attack that reaches it.
    EXPECT_FALSE(f.board.HasAirEnemyHere(tank, {0, 0}));
    EXPECT_TRUE(f.board.HasAirEnemyHere(fighter, {0, 0}));
    EXPECT_FALSE(f.board.HasGroundEnemyHere(tank, {-2, 0}));  // own units
    EXPECT_FALSE(f.board.HasAirEnemyHere(fighter, {-2, 0}));
    EXPECT_FALSE(f.board.HasGroundEnemyHere(tank, {0, 1}));  // neutral
    const UnitCharacter& allyTank = f.Unit("allyTank");
    EXPECT_FALSE(f.board.HasGroundEnemyHere(allyTank, {1, 0}));  // same team
    // The same tank does see an enemy on 0,0, so the refusal before it comes from the team and not
    // from the tank.
    EXPECT_TRUE(f.board.HasGroundEnemyHere(allyTank, {0, 0}));
}

// The second cell has a ship of another player, and the third has an own unit that is no ship.
// Owner and ship therefore both have to fit, while the kind of ship does not matter.
TEST(CellOccupancy, TheFirstShipOnTheCellDecidesTheCarrierQuery) {
    BoardFixture f = SmallBoard(R"(
        unit 0,0 kind=41 owner=1
        unit 0,0 kind=12 owner=1 label=ownPlane
        unit 1,0 kind=40 owner=2
        unit 1,0 kind=12 owner=1 label=strayPlane
        unit 2,0 kind=12 owner=1 label=overLand
        unit 2,0 kind=9 owner=1
    )");
    EXPECT_TRUE(f.board.HasAircraftCarrierSameTeamHere(f.Unit("ownPlane")));  // any own ship
    EXPECT_FALSE(f.board.HasAircraftCarrierSameTeamHere(f.Unit("strayPlane")));
    EXPECT_FALSE(f.board.HasAircraftCarrierSameTeamHere(f.Unit("overLand")));
}

// A passenger must be active, be carried, have the transport's owner and name its id. The result
// follows the order of the unit list.
TEST(Transports, PassengersAreTheActiveCarriedUnitsOfTheOwnerNamingTheTransport) {
    BoardFixture f = SmallBoard(R"(
        unit 0,0 kind=5 owner=1 label=apc
        unit 0,0 kind=0 owner=1 label=first in=apc
        unit 0,0 kind=1 owner=1 label=second in=apc
        unit 0,0 kind=2 owner=1 label=gone in=apc
        unit 1,0 kind=5 owner=1 label=other
        unit 1,0 kind=0 owner=1 label=elsewhere in=other
    )");
    // Three units name the APC, but the inactive one no longer takes a seat.
    f.Unit("gone").isUnitGroupActive = false;
    UnitCharacter& apc = f.Unit("apc");
    EXPECT_EQ(f.board.GetUnitsOnTransport(apc),
              (std::vector<UnitCharacter*>{&f.Unit("first"), &f.Unit("second")}));
    // Two active passengers fill this kind of transport. The other APC has one and still has room.
    EXPECT_FALSE(f.board.TransportHasRoom(apc));
    EXPECT_TRUE(f.board.TransportHasRoom(f.Unit("other")));
    // A unit of another player naming the transport is no passenger of it.
    f.Unit("second").belongToPlayer = 2;
    EXPECT_EQ(f.board.GetUnitsOnTransport(apc), (std::vector<UnitCharacter*>{&f.Unit("first")}));
}

// A transport is ready if it has the passenger's owner, stands close enough, carries that sort of
// unit and has a free seat. The units are placed so that single conditions fail in turn around the
// soldier on 0,0.
TEST(Transports, ReadyTransportsAreOwnNeighboursWithTheRightFlagAndRoom) {
    BoardFixture f = SmallBoard(R"(
        unit 0,0 kind=0 owner=1 label=soldier
        unit -1,1 kind=9 owner=1 label=tank
        unit 1,0 kind=5 owner=1 label=apc
        unit 0,1 kind=25 owner=2 label=enemyApc
        unit -1,0 kind=44 owner=1 label=lander
        unit 2,0 kind=5 owner=1 label=farApc
        unit 0,0 kind=15 owner=1 label=plane
        unit 0,-1 kind=34 owner=1 label=nearPlane
    )");
    const UnitCharacter& soldier = f.Unit("soldier");
    const UnitCharacter& tank = f.Unit("tank");
    EXPECT_TRUE(f.board.HasSameTeamTransportGroundReady(soldier, {1, 0}));
    EXPECT_FALSE(f.board.HasSameTeamTransportGroundReady(soldier, {0, 1}));   // not his
    EXPECT_FALSE(f.board.HasSameTeamTransportGroundReady(soldier, {2, 0}));   // too far
    EXPECT_FALSE(f.board.HasSameTeamTransportGroundReady(soldier, {-1, 0}));  // lander: vehicles
    // The tank on -1,1 is next to the lander on -1,0, the same ship that refused the soldier
    // above.
    EXPECT_TRUE(f.board.HasSameTeamNavalTransportGroundReady(tank, {-1, 0}));
    EXPECT_FALSE(f.board.HasSameTeamNavalTransportGroundReady(tank, {1, 0}));
    // Aircraft take passengers on their own cell as well as next door.
    EXPECT_TRUE(f.board.HasSameTeamTransportAirReady(soldier, {0, 0}));
    EXPECT_TRUE(f.board.HasSameTeamTransportAirReady(soldier, {0, -1}));
    EXPECT_FALSE(f.board.HasSameTeamTransportGroundReady(soldier, {0, 0}));

    // A full transport has no room.
    for (int i = 0; i < 2; ++i) {
        // No unit is inactive here, so the pool makes a new object each time. The fields set below
        // are what turns it into a passenger of the APC.
        UnitCharacter* rider = f.board.TakeUnitObjectFromPool();
        rider->belongToPlayer = 1;
        rider->myPoint = {1, 0};
        rider->isBeingTransported = true;
        // The link is a copy of the APC's id, not a pointer, so it must be exactly the same
        // string.
        rider->myTransport_ID_INTERNAL = f.Unit("apc").UNIT_ID_INTERNAL;
    }
    // This is the first query of the test again. Only the two riders are new, so the full APC is
    // what turns the answer to no.
    EXPECT_FALSE(f.board.HasSameTeamTransportGroundReady(soldier, {1, 0}));
}

// Scans go right, upper right, upper left, left, lower left, lower right and then the own cell.
// The order of the cells decides and not the unit list, in which ownCellPlane comes before the
// other planes.
TEST(Transports, NearbyScansGoRoundTheNeighboursInOrderThenTheOwnCell) {
    BoardFixture f = SmallBoard(R"(
        unit 0,0 kind=0 owner=1 label=soldier
        unit 0,0 kind=15 owner=1 label=ownCellPlane
        unit 0,1 kind=34 owner=1 label=northEastPlane
        unit -1,0 kind=15 owner=1 label=westPlane
        unit 1,0 kind=15 owner=2 label=eastEnemyPlane
        unit 0,-1 kind=44 owner=1 label=lander
        unit -1,1 kind=53 owner=1 label=apc
        unit 1,-1 kind=40 owner=1 label=carrier
    )");
    const UnitCharacter& soldier = f.Unit("soldier");
    UnitCharacter* found = nullptr;
    EXPECT_TRUE(f.board.HasNearbyAirTransport(soldier, found));
    // The plane on the right comes first in the scan but belongs to player 2, so the search goes
    // on to the upper right.
    EXPECT_EQ(found, &f.Unit("northEastPlane"));
    EXPECT_TRUE(f.board.HasNearbyHovercraftTransport(soldier, found));
    EXPECT_EQ(found, &f.Unit("lander"));  // the carrier carries no ground units
    // The APC carries infantry, not ground units, so the scan takes the lander's slot.
    EXPECT_TRUE(f.board.HasNearbyAPCTransport(soldier, found));
    EXPECT_EQ(found, &f.Unit("lander"));

    // With the upper right plane inactive and the left one owned by player 3, no neighbour fits
    // and the own cell, scanned last, gives the result.
    f.Unit("northEastPlane").isUnitGroupActive = false;
    f.Unit("westPlane").belongToPlayer = 3;
    EXPECT_TRUE(f.board.HasNearbyAirTransport(soldier, found));
    EXPECT_EQ(found, &f.Unit("ownCellPlane"));

    // Now no transport is left. The pointer from the last successful scan must be reset to null.
    f.Unit("ownCellPlane").belongToPlayer = 3;
    EXPECT_FALSE(f.board.HasNearbyAirTransport(soldier, found));
    EXPECT_EQ(found, nullptr);
}

// Locations keep the order of the base lines, so index 0 is the base on 2,0 and index 1 the one on
// -2,0. The first finds a plane on its own cell. The second has a plane next door on -1,0, but
// that one belongs to player 2 and not to the base's owner.
TEST(Transports, BasesLookForAnAirTransportOfTheirOwner) {
    BoardFixture f = SmallBoard(R"(
        base 2,0 type=1 owner=2
        base -2,0 type=1 owner=1
        unit 2,0 kind=34 owner=2 label=onBase
        unit -1,0 kind=15 owner=2
    )");
    UnitCharacter* found = nullptr;
    EXPECT_TRUE(f.board.HasNearbyAirTransport(*f.board.listOfLocations[0], found));
    EXPECT_EQ(found, &f.Unit("onBase"));
    EXPECT_FALSE(f.board.HasNearbyAirTransport(*f.board.listOfLocations[1]));
}

// From 0,0 the unit b on 1,-1 is one step away and c on 2,-1 is two. The fighter shares the cell
// of a, and distance 0 does not count as neighbouring.
TEST(Transports, NeighboursAreTheSixCellsAroundOnly) {
    BoardFixture f = SmallBoard(R"(
        unit 0,0 kind=0 owner=1 label=a
        unit 1,-1 kind=0 owner=1 label=b
        unit 2,-1 kind=0 owner=1 label=c
        unit 0,0 kind=12 owner=1 label=above
    )");
    EXPECT_TRUE(f.board.IsThisUnitNeighbourOfThis(f.Unit("a"), f.Unit("b")));
    EXPECT_TRUE(f.board.IsThisUnitNeighbourOfThis(f.Unit("b"), f.Unit("a")));
    EXPECT_FALSE(f.board.IsThisUnitNeighbourOfThis(f.Unit("a"), f.Unit("c")));
    EXPECT_FALSE(f.board.IsThisUnitNeighbourOfThis(f.Unit("a"), f.Unit("above")));
}

TEST(UnitPool, AnInactiveObjectIsReusedBeforeANewOneIsMade) {
    BoardFixture f = SmallBoard(R"(
        unit 0,0 kind=9 owner=1 label=tank
        unit 1,0 kind=0 owner=1 label=infantry
        unit 2,0 kind=4 owner=1 label=lrv
    )");
    // Despite how the name reads, true means that an inactive object is available for reuse. With
    // three active units the answer is false and the getter gives null.
    EXPECT_FALSE(f.board.NoActivatedCharacterGroups());
    EXPECT_EQ(f.board.ReturnNoActivatedCharacterGroups(), nullptr);

    UnitCharacter& infantry = f.Unit("infantry");
    UnitCharacter& lrv = f.Unit("lrv");
    lrv.isUnitGroupActive = false;
    lrv.view.spriteGroupShown = false;
    infantry.isUnitGroupActive = false;
    infantry.view.scale = 0.0f;  // shrunk away when it died
    EXPECT_TRUE(f.board.NoActivatedCharacterGroups());

    // Both infantry and lrv are free, and the lrv was switched off first, but list order decides.
    EXPECT_EQ(f.board.TakeUnitObjectFromPool(), &infantry);  // first in list order
    EXPECT_TRUE(infantry.isUnitGroupActive);
    EXPECT_TRUE(infantry.view.spriteGroupShown);
    EXPECT_FLOAT_EQ(infantry.view.scale, 1.0f);
    // This getter does more than look. It shows the object and makes it active, so calling it just
    // to check uses up a free object.
    EXPECT_EQ(f.board.ReturnNoActivatedCharacterGroups(), &lrv);
    EXPECT_TRUE(lrv.view.spriteGroupShown);

    // The lrv was taken by the call above, so nothing is free and the list grows from 3 to 4, with
    // the new object at the end.
    UnitCharacter* fresh = f.board.TakeUnitObjectFromPool();
    ASSERT_EQ(f.board.listOfUnitsCharacters.size(), 4u);
    EXPECT_EQ(fresh, f.board.listOfUnitsCharacters.back().get());
    EXPECT_TRUE(fresh->isUnitGroupActive);
    // Objects keep their address while the list grows.
    EXPECT_EQ(&f.Unit("tank"), f.board.listOfUnitsCharacters.front().get());
}

}  // namespace
}  // namespace hexfront
