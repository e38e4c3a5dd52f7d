// Line of sight over terrain, the views of units and bases, the fog of war of the human side,
// what computer bases and units see, and radar.

#include <gtest/gtest.h>

#include <algorithm>

#include "rules/sight.h"
#include "rules/test_movement_support.h"

namespace hexfront {
namespace {

using testing::PlayBoard;

// Builds small boards from text drawings and checks what can be seen on them. Some tests ask
// play.sight directly for a view or a list of enemies; the others read what the fog leaves behind:
// pointsWithVisibility on the watchers, spriteGroupShown on the pieces, and tints on cells and
// bases. The usual fog test calls SetInitialLineOfSightForPlayerGroups, assigns a position or an
// owner by hand, and then calls the matching update, since the assignment is a plain write. In the
// drawings 0,0 is the middle, x grows to the east and y to the north-east.
bool Has(const std::vector<HexPoint>& points, HexPoint p) {
    return std::find(points.begin(), points.end(), p) != points.end();
}

// Around 0,0: a forest beside it (east) and one two cells off (west), a mountain beside it
// (north-east) and a hill beside it (south-west), each with open cells behind.
constexpr const char* kSightBoard = R"(
       . . . .
      . . . . .
     . . . m . .
    . f . . f . .
     . . h . . .
      . . . . .
       . . . .
    player 1 human team=0
    player 2 cpu team=0
    unit 0,0 kind=30 owner=1 label=tank
    unit 0,0 kind=32 owner=1 label=fighter
)";

// Both observers stand on 0,0 with the same sight of 3, so a cell that only one of them sees
// differs because of terrain, not distance.
TEST(View, GroundAndAirObserversAgainstTerrain) {
    PlayBoard play(kSightBoard);
    UnitCharacter& tank = play.Unit("tank");
    UnitCharacter& fighter = play.Unit("fighter");
    tank.LineOfSight = 3;
    fighter.LineOfSight = 3;
    const auto ground = play.sight.ViewOfUnit(tank);
    const auto air = play.sight.ViewOfUnit(fighter);
    struct Case {
        const char* name;
        HexPoint p;
        bool groundSees, airSees;
    };
    // Every cell lies within three steps of 0,0, so a false here comes from terrain. For example
    // 0,2 is only two steps away, yet the mountain on 0,1 hides it even from the air, while 3,-3
    // is exactly three steps away and marks the edge of the range.
    const Case cases[] = {
        {"adjacent forest", {1, 0}, true, true},
        {"behind the adjacent forest", {2, 0}, false, true},
        {"forest two cells off", {-2, 0}, false, true},
        {"behind that forest", {-3, 0}, false, true},
        {"adjacent mountain", {0, 1}, true, true},
        {"behind the mountain", {0, 2}, false, false},
        {"adjacent hill", {0, -1}, true, true},
        {"behind the hill", {0, -2}, false, true},
        {"open ground three off", {3, -3}, true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Has(ground, c.p), c.groundSees) << c.name;
        EXPECT_EQ(Has(air, c.p), c.airSees) << c.name;
    }
    // The observer's own cell is part of its view and leads the list, so this checks order as well
    // as content.
    EXPECT_EQ(ground.front(), tank.myPoint) << "its own cell first";

    tank.isBeingTransported = true;
    EXPECT_TRUE(play.sight.ViewOfUnit(tank).empty()) << "a carried unit sees nothing";
}

// Compares a type 1 base and a type 2 base of the human player with a type 1 base of the other
// player, whose view must come back empty.
TEST(View, ProducingBasesLookTwoCellsOthersOnlyTheirOwn) {
    PlayBoard play(R"(
       . . . .
      . . . . .
     . . . . . .
    . . . . . . .
     . . . . . .
      . . . . .
       . . . .
    player 1 human team=0
    player 2 cpu team=0
    base 0,0 type=1 owner=1
    base -3,3 type=2 owner=1
    base 3,-3 type=1 owner=2
)");
    const auto& bases = play.board.listOfLocations;
    // Two steps around 0,0 give 1 + 6 + 12 = 19 cells, all of them on this board of side 4.
    EXPECT_EQ(play.sight.ViewOfLocation(*bases[0]).size(), 19u);
    EXPECT_EQ(play.sight.ViewOfLocation(*bases[1]), (std::vector<HexPoint>{{-3, 3}}));
    EXPECT_TRUE(play.sight.ViewOfLocation(*bases[2]).empty()) << "not the human side's";
}

// Two scouts watch an enemy tank at 3,0.
constexpr const char* kWatchBoard = R"(
       . . . .
      . . . . .
     . . . . . .
    . . . . . . .
     . . . . . .
      . . . . .
       . . . .
    player 1 human team=0
    player 2 cpu team=0
    unit 1,0 kind=20 owner=1 label=first
    unit 2,-1 kind=20 owner=1 label=second
    unit 3,0 kind=30 owner=2 label=enemy
    base -3,3 type=2 owner=2
)";

// A cell may darken, and a piece on it vanish, only when no friendly view holds it any more. The
// scouts therefore leave one at a time, and the enemy must survive the first departure.
TEST(Fog, EnemyStaysInViewUntilTheLastWatcherLeaves) {
    PlayBoard play(kWatchBoard);
    UnitCharacter& first = play.Unit("first");
    UnitCharacter& second = play.Unit("second");
    UnitCharacter& enemy = play.Unit("enemy");
    play.sight.SetInitialLineOfSightForPlayerGroups();
    EXPECT_TRUE(enemy.view.spriteGroupShown);
    // The cell -3,0 is four steps from the first scout and five from the second, so it starts out
    // of sight. The enemy's base on -3,3 is just as far from them and is tinted too.
    EXPECT_EQ(play.sight.CellTint({-3, 0}), play.sight.outOfSightValue);
    EXPECT_EQ(play.sight.CellTint({3, 0}), (Color{}));
    EXPECT_EQ(play.board.listOfLocations[0]->view.pictureTint, play.sight.outOfSightValue);

    // From -2,0 the enemy on 3,0 is five steps away, so only the second scout, two steps from it,
    // can still hold it in view.
    first.myPoint = {-2, 0};
    play.sight.SetLineOfSightForThisCharacter(first);
    EXPECT_TRUE(enemy.view.spriteGroupShown) << "the second scout still sees it";

    // A copy, not a reference: the update below replaces the scout's stored list, and the old
    // cells are needed afterwards to check each one.
    const std::vector<HexPoint> secondSaw = second.pointsWithVisibility;
    second.myPoint = {-1, 3};
    play.sight.SetLineOfSightForThisCharacter(second);
    EXPECT_FALSE(enemy.view.spriteGroupShown);
    EXPECT_TRUE(enemy.willSetOutOfSight);
    // Each cell the second scout used to see must be dark exactly when neither current view holds
    // it. Clearing too much or too little both fail here.
    for (const HexPoint p : secondSaw) {
        const bool stillSeen =
            Has(first.pointsWithVisibility, p) || Has(second.pointsWithVisibility, p);
        EXPECT_EQ(play.sight.CellTint(p) == play.sight.outOfSightValue, !stillSeen)
            << p.x << "," << p.y;
    }
    EXPECT_EQ(play.sight.CellTint({0, 0}), (Color{})) << "the first scout still sees it";
    EXPECT_TRUE(first.view.spriteGroupShown) << "friendly units are never hidden";
}

// Reaches the same result through a real walk instead of an assigned position, so the walk itself
// has to update the sight.
TEST(Fog, WalkingAwayHidesTheEnemy) {
    PlayBoard play(kWatchBoard);
    UnitCharacter& first = play.Unit("first");
    UnitCharacter& enemy = play.Unit("enemy");
    // With the second scout out of play, the first is the only watcher, and its leaving is enough
    // to hide the enemy.
    play.Unit("second").isUnitGroupActive = false;
    play.sight.SetInitialLineOfSightForPlayerGroups();
    ASSERT_TRUE(enemy.view.spriteGroupShown);
    first.canAction = true;
    // The goal is two steps west and leaves four steps to the enemy. The walk ends only once
    // FinishWalks has run, so the sprite is checked after it.
    ASSERT_EQ(play.walker.MoveTo(first, {-1, 0}), 1);
    play.FinishWalks();
    EXPECT_FALSE(enemy.view.spriteGroupShown);
}

// Follows one base through capture and loss, with a short-sighted scout whose own view must come
// through both unchanged.
TEST(Fog, ACapturedBaseOpensItsViewAndALostOneClosesIt) {
    PlayBoard play(R"(
      . . .
     . . . .
    . . . . .
     . . . .
      . . .
    player 1 human team=0
    player 2 cpu team=0
    base 0,0 type=1 owner=2
    unit 1,0 kind=20 owner=2 label=guard
    unit -2,2 kind=20 owner=1 label=scout
)");
    Location& airstrip = *play.board.listOfLocations[0];
    UnitCharacter& guard = play.Unit("guard");
    // With a sight of 1 the scout on -2,2 reaches neither the base, two steps off, nor the guard,
    // three steps off. What appears after the capture is thus the base's doing.
    play.Unit("scout").LineOfSight = 1;
    play.sight.SetInitialLineOfSightForPlayerGroups();
    ASSERT_FALSE(guard.view.spriteGroupShown);
    ASSERT_EQ(airstrip.view.pictureTint, play.sight.outOfSightValue);

    // Once owned by player 1 the base looks two steps around itself, which takes in the guard on
    // 1,0 and the cell 2,-2.
    airstrip.belongToPlayer = 1;
    play.sight.SetLineOfSightForThisLocation(airstrip);
    EXPECT_TRUE(guard.view.spriteGroupShown);
    EXPECT_EQ(airstrip.view.pictureTint, (Color{}));
    EXPECT_EQ(play.sight.CellTint({2, -2}), (Color{}));

    // This time the pass over all locations has to notice the new owner, empty the base's stored
    // view and darken the cells that no one else sees.
    airstrip.belongToPlayer = 2;
    play.sight.SetLineOfSightForAllLocations();
    EXPECT_TRUE(airstrip.pointsWithVisibility.empty());
    EXPECT_FALSE(guard.view.spriteGroupShown);
    EXPECT_EQ(airstrip.view.pictureTint, play.sight.outOfSightValue);
    EXPECT_EQ(play.sight.CellTint({2, -2}), play.sight.outOfSightValue);
    EXPECT_EQ(play.sight.CellTint({-1, 1}), (Color{})) << "the scout still sees it";
    // With the base's view gone, the joint list must equal the scout's list, with the same cells
    // in the same order and no leftovers.
    EXPECT_EQ(play.sight.ListWithAllPlayerPointsWithVisibility(),
              play.Unit("scout").pointsWithVisibility);
}

// The option overrides the hiding of units and the tint of bases, but the tint of cells still
// follows real sight.
TEST(Fog, SeeAllUnitsShowsThePiecesButNotTheTerrain) {
    PlayBoard play(kWatchBoard);
    play.options.seeAllUnits = true;
    // Four steps from the first scout and six from the second, so the enemy is shown by the option
    // and not by a watcher.
    play.Unit("enemy").myPoint = {-3, 2};
    play.sight.SetInitialLineOfSightForPlayerGroups();
    for (const auto& unit : play.board.listOfUnitsCharacters) {
        EXPECT_TRUE(unit->view.spriteGroupShown);
    }
    EXPECT_EQ(play.board.listOfLocations[0]->view.pictureTint, (Color{}));
    EXPECT_EQ(play.sight.CellTint({-3, 2}), play.sight.outOfSightValue);

    // An update for a single unit must respect the option too, and not hide the enemy again.
    play.sight.SetLineOfSightForThisCharacter(play.Unit("first"));
    EXPECT_TRUE(play.Unit("enemy").view.spriteGroupShown);
}

// The human side has no unit of its own here, so everything shown is owed to the view of the
// computer player on its team.
TEST(Fog, TeamMatesShareTheirView) {
    PlayBoard play(R"(
      . . .
     . . . .
    . . . . .
     . . . .
      . . .
    player 1 human team=2
    player 2 cpu team=2
    player 3 cpu team=0
    unit -2,2 kind=20 owner=2 label=ally
    unit -1,2 kind=30 owner=3 label=enemy
    unit 2,-2 kind=30 owner=3 label=far
)");
    // With a sight of 1 the ally reaches the enemy one step away but not the one on 2,-2, four
    // steps away.
    play.Unit("ally").LineOfSight = 1;
    play.sight.SetInitialLineOfSightForPlayerGroups();
    EXPECT_TRUE(play.Unit("ally").view.spriteGroupShown);
    EXPECT_TRUE(play.Unit("enemy").view.spriteGroupShown);
    EXPECT_FALSE(play.Unit("far").view.spriteGroupShown);
}

TEST(Fog, WithoutFogOtherUnitsAreShownAndTheKeyRebuildsNothing) {
    PlayBoard play(kWatchBoard);
    UnitCharacter& enemy = play.Unit("enemy");
    enemy.myPoint = {-3, 3};
    play.options.hasFogOfwar = false;
    // Cleared by hand so that the update has to switch the sprite on; otherwise a call that did
    // nothing would pass.
    enemy.view.spriteGroupShown = false;
    play.sight.SetLineOfSightForThisCharacterNPC(enemy);
    EXPECT_TRUE(enemy.view.spriteGroupShown);
    play.sight.RebuildFogOfWarFromKey();
    EXPECT_TRUE(enemy.view.spriteGroupShown);
    EXPECT_EQ(play.sight.CellTint({0, 0}), (Color{}));

    play.options.hasFogOfwar = true;
    play.sight.SetLineOfSightForThisCharacterNPC(enemy);
    EXPECT_FALSE(enemy.view.spriteGroupShown);
    // Set against the fog on purpose: with fog on, the rebuild itself must hide the enemy, while
    // with fog off above it had to leave it shown.
    enemy.view.spriteGroupShown = true;
    play.sight.RebuildFogOfWarFromKey();
    EXPECT_FALSE(enemy.view.spriteGroupShown);
}

constexpr const char* kComputerEyes = R"(
      . . .
     . . . .
    . . . f .
     . . . .
      . . .
    player 1 human team=0
    player 2 cpu team=0
    base 0,0 type=0 owner=2
    unit 0,0 kind=30 owner=2 label=guard
    unit 1,0 kind=20 owner=1 label=inForest
    unit -2,0 kind=20 owner=1 label=inOpen
    unit 2,-2 kind=32 owner=1 label=plane
    unit 0,-1 kind=20 owner=2 label=friend
)";

// The base and the guard share 0,0, so their different answers about the forest next door come
// from the rules for bases and units, not from where they stand.
TEST(ComputerSight, BasesMissAnAdjacentForestUnitsDoNot) {
    PlayBoard play(kComputerEyes);
    Location& base = *play.board.listOfLocations[0];
    UnitCharacter& guard = play.Unit("guard");
    UnitCharacter& inForest = play.Unit("inForest");
    UnitCharacter& inOpen = play.Unit("inOpen");
    UnitCharacter& plane = play.Unit("plane");
    // The list counts from zero while the board numbers players from one, so index 1 is player 2.
    const PlayerInfo& cpu = play.board.playersInfo[1];

    // The units on -2,0 and 2,-2 are both two steps away and found. The one in the forest is only
    // one step away and missed. The result is also stored on the base, as it is on the guard
    // below.
    const auto baseSees = play.sight.ReturnEnemiesOnSight(base, cpu);
    EXPECT_EQ(baseSees, (std::vector<UnitCharacter*>{&inOpen, &plane}));
    EXPECT_EQ(base.listOfEnemyUnitsOnSight, baseSees);

    guard.LineOfSight = 2;
    const auto guardSees = play.sight.ReturnEnemiesOnSight(guard, cpu);
    // The third enemy is the one in the adjacent forest, which the base did not report.
    EXPECT_EQ(guardSees.size(), 3u);
    EXPECT_NE(std::find(guardSees.begin(), guardSees.end(), &inForest), guardSees.end());
    EXPECT_EQ(guard.listOfEnemyUnitsOnSight, guardSees);

    UnitCharacter& other = play.Unit("friend");
    // The unit passed first is the one asking; the answers come from its side's units and bases.
    // The forest splits them: units have the hidden scout in sight, bases do not.
    EXPECT_TRUE(play.sight.OtherFriendlyUnitsHasSight(other, inForest));
    EXPECT_FALSE(play.sight.OtherFriendlyLocationsHasSight(other, inForest));
    EXPECT_TRUE(play.sight.OtherFriendlyLocationsHasSight(other, inOpen));
    EXPECT_FALSE(play.sight.belongsToHumanPlayer(other));
    EXPECT_TRUE(play.sight.belongsToHumanPlayer(inOpen));
}

// Radar adds only what normal sight misses. One aircraft is already in view, one is behind a
// forest and one behind a mountain, and just the second is to be reported.
TEST(Radar, FindsHiddenAircraftBehindForestsButNotOnesInView) {
    PlayBoard play(R"(
      . . .
     . m . .
    . . f . .
     . . . .
      . . .
    player 1 human team=0
    player 2 cpu team=0
    unit -1,0 kind=28 owner=1 label=radar
    unit 1,0 kind=32 owner=2 label=behindForest
    unit -2,0 kind=32 owner=2 label=inView
    unit -1,2 kind=32 owner=2 label=behindMountain
)");
    UnitCharacter& radar = play.Unit("radar");
    radar.isRadar = true;
    // No two cells of this board are more than four steps apart, so a range of 6 covers it all,
    // and distance cannot be the reason an aircraft is left out.
    radar.radarRange = 6;
    radar.LineOfSight = 3;
    play.sight.SetInitialLineOfSightForPlayerGroups();
    // These checks come first because the radar's answer depends on what is shown: both hidden
    // aircraft are two steps away, within the sight of 3, and only terrain conceals them.
    ASSERT_FALSE(play.Unit("behindForest").view.spriteGroupShown);
    ASSERT_FALSE(play.Unit("behindMountain").view.spriteGroupShown);
    ASSERT_TRUE(play.Unit("inView").view.spriteGroupShown);
    EXPECT_EQ(play.sight.ReturnPossibleUnitsOnRadarDetection(radar),
              (std::vector<UnitCharacter*>{&play.Unit("behindForest")}));
}

}  // namespace
}  // namespace hexfront
