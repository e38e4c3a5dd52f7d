#pragma once
// A unit walking a path: the human move and the two halves of a swap, and the walking task that
// takes it cell by cell, spending move points and fuel, updating sight, facing and drawing order,
// gliding each step, and at the end handing a computer unit on to its next action.

#include <vector>

#include "platform/hex_grid.h"
#include "platform/task.h"
#include "platform/tween.h"

namespace hexfront {

class BoardRegistry;
class CommandView;
class GameRandom;
class Location;
class MovementPart;
class PresentationSink;
class SightPart;
class UnitCharacter;
struct MatchOptions;

// How long one step's glide lasts, and how much higher a ground unit stands on a hill.
inline constexpr double kStepGlideSeconds = 0.2;
inline constexpr float kHillRaise = 10.0f;

// What a computer unit does once its walk is over; the computer players supply it.
class ComputerUnitActions {
  public:
    virtual ~ComputerUnitActions() = default;
    // The target to attack now, or null; with none it lets the turn go on by itself.
    virtual UnitCharacter* SearchForAttackOpportunity(UnitCharacter& unit) = 0;
    virtual void AttackUnit(UnitCharacter& attacker, UnitCharacter& target) = 0;
    virtual const Location* GetNearestBaseToRaid(const UnitCharacter& unit) = 0;
    // The one-cell move onto a transport standing on `transportCell`.
    virtual void MoveCharacterToEnter(UnitCharacter& unit, HexPoint transportCell) = 0;
    virtual void RecruitAirUnitFromAircraftCarrier(UnitCharacter& carrier) = 0;
};

// Everything a walk touches, owned by the board controller.
struct WalkParts {
    BoardRegistry& board;
    const MatchOptions& options;
    MovementPart& movement;
    SightPart& sight;
    CommandView& commands;
    PresentationSink& presentation;
    ComputerUnitActions& computer;
    Scheduler& scheduler;
    GameRandom& random;  // the rule source: the carrier's launch
};

// Where a unit stands on a cell: its centre plus `offset`, raised on a hill for a ground unit.
Vec3 StandingPosition(const BoardRegistry& board, const UnitCharacter& unit, HexPoint point,
                      Vec3 offset);

// Carried units ride on their transport's cell.
void MovePossibleUnitsBeingTransported(BoardRegistry& board, const UnitCharacter& transport);

class UnitWalker {
  public:
    explicit UnitWalker(const WalkParts& parts);

    // 1 when the walk started, 0 when refused (no moves left, busy, or no way there).
    int MoveTo(UnitCharacter& unit, HexPoint thisPoint);
    int SwapTo(UnitCharacter& unit, HexPoint thisPoint);
    // The walking task; every step is committed before its glide starts.
    Task MoveCharacter(UnitCharacter& unit, std::vector<HexPoint> path);
    void SetToCaptureLocation(UnitCharacter& unit);

    // Where a unit stands on a cell: the cell's centre plus this offset.
    Vec3 characterVecCompensator{};
    // The world position of a unit on a cell, raised on hills for ground units.
    Vec3 StandingPosition(const UnitCharacter& unit, HexPoint point) const;

  private:
    void AfterComputerWalk(UnitCharacter& unit);

    WalkParts parts_;
};

}  // namespace hexfront
