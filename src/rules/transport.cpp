/*
 * Boards and unloads units by changing the link between passenger and transport,
 * isBeingTransported plus the transport's identity string, and by starting a glide task for the
 * visible step. Boarding sets the link before its task starts; unloading clears it, after the
 * one-move exit step or before a walk by UnitWalker. Both glide tasks put the unit on its new cell
 * before they first wait, so code that runs right after the start already sees the result. While a
 * glide runs canAction is false, which keeps the unit from being given another move.
 */
#include "rules/transport.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/board_registry.h"
#include "model/unit_action.h"
#include "rules/match_options.h"
#include "rules/movement.h"
#include "rules/presentation_sink.h"
#include "rules/sight.h"
#include "rules/walk.h"

namespace hexfront {

// A unit that boarded this turn has no moves left, so it is offered no further boarding until it
// gets new ones.
bool CanEnterGroundTransport(const BoardRegistry& board, const UnitCharacter& unit, HexPoint cell) {
    return unit.NumberOfMoves > 0 && unit.IsInfantry() &&
           board.HasSameTeamTransportGroundReady(unit, cell);
}

bool CanEnterAirTransport(const BoardRegistry& board, const UnitCharacter& unit, HexPoint cell) {
    return unit.NumberOfMoves > 0 && unit.IsInfantry() &&
           board.HasSameTeamTransportAirReady(unit, cell);
}

// Any ground unit passes here, where the two checks above ask for infantry.
bool CanEnterNavalTransport(const BoardRegistry& board, const UnitCharacter& unit, HexPoint cell) {
    return unit.NumberOfMoves > 0 && unit.IsGroundUnit() &&
           board.HasSameTeamNavalTransportGroundReady(unit, cell);
}

TransportPart::TransportPart(const ActionParts& parts, UnitWalker& walker,
                             ComputerUnitActions& computer)
    : parts_(parts), walker_(walker), computer_(computer) {}

// The human side's fog follows its own and its allies' units; the computer players keep their
// own account of what they see.
void TransportPart::UpdateSight(UnitCharacter& unit, bool evenWithoutFog) {
    // With fog on, a friendly unit uses the human side's routine and any other unit the NPC one.
    // With fog off nothing runs unless evenWithoutFog is true, and then the NPC routine serves
    // friendly units too.
    if (parts_.options.hasFogOfwar && parts_.sight.IsOnFriendlySide(unit)) {
        parts_.sight.SetLineOfSightForThisCharacter(unit);
    } else if (parts_.options.hasFogOfwar || evenWithoutFog) {
        parts_.sight.SetLineOfSightForThisCharacterNPC(unit);
    }
}

void TransportPart::TakePlaceOn(UnitCharacter& unit, HexPoint point) {
    // Kept before myPoint is overwritten, because the facing is worked out from the old and the
    // new cell together.
    const HexPoint from = unit.myPoint;
    unit.myPoint = point;
    if (const WalkableCell* cell = parts_.board.GetCellWithPoint(point)) {
        unit.numberInGrid = cell->numberInGrid;
        unit.SetLayerOrder(cell->GetLayerOrderValue());
    }
    unit.SetLayerOrder();
    unit.facingSide = IsMoveLeftOrRight(parts_.board.layout, from, point) ? 1 : 0;
}

TaskHandle TransportPart::EnterThisGroundTransport(UnitCharacter& unit, HexPoint thisPoint) {
    return Board(unit, parts_.board.GetUnitGroundWithPoint(thisPoint), thisPoint);
}

TaskHandle TransportPart::EnterThisAirTransport(UnitCharacter& unit, HexPoint thisPoint) {
    return Board(unit, parts_.board.GetUnitAirWithPoint(thisPoint), thisPoint);
}

TaskHandle TransportPart::Board(UnitCharacter& unit, UnitCharacter* transport, HexPoint thisPoint) {
    // The transport may have moved away or died since the order was offered; boarding whatever
    // stands there now would link the unit to something that carries nobody.
    if (transport == nullptr || transport == &unit ||
        transport->belongToPlayer != unit.belongToPlayer ||
        !(transport->isTransportOfInfantry || transport->isTransportOfGroundUnits)) {
        return {};
    }
    // Linked before the task starts, so the sight update in MoveCharacterToEnter already finds the
    // unit aboard, where it sees nothing.
    unit.isBeingTransported = true;
    unit.myTransport_ID_INTERNAL = transport->UNIT_ID_INTERNAL;
    parts_.presentation.RefreshActionPointsDisplay(*transport);
    return parts_.scheduler.Start(MoveCharacterToEnter(unit, thisPoint), &unit);
}

Task TransportPart::MoveCharacterToEnter(UnitCharacter& unit, HexPoint thisPoint) {
    const ActionStep step(unit);
    PresentationSink& presentation = parts_.presentation;
    unit.canAction = false;
    presentation.SetMovingAnimation(unit, true);
    unit.isCapturingLocation = false;
    unit.view.capturingEffectShown = false;
    // All remaining moves go, not just one, so CanStartDeploying refuses this passenger until its
    // moves are renewed.
    unit.NumberOfMoves = 0;

    TakePlaceOn(unit, thisPoint);
    UpdateSight(unit, true);
    presentation.SetUnitSprites(unit);
    co_await presentation.GlideUnitTo(unit, walker_.StandingPosition(unit, thisPoint),
                                      kStepGlideSeconds);

    if (unit.belongToPlayer == parts_.board.currentHumanPlayerIndexTurn) {
        parts_.movement.HidePossiblePointsOfMove();
    }
    co_await NextFrame();

    unit.canAction = true;
    presentation.SetMovingAnimation(unit, false);
    // Hidden only after the glide; any earlier and the unit would vanish before it reached the
    // transport.
    HideCharacter(unit);
    presentation.RefreshActionPointsDisplay(unit);
    parts_.hooks.selection.DeselectPreviousSelectedCharacter();
}

bool TransportPart::CanStartDeploying(const UnitCharacter& transport, int index) {
    const std::vector<UnitCharacter*> passengers = parts_.board.GetUnitsOnTransport(transport);
    // The range test has to come first: || stops there, so the subscript is not evaluated for a
    // bad index. With two passengers, 0 and 1 go on to the test for moves and 2 is refused.
    if (index < 0 || index >= static_cast<int>(passengers.size()) ||
        passengers[static_cast<std::size_t>(index)]->NumberOfMoves <= 0) {
        parts_.presentation.PlayNotAvailableSound();
        return false;
    }
    return true;
}

// The index counts into the passenger list as the board gives it now, so one taken before another
// passenger left may name a different unit. True means only that the index was valid, even if the
// passenger stayed aboard.
bool TransportPart::DeployUnitFromTransport(UnitCharacter& transport, int index,
                                            HexPoint thisPoint) {
    const std::vector<UnitCharacter*> passengers = parts_.board.GetUnitsOnTransport(transport);
    if (index < 0 || index >= static_cast<int>(passengers.size())) {
        return false;
    }
    UnitCharacter& passenger = *passengers[static_cast<std::size_t>(index)];
    parts_.presentation.SetUnitSprites(transport);
    if (transport.IsAirTransport() || transport.isTransportOfInfantry) {
        const bool steppedOut = MoveOutToDeployFromAirTransport(passenger, thisPoint) == 1;
        passenger.isBeingTransported = false;
        passenger.myTransport_ID_INTERNAL.clear();
        // The exit step looked around while the unit still counted as aboard, which sees
        // nothing; now that it stands on the board it lifts the fog around its new cell.
        if (steppedOut) {
            UpdateSight(passenger, false);
        }
    } else {
        // Off the lander the passenger walks like any move, paying the cell it steps on.
        const std::string transportId = passenger.myTransport_ID_INTERNAL;
        // Saved because the walk charges fuel before it tries a step, so a step that fails would
        // otherwise still cost some.
        const int fuel = passenger.currentFuel;
        // Cleared before the walk, which updates sight on its first step: a unit still aboard
        // would see nothing.
        passenger.isBeingTransported = false;
        passenger.myTransport_ID_INTERNAL.clear();
        // The walk runs up to its first wait inside this call and commits its first step before
        // that, so the points compared below already tell whether the passenger got off.
        walker_.MoveTo(passenger, thisPoint);
        // A walk that could not take its first step (too little fuel for it, say) would leave
        // the unit standing on the sea beside the lander: it stays aboard as it was instead.
        if (passenger.myPoint == transport.myPoint) {
            passenger.isBeingTransported = true;
            passenger.myTransport_ID_INTERNAL = transportId;
            passenger.currentFuel = fuel;
            HideCharacter(passenger);
            parts_.presentation.RefreshActionPointsDisplay(passenger);
            parts_.presentation.PlayNotAvailableSound();
        }
    }
    parts_.presentation.RefreshActionPointsDisplay(transport);
    parts_.hooks.panels.RefreshUnitsInfoPanel();
    return true;
}

// The result lets DeployUnitFromTransport repeat the sight update only when an exit step was
// really started.
int TransportPart::MoveOutToDeployFromAirTransport(UnitCharacter& unit, HexPoint thisPoint) {
    const ActionStep step(unit);
    parts_.presentation.HideOrderPanels();
    if (unit.NumberOfMoves > 0 && unit.canAction && unit.IsGroundUnit() &&
        parts_.movement.IsCellGroundUnitAccessible(thisPoint)) {
        parts_.scheduler.Start(MoveCharacterToExit(unit, thisPoint), &unit);
        return 1;
    }
    return 0;
}

Task TransportPart::MoveCharacterToExit(UnitCharacter& unit, HexPoint thisPoint) {
    const ActionStep step(unit);
    BoardRegistry& board = parts_.board;
    PresentationSink& presentation = parts_.presentation;
    // Boarding hid the unit, so it has to be shown again before it glides out.
    ShowCharacter(unit);
    unit.canAction = false;
    unit.isCapturingLocation = false;
    unit.view.capturingEffectShown = false;
    // Stepping out costs one move whatever the terrain.
    unit.NumberOfMoves = std::max(0, unit.NumberOfMoves - 1);

    TakePlaceOn(unit, thisPoint);
    presentation.RefreshActionPointsDisplay(unit);
    UpdateSight(unit, false);
    presentation.SetUnitSprites(unit);
    presentation.SetMovingAnimation(unit, true);
    MovePossibleUnitsBeingTransported(board, unit);
    co_await presentation.GlideUnitTo(unit, walker_.StandingPosition(unit, thisPoint),
                                      kStepGlideSeconds);

    const bool human = unit.belongToPlayer == board.currentHumanPlayerIndexTurn;
    // A computer unit that steps out onto a location not its own starts capturing at once, which
    // takes its remaining moves and attacks.
    if (unit.IsGroundUnit() && !human) {
        const Location* base = board.GetLocationWithPoint(thisPoint);
        if (base != nullptr && base->belongToPlayer != unit.belongToPlayer) {
            walker_.SetToCaptureLocation(unit);
        }
    }
    unit.canAction = true;
    if (!human) {
        if (UnitCharacter* target = computer_.SearchForAttackOpportunity(unit)) {
            computer_.AttackUnit(unit, *target);
        }
    }
    presentation.SetMovingAnimation(unit, false);
}

}  // namespace hexfront
