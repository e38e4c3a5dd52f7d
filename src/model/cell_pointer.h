#pragma once
// What the pointer does over a hex of the board: pressing moves the hex selection marker there
// (and fills the tile information panel in a match), releasing hides both, and a click goes to
// the editor or to the command state machine, or nowhere.

#include "model/model_types.h"
#include "model/tile_info.h"
#include "model/walkable_cell.h"
#include "platform/hex_grid.h"

namespace hexfront {

class UnitCharacter;

// Where a click on a hex goes.
enum class CellClickTarget {
    ignored,
    mapEditor,            // the editor's click handler
    commandStateMachine,  // the match's click action on the hex
};

// What the interface and the match are doing when the pointer acts on a hex.
struct PointerContext {
    bool pointerOverInterface = false;
    bool interfaceHasFocus = false;
    bool cameraDragged = false;
    bool actionMenuOpen = false;
    TypeOfGame currentTypeOfGame = TypeOfGame::scenario;
    bool canDoAnyPlayerAction = true;
    const UnitCharacter* selectedUnit = nullptr;
};

// The hex selection marker. Red with the blocked sign where the selected ground unit cannot go.
struct HexSelectionMarker {
    bool shown = false;
    HexPoint point{};
    bool blocked = false;
};

void PressOnCell(const WalkableCell& cell, const PointerContext& pointer,
                 const TileInfoContext& tileInfo, HexSelectionMarker& marker, TileInfo& panel);
void ReleaseOnCell(HexSelectionMarker& marker, TileInfo& panel);
CellClickTarget ClickOnCell(const PointerContext& pointer);

}  // namespace hexfront
