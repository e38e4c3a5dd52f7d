#pragma once
// Every order a player gives during a match, as plain data, and the one door they all pass
// through. Orders depend on nothing but the board and each other, so the orders of a match, given
// again in the same order to the same board with the same seed, play the same match.

#include <functional>

#include "platform/hex_grid.h"
#include "turns/action_menu.h"

namespace hexfront {

class BoardRegistry;
class CommandState;
class MatchPanels;
class SightPart;
class TurnSequencer;

enum class PlayerOrderKind {
    clickCell,          // a click on a cell of the board
    pressActionButton,  // a button of the action menu
    nextTurn,           // the end-turn button, or its key
    chooseCarriedUnit,  // a carried unit's row of the unit panel: unload it
    cruiseMissile,      // the cruise missile order
    captureLocation,    // the unit panel's capture button
    escape,             // the key that closes panels and menus
    rebuildFog,         // the key that rebuilds the fog of war
    startTurn,          // the start button of a covered hand-over
};

struct PlayerOrder {
    PlayerOrderKind kind = PlayerOrderKind::clickCell;
    HexPoint cell{};
    ActionButton button = ActionButton::CancelAction;
    int index = 0;

    static PlayerOrder ClickCell(HexPoint p) { return {PlayerOrderKind::clickCell, p}; }
    static PlayerOrder Press(ActionButton b) { return {PlayerOrderKind::pressActionButton, {}, b}; }
    static PlayerOrder Of(PlayerOrderKind kind) { return {kind}; }
    static PlayerOrder ChooseCarriedUnit(int i) {
        return {PlayerOrderKind::chooseCarriedUnit, {}, ActionButton::CancelAction, i};
    }
    bool operator==(const PlayerOrder&) const = default;
};

class PlayerOrders {
  public:
    PlayerOrders(const BoardRegistry& board, CommandState& commands, TurnSequencer& sequencer,
                 MatchPanels& panels, SightPart& sight);

    // Carries the order out when the match takes it now (a human turn is running, the menu is
    // closed for clicks on cells, the button is shown); true when it was taken.
    bool Dispatch(const PlayerOrder& order);

    // Hears every order that was taken, in order: what a replay would keep.
    std::function<void(const PlayerOrder&)> onOrderTaken;

  private:
    bool Carry(const PlayerOrder& order);
    bool HumanTurnRunning() const;

    const BoardRegistry& board_;
    CommandState& commands_;
    TurnSequencer& sequencer_;
    MatchPanels& panels_;
    SightPart& sight_;
};

}  // namespace hexfront
