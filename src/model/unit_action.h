#pragma once
// The end of a unit's action. A computer unit acts while the turn sequencer waits for its
// `canPassToTheNextUnit`. The action is made of steps: the task itself, each move order that may
// be refused, and each walk, boarding, unloading or fight it starts. Each step holds an
// `ActionStep` while it runs, and when the last one is over, by whatever way it leaves, the turn
// goes on to the next unit: a branch that starts nothing cannot hold the turn.

#include "model/unit_character.h"

namespace hexfront {

class ActionStep {
  public:
    explicit ActionStep(UnitCharacter& unit) : unit_(unit) { ++unit.actionStepsRunning; }
    ~ActionStep() {
        if (--unit_.actionStepsRunning == 0) {
            unit_.canPassToTheNextUnit = true;
        }
    }
    ActionStep(const ActionStep&) = delete;
    ActionStep& operator=(const ActionStep&) = delete;

  private:
    UnitCharacter& unit_;
};

// A unit's action begins: the turn waits for it until its last step is over.
[[nodiscard]] inline ActionStep BeginAction(UnitCharacter& unit) {
    unit.canPassToTheNextUnit = false;
    return ActionStep(unit);
}

// Lets the turn go on at once, though what the unit started may still be running (an attack
// search that finds nothing does so, before the lift a walker may still take).
inline void HandOnNow(UnitCharacter& unit) {
    unit.canPassToTheNextUnit = true;
}

// Takes back a hand-on made too early: the action goes on after all.
inline void HoldTheTurnAgain(UnitCharacter& unit) {
    unit.canPassToTheNextUnit = false;
}

}  // namespace hexfront
