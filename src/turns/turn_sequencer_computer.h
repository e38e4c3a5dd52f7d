#pragma once
// What the turn sequencer asks of a computer player during its turn: the production passes of
// its bases, a task for each unit, the order the units act in, and each unit's action. The
// computer players' own decisions come from the ai layer; until one is plugged in, a computer
// slot plays the same sequence with units that do nothing and hand the turn on at once.

#include <vector>

#include "model/unit_character.h"
#include "rules/walk.h"

namespace hexfront {

class Location;

class ComputerPlayer {
  public:
    virtual ~ComputerPlayer() = default;
    // One production pass of a headquarters, harbor or airstrip.
    virtual void AssignTasks(Location& base) = 0;
    virtual void ExecuteTask(Location& base) = 0;
    virtual void AssignTasks(UnitCharacter& unit) = 0;
    // Puts the units of the action list in the order they act.
    virtual void SortListOfUnitsByPriority(std::vector<UnitCharacter*>& units) = 0;
    // Starts the unit's action. The sequencer begins it (model/unit_action.h) and waits until its
    // last step is over: what this starts (walks, boardings, fights) holds the turn while it
    // runs, and a player that must hold it longer keeps an `ActionStep` of its own.
    virtual void ExecuteTask(UnitCharacter& unit) = 0;
};

// The computer players of a match as a whole: what the sequencer asks of them, and what a
// computer unit's walk, boarding and unloading ask at their end.
class ComputerSide : public ComputerPlayer, public ComputerUnitActions {};

// A computer player that leaves everything as it is: bases build nothing, units keep their
// places and pass at once, and nothing is attacked after a walk.
class IdleComputerPlayer : public ComputerSide {
  public:
    void AssignTasks(Location&) override {}
    void ExecuteTask(Location&) override {}
    void AssignTasks(UnitCharacter&) override {}
    void SortListOfUnitsByPriority(std::vector<UnitCharacter*>&) override {}
    void ExecuteTask(UnitCharacter&) override {}

    UnitCharacter* SearchForAttackOpportunity(UnitCharacter&) override { return nullptr; }
    void AttackUnit(UnitCharacter&, UnitCharacter&) override {}
    const Location* GetNearestBaseToRaid(const UnitCharacter&) override { return nullptr; }
    void MoveCharacterToEnter(UnitCharacter&, HexPoint) override {}
    void RecruitAirUnitFromAircraftCarrier(UnitCharacter&) override {}
};

}  // namespace hexfront
