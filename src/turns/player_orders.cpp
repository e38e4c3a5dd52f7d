/*
 * Decides whether a player's order is taken now and, if so, hands it to the part that carries it
 * out. Dispatch passes the order to Carry, which picks the case by kind, tests that kind's
 * conditions and calls the command state, sequencer, sight, supply, recruit part or panels. The
 * answer tells whether the order was taken, and taken orders are then reported to a listener. Most
 * kinds need a running human turn; escape, the fog rebuild and the start of a covered turn have
 * their own rules.
 */
#include "turns/player_orders.h"

#include <vector>

#include "model/board_registry.h"
#include "model/cell_pointer.h"
#include "model/unit_prices.h"
#include "rules/match_options.h"
#include "rules/recruit.h"
#include "rules/sight.h"
#include "rules/supply.h"
#include "turns/command_state.h"
#include "turns/panels_view.h"
#include "turns/recruit_offer.h"
#include "turns/turn_sequencer.h"

namespace hexfront {

namespace {

// Room on the cell is judged by the kind of base, whatever is bought there: an airstrip needs
// its air slot free, a headquarters its surface, a harbour both its ground and its sea.
bool HasRoomToRecruit(const BoardRegistry& board, RecruitSource source, HexPoint p) {
    switch (source) {
        case RecruitSource::airstrip:
        case RecruitSource::aircraftCarrier:
            // A carrier is itself the naval unit on its cell, so asking for a free sea slot would
            // refuse each launch; the air slot alone counts.
            return !board.HasAirUnitHere(p);
        case RecruitSource::headquarters:
            return !board.HasGroundUnitHere(p);
        case RecruitSource::harbor:
            return !board.HasGroundUnitHere(p) && !board.HasNavalUnitHere(p);
    }
    return false;
}

}  // namespace

bool CanRestockAmmo(const UnitCharacter& unit, const MatchOptions& options) {
    return !options.unlimitedAmmo && unit.currentAmmo < unit.maxAmmo;
}

// Carry asks this again when the order arrives, so a button shown earlier does not let a full tank
// be refilled. With 4 of 10 it is true, with 10 of 10 false.
bool CanRefillFuel(const UnitCharacter& unit, const MatchOptions& options) {
    return !options.unlimitedFuel && !unit.IsInfantry() && unit.currentFuel < unit.maxFuel;
}

PlayerOrders::PlayerOrders(const OrderParts& parts) : parts_(parts) {}

bool PlayerOrders::Dispatch(const PlayerOrder& order) {
    const bool taken = Carry(order);
    // The listener is called after the order is carried out, so it sees the board as the order
    // left it. Refused orders are not reported, and an unset listener is skipped.
    if (taken && onOrderTaken) {
        onOrderTaken(order);
    }
    return taken;
}

bool PlayerOrders::HumanTurnRunning() const {
    // Both must hold: the sequencer allows player actions and the end-turn button is on the
    // screen.
    return parts_.sequencer.CanDoAnyPlayerAction() && parts_.panels.IsEndTurnButtonShown();
}

UnitCharacter* PlayerOrders::OwnSelectedUnit() const {
    return parts_.commands.SelectedUnitIsBelongsToPlayer() ? parts_.commands.selectedUnit : nullptr;
}

bool PlayerOrders::Recruit(const PlayerOrder& order) {
    BoardRegistry& board = parts_.board;
    const int current = board.currentHumanPlayerIndexTurn;
    PlayerInfo* player = board.GetPlayerInfo(current);
    if (player == nullptr || !HumanTurnRunning()) {
        return false;
    }
    // Stays empty when the cell holds no carrier or base of the current player, which refuses the
    // order below.
    std::optional<RecruitSource> source;
    if (order.kind == PlayerOrderKind::carrierRecruit) {
        const UnitCharacter* carrier = board.GetUnitNavalWithPoint(order.cell);
        if (carrier != nullptr && carrier->IsAircraftCarrier() &&
            carrier->belongToPlayer == current) {
            source = RecruitSource::aircraftCarrier;
        }
    } else if (const Location* base = board.GetLocationWithPoint(order.cell);
               base != nullptr && base->belongToPlayer == current) {
        source = RecruitSourceOf(*base);
    }
    // The order of these tests matters: payment comes last, so a kind that is not offered or a
    // cell without room is refused before anything is paid.
    if (!source || !IsOffered(*source, player->faction, order.index) ||
        !HasRoomToRecruit(board, *source, order.cell) ||
        !PayForRecruit(*player, parts_.prices, order.index)) {
        return false;
    }
    parts_.recruit.RecruitUnit(order.index, order.cell, current);
    parts_.panels.RefreshTopPanel();
    return true;
}

bool PlayerOrders::CycleOwnUnits(int step) {
    BoardRegistry& board = parts_.board;
    CommandState& commands = parts_.commands;
    // A carried unit is not on the board to be picked: it leaves its transport by the unit
    // panel's rows.
    std::vector<UnitCharacter*> own;
    for (const auto& unit : board.listOfUnitsCharacters) {
        if (unit->belongToPlayer == board.currentHumanPlayerIndexTurn && unit->isUnitGroupActive &&
            !unit->isBeingTransported) {
            own.push_back(unit.get());
        }
    }
    if (own.empty()) {
        return false;
    }
    const int count = static_cast<int>(own.size());
    // Picks up from the unit selected now, which may have been chosen by a click. If the selected
    // unit is not in the list, the index of the last cycling stays the starting point.
    for (int i = 0; i < count; ++i) {
        if (own[static_cast<std::size_t>(i)] == commands.selectedUnit) {
            currentIndexSelected = i;
        }
    }
    // The remainder of a negative number is negative in C++, so count is added and the remainder
    // taken again: from 0 back by 1 among 3 units, -1 becomes 2. This also brings an index left
    // from a longer list back into range: 5 forward by 1 among 3 gives 0. With one unit the result
    // is that unit again.
    currentIndexSelected = ((currentIndexSelected + step) % count + count) % count;
    UnitCharacter& unit = *own[static_cast<std::size_t>(currentIndexSelected)];
    commands.isDeployingFromTransport = false;
    commands.SelectThisUnit(unit);
    commands.Unit_Action_Options.Close();
    parts_.panels.HideOneLineTooltip();
    // Moves the camera over the unit's cell but keeps the camera's current z.
    const Vec2 world = board.layout.ToWorld(unit.myPoint);
    parts_.camera.SetCameraTarget(
        Vec3{world.x, world.y + kCameraRaise, parts_.camera.CameraPosition().z});
    return true;
}

bool PlayerOrders::Carry(const PlayerOrder& order) {
    switch (order.kind) {
        case PlayerOrderKind::clickCell: {
            // The click is judged from a snapshot of the menu, the sequencer and the selection. A
            // cell that is not on the board is refused before the command state hears of it.
            PointerContext pointer;
            pointer.actionMenuOpen = parts_.commands.IsMenuOpen();
            pointer.canDoAnyPlayerAction = parts_.sequencer.CanDoAnyPlayerAction();
            pointer.selectedUnit = parts_.commands.selectedUnit;
            if (parts_.board.GetCellWithPoint(order.cell) == nullptr ||
                ClickOnCell(pointer) != CellClickTarget::commandStateMachine) {
                return false;
            }
            parts_.commands.SetClickAction(order.cell);
            return true;
        }
        case PlayerOrderKind::pressActionButton:
            // The command state has the last word here: its answer becomes the answer of the
            // order.
            return HumanTurnRunning() && parts_.commands.PressActionButton(order.button);
        case PlayerOrderKind::nextTurn:
            // The extra test keeps a second press from ending another turn while the sequencer is
            // still at work.
            if (!HumanTurnRunning() || parts_.sequencer.IsSequencing()) {
                return false;
            }
            parts_.sequencer.ClickOn_NextTurn();
            return true;
        case PlayerOrderKind::chooseCarriedUnit:
            if (!HumanTurnRunning()) {
                return false;
            }
            // The order counts as taken once a human turn runs, whatever the press does with the
            // index, so it is reported too.
            parts_.commands.PressUnitOnTransport(order.index);
            return true;
        case PlayerOrderKind::cruiseMissile:
            if (!HumanTurnRunning()) {
                return false;
            }
            parts_.commands.PressCruiseMissile();
            return true;
        case PlayerOrderKind::captureLocation:
            if (!HumanTurnRunning()) {
                return false;
            }
            parts_.commands.PressCaptureLocation();
            return true;
        case PlayerOrderKind::escape: {
            // Read before the panel is closed; asked afterwards it would say closed, and the same
            // key would also toggle the options panel. The menu is cancelled in either case, so
            // one press can close both.
            const bool recruitPanelOpen = parts_.panels.IsRecruitPanelOpen();
            if (recruitPanelOpen) {
                parts_.panels.CloseRecruitPanel();
            }
            const bool menuCancelled = parts_.commands.CancelMenuWithEscape();
            if (!recruitPanelOpen && !menuCancelled) {
                parts_.panels.ToggleOptionsPanel();
            }
            return true;
        }
        case PlayerOrderKind::rebuildFog:
            parts_.sight.RebuildFogOfWarFromKey();
            return true;
        case PlayerOrderKind::startTurn:
            if (!parts_.panels.IsHandOverCoverShown()) {
                return false;
            }
            // On a shared device the board still shows the last human's view; the new player's
            // comes up before the cover lifts.
            if (parts_.sequencer.GetNumberOfHumanPlayers() > 1) {
                parts_.sight.RebuildFogOfWarFromKey();
            }
            parts_.panels.PressStartTurnOfHumanPlayer();
            return true;
        case PlayerOrderKind::recruitUnit:
        case PlayerOrderKind::carrierRecruit:
            return Recruit(order);
        case PlayerOrderKind::refillFuel:
        case PlayerOrderKind::restockAmmo: {
            // Without a running human turn the unit is null, and the test below stops there before
            // the unit is read.
            UnitCharacter* unit = HumanTurnRunning() ? OwnSelectedUnit() : nullptr;
            const bool fuel = order.kind == PlayerOrderKind::refillFuel;
            if (unit == nullptr || !(fuel ? CanRefillFuel(*unit, parts_.options)
                                          : CanRestockAmmo(*unit, parts_.options))) {
                return false;
            }
            if (fuel) {
                parts_.supply.RefillFuel(*unit);
            } else {
                parts_.supply.ReloadAmmo(*unit);
            }
            parts_.panels.RefreshUnitsInfoPanel();
            return true;
        }
        case PlayerOrderKind::buildRoad: {
            UnitCharacter* unit = HumanTurnRunning() ? OwnSelectedUnit() : nullptr;
            // An engineer's refusal to build makes the whole order refused, so it is not reported.
            return unit != nullptr && parts_.supply.BuildRoadWithEngineer(*unit);
        }
        case PlayerOrderKind::nextUnit:
        case PlayerOrderKind::previousUnit:
            return HumanTurnRunning() &&
                   CycleOwnUnits(order.kind == PlayerOrderKind::nextUnit ? 1 : -1);
    }
    // Reached just by a kind that matches no enumerator, since each case above returns.
    return false;
}

}  // namespace hexfront
