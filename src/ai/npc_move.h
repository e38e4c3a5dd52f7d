#pragma once
// The computer's move order: walk a unit towards any cell, approaching a goal it cannot stand on
// by the free neighbour nearest to it, and fight instead when there is no way at all.

#include <vector>

#include "platform/hex_grid.h"

namespace hexfront {

class BoardRegistry;
class ComputerUnitActions;
class GameRandom;
class MovementPart;
class MovementPlanner;
class Scheduler;
class UnitCharacter;
class UnitWalker;

// What `MoveNPCTo` started.
inline constexpr int kNpcMoveNothing = 0;
inline constexpr int kNpcMoveWalk = 1;
inline constexpr int kNpcMoveAttack = 2;

class NpcMover {
  public:
    NpcMover(BoardRegistry& board, const MovementPart& movement, MovementPlanner& planner,
             UnitWalker& walker, Scheduler& scheduler, ComputerUnitActions& computer,
             GameRandom& random);

    // 1 when a walk was started, 2 when an attack was started instead, 0 otherwise (nothing of
    // the move goes on, so neither does the unit's action).
    int MoveNPCTo(UnitCharacter& unit, HexPoint thisPoint);

  private:
    int Walk(UnitCharacter& unit, std::vector<HexPoint> path);
    // The approach by a free neighbour; 0 when the nearest is the unit's own cell, -1 when there
    // is none.
    int Approach(UnitCharacter& unit, HexPoint thisPoint);
    int NoWay(UnitCharacter& unit);

    BoardRegistry& board_;
    const MovementPart& movement_;
    MovementPlanner& planner_;
    UnitWalker& walker_;
    Scheduler& scheduler_;
    ComputerUnitActions& computer_;
    GameRandom& random_;
};

}  // namespace hexfront
