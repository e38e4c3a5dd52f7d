/*
 * Moves units along a path with one coroutine, MoveCharacter, which MoveTo and SwapTo start once
 * they have found a path. Each step pays its cost, changes the unit's cell, sight and facing and
 * takes its passengers along, and only then waits for the glide. canAction is false during the
 * walk, which makes both starters refuse a second one. At the end a unit that is not the current
 * human player's goes through AfterComputerWalk, which may start an attack, a lift or an aircraft
 * launch.
 */
#include "rules/walk.h"

#include <algorithm>

#include "model/board_registry.h"
#include "model/unit_action.h"
#include "platform/random.h"
#include "rules/match_options.h"
#include "rules/movement.h"
#include "rules/presentation_sink.h"
#include "rules/sight.h"

namespace hexfront {

namespace {

// The computer tasks after which a unit looks for a fight (or a lift) once it has arrived.
bool LooksForActionAfterWalk(int task) {
    return task == 0 || task == 3 || task == 4;
}

}  // namespace

// Unloading depends on the copied point: DeployUnitFromTransport compares it with the transport's
// to tell whether a passenger got off.
void MovePossibleUnitsBeingTransported(BoardRegistry& board, const UnitCharacter& transport) {
    for (UnitCharacter* passenger : board.GetUnitsOnTransport(transport)) {
        passenger->myPoint = transport.myPoint;
        passenger->numberInGrid = transport.numberInGrid;
    }
}

UnitWalker::UnitWalker(const WalkParts& parts) : parts_(parts) {}

// A result of 1 means the walk has begun, not that the unit will arrive: fuel or move points may
// end it on the way.
int UnitWalker::MoveTo(UnitCharacter& unit, HexPoint thisPoint) {
    const ActionStep step(unit);
    parts_.presentation.HideOrderPanels();
    if (unit.NumberOfMoves > 0 && unit.canAction) {
        if (auto path = parts_.movement.FindPathFor(unit, thisPoint, false)) {
            parts_.scheduler.Start(MoveCharacter(unit, std::move(*path)), &unit);
            return 1;
        }
    }
    return 0;
}

// The pending action is cancelled first, even when the swap is then refused.
int UnitWalker::SwapTo(UnitCharacter& unit, HexPoint thisPoint) {
    parts_.commands.ActionCancel();
    if (unit.NumberOfMoves <= 0 || !unit.canAction) {
        return 0;
    }
    if (auto path = parts_.movement.FindPathFor(unit, thisPoint, true)) {
        parts_.scheduler.Start(MoveCharacter(unit, std::move(*path)), &unit);
        return 1;
    }
    return 0;
}

// With no moves left, MoveCharacter passes over the remaining points of the path, so a capture
// also ends the walk on this cell.
void UnitWalker::SetToCaptureLocation(UnitCharacter& unit) {
    unit.NumberOfMoves = 0;
    unit.NumberOfAttacks = 0;
    unit.isCapturingLocation = true;
    unit.view.capturingEffectShown =
        unit.belongToPlayer == parts_.board.currentHumanPlayerIndexTurn;
    parts_.presentation.RefreshActionPointsDisplay(unit);
    parts_.movement.HidePossiblePointsOfMove();
    parts_.movement.pointsOfPossibleMove.clear();
}

Vec3 StandingPosition(const BoardRegistry& board, const UnitCharacter& unit, HexPoint point,
                      Vec3 offset) {
    const Vec2 centre = board.layout.ToWorld(point);
    Vec3 position{centre.x + offset.x, centre.y + offset.y, offset.z};
    const WalkableCell* cell = board.GetCellWithPoint(point);
    // With the centre at y 100 and an offset of 5, a ground unit on a hill stands at 115 and an
    // aircraft over it at 105. A point without a cell gets no raise.
    if (cell != nullptr && cell->hasHill && unit.IsGroundUnit()) {
        position.y += kHillRaise;
    }
    return position;
}

Vec3 UnitWalker::StandingPosition(const UnitCharacter& unit, HexPoint point) const {
    // The namespace is needed: inside the class the plain name finds this two-argument member,
    // which hides the free function.
    return hexfront::StandingPosition(parts_.board, unit, point, characterVecCompensator);
}

// The path is taken by value, so the coroutine keeps its own after MoveTo has returned; the unit
// is a reference and must outlive the walk.
Task UnitWalker::MoveCharacter(UnitCharacter& unit, std::vector<HexPoint> path) {
    const ActionStep step(unit);
    BoardRegistry& board = parts_.board;
    PresentationSink& presentation = parts_.presentation;
    if (parts_.sight.IsOnFriendlySide(unit)) {
        ShowCharacter(unit);
    }
    unit.canAction = false;
    presentation.SetMovingAnimation(unit, true);

    for (std::size_t counter = 0; counter < path.size(); ++counter) {
        const HexPoint point = path[counter];
        // Fuel goes for every point of the path, the start and the skipped ones included.
        if (!parts_.options.unlimitedFuel && !unit.IsInfantry()) {
            unit.currentFuel = std::max(0, unit.currentFuel - 1);
            presentation.RefreshActionPointsDisplay(unit);
            // With fuel 3 the start point leaves 2, the first step leaves 1 and the next point
            // leaves 0, which stops the walk after one cell.
            if (unit.currentFuel <= 0) {
                parts_.movement.SetPossibleMovePointsFrom(unit);
                presentation.RefreshActionPointsDisplay(unit);
                break;
            }
        }
        // This is continue and not break, so a unit out of moves stays where it is while the fuel
        // charge above runs on: with fuel 9 and a path of five points it ends with 4, even if its
        // moves lasted for only two steps.
        if (counter == 0 || unit.NumberOfMoves <= 0) {
            continue;
        }
        // A step that cannot be paid in full ends the walk and the unit keeps what it has: 3 moves
        // against costs of 1, 1 and 2 give two steps, with 1 move left over.
        const int cost = parts_.movement.EntryCostFor(unit, unit.myPoint, point);
        if (unit.NumberOfMoves - cost < 0) {
            break;
        }
        unit.isCapturingLocation = false;
        unit.view.capturingEffectShown = false;
        unit.NumberOfMoves = std::max(0, unit.NumberOfMoves - cost);

        const HexPoint oldPoint = unit.myPoint;
        const WalkableCell* cell = board.GetCellWithPoint(point);
        unit.myPoint = point;
        if (cell != nullptr) {
            unit.numberInGrid = cell->numberInGrid;
            unit.SetLayerOrder(cell->myLayerOrder);
        }
        unit.SetLayerOrder();
        const Vec3 target = StandingPosition(unit, point);
        presentation.RefreshActionPointsDisplay(unit);

        if (parts_.options.hasFogOfwar && parts_.sight.IsOnFriendlySide(unit)) {
            parts_.sight.SetLineOfSightForThisCharacter(unit);
        } else {
            parts_.sight.SetLineOfSightForThisCharacterNPC(unit);
        }

        unit.facingSide = IsMoveLeftOrRight(board.layout, oldPoint, point) ? 1 : 0;
        presentation.SetUnitSprites(unit);
        MovePossibleUnitsBeingTransported(board, unit);

        // Awaited only after the sound is set, so that both run together. The sound is picked at
        // the first real step, index 1, and later cells do not change it.
        const TaskHandle glide = presentation.GlideUnitTo(unit, target, kStepGlideSeconds);
        if (counter == 1) {
            const bool forest = cell != nullptr && cell->hasForest;
            presentation.SetMovingSounds(unit,
                                         forest ? MovingSound::forest : MovingSound::openGround);
        }
        co_await glide;

        // On the human side the move overlay follows the selected unit and is left alone while a
        // different unit is selected. Other ground and naval units begin a capture on the first
        // cell with a location that is not theirs.
        if (unit.belongToPlayer == board.currentHumanPlayerIndexTurn &&
            parts_.sight.belongsToHumanPlayer(unit)) {
            UnitCharacter* selected = parts_.commands.SelectedUnit();
            if (selected == &unit) {
                if (unit.NumberOfMoves <= 0) {
                    parts_.movement.HidePossiblePointsOfMove();
                } else {
                    parts_.movement.SetPossibleMovePointsFrom(unit);
                }
            } else if (selected == nullptr) {
                parts_.movement.HidePossiblePointsOfMove();
            }
        } else if ((unit.IsGroundUnit() || unit.IsNavalUnit()) &&
                   board.HasLocationButNotBelongToPlayer(unit.belongToPlayer, point)) {
            SetToCaptureLocation(unit);
        }
    }

    co_await NextFrame();
    unit.canAction = true;
    presentation.SetMovingAnimation(unit, false);

    if (unit.belongToPlayer != board.currentHumanPlayerIndexTurn) {
        AfterComputerWalk(unit);
    }
}

void UnitWalker::AfterComputerWalk(UnitCharacter& unit) {
    ComputerUnitActions& computer = parts_.computer;
    const bool looksForAction = LooksForActionAfterWalk(unit.currentTask);
    if (looksForAction) {
        // An attack comes before a lift. The lift needs a ground unit with a base to raid and no
        // enemy in sight, and the link is set before the move, as in TransportPart::Board.
        if (UnitCharacter* target = computer.SearchForAttackOpportunity(unit)) {
            computer.AttackUnit(unit, *target);
        } else if (unit.IsGroundUnit() && computer.GetNearestBaseToRaid(unit) != nullptr) {
            UnitCharacter* transport = nullptr;
            if (parts_.board.HasNearbyHovercraftTransport(unit, transport) &&
                transport != nullptr && unit.listOfEnemyUnitsOnSight.empty()) {
                unit.isBeingTransported = true;
                unit.myTransport_ID_INTERNAL = transport->UNIT_ID_INTERNAL;
                computer.MoveCharacterToEnter(unit, transport->myPoint);
            }
        }
    }
    // A carrier at the end of its walk sends up an aircraft one time in three.
    if (unit.IsAircraftCarrier() && parts_.random.Range(0, 3) == 0) {
        computer.RecruitAirUnitFromAircraftCarrier(unit);
    }
}

}  // namespace hexfront
