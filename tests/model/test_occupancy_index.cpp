/*
 * Compares the board's lookups by cell and by transport with a plain walk over the unit list,
 * which serves as the reference. Rules write straight into a unit's fields, so the index behind
 * the lookups has to follow such writes without being told. A table of changes is applied one by
 * one to a new board, with the comparison made before and after each. Two further tests fix the
 * answer order on a shared cell and what happens when a board is moved or a unit is copied.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "fixtures/board_fixture.h"
#include "model/board_invariants.h"
#include "model/board_registry.h"

namespace hexfront {
namespace {

using testing::BoardFixture;
using testing::BoardFromText;

// Cell 0,0 holds a surface unit and an aircraft, so the lookups must tell them apart. Cell 1,0
// holds a transport with its passenger. The cells under the units play no part in these tests.
constexpr std::string_view kBoard = R"(
      . . .
     . . . .
    . . w . .
     . . . .
      . . .
    player 1 human
    player 2 cpu
    unit 0,0 kind=9 owner=1 label=tank
    unit 0,0 kind=12 owner=1 label=fighter
    unit 1,0 kind=5 owner=1 label=apc
    unit 1,0 kind=0 owner=1 label=rider in=apc
    unit -1,0 kind=0 owner=2 label=enemy
    unit 0,1 kind=40 owner=2 label=ship
    current 1
)";

// The first unit a walk over the whole list meets on p, as the board answered before it kept
// an index.
UnitCharacter* ScanFirst(const BoardRegistry& board, HexPoint p,
                         const std::function<bool(const UnitCharacter&)>& pred) {
    // Going through the list in order is the point: with several matches on one cell, the earliest
    // in the list is the right answer.
    for (const auto& unit : board.listOfUnitsCharacters) {
        // Presence is decided first and is the same for all lookups; pred then narrows it to a
        // kind of unit.
        if (IsPresentOnCell(*unit, p) && pred(*unit)) {
            return unit.get();
        }
    }
    return nullptr;
}

// Checks the board twice over: first through the invariant that covers the index, then by asking
// each lookup about each cell. The text in after names the change in the failure message.
void ExpectIndexMatchesAScan(const BoardRegistry& board, const std::string& after) {
    for (const InvariantBreach& breach : CheckBoardInvariants(board)) {
        // Other breaches are let through on purpose. Some changes put two surface units on one
        // cell or use an owner that does not exist, and only the index matters here.
        EXPECT_NE(breach.rule, "occupancy index matches the units")
            << after << ": " << breach.detail;
    }
    // Read from the board on each call, since one of the changes builds a board of another size.
    std::vector<HexPoint> points = board.shape.Points();
    points.push_back({7, 7});  // off the board
    for (const HexPoint p : points) {
        const auto any = [](const UnitCharacter&) { return true; };
        const auto air = [](const UnitCharacter& u) { return u.IsAirUnit(); };
        // Surface means anything that does not fly, so the ground lookup is expected to return
        // ships too. The naval lookup is the narrower one.
        const auto surface = [](const UnitCharacter& u) { return !u.IsAirUnit(); };
        const auto naval = [](const UnitCharacter& u) { return u.IsNavalUnit(); };
        // Pointers are compared, so it must be the very same unit, and nullptr where the walk
        // finds nobody.
        EXPECT_EQ(board.GetAnyUnitWithPoint(p), ScanFirst(board, p, any)) << after;
        EXPECT_EQ(board.GetUnitAirWithPoint(p), ScanFirst(board, p, air)) << after;
        EXPECT_EQ(board.GetUnitGroundWithPoint(p), ScanFirst(board, p, surface)) << after;
        EXPECT_EQ(board.GetUnitNavalWithPoint(p), ScanFirst(board, p, naval)) << after;
        const int player = board.currentHumanPlayerIndexTurn;
        // This test uses the bare fields instead of IsPresentOnCell. An active passenger therefore
        // counts as a unit of the current player on the cell of its transport.
        const bool ownHere = std::any_of(board.listOfUnitsCharacters.begin(),
                                         board.listOfUnitsCharacters.end(), [&](const auto& u) {
                                             return u->myPoint == p && u->isUnitGroupActive &&
                                                    u->belongToPlayer == player;
                                         });
        EXPECT_EQ(board.HasAnyPlayerUnitHere(p), ownHere) << after;
    }
    for (const auto& transport : board.listOfUnitsCharacters) {
        std::vector<UnitCharacter*> riders;
        for (const auto& u : board.listOfUnitsCharacters) {
            // A passenger belongs to a transport only if the identity and the owner both match,
            // and it must be active and flagged as carried.
            if (u->isUnitGroupActive && u->isBeingTransported &&
                u->belongToPlayer == transport->belongToPlayer &&
                u->myTransport_ID_INTERNAL == transport->UNIT_ID_INTERNAL) {
                riders.push_back(u.get());
            }
        }
        // Comparing whole vectors also fixes the order, which is the order of the unit list.
        EXPECT_EQ(board.GetUnitsOnTransport(*transport), riders) << after;
    }
}

struct Change {
    std::string name;
    std::function<void(BoardFixture&)> apply;
};

// Every way a unit's place changes, each written the way the rules write it: straight into the
// unit's fields.
const std::vector<Change>& Changes() {
    // Built on the first call and kept, so the returned reference stays valid for the loop in the
    // test.
    static const std::vector<Change> changes = {
        {"a move",
         [](BoardFixture& f) {
             f.Unit("tank").myPoint = {1, 1};
         }},
        {"a move onto an occupied cell",
         [](BoardFixture& f) {
             // Three units now share 0,0. The tank comes before the enemy in the list, so the
             // ground lookup must go on returning the tank.
             f.Unit("enemy").myPoint = {0, 0};
         }},
        {"a death",
         [](BoardFixture& f) {
             f.Unit("tank").isUnitGroupActive = false;
             f.Unit("tank").isBeingTransported = false;
         }},
        {"boarding a transport",
         [](BoardFixture& f) {
             // The point changes before the flag, so between the two lines the tank is an ordinary
             // unit on the transport's cell. The index has to follow both writes.
             f.Unit("tank").myPoint = {1, 0};
             f.Unit("tank").isBeingTransported = true;
         }},
        {"leaving a transport",
         [](BoardFixture& f) {
             // Here the flag changes first, so the rider stands beside its transport on 1,0 for a
             // moment before it moves on.
             f.Unit("rider").isBeingTransported = false;
             f.Unit("rider").myPoint = {2, 0};
         }},
        {"a transport moving with its rider",
         [](BoardFixture& f) {
             // The passenger does not follow by itself; whoever moves the transport writes both
             // points.
             f.Unit("apc").myPoint = {2, -1};
             f.Unit("rider").myPoint = {2, -1};
         }},
        {"a new kind in a pooled object",
         [](BoardFixture& f) {
             UnitCharacter& tank = f.Unit("tank");
             // Only an inactive unit can be handed out again, so the tank is switched off first.
             tank.isUnitGroupActive = false;
             UnitCharacter* reused = f.board.TakeUnitObjectFromPool();
             // The object stays the same but turns from a surface unit into an aircraft, so being
             // filed by its former kind would give wrong answers.
             reused->SetNewUnit(12, f.random);  // now an aircraft on the tank's old cell
             reused->myPoint = {-1, 1};
         }},
        {"a recruit appended to the list",
         [](BoardFixture& f) {
             f.Unit("tank").isUnitGroupActive = false;
             f.Unit("fighter").isUnitGroupActive = false;
             f.board.TakeUnitObjectFromPool();
             UnitCharacter* fresh = f.board.TakeUnitObjectFromPool();
             fresh->SetNewUnit(0, f.random);
             fresh->myPoint = {-2, 2};
         }},
        {"the editor placing and removing units",
         [](BoardFixture& f) {
             // These changes go through the board's own calls instead of field writes, and mix
             // adding with removing.
             f.board.AddUnit(0, {0, 0}, f.random);
             f.board.RemoveUnit({1, 0});
             f.board.AddUnit(14, {-1, 0}, f.random);
         }},
        {"a unit changing owner",
         [](BoardFixture& f) {
             // The place stays the same, but the answers depend on the owner: the enemy now counts
             // for player 1, and the rider no longer belongs to the transport, whose owner is
             // still player 1.
             f.Unit("enemy").belongToPlayer = 1;
             f.Unit("rider").belongToPlayer = 2;
             f.Unit("ship").belongToPlayer = 12;  // no such player: a damaged map
         }},
        {"a point off the board",
         [](BoardFixture& f) {
             // This is the extra point the comparison asks about, so the unit must still be found
             // there.
             f.Unit("enemy").myPoint = {7, 7};
         }},
        {"units appended behind the board's back",
         [](BoardFixture& f) {
             // The unit gets its kind and point before it is in the list, and the board is not
             // called at all. The lookups have to notice the longer list by themselves.
             auto unit = std::make_unique<UnitCharacter>();
             unit->SetNewUnit(9, f.random);
             unit->myPoint = {0, -1};
             f.board.listOfUnitsCharacters.push_back(std::move(unit));
         }},
        {"a whole new board",
         [](BoardFixture& f) {
             // Clearing destroys the old content, so nothing from the first board may turn up in
             // later answers. The labels of the old units are not used again after this.
             f.board.ClearBoard();
             ASSERT_TRUE(f.board.CreateCells(3).ok());
             f.board.AddUnit(9, {1, 1}, f.random);
         }},
    };
    return changes;
}

TEST(OccupancyIndex, AfterEveryKindOfChangeItAnswersAsAWalkOverTheListWould) {
    for (const Change& change : Changes()) {
        BoardFixture f = BoardFromText(kBoard);
        // Besides checking the starting state, this makes the lookups answer once before the
        // change, so an outdated answer would show up afterwards.
        ExpectIndexMatchesAScan(f.board, "before " + change.name);
        change.apply(f);
        ExpectIndexMatchesAScan(f.board, "after " + change.name);
    }
}

TEST(OccupancyIndex, TwoUnitsOnOneCellAnswerInListOrderWhicheverArrivedFirst) {
    BoardFixture f = BoardFromText(kBoard);
    // The enemy comes later in the list but reaches the cell first.
    f.Unit("enemy").myPoint = {2, -2};
    // The tank arrives second but comes first in the list, so it is the answer.
    f.Unit("tank").myPoint = {2, -2};
    EXPECT_EQ(f.board.GetUnitGroundWithPoint({2, -2}), &f.Unit("tank"));
    // Once the tank leaves, the enemy must come to light, so the index has to keep both units of a
    // shared cell and not just the one it returns.
    f.Unit("tank").myPoint = {0, 0};
    EXPECT_EQ(f.board.GetUnitGroundWithPoint({2, -2}), &f.Unit("enemy"));
}

TEST(OccupancyIndex, AMovedBoardKeepsAnsweringAndACopiedUnitIsFiledNowhere) {
    BoardFixture f = BoardFromText(kBoard);
    UnitCharacter& tank = f.Unit("tank");
    // Asks once before the move, so that the index is already in use when the board changes its
    // address.
    EXPECT_EQ(f.board.GetUnitGroundWithPoint({0, 0}), &tank);
    BoardRegistry moved = std::move(f.board);
    // The list holds pointers to the units, so the reference to the tank survives the move. This
    // write must now reach the new board and not the one that was moved from.
    tank.myPoint = {1, 1};
    EXPECT_EQ(moved.GetUnitGroundWithPoint({1, 1}), &tank);
    EXPECT_EQ(moved.GetUnitGroundWithPoint({0, 0}), nullptr);

    UnitCharacter copy = tank;
    // The copy is not in any list. Writing to it must neither place it on the board nor disturb
    // the entry of the tank it was copied from, which the last line checks.
    copy.myPoint = {-2, 0};
    EXPECT_EQ(moved.GetUnitGroundWithPoint({-2, 0}), nullptr);
    EXPECT_EQ(moved.GetUnitGroundWithPoint({1, 1}), &tank);
}

}  // namespace
}  // namespace hexfront
