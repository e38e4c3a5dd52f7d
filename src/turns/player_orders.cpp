#include "turns/player_orders.h"

#include "model/board_registry.h"
#include "model/cell_pointer.h"
#include "rules/sight.h"
#include "turns/command_state.h"
#include "turns/panels_view.h"
#include "turns/turn_sequencer.h"

namespace hexfront {

PlayerOrders::PlayerOrders(const BoardRegistry& board, CommandState& commands,
                           TurnSequencer& sequencer, MatchPanels& panels, SightPart& sight)
    : board_(board), commands_(commands), sequencer_(sequencer), panels_(panels), sight_(sight) {}

bool PlayerOrders::Dispatch(const PlayerOrder& order) {
    const bool taken = Carry(order);
    if (taken && onOrderTaken) {
        onOrderTaken(order);
    }
    return taken;
}

bool PlayerOrders::HumanTurnRunning() const {
    return sequencer_.CanDoAnyPlayerAction() && panels_.IsEndTurnButtonShown();
}

bool PlayerOrders::Carry(const PlayerOrder& order) {
    switch (order.kind) {
        case PlayerOrderKind::clickCell: {
            PointerContext pointer;
            pointer.actionMenuOpen = commands_.IsMenuOpen();
            pointer.canDoAnyPlayerAction = sequencer_.CanDoAnyPlayerAction();
            pointer.selectedUnit = commands_.selectedUnit;
            if (board_.GetCellWithPoint(order.cell) == nullptr ||
                ClickOnCell(pointer) != CellClickTarget::commandStateMachine) {
                return false;
            }
            commands_.SetClickAction(order.cell);
            return true;
        }
        case PlayerOrderKind::pressActionButton:
            return HumanTurnRunning() && commands_.PressActionButton(order.button);
        case PlayerOrderKind::nextTurn:
            if (!HumanTurnRunning() || sequencer_.IsSequencing()) {
                return false;
            }
            sequencer_.ClickOn_NextTurn();
            return true;
        case PlayerOrderKind::chooseCarriedUnit:
            if (!HumanTurnRunning()) {
                return false;
            }
            commands_.PressUnitOnTransport(order.index);
            return true;
        case PlayerOrderKind::cruiseMissile:
            if (!HumanTurnRunning()) {
                return false;
            }
            commands_.PressCruiseMissile();
            return true;
        case PlayerOrderKind::captureLocation:
            if (!HumanTurnRunning()) {
                return false;
            }
            commands_.PressCaptureLocation();
            return true;
        case PlayerOrderKind::escape: {
            const bool recruitPanelOpen = panels_.IsRecruitPanelOpen();
            if (recruitPanelOpen) {
                panels_.CloseRecruitPanel();
            }
            const bool menuCancelled = commands_.CancelMenuWithEscape();
            if (!recruitPanelOpen && !menuCancelled) {
                panels_.ToggleOptionsPanel();
            }
            return true;
        }
        case PlayerOrderKind::rebuildFog:
            sight_.RebuildFogOfWarFromKey();
            return true;
        case PlayerOrderKind::startTurn:
            if (!panels_.IsHandOverCoverShown()) {
                return false;
            }
            // On a shared device the board still shows the last human's view; the new player's
            // comes up before the cover lifts.
            if (sequencer_.GetNumberOfHumanPlayers() > 1) {
                sight_.RebuildFogOfWarFromKey();
            }
            panels_.PressStartTurnOfHumanPlayer();
            return true;
    }
    return false;
}

}  // namespace hexfront
