// Boarding and unloading: which transports are offered, the glides in and out, the cost of
// stepping out, and the identity link.

#include <gtest/gtest.h>

#include "model/board_registry.h"
#include "rules/supply.h"
#include "rules/transport.h"
#include "test_combat_recorders.h"

namespace hexfront::testing {
namespace {

// Row y=0 has a hill at 0,0; the two bottom rows start with water.
constexpr std::string_view kCoast = R"(
      . . .
     . . . .
    . . h . .
     w w . .
      w w .
    player 1 human team=4
    player 2 human team=4
    player 3 cpu team=0
    current 1
)";

// Holds what the transport tests share. The caller's unit lines are appended to the coast drawing,
// and the rig made from them must exist before the transport and supply parts, which are built
// from it; the order of the members ensures that.
struct TransportTest : ::testing::Test {
    explicit TransportTest(const std::string& units)
        : rig(std::string(kCoast) + units),
          transport(rig.Parts(), rig.walker, rig.computer),
          supply(rig.Parts()) {}
    // Lets the glides and walks that a call has started run to their end. Checks placed before
    // this see what the call does at once, those after it see the final state.
    void Settle() { rig.scheduler.RunFrames(30); }

    RulesRig rig;
    TransportPart transport;
    SupplyPart supply;
};

// Puts each kind of transport within reach of a possible passenger, along with an ally's APC, so
// that refusals can be told apart by reason.
struct OfferTest : TransportTest {
    OfferTest()
        : TransportTest(
              "unit 1,0 kind=5 owner=1 label=apc\n"
              "unit -1,1 kind=15 owner=1 label=plane\n"
              "unit 0,-1 kind=44 owner=1 label=lander\n"
              "unit 2,-1 kind=5 owner=2 label=allyApc\n"
              "unit 1,1 kind=0 owner=1 label=rifles\n"
              "unit -1,1 kind=0 owner=1 label=under\n"
              "unit 1,-1 kind=9 owner=1 label=tank\n") {}
};

// The offers depend on the kind of transport, the distance, the passenger's type, the owner and
// the moves left. The cases change these on one board, and no unit boards.
TEST_F(OfferTest, WhoIsOfferedWhichTransport) {
    const BoardRegistry& board = rig.board();
    UnitCharacter& rifles = rig.Unit("rifles");  // next to the APC
    UnitCharacter& under = rig.Unit("under");    // on the air transport's cell
    UnitCharacter& tank = rig.Unit("tank");      // next to the lander, the APC and the ally's APC
    EXPECT_TRUE(CanEnterGroundTransport(board, rifles, {1, 0}));
    EXPECT_TRUE(CanEnterAirTransport(board, under, {-1, 1}));
    EXPECT_FALSE(CanEnterGroundTransport(board, under, {-1, 1}));  // an APC needs a neighbour
    EXPECT_TRUE(CanEnterNavalTransport(board, tank, {0, -1}));
    // The tank is next to this APC, so it is turned away for what it is. The check at the end,
    // with the same piece turned into infantry, confirms it.
    EXPECT_FALSE(CanEnterGroundTransport(board, tank, {1, 0}));
    EXPECT_FALSE(CanEnterAirTransport(board, tank, {-1, 1}));
    EXPECT_FALSE(CanEnterGroundTransport(board, tank, {2, -1}));
    UnitCharacter& allyNeighbour = rig.Unit("tank");
    // Kind and type are changed together while the cell stays the same. The ally's APC still
    // refuses and the player's own accepts, which leaves ownership as the reason.
    allyNeighbour.UNIT_ID = 0;
    allyNeighbour.typeOfUnit = TypeOfUnit::infantry;
    EXPECT_FALSE(CanEnterGroundTransport(board, allyNeighbour, {2, -1}));  // an ally's APC
    EXPECT_TRUE(CanEnterGroundTransport(board, allyNeighbour, {1, 0}));
    // The rifles were offered this APC at the start, so having no moves left is the only
    // difference.
    rifles.NumberOfMoves = 0;
    EXPECT_FALSE(CanEnterGroundTransport(board, rifles, {1, 0}));
}

// The riders are counted by their link to the transport and not by their cell: both stay where
// they were and still fill the APC.
TEST_F(OfferTest, FullApcIsNotOfferedToAThird) {
    UnitCharacter& apc = rig.Unit("apc");
    for (const char* label : {"under", "tank"}) {  // any two units of the owner fill it
        rig.Unit(label).isBeingTransported = true;
        rig.Unit(label).myTransport_ID_INTERNAL = apc.UNIT_ID_INTERNAL;
    }
    EXPECT_FALSE(CanEnterGroundTransport(rig.board(), rig.Unit("rifles"), {1, 0}));
}

struct BoardingTest : TransportTest {
    BoardingTest()
        : TransportTest(
              "unit 1,0 kind=5 owner=1 label=apc\n"
              "unit 1,1 kind=0 owner=1 label=rifles\n") {}
};

// Boarding has two stages. The call itself sets the link, the cell and the cost; the glide, the
// hiding and the release of the selection follow over later frames.
TEST_F(BoardingTest, BoardingLinksAtOnceThenGlidesInAndHides) {
    UnitCharacter& apc = rig.Unit("apc");
    UnitCharacter& rifles = rig.Unit("rifles");
    rig.commands.selected = &rifles;
    // Set to shown so that the later check proves the boarding hid the sprite.
    rifles.view.spriteGroupShown = true;
    const TaskHandle boarding = transport.EnterThisGroundTransport(rifles, {1, 0});
    EXPECT_TRUE(rifles.isBeingTransported);
    EXPECT_EQ(rifles.myTransport_ID_INTERNAL, apc.UNIT_ID_INTERNAL);
    EXPECT_EQ(rifles.NumberOfMoves, 0);
    // The unit is blocked while it glides and freed again at the end. Its moves stay at 0, so it
    // gains nothing from being freed.
    EXPECT_FALSE(rifles.canAction);
    EXPECT_EQ(rifles.myPoint, (HexPoint{1, 0}));
    ASSERT_EQ(rig.presentation.glides.size(), 1u);
    EXPECT_EQ(rig.presentation.glides[0].seconds, 0.2);

    Settle();
    EXPECT_TRUE(boarding.IsDone());
    EXPECT_TRUE(rifles.canAction);
    EXPECT_TRUE(rifles.canPassToTheNextUnit);
    EXPECT_FALSE(rifles.view.spriteGroupShown);
    // The rider was the selected unit; once it is hidden inside, the selection must not point to
    // it any more.
    EXPECT_EQ(rig.commands.selected, nullptr);
    EXPECT_EQ(rig.board().GetUnitsOnTransport(apc), (std::vector<UnitCharacter*>{&rifles}));
    EXPECT_EQ(rig.board().GetUnitGroundWithPoint({1, 0}), &apc);  // the rider blocks nothing

    // Boarded this turn: unloading is refused.
    EXPECT_FALSE(transport.CanStartDeploying(apc, 0));
    // The sound comes from CanStartDeploying itself, so asking has an effect and is not a mere
    // query.
    EXPECT_EQ(rig.presentation.notAvailableSounds, 1);
}

// With no active transport on the cell the call returns a task that is already done, before a
// single frame has run, and leaves the unit's link and position alone.
TEST_F(BoardingTest, TransportGoneMeansNoBoarding) {
    UnitCharacter& rifles = rig.Unit("rifles");
    rig.Unit("apc").isUnitGroupActive = false;
    EXPECT_TRUE(transport.EnterThisGroundTransport(rifles, {1, 0}).IsDone());
    EXPECT_FALSE(rifles.isBeingTransported);
    EXPECT_EQ(rifles.myTransport_ID_INTERNAL, "");
    EXPECT_EQ(rifles.myPoint, (HexPoint{1, 1}));
}

// Three loaded transports: an APC with two riders, a lander on the water with a tank, and an air
// transport with one rider. Riders are addressed by index, and index 0 of the APC is the first one
// listed, the rifles.
struct UnloadTest : TransportTest {
    UnloadTest()
        : TransportTest(
              "unit 1,0 kind=5 owner=1 label=apc\n"
              "unit 1,0 kind=0 owner=1 label=rifles in=apc\n"
              "unit 1,0 kind=0 owner=1 label=second in=apc\n"
              "unit 0,-1 kind=44 owner=1 label=lander\n"
              "unit 0,-1 kind=9 owner=1 label=tank in=lander\n"
              "unit -1,1 kind=15 owner=1 label=plane\n"
              "unit -1,1 kind=0 owner=1 label=flyer in=plane\n") {
        for (const auto& [label, unit] : rig.fixture.units) {
            supply.ResetActionPoints(*unit);  // a later turn: the riders may leave
        }
    }
};

// The target 0,0 is a hill, but leaving an APC has a flat price of one move. The tank coming off
// the lander onto the same hill pays two.
TEST_F(UnloadTest, StepOutOfAnApcCostsOneMoveEvenUpAHill) {
    UnitCharacter& apc = rig.Unit("apc");
    UnitCharacter& rifles = rig.Unit("rifles");
    ASSERT_TRUE(transport.CanStartDeploying(apc, 0));
    ASSERT_TRUE(transport.DeployUnitFromTransport(apc, 0, {0, 0}));
    // Link, position and cost are settled before any frame runs; only the freeing and showing of
    // the unit wait for the glide.
    EXPECT_FALSE(rifles.isBeingTransported);
    EXPECT_EQ(rifles.myTransport_ID_INTERNAL, "");
    EXPECT_EQ(rifles.myPoint, (HexPoint{0, 0}));
    EXPECT_EQ(rifles.NumberOfMoves, rifles.GetMaxNumberOfMoves() - 1);
    Settle();
    EXPECT_TRUE(rifles.canAction);
    EXPECT_TRUE(rifles.canPassToTheNextUnit);
    EXPECT_TRUE(rifles.view.spriteGroupShown);
    // The second rider stays aboard, now as the only one, so the indexes after a departure differ
    // from those before it.
    EXPECT_EQ(rig.board().GetUnitsOnTransport(apc),
              (std::vector<UnitCharacter*>{&rig.Unit("second")}));
    EXPECT_EQ(rig.match.Count("RefreshUnitsInfoPanel"), 1);
}

// Leaving a lander is a real walk from the water cell 0,-1, so the position is checked only after
// Settle, though the link is already cut when the call returns.
TEST_F(UnloadTest, OffTheLanderThePassengerPaysTheTerrain) {
    UnitCharacter& tank = rig.Unit("tank");
    // Kept from before the walk, since the cost is measured as a difference: the hill takes 2.
    const int moves = tank.NumberOfMoves;
    ASSERT_TRUE(transport.DeployUnitFromTransport(rig.Unit("lander"), 0, {0, 0}));
    EXPECT_FALSE(tank.isBeingTransported);
    EXPECT_EQ(tank.myTransport_ID_INTERNAL, "");
    Settle();
    EXPECT_EQ(tank.myPoint, (HexPoint{0, 0}));
    EXPECT_EQ(tank.NumberOfMoves, moves - 2);  // up the hill
}

// The target is the transport's own cell. Aircraft do not occupy the ground, so the lookup for
// ground units finds the rider there although the plane is still above it.
TEST_F(UnloadTest, AirTransportLetsItsRiderDownOnItsOwnCell) {
    UnitCharacter& flyer = rig.Unit("flyer");
    ASSERT_TRUE(transport.DeployUnitFromTransport(rig.Unit("plane"), 0, {-1, 1}));
    Settle();
    EXPECT_EQ(flyer.myPoint, (HexPoint{-1, 1}));
    EXPECT_FALSE(flyer.isBeingTransported);
    EXPECT_EQ(rig.board().GetUnitGroundWithPoint({-1, 1}), &flyer);
}

// A rider that cannot act does not move, yet the deployment succeeds and cuts its link. It is left
// on the APC's cell 1,0, free to be passed over, instead of staying tied to the transport.
TEST_F(UnloadTest, RiderThatCannotStepOutIsReleasedWhereItIs) {
    UnitCharacter& rifles = rig.Unit("rifles");
    rifles.canAction = false;
    EXPECT_EQ(transport.MoveOutToDeployFromAirTransport(rifles, {0, 0}), 0);
    ASSERT_TRUE(transport.DeployUnitFromTransport(rig.Unit("apc"), 0, {0, 0}));
    EXPECT_EQ(rifles.myPoint, (HexPoint{1, 0}));
    EXPECT_FALSE(rifles.isBeingTransported);
    EXPECT_EQ(rifles.myTransport_ID_INTERNAL, "");
    EXPECT_TRUE(rifles.canPassToTheNextUnit);
    // No rider has index 5, and an index beyond the riders aboard is refused with false.
    EXPECT_FALSE(transport.DeployUnitFromTransport(rig.Unit("apc"), 5, {0, 0}));
}

// Off the lander a vehicle walks, and a walk needs fuel for its start and for the step: with
// less it cannot leave, and then it stays aboard untouched instead of standing on the water.
struct LanderFuel {
    int fuel;
    bool leaves;
};

// Takes the loaded transports from UnloadTest and runs once for each fuel value listed below.
struct LanderFuelTest : UnloadTest, ::testing::WithParamInterface<LanderFuel> {};

TEST_P(LanderFuelTest, PassengerWithoutFuelForTheStepStaysAboard) {
    const LanderFuel c = GetParam();
    UnitCharacter& lander = rig.Unit("lander");
    UnitCharacter& tank = rig.Unit("tank");
    tank.currentFuel = c.fuel;
    // True in both outcomes, so the result says that the order was taken and not that the
    // passenger left. Only its position and link after Settle tell that.
    ASSERT_TRUE(transport.DeployUnitFromTransport(lander, 0, {0, 0}));
    Settle();
    if (c.leaves) {
        EXPECT_EQ(tank.myPoint, (HexPoint{0, 0}));
        EXPECT_FALSE(tank.isBeingTransported);
        EXPECT_EQ(rig.presentation.notAvailableSounds, 0);
        return;
    }
    // Everything that ties the tank to the lander must be as before, including its fuel, its link
    // and its hidden sprite. It can still act, so the failed attempt does not cost it the turn.
    EXPECT_EQ(tank.myPoint, lander.myPoint);
    EXPECT_TRUE(tank.isBeingTransported);
    EXPECT_EQ(tank.myTransport_ID_INTERNAL, lander.UNIT_ID_INTERNAL);
    EXPECT_EQ(tank.currentFuel, c.fuel);
    EXPECT_FALSE(tank.view.spriteGroupShown);
    EXPECT_TRUE(tank.canAction);
    EXPECT_EQ(rig.board().GetUnitsOnTransport(lander), (std::vector<UnitCharacter*>{&tank}));
    EXPECT_EQ(rig.presentation.notAvailableSounds, 1);
}

// The limit for this step up the hill lies between 2 and 3, so both sides of it are tested.
INSTANTIATE_TEST_SUITE_P(Fuel, LanderFuelTest,
                         ::testing::Values(LanderFuel{1, false}, LanderFuel{2, false},
                                           LanderFuel{3, true}));

// Under fog of war a unit that steps out of an APC or an air transport looks around from its
// new cell at once: the fog lifts there and an enemy in view shows.
TEST(UnloadFogTest, RiderSteppingOutLiftsTheFogAroundIt) {
    struct Case {
        const char* transport;
        const char* rider;
        HexPoint to;
    };
    // The rifles step to a neighbouring cell, one step from the enemy on 0,2. The flyer lands on
    // the plane's own cell, two steps from it.
    for (const Case c : {Case{"apc", "rifles", {1, 1}}, Case{"plane", "flyer", {-1, 1}}}) {
        SCOPED_TRACE(c.transport);
        RulesRig rig(std::string(kCoast) +
                     "unit 1,0 kind=5 owner=1 label=apc\n"
                     "unit 1,0 kind=0 owner=1 label=rifles in=apc\n"
                     "unit -1,1 kind=15 owner=1 label=plane\n"
                     "unit -1,1 kind=0 owner=1 label=flyer in=plane\n"
                     "unit 0,2 kind=9 owner=3 label=enemy\n");
        TransportPart transport(rig.Parts(), rig.walker, rig.computer);
        SupplyPart supply(rig.Parts());
        UnitCharacter& rider = rig.Unit(c.rider);
        // Gives the rider its moves, without which it could not leave.
        supply.ResetActionPoints(rider);
        rig.options.hasFogOfwar = true;
        UnitCharacter& vehicle = rig.Unit(c.transport);
        vehicle.LineOfSight = 0;  // only the rider's eyes reach the enemy
        // The other transport is blinded as well, or it might reveal the enemy by itself.
        // Comparing with a std::string compares the text and not the pointers.
        rig.Unit(c.transport == std::string("apc") ? "plane" : "apc").LineOfSight = 0;
        rig.sight.SetInitialLineOfSightForPlayerGroups();
        UnitCharacter& enemy = rig.Unit("enemy");
        // Both riders are still aboard and carried units see nothing, so the enemy must start
        // hidden for its later appearance to prove anything.
        ASSERT_FALSE(enemy.view.spriteGroupShown);

        ASSERT_TRUE(transport.DeployUnitFromTransport(vehicle, 0, c.to));
        rig.scheduler.RunFrames(30);
        EXPECT_EQ(rider.myPoint, c.to);
        // The stored view must match one worked out now from the new cell, which shows that it was
        // refreshed after the move and not before.
        EXPECT_EQ(rider.pointsWithVisibility, rig.sight.ViewOfUnit(rider));
        EXPECT_FALSE(rider.pointsWithVisibility.empty());
        EXPECT_EQ(rig.sight.CellTint(c.to), (Color{1.0f, 1.0f, 1.0f, 1.0f}));
        EXPECT_TRUE(enemy.view.spriteGroupShown);
    }
}

// Player 3 has no team in common with player 1, so the base on 0,0 is an enemy base for the rifles
// in the APC beside it.
struct ComputerUnloadTest : TransportTest {
    ComputerUnloadTest()
        : TransportTest(
              "base 0,0 type=2 owner=1\n"
              "unit 1,0 kind=53 owner=3 label=apc\n"
              "unit 1,0 kind=50 owner=3 label=rifles in=apc\n") {
        supply.ResetActionPoints(rig.Unit("rifles"));
    }
};

// For a unit of the computer player, arriving is not the end. It starts to capture the base under
// it and is handed once to the computer's search, which the rig's recorder notes.
TEST_F(ComputerUnloadTest, StepsOntoAnEnemyBaseAndStartsTakingIt) {
    UnitCharacter& rifles = rig.Unit("rifles");
    ASSERT_TRUE(transport.DeployUnitFromTransport(rig.Unit("apc"), 0, {0, 0}));
    Settle();
    EXPECT_TRUE(rifles.isCapturingLocation);
    EXPECT_EQ(rig.computer.searched, (std::vector<UnitCharacter*>{&rifles}));
}

}  // namespace
}  // namespace hexfront::testing
