/*
 * Turns a clicked cell into a selection, an order or a menu, depending on what is selected.
 * SetClickAction is the entry: with nothing selected it looks for a unit to select, in deploy mode
 * it completes or drops the deployment, and for the human's own unit it fills the menu through
 * BuildMenuFor. Clicks not settled there reach OwnBasesAndPlainMoves, which opens a recruit panel
 * or starts a walk. These paths share selectedUnit, the deploy flag and the highlighted cells held
 * by the movement and target parts.
 */
#include "turns/command_state.h"

#include <algorithm>

#include "model/board_registry.h"
#include "rules/match_options.h"
#include "rules/transport.h"
#include "rules/walk.h"
#include "turns/panels_view.h"
#include "turns/target_sets.h"

namespace hexfront {
namespace {

// Selection sounds by kind: the first row whose test matches.
struct SelectionSoundRow {
    bool (UnitCharacter::*matches)() const;
    SelectionSound sound;
};

constexpr SelectionSoundRow kSelectionSounds[] = {
    {&UnitCharacter::IsInfantry, SelectionSound::selectInfantry},
    {&UnitCharacter::IsLRV, SelectionSound::selectCarSmall},
    {&UnitCharacter::IsAPC, SelectionSound::selectCarMedium},
    {&UnitCharacter::IsMLRS, SelectionSound::selectCarMedium},
    {&UnitCharacter::IsAA, SelectionSound::selectCarMedium},
    {&UnitCharacter::IsTank, SelectionSound::selectTank},
    {&UnitCharacter::IsArtillery, SelectionSound::selectTank},
    {&UnitCharacter::IsAirUnit, SelectionSound::selectPlane},
};

bool Contains(const std::vector<HexPoint>& points, HexPoint p) {
    return std::find(points.begin(), points.end(), p) != points.end();
}

}  // namespace

std::optional<SelectionSound> SelectionSoundOf(const UnitCharacter& unit) {
    for (const SelectionSoundRow& row : kSelectionSounds) {
        if ((unit.*row.matches)()) {
            return row.sound;
        }
    }
    // A unit that matches no row has no sound, and SelectThisUnit then selects it silently.
    return std::nullopt;
}

CommandState::CommandState(const CommandParts& parts)
    : Unit_Action_Options(parts.menu), parts_(parts) {}

CommandState::~CommandState() {
    parts_.scheduler.StopOwner(this);
}

// ---- Selection ---------------------------------------------------------------------------------

void CommandState::SelectThisUnit(UnitCharacter& unit) {
    // Must come first: it nulls selectedUnit, hides the info panel and empties the move cells, so
    // running it later would wipe out the new selection. It also lets the same unit be selected
    // again to rebuild its highlights.
    DeselectPreviousSelectedCharacter();
    selectedUnit = &unit;
    unit.view.selectionShown = true;
    parts_.panels.SetUnitsInfoPanel(true);
    parts_.movement.SetPossibleMovePointsFrom(unit);
    if (const std::optional<SelectionSound> sound = SelectionSoundOf(unit)) {
        parts_.sounds.PlaySelectionSound(*sound);
    }
}

void CommandState::DeselectPreviousSelectedCharacter() {
    if (selectedUnit != nullptr) {
        selectedUnit->view.selectionShown = false;
    }
    selectedUnit = nullptr;
    parts_.panels.SetUnitsInfoPanel(false);
    parts_.movement.HidePossiblePointsOfMove();
    // The list is emptied as well as hidden because ClickInDeployMode decides by membership in it,
    // not by what is drawn.
    parts_.movement.pointsOfPossibleMove.clear();
    parts_.targets.HidePossiblePointsOfTarget();
    parts_.targets.HidePossiblePointsOfRepair();
    parts_.targets.HidePossiblePointsOfRadarDetection();
}

// False when nothing is selected, so callers may dereference selectedUnit once this returns true.
bool CommandState::SelectedUnitIsBelongsToPlayer() const {
    return selectedUnit != nullptr &&
           selectedUnit->belongToPlayer == parts_.board.currentHumanPlayerIndexTurn;
}

void CommandState::SetPossibleTargetPointsFrom(UnitCharacter& unit) {
    parts_.targets.SetPossibleTargetPointsFrom(unit);
}

void CommandState::SetOptionsActionsForUnit(HexPoint p) {
    Unit_Action_Options.OpenAt(p, parts_.board.layout.ToWorld(p));
}

// ---- Clicks ------------------------------------------------------------------------------------

void CommandState::SetClickAction(HexPoint p) {
    // The swap flags describe the menu of one click. BuildMenuFor sets them but does not clear
    // them, so a flag left from the previous click would otherwise survive and suppress the move
    // button on a base.
    isToSwapAGroundUnit = false;
    isToSwapAAirUnit = false;
    isToSwapANavalUnit = false;
    selectedTile = p;
    Unit_Action_Options.HideAllButtons();

    if (selectedUnit == nullptr) {
        UnitCharacter* unit = nullptr;
        // The owner is not compared here. Orders are held back later, where
        // SelectedUnitIsBelongsToPlayer guards both the menu and the walk.
        if (parts_.board.HasAnyPlayerUnitHere(p, unit) && unit != nullptr) {
            isDeployingFromTransport = false;
            SelectThisUnit(*unit);
            return;
        }
        OwnBasesAndPlainMoves(p);
        return;
    }
    if (SelectedUnitIsBelongsToPlayer()) {
        if (isDeployingFromTransport) {
            ClickInDeployMode(*selectedUnit, p);
            return;
        }
        // False does not mean that no menu opened: rows for boarding, for instance, may open it
        // and still let the click go on to the base and move checks below.
        if (BuildMenuFor(*selectedUnit, p)) {
            return;
        }
    }
    OwnBasesAndPlainMoves(p);
}

// Deploy mode lasts for a single click. While it is on, pointsOfPossibleMove is read as the cells
// where the passenger may be set down; a click elsewhere cancels and brings back the transport's
// own move cells.
void CommandState::ClickInDeployMode(UnitCharacter& transport, HexPoint p) {
    isDeployingFromTransport = false;
    // Tested before the highlights are hidden, so the answer cannot depend on what hiding does to
    // the list.
    const bool onDeployCell = Contains(parts_.movement.pointsOfPossibleMove, p);
    parts_.movement.HidePossiblePointsOfMove();
    if (onDeployCell) {
        parts_.transport.DeployUnitFromTransport(transport, indexOfUnitInTransportToDeploy, p);
        // Selecting the transport again recomputes its move cells and info panel after the
        // passenger has left.
        SelectThisUnit(transport);
        return;
    }
    parts_.movement.SetPossibleMovePointsFrom(transport);
    parts_.panels.RefreshUnitsInfoPanel();
}

// Returns the first match in list order. With air false it finds ships as well as ground units,
// which is why OwnNavalUnitOn can filter its result.
UnitCharacter* CommandState::OwnUnitOn(HexPoint p, bool air) const {
    for (const auto& unit : parts_.board.listOfUnitsCharacters) {
        if (IsPresentOnCell(*unit, p) && unit->IsAirUnit() == air &&
            unit->belongToPlayer == parts_.board.currentHumanPlayerIndexTurn) {
            return unit.get();
        }
    }
    return nullptr;
}

UnitCharacter* CommandState::OwnNavalUnitOn(HexPoint p) const {
    UnitCharacter* surface = OwnUnitOn(p, false);
    return surface != nullptr && surface->IsNavalUnit() ? surface : nullptr;
}

// A null other is a plain no, so lookup results can be passed in unchecked.
bool CommandState::CanSwapWith(const UnitCharacter& selected, const UnitCharacter* other) const {
    return other != nullptr && parts_.board.IsThisUnitNeighbourOfThis(selected, *other) &&
           parts_.movement.TheseNeighboursCanSwap(selected, *other);
}

// Rows are tried in order and add up, so one click can offer several actions. Later rows rely on
// earlier ones: the ship row hides a button set by the first row, and the base row reads mayMove
// and the swap flags. The result tells SetClickAction whether the click is settled.
bool CommandState::BuildMenuFor(UnitCharacter& selected, HexPoint p) {
    ActionMenu& menu = Unit_Action_Options;
    const BoardRegistry& board = parts_.board;
    bool menuShown = false;
    bool mayMove = true;
    bool anyRow = false;
    // Any row makes the menu open, but only a row passing true settles the click. Once menuShown
    // is true, a later row(false) cannot undo it.
    auto row = [&](bool setsMenuShown) {
        anyRow = true;
        menuShown = menuShown || setsMenuShown;
    };

    // a: an own surface unit.
    if (UnitCharacter* own = OwnUnitOn(p, false)) {
        menu.Show(ActionButton::SelectGroundUnit, IconOfUnit(*own));
        menu.Show(ActionButton::CancelAction);
        if (selected.IsGroundUnit() && CanSwapWith(selected, own)) {
            menu.Show(ActionButton::SwapPosition);
            isToSwapAGroundUnit = true;
        }
        // A ground unit cannot move into an occupied surface layer, while a selected aircraft
        // still may, so mayMove stays true for it.
        mayMove = !selected.IsGroundUnit();
        row(true);
    }
    // b: an own aircraft.
    if (UnitCharacter* own = OwnUnitOn(p, true)) {
        menu.Show(ActionButton::SelectAirUnit, IconOfUnit(*own));
        menu.Show(ActionButton::CancelAction);
        if (selected.IsAirUnit() && CanSwapWith(selected, own)) {
            menu.Show(ActionButton::SwapPosition);
            isToSwapAAirUnit = true;
        }
        mayMove = mayMove && !selected.IsAirUnit();
        row(true);
    }
    // c: an own ship takes the place of the ground unit button.
    if (UnitCharacter* own = OwnNavalUnitOn(p)) {
        // OwnUnitOn counts a ship as a surface unit, so the first row has already shown the ground
        // button for this same ship.
        menu.Hide(ActionButton::SelectGroundUnit);
        menu.Show(ActionButton::SelectNavalUnit, IconOfUnit(*board.GetUnitGroundWithPoint(p)));
        menu.Show(ActionButton::CancelAction);
        if (selected.IsNavalUnit() || selected.IsGroundUnit()) {
            mayMove = false;
        }
        if (selected.IsNavalUnit() && CanSwapWith(selected, own)) {
            menu.Show(ActionButton::SwapPosition);
            isToSwapAGroundUnit = true;
        }
        row(true);
    }
    // d-f: an own base that recruits.
    if (const Location* base = board.GetLocationWithPoint(p);
        base != nullptr && base->belongToPlayer == board.currentHumanPlayerIndexTurn) {
        // A base type without an icon adds no row, so the cell is treated as if it held no base.
        if (const std::optional<ActionIcon> icon = IconOfBase(base->locationType)) {
            menu.Show(ActionButton::SelectBase, icon);
            menu.Show(ActionButton::CancelAction);
            // Moving is offered when the unit's layer is free and no swap is on offer. For
            // example, infantry clicking an own empty airstrip gets SelectBase, CancelAction and
            // MoveToPlace.
            if (mayMove && !isToSwapAGroundUnit && !isToSwapAAirUnit && !isToSwapANavalUnit) {
                menu.Show(ActionButton::MoveToPlace);
            }
            row(true);
        }
    }
    // g-h: a highlighted enemy in reach.
    const bool canAttackHere = Contains(parts_.targets.pointsOfPossibleTargets, p) &&
                               selected.NumberOfAttacks > 0 && !selected.IsAirTransport();
    if (canAttackHere && board.HasGroundEnemyHere(selected, p)) {
        menu.Show(ActionButton::AttackGroundUnit, IconOfUnit(*board.GetUnitGroundWithPoint(p)));
        menu.Show(ActionButton::CancelAction);
        // An aircraft may also fly in above a ground enemy if the air layer is free. With a ground
        // and an air enemy on the cell, both attack buttons appear and neither row adds the move
        // button.
        if (selected.IsAirUnit() && !board.HasAirUnitHere(p)) {
            menu.Show(ActionButton::MoveToPlace);
        }
        row(true);
    }
    if (canAttackHere && board.HasAirEnemyHere(selected, p)) {
        menu.Show(ActionButton::AttackAirUnit, IconOfUnit(*board.GetUnitAirWithPoint(p)));
        menu.Show(ActionButton::CancelAction);
        if (selected.IsGroundUnit() && !board.HasGroundUnitHere(p)) {
            menu.Show(ActionButton::MoveToPlace);
        }
        row(true);
    }
    // i-j: into the free layer of a cell an own unit holds.
    const bool ownAir = OwnUnitOn(p, true) != nullptr;
    const bool ownSurface = OwnUnitOn(p, false) != nullptr;
    if (p != selected.myPoint && ((selected.IsGroundUnit() && ownAir && !ownSurface) ||
                                  (selected.IsAirUnit() && ownSurface && !ownAir))) {
        // The own unit in the other layer has already made an earlier row pass true, so row(false)
        // leaves the click settled.
        menu.Show(ActionButton::MoveToPlace);
        row(false);
    }
    // k-m: boarding an own transport.
    const bool canMove = selected.NumberOfMoves > 0;
    // Boarding needs a move left. Infantry may enter ground and air transports, whereas the naval
    // row below accepts any ground unit.
    if (selected.IsInfantry() && canMove && board.HasSameTeamTransportGroundReady(selected, p)) {
        menu.Show(ActionButton::EnterGroundUnit);
        menu.Show(ActionButton::CancelAction);
        row(false);
    }
    if (selected.IsInfantry() && canMove && board.HasSameTeamTransportAirReady(selected, p)) {
        menu.Show(ActionButton::EnterAirUnit);
        menu.Show(ActionButton::CancelAction);
        row(false);
    }
    if (selected.IsGroundUnit() && canMove &&
        board.HasSameTeamNavalTransportGroundReady(selected, p)) {
        menu.Show(ActionButton::EnterNavalUnit);
        menu.Show(ActionButton::CancelAction);
        row(false);
    }
    // n: an engineer's repair.
    if (selected.IsInfantryEngineer() && selected.NumberOfAttacks > 0 &&
        Contains(parts_.targets.pointsOfPossibleRepair, p)) {
        // A repair is gated by the remaining attacks, not by the remaining moves.
        menu.Show(ActionButton::RepairUnit);
        menu.Show(ActionButton::CancelAction);
        row(false);
    }
    // A second click on a battleship's own cell offers its cruise missile.
    if (p == selected.myPoint && CanFireCruiseMissile(selected)) {
        menu.Show(ActionButton::CruiseMissile);
        menu.Show(ActionButton::CancelAction);
        row(false);
    }

    // Opened last, when the buttons are final, and also when the function returns false.
    if (anyRow) {
        SetOptionsActionsForUnit(p);
    }
    return menuShown;
}

// Reached with no selection, with a selected unit that is not the human's, or when the menu rows
// did not settle the click. If neither branch applies, nothing changes and the selection stays.
void CommandState::OwnBasesAndPlainMoves(HexPoint p) {
    BoardRegistry& board = parts_.board;
    Location* base = board.GetLocationWithPoint(p);
    if (base != nullptr && base->belongToPlayer == board.currentHumanPlayerIndexTurn &&
        !board.HasAnyPlayerUnitHere(p)) {
        // A base without a recruit panel returns false here, so the click can still be a move onto
        // it.
        if (OpenRecruitPanelOf(*base)) {
            // Hiding the buttons at the start of the click left the menu and its frame as they
            // were, so they are closed here.
            CloseMenu();
            return;
        }
    }
    if (SelectedUnitIsBelongsToPlayer() && selectedUnit->canAction &&
        IsAccessibleFor(*selectedUnit, p)) {
        parts_.walker.MoveTo(*selectedUnit, p);
    }
}

bool CommandState::OpenRecruitPanelOf(Location& base) {
    if (base.isHeadquarters()) {
        parts_.panels.OpenRecruitUnitsHQPanel(base);
    } else if (base.isAirstrip()) {
        parts_.panels.OpenRecruitUnitsAirstripPanel(base);
    } else if (base.isHarbor()) {
        parts_.panels.OpenRecruitUnitsHarborPanel(base);
    } else {
        return false;
    }
    return true;
}

// Aircraft and ships are tested first; whatever remains is judged by the ground rules.
bool CommandState::IsAccessibleFor(const UnitCharacter& unit, HexPoint p) const {
    if (unit.IsAirUnit()) {
        return parts_.movement.IsCellAirUnitAccessible(p);
    }
    if (unit.IsNavalUnit()) {
        return parts_.movement.IsCellNavalUnitAccessible(p);
    }
    return parts_.movement.IsCellGroundUnitAccessible(p);
}

}  // namespace hexfront
