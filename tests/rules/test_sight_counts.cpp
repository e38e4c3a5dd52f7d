// The fog of war counts the friendly eyes on each cell instead of walking every friendly unit's
// view; after every kind of change to the board the counts must answer as that walk would.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "rules/sight.h"
#include "rules/test_movement_support.h"

namespace hexfront {
namespace {

using testing::PlayBoard;

// Checks the fog's quick answers against a slow reference computed here. UnitsHoldByWalk and
// BasesHoldByWalk search the stored view of each friendly unit or base, and ExpectCountsMatchAWalk
// compares them with play.sight on every cell of the board. The test runs this comparison before a
// change, after it, and after a full rebuild, with a new board for each change. Several changes
// write to the board without telling the sight code, so the counts must cope with that as well.
constexpr const char* kBoard = R"(
       . . . .
      . . . . .
     . . . m . .
    . f . . f . .
     . . h . . .
      . . . . .
       . . . .
    player 1 human team=1
    player 2 cpu team=0
    player 3 cpu team=1
    base 0,0 type=0 owner=1
    base 3,-3 type=1 owner=2
    base -3,3 type=2 owner=3
    unit 1,1 kind=9 owner=1 label=tank
    unit 1,1 kind=12 owner=1 label=fighter
    unit -1,0 kind=5 owner=1 label=apc
    unit -1,0 kind=0 owner=1 label=rider in=apc
    unit 2,-1 kind=0 owner=2 label=enemy
    unit -2,1 kind=0 owner=3 label=ally
)";

// A plain search through the list, kept independent of the counting it is used to check.
bool Contains(const std::vector<HexPoint>& points, HexPoint p) {
    return std::find(points.begin(), points.end(), p) != points.end();
}

// Friendship is judged from the player whose turn it is, at the moment of asking, so a change of
// turn or of team alters the answer although no view has changed.
bool Friendly(const BoardRegistry& board, int owner) {
    return owner == board.currentHumanPlayerIndexTurn ||
           board.OwnerIsAllyOf(board.currentHumanPlayerIndexTurn, owner);
}

// What the fog asked before it counted: a walk over every unit and every base.
bool UnitsHoldByWalk(const BoardRegistry& board, const UnitCharacter* exclude, HexPoint p) {
    // The walk reads the view stored on the unit, not its position, so a unit moved without a
    // sight update still holds its old cells. A null exclude matches no unit and therefore leaves
    // nobody out.
    return std::any_of(
        board.listOfUnitsCharacters.begin(), board.listOfUnitsCharacters.end(), [&](const auto& u) {
            return u.get() != exclude && StandsOnTheBoard(*u) &&
                   Friendly(board, u->belongToPlayer) && Contains(u->pointsWithVisibility, p);
        });
}

// Bases have no exclude and no test for standing on the board; owner and stored view decide alone.
bool BasesHoldByWalk(const BoardRegistry& board, HexPoint p) {
    return std::any_of(
        board.listOfLocations.begin(), board.listOfLocations.end(), [&](const auto& b) {
            return Friendly(board, b->belongToPlayer) && Contains(b->pointsWithVisibility, p);
        });
}

// Asks about each cell once for the bases, once for all units, and once more with each unit left
// out in turn. Leaving one out exposes a count that is right in total but credits the wrong unit.
void ExpectCountsMatchAWalk(PlayBoard& play, const std::string& after) {
    // Gathered anew on each call, because a change may add a unit to the list or take one away.
    std::vector<const UnitCharacter*> excludes{nullptr};
    for (const auto& unit : play.board.listOfUnitsCharacters) {
        excludes.push_back(unit.get());
    }
    for (const HexPoint p : play.board.shape.Points()) {
        EXPECT_EQ(play.sight.OtherPlayerOrAlliedLocationsHaveThisPoint(p),
                  BasesHoldByWalk(play.board, p))
            << after << " at " << p.x << "," << p.y;
        for (const UnitCharacter* exclude : excludes) {
            EXPECT_EQ(play.sight.OtherPlayerOrAlliedCharsHaveThisPoint(exclude, p),
                      UnitsHoldByWalk(play.board, exclude, p))
                << after << " at " << p.x << "," << p.y;
        }
    }
}

// The name goes into the failure messages; apply receives a board whose sight is already set up.
struct Change {
    std::string name;
    std::function<void(PlayBoard&)> apply;
};

TEST(FogCounts, AfterEveryKindOfChangeTheyAnswerAsAWalkOverEveryViewWould) {
    // Some entries call the sight update after writing and others deliberately do not. The last
    // ones change only who counts as a friend: with turn 2 player 1's views drop out, and
    // playersInfo[2] is player 3, who leaves the human's team and takes its views along.
    const std::vector<Change> changes = {
        {"a move with its sight update",
         [](PlayBoard& p) {
             p.Unit("tank").myPoint = {-2, -1};
             p.sight.SetLineOfSightForThisCharacter(p.Unit("tank"));
         }},
        {"a move without a sight update",
         [](PlayBoard& p) {
             // Position and stored view now disagree, and the answer must still follow the stored
             // view.
             p.Unit("tank").myPoint = {2, 1};
         }},
        {"a death",
         [](PlayBoard& p) {
             // The unit is marked inactive before the update, so the update already meets it as
             // dead.
             p.Unit("fighter").isUnitGroupActive = false;
             p.sight.SetLineOfSightForThisCharacter(p.Unit("fighter"));
         }},
        {"a death the fog is not told of",
         [](PlayBoard& p) { p.Unit("ally").isUnitGroupActive = false; }},
        {"boarding a transport",
         [](PlayBoard& p) {
             // The tank is put on the transport's cell and marked as carried, but its stored view
             // is not refreshed.
             p.Unit("tank").myPoint = {-1, 0};
             p.Unit("tank").isBeingTransported = true;
         }},
        {"leaving a transport",
         [](PlayBoard& p) {
             p.Unit("rider").isBeingTransported = false;
             p.Unit("rider").myPoint = {-2, 0};
             p.sight.SetLineOfSightForThisCharacter(p.Unit("rider"));
         }},
        {"a recruit",
         [](PlayBoard& p) {
             // Kind, owner and cell are all set before the sight update, since the view has to be
             // worked out from them.
             UnitCharacter* unit = p.board.TakeUnitObjectFromPool();
             unit->SetNewUnit(0, p.f.random);
             unit->belongToPlayer = 1;
             unit->myPoint = {0, -3};
             p.sight.SetLineOfSightForThisCharacter(*unit);
         }},
        {"a unit changing sides",
         [](PlayBoard& p) {
             // Two directions in one change: the enemy joins with an update, while the tank leaves
             // without one and keeps its old stored view.
             p.Unit("enemy").belongToPlayer = 1;
             p.sight.SetLineOfSightForThisCharacter(p.Unit("enemy"));
             p.Unit("tank").belongToPlayer = 2;
         }},
        {"a base captured",
         [](PlayBoard& p) {
             // Index 1 is the second base of the drawing, the one player 2 holds on 3,-3.
             Location& airstrip = *p.board.listOfLocations[1];
             airstrip.belongToPlayer = 1;
             p.sight.SetLineOfSightForThisLocation(airstrip);
         }},
        {"a base lost", [](PlayBoard& p) { p.board.listOfLocations[0]->belongToPlayer = 2; }},
        {"another human's turn", [](PlayBoard& p) { p.board.currentHumanPlayerIndexTurn = 2; }},
        {"the teams changed", [](PlayBoard& p) { p.board.playersInfo[2].team = 2; }},
        {"a unit removed in the editor",
         [](PlayBoard& p) {
             // The tank and the fighter share this cell; the comparison holds whichever of them is
             // taken off.
             p.board.RemoveUnit({1, 1});
         }},
    };
    // A new board for each entry keeps changes from adding up. The first comparison shows that the
    // counts were right beforehand, and the last that a rebuild does not count anything twice.
    for (const Change& change : changes) {
        PlayBoard play(kBoard);
        play.sight.SetInitialLineOfSightForPlayerGroups();
        ExpectCountsMatchAWalk(play, "before " + change.name);
        change.apply(play);
        ExpectCountsMatchAWalk(play, "after " + change.name);
        play.sight.SetInitialLineOfSightForPlayerGroups();
        ExpectCountsMatchAWalk(play, "after " + change.name + " and a full rebuild");
    }
}

}  // namespace
}  // namespace hexfront
