// The end of a unit's action: the turn waits while any step of it runs, and goes on when the
// last one is over, whichever way it left.

#include <gtest/gtest.h>

#include <optional>

#include "model/unit_action.h"
#include "platform/task.h"

namespace hexfront {
namespace {

Task StepThatNeverEnds(UnitCharacter& unit) {
    const ActionStep step(unit);
    co_await WaitUntil([] { return false; });
}

TEST(UnitAction, TheTurnGoesOnOnlyWhenTheLastStepIsOver) {
    UnitCharacter unit;
    unit.canPassToTheNextUnit = true;  // from its action of the last turn
    std::optional<ActionStep> walk;
    {
        const ActionStep action = BeginAction(unit);
        EXPECT_FALSE(unit.canPassToTheNextUnit);
        walk.emplace(unit);  // the task starts a walk and returns
    }
    EXPECT_FALSE(unit.canPassToTheNextUnit) << "the walk still holds the turn";
    {
        const ActionStep fight(unit);  // the walk ends in an attack
        walk.reset();
        EXPECT_FALSE(unit.canPassToTheNextUnit);
    }
    EXPECT_TRUE(unit.canPassToTheNextUnit);
    EXPECT_EQ(unit.actionStepsRunning, 0);
}

TEST(UnitAction, AnEarlyHandOnLetsTheTurnGoWhileAStepRunsAndCanBeTakenBack) {
    UnitCharacter unit;
    const ActionStep action = BeginAction(unit);
    HandOnNow(unit);
    EXPECT_TRUE(unit.canPassToTheNextUnit);
    HoldTheTurnAgain(unit);
    EXPECT_FALSE(unit.canPassToTheNextUnit);
}

TEST(UnitAction, AStepStoppedHalfWayStillLetsTheTurnGoOn) {
    Scheduler scheduler;
    UnitCharacter unit;
    {
        const ActionStep action = BeginAction(unit);
        scheduler.Start(StepThatNeverEnds(unit), &unit);
    }
    scheduler.RunFrames(5);
    EXPECT_FALSE(unit.canPassToTheNextUnit);
    scheduler.StopOwner(&unit);
    EXPECT_TRUE(unit.canPassToTheNextUnit);
}

}  // namespace
}  // namespace hexfront
