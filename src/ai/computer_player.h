#pragma once
// The computer players of a match: what the turn sequencer asks of them (production passes,
// unit tasks, the order units act in, each unit's action) and what a computer unit's walk,
// boarding and unloading ask at their end (a target, an attack, a base to make for, a lift, a
// carrier launch). One object serves every computer slot; each decision reads the slot of the
// unit or base it is about.

#include <memory>
#include <vector>

#include "platform/hex_grid.h"
#include "rules/walk.h"
#include "turns/turn_sequencer_computer.h"

namespace hexfront {

class BoardRegistry;
class CapturePart;
class CombatPart;
class GameRandom;
class HealingPart;
class Location;
class MapGenerator;
class MovementPart;
class MovementPlanner;
class NpcMover;
class RecruitPart;
class Scheduler;
class SupplyPart;
class TargetSetsPart;
class TransportPart;
class UnitCharacter;
class UnitPrices;
class UnitWalker;
struct MatchOptions;

// The board controller's parts the computer players play with.
struct ComputerPlayerParts {
    BoardRegistry& board;
    const MatchOptions& options;
    MovementPart& movement;
    TargetSetsPart& targets;
    UnitWalker& walker;
    CombatPart& combat;
    SupplyPart& supply;
    HealingPart& healing;
    CapturePart& capture;
    RecruitPart& recruit;
    TransportPart& transport;
    Scheduler& scheduler;
    GameRandom& random;  // the rule source: every decision draws from it
    const UnitPrices& prices;
};

// The parts of a built board controller.
ComputerPlayerParts PartsOf(MapGenerator& map, const MatchOptions& options, Scheduler& scheduler,
                            GameRandom& random, const UnitPrices& prices);

class ComputerPlayers : public ComputerPlayer, public ComputerUnitActions {
  public:
    ComputerPlayers();
    ~ComputerPlayers() override;
    ComputerPlayers(const ComputerPlayers&) = delete;
    ComputerPlayers& operator=(const ComputerPlayers&) = delete;

    // The board controller is given its computer players when it is built, and they play with
    // its parts, so they are attached once it stands. Until then (and after `Detach`) every unit
    // hands its turn on at once and no base builds.
    void Attach(const ComputerPlayerParts& parts);
    void Detach();

    // The tutorial missions: every computer unit looks for a fight first, whatever its task.
    void SetTutorialMission(bool tutorial);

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
    MovementPlanner* Planner();
    NpcMover* Mover();

  private:
    struct Brain;
    std::unique_ptr<Brain> brain_;
    bool tutorialMission_ = false;
};

}  // namespace hexfront
