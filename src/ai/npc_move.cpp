/*
 * Starts a computer unit's move towards a cell and reports what was started. MoveNPCTo asks for a
 * path first, falls back on Approach, which tries one free neighbour of the goal, and last on
 * NoWay, which looks for a fight instead. Walk does not move the unit itself: it hands the
 * walker's task to the scheduler and returns at once with the result code.
 */
#include "ai/npc_move.h"

#include <utility>

#include "ai/movement_planning.h"
#include "model/board_registry.h"
#include "model/unit_action.h"
#include "platform/random.h"
#include "platform/task.h"
#include "rules/movement.h"
#include "rules/walk.h"

namespace hexfront {

namespace {
// Lies outside the result codes 0 to 2, so Approach can report through one int either what it
// started or that no neighbour will do.
constexpr int kNoCandidate = -1;
}  // namespace

NpcMover::NpcMover(BoardRegistry& board, const MovementPart& movement, MovementPlanner& planner,
                   UnitWalker& walker, Scheduler& scheduler, ComputerUnitActions& computer,
                   GameRandom& random)
    : board_(board),
      movement_(movement),
      planner_(planner),
      walker_(walker),
      scheduler_(scheduler),
      computer_(computer),
      random_(random) {}

int NpcMover::MoveNPCTo(UnitCharacter& unit, HexPoint thisPoint) {
    const ActionStep step(unit);
    if (unit.NumberOfMoves <= 0 || !unit.canAction) {
        return kNpcMoveNothing;
    }
    const MovementClass movement = MovementClassOf(unit.typeOfUnit);
    if (movement == MovementClass::none) {
        return kNpcMoveNothing;
    }
    auto path = movement_.FindPathFor(unit, thisPoint, false);
    if (movement == MovementClass::air) {
        // An aircraft walks even a one-point path; it approaches only when there is no way.
        if (path) {
            return Walk(unit, std::move(*path));
        }
        const int approached = Approach(unit, thisPoint);
        if (approached != kNoCandidate) {
            return approached;
        }
        NoWay(unit);
        return kNpcMoveNothing;
    }
    // For a unit that does not fly, a path of one point counts as no way and leads on to the
    // approach.
    if (path && path->size() >= 2) {
        return Walk(unit, std::move(*path));
    }
    const int approached = Approach(unit, thisPoint);
    return approached != kNoCandidate ? approached : NoWay(unit);
}

int NpcMover::Walk(UnitCharacter& unit, std::vector<HexPoint> path) {
    scheduler_.Start(walker_.MoveCharacter(unit, std::move(path)), &unit);
    return kNpcMoveWalk;
}

int NpcMover::Approach(UnitCharacter& unit, HexPoint thisPoint) {
    std::vector<HexPoint> candidates =
        planner_.ReachableNeighboursOf(MovementClassOf(unit.typeOfUnit), unit.myPoint, thisPoint);
    if (candidates.empty()) {
        return kNoCandidate;
    }
    random_.Shuffle(candidates);
    const HexPoint q = MovementPlanner::ReturnPointWithLessDistance(unit.myPoint, candidates);
    // Already standing on the best cell is not the same as having no way: returning 0 here keeps
    // the caller from going on to NoWay and its attack search.
    if (q == unit.myPoint) {
        return kNpcMoveNothing;
    }
    auto path = movement_.FindPathFor(unit, q, false);
    // Only the chosen cell is tried; when it has no path, the other candidates are not looked at
    // and the caller goes on to NoWay.
    if (!path) {
        return kNoCandidate;
    }
    return Walk(unit, std::move(*path));
}

int NpcMover::NoWay(UnitCharacter& unit) {
    if (unit.belongToPlayer == board_.currentHumanPlayerIndexTurn) {
        return kNpcMoveNothing;
    }
    if (UnitCharacter* target = computer_.SearchForAttackOpportunity(unit)) {
        computer_.AttackUnit(unit, *target);
        return kNpcMoveAttack;
    }
    return kNpcMoveNothing;
}

}  // namespace hexfront
