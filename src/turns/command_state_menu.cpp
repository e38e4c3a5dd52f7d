// The action menu's commands and the orders of the unit panel.

#include "model/board_registry.h"
#include "rules/combat.h"
#include "rules/match_options.h"
#include "rules/presentation_sink.h"
#include "rules/supply.h"
#include "rules/transport.h"
#include "rules/walk.h"
#include "turns/command_state.h"
#include "turns/panels_view.h"
#include "turns/target_sets.h"

namespace hexfront {

// True means the press was taken, not that an order was carried out: an attack without ammunition
// also answers true, and a command whose unit or base is gone from the cell does nothing.
bool CommandState::PressActionButton(ActionButton button) {
    if (!Unit_Action_Options.menuShown || !Unit_Action_Options.IsShown(button)) {
        return false;
    }
    const bool attack =
        button == ActionButton::AttackGroundUnit || button == ActionButton::AttackAirUnit;
    // Tested before the click sound and before any command runs, so a refused attack plays only
    // the out-of-ammunition sound and leaves the menu open for another choice.
    if (attack && (selectedUnit == nullptr || !HasAmmunitionToAttack(*selectedUnit))) {
        parts_.presentation.PlayOutOfAmmoSound();
        return true;
    }
    // The cruise missile answers with its own sounds.
    if (button != ActionButton::CruiseMissile) {
        parts_.presentation.PlayClickSound();
    }
    switch (button) {
        case ActionButton::SelectBase:
            ActionSelectBase();
            break;
        case ActionButton::SelectGroundUnit:
            ActionSelectGroundUnit();
            break;
        case ActionButton::SelectAirUnit:
            ActionSelectAirUnit();
            break;
        case ActionButton::SelectNavalUnit:
            ActionSelectNavalUnit();
            break;
        case ActionButton::MoveToPlace:
            ActionMoveTo();
            break;
        case ActionButton::CancelAction:
            ActionCancel();
            break;
        case ActionButton::EnterAirUnit:
            EnterAirTransport();
            break;
        case ActionButton::EnterGroundUnit:
            EnterGroundTransport();
            break;
        case ActionButton::EnterNavalUnit:
            EnterNavalTransport();
            break;
        case ActionButton::SwapPosition:
            ActionSwapPositions();
            break;
        case ActionButton::AttackGroundUnit:
            ActionAttackGroundUnit();
            break;
        case ActionButton::AttackAirUnit:
            ActionAttackAirUnit();
            break;
        case ActionButton::RepairUnit:
            ActionRepairVehicle();
            break;
        case ActionButton::CruiseMissile:
            // Closed here whatever the answer, because PressCruiseMissile closes the menu only
            // when the missile mode is accepted.
            CloseMenu();
            PressCruiseMissile();
            break;
    }
    return true;
}

// With unlimited ammunition the count is ignored, so a unit at 0 may still attack.
bool CommandState::HasAmmunitionToAttack(const UnitCharacter& unit) const {
    return parts_.options.unlimitedAmmo || unit.currentAmmo > 0;
}

void CommandState::CloseMenu() {
    Unit_Action_Options.Close();
}

// Static, with the menu and panels passed in by reference: the coroutine reads them only after its
// wait, so both must still exist one frame later.
Task CommandState::HideMenuNextFrame(ActionMenu& menu, MatchPanels& panels) {
    co_await NextFrame();
    menu.Close();
    panels.HideOneLineTooltip();
}

// The menu still counts as open when this returns; menuShown changes only once the started task
// has run.
void CommandState::ActionCancel() {
    parts_.scheduler.Start(HideMenuNextFrame(Unit_Action_Options, parts_.panels), this);
}

bool CommandState::CancelMenuWithEscape() {
    if (!Unit_Action_Options.menuShown) {
        return false;
    }
    ActionCancel();
    return true;
}

// Ownership is checked again at the press. The answer of OpenRecruitPanelOf is not needed: for a
// base without a recruit panel the menu simply closes.
void CommandState::ActionSelectBase() {
    BoardRegistry& board = parts_.board;
    Location* base = board.GetLocationWithPoint(selectedTile);
    if (base != nullptr && base->belongToPlayer == board.currentHumanPlayerIndexTurn) {
        OpenRecruitPanelOf(*base);
    }
    CloseMenu();
}

// The three unit selections work alike, each looking in its own layer of selectedTile. If nothing
// stands there any more, the selection stays as it was and the menu still closes.
void CommandState::ActionSelectGroundUnit() {
    if (UnitCharacter* unit = parts_.board.GetUnitGroundWithPoint(selectedTile)) {
        SelectThisUnit(*unit);
    }
    CloseMenu();
}

void CommandState::ActionSelectAirUnit() {
    if (UnitCharacter* unit = parts_.board.GetUnitAirWithPoint(selectedTile)) {
        SelectThisUnit(*unit);
    }
    CloseMenu();
}

void CommandState::ActionSelectNavalUnit() {
    if (UnitCharacter* unit = parts_.board.GetUnitNavalWithPoint(selectedTile)) {
        SelectThisUnit(*unit);
    }
    CloseMenu();
}

// The air flag alone picks the layer; without it the partner is sought on the surface, which is
// also the way ships take. An empty cell, or the selected unit itself, makes the command do
// nothing.
void CommandState::ActionSwapPositions() {
    parts_.panels.HideOneLineTooltip();
    if (selectedUnit == nullptr) {
        return;
    }
    UnitCharacter* other = isToSwapAAirUnit ? parts_.board.GetUnitAirWithPoint(selectedTile)
                                            : parts_.board.GetUnitGroundWithPoint(selectedTile);
    if (other == nullptr || other == selectedUnit) {
        return;
    }
    // Both destinations are fixed cells: with the selected unit on A and the other on B, the other
    // is sent to A and then the selected one to B. Reading the other unit's own point for the
    // second call would depend on how far the first swap had already changed it.
    const HexPoint selectedCell = selectedUnit->myPoint;
    parts_.walker.SwapTo(*other, selectedCell);
    parts_.walker.SwapTo(*selectedUnit, selectedTile);
}

void CommandState::ActionMoveTo() {
    parts_.panels.HideOneLineTooltip();
    if (selectedUnit != nullptr) {
        parts_.walker.MoveTo(*selectedUnit, selectedTile);
    }
}

// The menu closes before any test, so it is gone even when the attack falls through. In cruise
// missile mode the same button fires the missile and charges for it; otherwise it is an ordinary
// attack.
void CommandState::ActionAttackGroundUnit() {
    CloseMenu();
    UnitCharacter* target = parts_.board.GetUnitGroundWithPoint(selectedTile);
    if (selectedUnit == nullptr || target == nullptr) {
        return;
    }
    if (parts_.targets.IsLaunchingCruiseMissileMode()) {
        // A recruit bought since the missile was readied may have spent the money for it.
        PlayerInfo* player = parts_.board.GetPlayerInfo(parts_.board.currentHumanPlayerIndexTurn);
        if (player == nullptr || player->currentCredits < kCruiseMissileCost) {
            parts_.presentation.PlayNotAvailableSound();
            return;
        }
        // Credits equal to the cost are enough and leave 0; the check above keeps this subtraction
        // from going below that. The top panel is refreshed after the change so that it shows the
        // new sum.
        player->currentCredits -= kCruiseMissileCost;
        parts_.panels.RefreshTopPanel();
        parts_.combat.AttackEnemyWithCruiseMissile(*selectedUnit, *target);
        return;
    }
    parts_.combat.AttackEnemyUnit(*selectedUnit, *target);
}

// Missile mode is not consulted here, so an air target always gets the ordinary attack and costs
// no credits.
void CommandState::ActionAttackAirUnit() {
    CloseMenu();
    UnitCharacter* target = parts_.board.GetUnitAirWithPoint(selectedTile);
    if (selectedUnit != nullptr && target != nullptr) {
        parts_.combat.AttackEnemyUnit(*selectedUnit, *target);
    }
}

void CommandState::EnterGroundTransport() {
    CloseMenu();
    if (selectedUnit != nullptr) {
        parts_.transport.EnterThisGroundTransport(*selectedUnit, selectedTile);
    }
}

// Boarding a ship uses the surface path unchanged; only air transports have an entry of their own.
void CommandState::EnterNavalTransport() {
    EnterGroundTransport();
}

void CommandState::EnterAirTransport() {
    CloseMenu();
    if (selectedUnit != nullptr) {
        parts_.transport.EnterThisAirTransport(*selectedUnit, selectedTile);
    }
}

// The order of the arguments matters: the selected unit does the repair and the unit on the chosen
// cell receives it.
void CommandState::ActionRepairVehicle() {
    CloseMenu();
    UnitCharacter* vehicle = parts_.board.GetUnitGroundWithPoint(selectedTile);
    if (selectedUnit != nullptr && vehicle != nullptr) {
        parts_.supply.RepairThisUnit(*selectedUnit, *vehicle);
    }
}

// ---- Orders of the unit panel ------------------------------------------------------------------

void CommandState::PressUnitOnTransport(int index) {
    // The order of the two tests matters: the second one dereferences selectedUnit and relies on
    // the first being false when nothing is selected.
    if (!SelectedUnitIsBelongsToPlayer() ||
        !parts_.transport.CanStartDeploying(*selectedUnit, index)) {
        return;
    }
    // The menu's commands were offered for the transport's moves; left open, a re-selection or a
    // swap would turn the cells it may drive to into places to put the rider down.
    CloseMenu();
    // The click that follows brings only a cell, so the mode and the rider's index have to be kept
    // here until then. The marked cells are set for the same transport and must change together
    // with them.
    isDeployingFromTransport = true;
    indexOfUnitInTransportToDeploy = index;
    parts_.targets.SetPossiblePointsToDeployFromTransport(*selectedUnit);
}

void CommandState::PressCruiseMissile() {
    parts_.panels.HideOneLineTooltip();
    // A menu left open was built for the old targets: its attack would fire the missile at a
    // cell the player never chose for it.
    if (SelectedUnitIsBelongsToPlayer() && parts_.targets.PressCruiseMissileButton(*selectedUnit)) {
        // A refused press leaves an open menu as it is, since the targets it was built for have
        // not been replaced.
        CloseMenu();
    }
}

bool CommandState::CanFireCruiseMissile(const UnitCharacter& unit) {
    return unit.IsBattleship();
}

// Only owner numbers are compared, so a base with any other number qualifies, be it an enemy's, an
// ally's or nobody's. Aircraft and carried units are ruled out even when their point lies on such
// a base.
bool CommandState::CanCaptureHere(const UnitCharacter& unit) const {
    const BoardRegistry& board = parts_.board;
    const Location* base = board.GetLocationWithPoint(unit.myPoint);
    return unit.belongToPlayer == board.currentHumanPlayerIndexTurn && !unit.isBeingTransported &&
           (unit.IsGroundUnit() || unit.IsNavalUnit()) && base != nullptr &&
           base->belongToPlayer != unit.belongToPlayer;
}

// The conditions are checked at the press itself, so an order that no longer fits is answered with
// a sound and never reaches the walker.
void CommandState::PressCaptureLocation() {
    parts_.panels.HideOneLineTooltip();
    if (selectedUnit == nullptr || !CanCaptureHere(*selectedUnit)) {
        parts_.presentation.PlayNotAvailableSound();
        return;
    }
    parts_.walker.SetToCaptureLocation(*selectedUnit);
}

}  // namespace hexfront
