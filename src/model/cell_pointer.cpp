/*
 * Decides from a PointerContext passed in by the caller whether the board reacts to the pointer,
 * and keeps no state between calls. Presses and clicks share one test for input claimed by the
 * interface, while a release is unconditional, so it also clears up when the pointer has meanwhile
 * moved onto the interface.
 */
#include "model/cell_pointer.h"

#include "model/unit_character.h"

namespace hexfront {
namespace {

bool InterfaceTakesPointer(const PointerContext& pointer) {
    return pointer.pointerOverInterface || pointer.interfaceHasFocus || pointer.cameraDragged;
}

}  // namespace

void PressOnCell(const WalkableCell& cell, const PointerContext& pointer,
                 const TileInfoContext& tileInfo, HexSelectionMarker& marker, TileInfo& panel) {
    const bool inEditor = pointer.currentTypeOfGame == TypeOfGame::mapEditor;
    if (InterfaceTakesPointer(pointer) || (!inEditor && !cell.IsPartOfMap)) {
        return;
    }
    marker.shown = true;
    marker.point = cell.myPoint;
    // Worked out anew on each accepted press, so a blocked sign from an earlier hex does not
    // linger.
    marker.blocked = !inEditor && pointer.selectedUnit != nullptr &&
                     pointer.selectedUnit->IsGroundUnit() && cell.isMountain;
    if (!inEditor) {
        SetTileInfo(cell, tileInfo, panel);
    }
}

void ReleaseOnCell(HexSelectionMarker& marker, TileInfo& panel) {
    marker.shown = false;
    panel.panelShown = false;
}

CellClickTarget ClickOnCell(const PointerContext& pointer) {
    // An open action menu stops clicks but not presses, so the marker can still move beneath it.
    if (InterfaceTakesPointer(pointer) || pointer.actionMenuOpen) {
        return CellClickTarget::ignored;
    }
    if (pointer.currentTypeOfGame == TypeOfGame::mapEditor) {
        return CellClickTarget::mapEditor;
    }
    // A click on a hole still reaches the match: no unit can ever enter one.
    return pointer.canDoAnyPlayerAction ? CellClickTarget::commandStateMachine
                                        : CellClickTarget::ignored;
}

}  // namespace hexfront
