#pragma once
// The computer players of a match: what the turn sequencer asks of them (production passes,
// unit tasks, the order units act in, each unit's action) and what a computer unit's walk,
// boarding and unloading ask at their end (a target, an attack, a base to make for, a lift, a
// carrier launch). One object serves every computer slot; each decision reads the slot of the
// unit or base it is about.

#include <memory>
#include <vector>

#include "ai/base_production.h"
#include "ai/general_player.h"
#include "ai/movement_planning.h"
#include "ai/npc_move.h"
#include "ai/unit_tasks.h"
#include "platform/hex_grid.h"
#include "turns/turn_sequencer_computer.h"

namespace hexfront {

class Location;
class MapGenerator;
class UnitCharacter;

class ComputerPlayers : public ComputerSide {
  public:
    // They play with the parts of `map`, and draw from its rule source.
    explicit ComputerPlayers(MapGenerator& map);
    ComputerPlayers(const ComputerPlayers&) = delete;
    ComputerPlayers& operator=(const ComputerPlayers&) = delete;

    // The tutorial missions: every computer unit looks for a fight first, whatever its task.
    void SetTutorialMission(bool tutorial) { tasks_.tutorialMission = tutorial; }

    // ComputerPlayer
    void AssignTasks(Location& base) override;
    void ExecuteTask(Location& base) override;
    void AssignTasks(UnitCharacter& unit) override;
    void SortListOfUnitsByPriority(std::vector<UnitCharacter*>& units) override;
    void ExecuteTask(UnitCharacter& unit) override;

    // ComputerUnitActions
    UnitCharacter* SearchForAttackOpportunity(UnitCharacter& unit) override;
    void AttackUnit(UnitCharacter& attacker, UnitCharacter& target) override;
    const Location* GetNearestBaseToRaid(const UnitCharacter& unit) override;
    void MoveCharacterToEnter(UnitCharacter& unit, HexPoint transportCell) override;
    void RecruitAirUnitFromAircraftCarrier(UnitCharacter& carrier) override;

    // The planning queries and the move order, for whoever drives the players directly.
    MovementPlanner& Planner() { return planner_; }
    NpcMover& Mover() { return mover_; }

  private:
    // The General level plays by its own plans; the others by the game's design.
    bool IsGeneral(int playerNumber) const;

    MapGenerator& map_;
    MovementPlanner planner_;
    NpcMover mover_;
    BaseProduction production_;
    UnitTasks tasks_;
    GeneralPlayer general_;
};

// The game's own computer players, for the board controller that makes them.
std::unique_ptr<ComputerSide> MakeComputerPlayers(MapGenerator& map);

}  // namespace hexfront
