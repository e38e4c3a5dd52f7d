// Which cells the selected unit may attack, repair, detect by radar, strike with a cruise missile
// or put a passenger down on.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "rules/test_movement_support.h"
#include "turns/target_sets.h"

namespace hexfront {
namespace {

using testing::PlayBoard;

// Adds the part under test to a parsed board. Its initialiser may refer to board, options, sight,
// movement and presentation because the base class that holds them is built first. The tests
// change these shared objects between calls, and the next call has to answer from their new state.
struct TargetBoard : PlayBoard {
    explicit TargetBoard(std::string_view text) : PlayBoard(text) {}
    TargetSetsPart targets{board, options, sight, movement, presentation};
};

// Compares addresses, so only the very unit placed on the board counts and not another one of the
// same kind. It serves checks of membership alone; comparisons with a whole vector also fix the
// order of the list.
bool Lists(const std::vector<UnitCharacter*>& list, const UnitCharacter& unit) {
    return std::find(list.begin(), list.end(), &unit) != list.end();
}

// Artillery at 0,0 (range 2 to 3, sight 3) with enemies at one, two and three cells; the one at
// three hides behind a forest.
constexpr const char* kGunLine = R"(
       . . . .
      . . . . .
     . . . . . .
    . . . . . f .
     . . . . . .
      . . . . .
       . . . .
    player 1 human team=0
    player 2 cpu team=0
    unit 0,0 kind=26 owner=1 label=gun
    unit -1,0 kind=20 owner=2 label=near
    unit -2,0 kind=20 owner=2 label=two
    unit 3,0 kind=20 owner=2 label=hidden
    unit -3,3 kind=20 owner=1 label=spotter
)";

// The top row is y=3 and x grows to the right, so the forest drawn in the middle row lies at 2,0,
// between the gun and the unit at 3,0. The enemy at distance 1 is below the minimum range and is
// in none of the expected lists.
TEST(RangeOfFire, ArtilleryKeepsItsMinimumRangeAndFiresOnlyAtWhatIsSeen) {
    TargetBoard play(kGunLine);
    UnitCharacter& gun = play.Unit("gun");
    UnitCharacter& hidden = play.Unit("hidden");

    play.options.hasFogOfwar = false;
    EXPECT_EQ(play.targets.ReturnEnemiesOnRangeOfFire(gun),
              (std::vector<UnitCharacter*>{&play.Unit("two"), &hidden}))
        << "without fog every enemy in range but the one too close";

    play.options.hasFogOfwar = true;
    // Sight is worked out only after fog is on. The assertion that follows guards the test itself:
    // if the unit at 3,0 were still shown, the shorter list expected next would be wrong. The
    // spotter at -3,3 is six cells away from it and does not reveal it.
    play.sight.SetInitialLineOfSightForPlayerGroups();
    ASSERT_FALSE(hidden.view.spriteGroupShown);
    EXPECT_EQ(play.targets.ReturnEnemiesOnRangeOfFire(gun),
              (std::vector<UnitCharacter*>{&play.Unit("two")}));

    // Another unit of the player has it in its sights: now it counts.
    play.Unit("spotter").listOfEnemyUnitsOnSight = {&hidden};
    // The spotter's list was written by hand and sight was not worked out again, so the answer has
    // to come from what the player's other units have on sight, not only from what is shown.
    EXPECT_TRUE(Lists(play.targets.ReturnEnemiesOnRangeOfFire(gun), hidden));

    // A computer's gun does not fire on what is merely shown on the human's screen.
    play.Unit("spotter").listOfEnemyUnitsOnSight.clear();
    // Swapping the owners makes the gun a computer's and the three others its enemies; the spotter
    // already belongs to player 1. Enemies therefore still stand at distances 2 and 3, and the
    // empty list below cannot come from a lack of targets.
    gun.belongToPlayer = 2;
    for (UnitCharacter* u : {&play.Unit("two"), &hidden, &play.Unit("near")}) {
        u->belongToPlayer = 1;
    }
    EXPECT_TRUE(play.targets.ReturnEnemiesOnRangeOfFire(gun).empty());
}

// The forest covers both 1,0 and 2,0. The enemy at 1,0 stands in it but touches the gun, while the
// line to 2,0 has to cross 1,0. The plane is also two cells away, on the open side, so distance is
// not what rules out the unit at 2,0.
TEST(RangeOfFire, DirectFireNeedsAClearLineExceptRightBesideTheGun) {
    TargetBoard play(R"(
      . . .
     . . . .
    . . . f f
     . . . .
      . . .
    player 1 human team=0
    player 2 cpu team=0
    unit 0,0 kind=28 owner=1 label=aav
    unit 1,0 kind=20 owner=2 label=adjacentInForest
    unit 2,0 kind=20 owner=2 label=farInForest
    unit -2,0 kind=32 owner=2 label=plane
)");
    const auto listed = play.targets.ReturnEnemiesOnRangeOfFire(play.Unit("aav"));
    EXPECT_TRUE(Lists(listed, play.Unit("adjacentInForest")));
    EXPECT_FALSE(Lists(listed, play.Unit("farInForest")));
    EXPECT_TRUE(Lists(listed, play.Unit("plane")));
}

TEST(NearTargets, NoAntiAircraftAttackNoAircraft) {
    TargetBoard play(R"(
      . . .
     . . . .
    . . . . .
     . . . .
      . . .
    player 1 human team=0
    player 2 cpu team=0
    unit 0,0 kind=30 owner=1 label=tank
    unit 0,0 kind=32 owner=2 label=overhead
    unit 1,0 kind=32 owner=2 label=plane
    unit 1,0 kind=30 owner=2 label=enemyTank
    unit -1,0 kind=32 owner=1 label=fighter
)");
    UnitCharacter& tank = play.Unit("tank");
    UnitCharacter& overhead = play.Unit("overhead");
    // Three enemies are within reach, one aircraft overhead and a plane and a tank sharing 1,0,
    // but only the tank is expected. The fighter at -1,0 belongs to the tank's own player and must
    // stay out of both this list and the next.
    EXPECT_EQ(play.targets.ReturnEnemiesNearToAttack(tank),
              (std::vector<UnitCharacter*>{&play.Unit("enemyTank")}));

    tank.attackVsAircraft = 3;
    // With an attack value against aircraft both enemy planes join. The expected order is the
    // unit's own cell first, then the neighbours, and within the shared cell 1,0 the aircraft
    // before the surface unit.
    EXPECT_EQ(
        play.targets.ReturnEnemiesNearToAttack(tank),
        (std::vector<UnitCharacter*>{&overhead, &play.Unit("plane"), &play.Unit("enemyTank")}));
    EXPECT_EQ(play.targets.ReturnEnemiesInTheSameTileToAttack(tank),
              (std::vector<UnitCharacter*>{&overhead}));

    // A fighter looks down on its own cell only for a surface unit.
    UnitCharacter& fighter = play.Unit("fighter");
    // The enemy plane also started on 1,0, so it is sent on to 2,0. That leaves the fighter and
    // the enemy tank alone on the cell.
    fighter.myPoint = {1, 0};
    play.Unit("plane").myPoint = {2, 0};
    EXPECT_EQ(play.targets.ReturnEnemiesInTheSameTileToAttack(fighter),
              (std::vector<UnitCharacter*>{&play.Unit("enemyTank")}));
}

TEST(TargetSet, OneEntryPerUnitAndNothingWithoutAttacks) {
    TargetBoard play(R"(
      . . .
     . . . .
    . . . . .
     . . . .
      . . .
    player 1 human team=0
    player 2 cpu team=0
    unit 0,0 kind=28 owner=1 label=aav
    unit 2,0 kind=32 owner=2 label=plane
    unit 2,0 kind=30 owner=2 label=tank
)");
    UnitCharacter& aav = play.Unit("aav");
    play.targets.SetPossibleTargetPointsFrom(aav);
    // The same point is expected twice because the list has one entry for each target, and a plane
    // and a tank share 2,0. Code that needs distinct cells must not take the length of this list
    // as their number.
    EXPECT_EQ(play.targets.GetPointsOfPossibleTargets(), (std::vector<HexPoint>{{2, 0}, {2, 0}}));
    EXPECT_TRUE(play.Cell({2, 0}).view.hexPossibleTargetPoint.shown);

    // Nothing hides the old targets between the two calls. The second call itself has to empty the
    // list and take the marker off 2,0, even though it finds nothing new to mark.
    aav.NumberOfAttacks = 0;
    play.targets.SetPossibleTargetPointsFrom(aav);
    EXPECT_TRUE(play.targets.GetPointsOfPossibleTargets().empty());
    EXPECT_FALSE(play.Cell({2, 0}).view.hexPossibleTargetPoint.shown);
}

// The forest at 0,0 lies between the radar at -1,0 and the plane at 1,0, so with fog the plane is
// hidden from direct sight although it is only two cells away, well inside the range of 6 set
// below.
TEST(TargetSet, RadarMarksHiddenAircraftOnlyUnderFog) {
    TargetBoard play(R"(
      . . .
     . . . .
    . . f . .
     . . . .
      . . .
    player 1 human team=0
    player 2 cpu team=0
    unit -1,0 kind=28 owner=1 label=radar
    unit 1,0 kind=32 owner=2 label=plane
)");
    UnitCharacter& radar = play.Unit("radar");
    radar.isRadar = true;
    radar.radarRange = 6;
    play.options.hasFogOfwar = false;
    play.targets.SetPossibleTargetPointsFrom(radar);
    EXPECT_TRUE(play.targets.GetPointsOfPossibleRadarDetection().empty());

    play.options.hasFogOfwar = true;
    play.sight.SetInitialLineOfSightForPlayerGroups();
    play.targets.SetPossibleTargetPointsFrom(radar);
    EXPECT_EQ(play.targets.GetPointsOfPossibleRadarDetection(), (std::vector<HexPoint>{{1, 0}}));
    EXPECT_TRUE(play.Cell({1, 0}).view.hexPossibleRadarDetection.shown);
    // The count covers both calls. One sound in total means that the first call, which detected
    // nothing, stayed silent.
    EXPECT_EQ(play.presentation.radarSounds, 1);
}

// All five other units touch the engineer, so distance decides nothing. The ship and the rifles
// are the wrong sort of unit, the tank of player 3 is on another side, and the tank at 0,-1 is
// left undamaged below. Only the tank of player 2, who shares team 3, passes.
TEST(Repair, EngineersMendVehiclesOfTheirSideOnly) {
    TargetBoard play(R"(
      . . .
     . . . w
    . . . . w
     . . . .
      . . .
    player 1 human team=3
    player 2 cpu team=3
    player 3 cpu team=0
    unit 0,0 kind=23 owner=1 label=engineer
    unit -1,0 kind=30 owner=2 label=alliedTank
    unit 1,0 kind=43 owner=1 label=ship
    unit 0,1 kind=20 owner=1 label=rifles
    unit -1,1 kind=30 owner=3 label=enemyTank
    unit 0,-1 kind=30 owner=1 label=wholeTank
)");
    for (const char* label : {"alliedTank", "ship", "rifles", "enemyTank"}) {
        play.Unit(label).currentHealth = 4;
    }
    UnitCharacter& engineer = play.Unit("engineer");
    EXPECT_EQ(play.targets.ReturnPossibleUnitsToRepair(engineer),
              (std::vector<UnitCharacter*>{&play.Unit("alliedTank")}));

    play.targets.SetPossibleTargetPointsFrom(engineer);
    EXPECT_EQ(play.targets.GetPointsOfPossibleRepair(), (std::vector<HexPoint>{{-1, 0}}));
    EXPECT_TRUE(play.Cell({-1, 0}).view.hexPossibleRepairPoint.shown);
    // A repair needs an attack left, just as firing does. With none, the call must also clear the
    // repair point and the marker that the previous call set.
    engineer.NumberOfAttacks = 0;
    play.targets.SetPossibleTargetPointsFrom(engineer);
    EXPECT_TRUE(play.targets.GetPointsOfPossibleRepair().empty());
    EXPECT_FALSE(play.Cell({-1, 0}).view.hexPossibleRepairPoint.shown);
}

// A side-7 board, open but for the water the ship floats on.
std::string CruiseBoard() {
    std::string text;
    for (int y = 6; y >= -6; --y) {
        // The bounds cut the square of coordinates down to a hexagon. For y=6, x runs from -6 to
        // 0, which is 7 cells; for y=0 it runs from -6 to 6, which is 13; for y=-6 it runs from 0
        // to 6, again 7.
        for (int x = std::max(-6, -6 - y); x <= std::min(6, 6 - y); ++x) {
            text += (x == 4 && y == 0) ? "w " : ". ";
        }
        text += "\n";
    }
    // Distances are counted from the launcher at -6,0: the ship at 4,0 is 10 cells away, the tank
    // at 5,0 is 11, the plane at 0,0 is 6 and the adjacent tank is 1.
    text += R"(
    player 1 human team=0 credits=400
    player 2 cpu team=0
    unit -6,0 kind=41 owner=1 label=launcher
    unit 4,0 kind=43 owner=2 label=shipAtTen
    unit 5,0 kind=30 owner=2 label=tankAtEleven
    unit 0,0 kind=32 owner=2 label=plane
    unit -5,0 kind=30 owner=2 label=adjacent
)";
    return text;
}

TEST(CruiseMissile, TenCellsAnySurfaceTargetNeverAnAircraft) {
    const std::string text = CruiseBoard();
    TargetBoard play(text);
    UnitCharacter& launcher = play.Unit("launcher");
    play.options.hasFogOfwar = false;
    // The adjacent tank is expected too, so unlike the artillery above the missile has no minimum
    // range. The plane is missing although it is nearer than the ship.
    EXPECT_EQ(play.targets.ReturnEnemiesOnRangeOfCruiseMissile(launcher),
              (std::vector<UnitCharacter*>{&play.Unit("adjacent"), &play.Unit("shipAtTen")}));
}

TEST(CruiseMissile, TheButtonChecksAmmunitionCreditsAndAttacks) {
    const std::string text = CruiseBoard();
    TargetBoard play(text);
    UnitCharacter& launcher = play.Unit("launcher");
    play.options.hasFogOfwar = false;

    // Each refusal below breaks one condition while those tested before it are met at their exact
    // limit, and the sound tells which check refused: too little ammunition has its own sound,
    // while missing credits and missing attacks share the other.
    launcher.currentAmmo = kCruiseMissileMinAmmo - 1;
    EXPECT_FALSE(play.targets.PressCruiseMissileButton(launcher));
    EXPECT_EQ(play.presentation.outOfAmmoSounds, 1);

    launcher.currentAmmo = kCruiseMissileMinAmmo;
    play.board.playersInfo[0].currentCredits = kCruiseMissileCost - 1;
    EXPECT_FALSE(play.targets.PressCruiseMissileButton(launcher));
    EXPECT_EQ(play.presentation.notAvailableSounds, 1);

    play.board.playersInfo[0].currentCredits = kCruiseMissileCost;
    launcher.NumberOfAttacks = 0;
    EXPECT_FALSE(play.targets.PressCruiseMissileButton(launcher));
    EXPECT_EQ(play.presentation.notAvailableSounds, 2);
    EXPECT_FALSE(play.targets.IsLaunchingCruiseMissileMode());

    // Unlimited ammunition lets an empty launcher through, while the credits still stand at
    // exactly the cost, which is enough. The two targets are the adjacent tank and the ship, as in
    // the test above.
    launcher.NumberOfAttacks = 1;
    launcher.currentAmmo = 0;
    play.options.unlimitedAmmo = true;
    EXPECT_TRUE(play.targets.PressCruiseMissileButton(launcher));
    EXPECT_EQ(play.presentation.clickSounds, 1);
    EXPECT_TRUE(play.targets.IsLaunchingCruiseMissileMode());
    EXPECT_TRUE(play.targets.cruiseMissileButtonActive);
    EXPECT_EQ(play.targets.GetPointsOfPossibleTargets().size(), 2u);

    // Hiding the targets also ends the launching mode and switches the button off, so the mode
    // never outlives the points it was showing.
    play.targets.HidePossiblePointsOfTarget();
    EXPECT_FALSE(play.targets.IsLaunchingCruiseMissileMode());
    EXPECT_FALSE(play.targets.cruiseMissileButtonActive);
}

TEST(Deploy, TransportsPutPassengersDownBesideThem) {
    TargetBoard play(R"(
      . . .
     . . h .
    . m . . .
     . . . .
      . . .
    player 1 human team=0
    player 2 cpu team=0
    unit 0,0 kind=25 owner=1 label=apc
    unit 0,-1 kind=20 owner=2 label=blocker
    unit 1,-1 kind=15 owner=1 label=plane
)");
    UnitCharacter& apc = play.Unit("apc");
    // Ordinary move points are set first on purpose. Deploying writes into the same list and
    // markers of the movement part, so it has to clear what a selection left there before adding
    // its own cells.
    play.movement.SetPossibleMovePointsFrom(apc);
    play.targets.SetPossiblePointsToDeployFromTransport(apc);
    // A ground transport unloads on every free land cell beside it, hills included; the
    // aircraft's cell has room on the ground.
    EXPECT_EQ(play.movement.pointsOfPossibleMove,
              (std::vector<HexPoint>{{1, 0}, {0, 1}, {-1, 1}, {1, -1}}));
    for (const HexPoint p : play.movement.pointsOfPossibleMove) {
        EXPECT_TRUE(play.Cell(p).view.hexPossiblePoint.shown);
        // The tint is what tells a deploy cell from a move cell, since both use the same marker on
        // the cell.
        EXPECT_EQ(play.movement.MoveMarkerTint(p), kDeployMarkerTint);
    }
    EXPECT_FALSE(play.Cell({-1, 0}).view.hexPossiblePoint.shown) << "old move markers go";

    // An aircraft lands its passengers on its own cell or beside it, never on a hill.
    // Beside it: the hill east, the mountain south-west and the APC south-east.
    UnitCharacter& plane = play.Unit("plane");
    plane.myPoint = {-1, 1};
    // The second call starts from a list still holding the APC's cells and must replace it. The
    // plane's own cell comes first, followed by the three neighbours left free: -1,2, then -2,2,
    // then -2,1.
    play.targets.SetPossiblePointsToDeployFromTransport(plane);
    EXPECT_EQ(play.movement.pointsOfPossibleMove,
              (std::vector<HexPoint>{{-1, 1}, {-1, 2}, {-2, 2}, {-2, 1}}));
}

}  // namespace
}  // namespace hexfront
