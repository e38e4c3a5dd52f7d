#pragma once
// What each unit of a computer player does in its turn: the task it is given (fall back, hold
// back, attack or advance) and carrying it out: resupply instead of acting, the aircraft healed
// on its own ship, the attack from where it stands, the advance by kind of unit (with transports
// to board and to unload), the target search after every walk, and the carrier's aircraft.

#include <vector>

#include "platform/hex_grid.h"

namespace hexfront {

class BoardRegistry;
class CapturePart;
class CombatPart;
class GameRandom;
class HealingPart;
class Location;
class MovementPlanner;
class NpcMover;
class PresentationSink;
class RecruitPart;
class Scheduler;
class SupplyPart;
class TargetSetsPart;
class TransportPart;
class UnitCharacter;
class UnitPrices;
struct MatchOptions;

// Task numbers (`currentTask`).
inline constexpr int kTaskNone = 0;
inline constexpr int kTaskFallBack = 1;
inline constexpr int kTaskHoldBack = 2;
inline constexpr int kTaskAttack = 3;
inline constexpr int kTaskAdvance = 4;

// The transports and the carrier: they never fight.
bool NeverAttacks(const UnitCharacter& unit);

// The aircraft a carrier of the faction launches, drawn uniformly (repeats weigh more); empty
// for a faction without one.
const std::vector<int>& CarrierAircraftList(int faction);

// Everything the unit tasks use, owned by the board controller and the match.
struct UnitTaskParts {
    BoardRegistry& board;
    const MatchOptions& options;
    MovementPlanner& planner;
    NpcMover& mover;
    TargetSetsPart& targets;
    CombatPart& combat;
    SupplyPart& supply;
    HealingPart& healing;
    CapturePart& capture;
    RecruitPart& recruit;
    TransportPart& transport;
    Scheduler& scheduler;
    GameRandom& random;
    const UnitPrices& prices;
};

class UnitTasks {
  public:
    explicit UnitTasks(const UnitTaskParts& parts);

    void AssignTasks(UnitCharacter& unit);
    void ExecuteTask(UnitCharacter& unit);
    // What comes before the task: a capture completed, the first turn of a new recruit sat out,
    // a resupply instead of acting, an aircraft mended on its ship, the step of a passenger.
    // True when that was the whole action.
    bool ActsBeforeItsTask(UnitCharacter& unit);
    // The advance on the nearest foreign base, by kind of unit, with transports.
    void Advance(UnitCharacter& unit);
    // The target the unit should attack now; with none it lets the turn go on by itself.
    UnitCharacter* SearchForAttackOpportunity(UnitCharacter& unit);
    // The enemies the unit's weapons reach from where it stands.
    std::vector<UnitCharacter*> AttackCandidates(const UnitCharacter& unit) const;
    void AttackUnit(UnitCharacter& attacker, UnitCharacter& target);
    void RecruitAirUnitFromAircraftCarrier(UnitCharacter& carrier);
    // The one-cell move onto the transport standing on `transportCell`.
    void MoveCharacterToEnter(UnitCharacter& unit, HexPoint transportCell);

    // The tutorial missions: every unit looks for a fight first, whatever its task.
    bool tutorialMission = false;

  private:
    int Difficulty(const UnitCharacter& unit) const;
    bool Resupplies(UnitCharacter& unit);
    void AdvanceAirTransport(UnitCharacter& unit);
    void AdvanceInfantry(UnitCharacter& unit);
    void AdvanceVehicleOrAircraft(UnitCharacter& unit);
    void AdvanceLander(UnitCharacter& unit);
    void AdvanceCarrier(UnitCharacter& unit);
    void AdvanceWarship(UnitCharacter& unit);
    void TransportedStep(UnitCharacter& unit);

    void Wander(UnitCharacter& unit);
    // Stuck without a way by land: next to the nearest own lander, marked as waiting for it.
    void GoToTheLander(UnitCharacter& unit);
    void Board(UnitCharacter& unit, const UnitCharacter& transport);
    void Unload(UnitCharacter& unit, HexPoint point);
    // MoveNPCTo, or nothing more when the cell is the unit's own.
    void MoveOrPass(UnitCharacter& unit, HexPoint point);

    UnitTaskParts parts_;
};

}  // namespace hexfront
