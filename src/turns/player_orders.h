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
class RecruitPart;
class SightPart;
class SupplyPart;
class TurnCamera;
class TurnSequencer;
class UnitCharacter;
class UnitPrices;
struct MatchOptions;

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
    recruitUnit,        // a recruit panel's unit button: `index` is the kind, `cell` the base
    carrierRecruit,     // the carrier's recruit panel: `index` is the kind, `cell` the carrier
    refillFuel,         // the unit panel's refuel button
    restockAmmo,        // the unit panel's restock button
    buildRoad,          // the unit panel's build-road button
    nextUnit,           // the next own unit, by button or key
    previousUnit,       // the previous own unit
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
    static PlayerOrder Recruit(PlayerOrderKind kind, HexPoint p, int unitID) {
        return {kind, p, ActionButton::CancelAction, unitID};
    }
    bool operator==(const PlayerOrder&) const = default;
};

// What the orders work with, owned by the board controller.
struct OrderParts {
    BoardRegistry& board;
    const MatchOptions& options;
    const UnitPrices& prices;
    CommandState& commands;
    TurnSequencer& sequencer;
    MatchPanels& panels;
    SightPart& sight;
    RecruitPart& recruit;
    SupplyPart& supply;
    TurnCamera& camera;
};

// The selected unit's ammunition or fuel can be topped up: the match limits it, the unit is
// short of it, and (for fuel) it is no infantry. The unit panel shows its buttons by these.
bool CanRestockAmmo(const UnitCharacter& unit, const MatchOptions& options);
bool CanRefillFuel(const UnitCharacter& unit, const MatchOptions& options);

class PlayerOrders {
  public:
    explicit PlayerOrders(const OrderParts& parts);

    // Carries the order out when the match takes it now (a human turn is running, the menu is
    // closed for clicks on cells, the button is shown); true when it was taken.
    bool Dispatch(const PlayerOrder& order);

    // Hears every order that was taken, in order: what a replay would keep.
    std::function<void(const PlayerOrder&)> onOrderTaken;

    // Where the own-unit cycling stands in the list of the player's units.
    int currentIndexSelected = 0;

  private:
    bool Carry(const PlayerOrder& order);
    bool HumanTurnRunning() const;
    // The unit bought at a base or launched from a carrier: offered there, paid for, with room
    // on the cell.
    bool Recruit(const PlayerOrder& order);
    // The selected unit when it is the current player's.
    UnitCharacter* OwnSelectedUnit() const;
    // Selects the next (+1) or previous (-1) own unit and brings the camera to it.
    bool CycleOwnUnits(int step);

    OrderParts parts_;
};

}  // namespace hexfront
