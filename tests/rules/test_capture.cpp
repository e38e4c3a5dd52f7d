// Completing a capture at the start of the owner's turn.

#include <gtest/gtest.h>

#include "model/board_registry.h"
#include "rules/capture.h"
#include "rules/supply.h"
#include "rules/walk.h"
#include "test_combat_recorders.h"

namespace hexfront::testing {
namespace {

// The base starts with player 2 while a unit of player 1 stands on it. The two colours differ, so
// a tint left at the old owner's would show.
constexpr std::string_view kBases = R"(
      . . .
     . . . .
    . . . . .
     . . . .
      . . .
    player 1 human team=0 color=3
    player 2 cpu team=0 color=5
    current 1
    base 0,0 type=0 owner=2
    unit 0,0 kind=0 owner=1 label=rifles
)";

struct CaptureTest : ::testing::Test {
    // The rig has to come first: the capture part and both references are made from it.
    RulesRig rig{kBases};
    CapturePart capture{rig.Parts()};
    UnitCharacter& rifles = rig.Unit("rifles");
    Location& base = *rig.board().GetLocationWithPoint({0, 0});
};

TEST_F(CaptureTest, BaseChangesHandsAtTheNextTurnStartInItsNewColour) {
    rig.walker.SetToCaptureLocation(rifles);
    ASSERT_TRUE(rifles.isCapturingLocation);
    EXPECT_EQ(base.belongToPlayer, 2);  // nothing changes until the next turn

    EXPECT_TRUE(capture.CompleteCapture(rifles));
    EXPECT_EQ(base.belongToPlayer, 1);
    EXPECT_TRUE(base.view.ownerTintShown);
    const Color colour = rig.board().GetPlayerColor(1);
    EXPECT_EQ(base.view.ownerTint.r, colour.r);
    EXPECT_EQ(base.view.ownerTint.g, colour.g);
    EXPECT_FALSE(rifles.isCapturingLocation);
    EXPECT_FALSE(rifles.view.capturingEffectShown);
    // Comparing the whole list fixes the order of the calls and shows that no other hook was
    // logged.
    EXPECT_EQ(rig.match.calls, (std::vector<std::string>{"SearchForEndGame", "RefreshTopPanel"}));
}

TEST_F(CaptureTest, MovingOffTheBaseCallsTheCaptureOff) {
    rig.walker.SetToCaptureLocation(rifles);
    SupplyPart(rig.Parts()).ResetActionPoints(rifles);
    ASSERT_EQ(rig.walker.MoveTo(rifles, {1, 0}), 1);
    // The walk takes several frames. Waiting for canAction makes sure the unit has arrived before
    // the capture is tried.
    ASSERT_TRUE(rig.scheduler.RunUntil([&] { return rifles.canAction; }, 120));
    EXPECT_FALSE(capture.CompleteCapture(rifles));
    EXPECT_EQ(base.belongToPlayer, 2);
    EXPECT_TRUE(rig.match.calls.empty());
}

TEST_F(CaptureTest, NotCapturingOrNoBaseChangesNothing) {
    EXPECT_FALSE(capture.CompleteCapture(rifles));
    // The flag is set by hand and the unit put on a cell without a base, so this call fails for
    // want of a location; the one before failed for want of the flag.
    rifles.isCapturingLocation = true;
    rifles.myPoint = {1, 1};
    EXPECT_FALSE(capture.CompleteCapture(rifles));
    EXPECT_EQ(base.belongToPlayer, 2);
}

TEST_F(CaptureTest, UnderFogTheCapturedBaseStartsToSee) {
    // Fog is switched on after the capture part was built, so the part must see the rig's current
    // options, not a copy taken earlier.
    rig.options.hasFogOfwar = true;
    rifles.isCapturingLocation = true;
    ASSERT_TRUE(base.pointsWithVisibility.empty());
    capture.CompleteCapture(rifles);
    EXPECT_FALSE(base.pointsWithVisibility.empty());
}

}  // namespace
}  // namespace hexfront::testing
