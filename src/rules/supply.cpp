/*
 * Changes a unit's moves, attacks, ammunition and fuel, and carries out the engineers' two jobs.
 * Refills end in EndTurnOf, which clears the points and canAction until ResetActionPoints restores
 * them. Repair and road building spend points directly and leave canAction alone. Screen, sound
 * and panel updates go out through the sinks and hooks in parts_, after the values they show have
 * been set.
 */
#include "rules/supply.h"

#include "model/board_registry.h"
#include "rules/battle_sink.h"
#include "rules/healing.h"
#include "rules/movement.h"
#include "rules/presentation_sink.h"

namespace hexfront {

std::string_view RepairAnimationName(int unitId) {
    switch (unitId) {
        case 3:
            return "german_infantry_eng_repair";
        case 23:
            return "usa_infantry_eng_repair";
        case 51:
            return "soviet_infantry_eng_repair";
        default:
            return {};
    }
}

SupplyPart::SupplyPart(const ActionParts& parts) : parts_(parts) {}

void SupplyPart::ResetActionPoints(UnitCharacter& unit) {
    unit.NumberOfMoves = unit.GetMaxNumberOfMoves();
    unit.NumberOfAttacks = unit.MaxNumberOfAttacks;
    unit.canAction = true;
    parts_.presentation.RefreshActionPointsDisplay(unit);
}

// Restocking gives up the whole turn; `canAction` keeps the unit still even if something later
// in the turn hands it moves again.
void SupplyPart::EndTurnOf(UnitCharacter& unit) {
    unit.NumberOfMoves = 0;
    unit.NumberOfAttacks = 0;
    unit.canAction = false;
    parts_.presentation.RefreshActionPointsDisplay(unit);
}

// What the unit already holds is not looked at: a call on a full unit costs the turn as well.
void SupplyPart::ReloadAmmo(UnitCharacter& unit) {
    unit.currentAmmo = unit.maxAmmo;
    EndTurnOf(unit);
}

void SupplyPart::RefillFuel(UnitCharacter& unit) {
    unit.currentFuel = unit.maxFuel;
    EndTurnOf(unit);
}

void SupplyPart::RepairThisUnit(UnitCharacter& unit, UnitCharacter& engagedUnit) {
    const int attacksBefore = unit.NumberOfAttacks;
    unit.NumberOfAttacks -= 1;
    // With 2 attacks left a repair leaves 1 and keeps the moves. With 1 it ends both, and with 0
    // this also lifts the count back from -1.
    if (attacksBefore < 2) {
        unit.NumberOfAttacks = 0;
        unit.NumberOfMoves = 0;
    }
    // The repair marks lie on the cells around the engineer, so they are taken down there;
    // neighbours without a cell are skipped.
    for (const HexPoint p : parts_.board.GetNeighbours(unit.myPoint)) {
        if (WalkableCell* cell = parts_.board.GetCellWithPoint(p)) {
            cell->view.hexPossibleRepairPoint.shown = false;
        }
    }
    HealingPart(parts_).RestoreHealth(engagedUnit, kRepairHealth);
    HidePossibleMovesOfSelected(parts_, unit);
    parts_.battle.PlayRepairAnimation(unit, RepairAnimationName(unit.UNIT_ID));
    parts_.presentation.RefreshActionPointsDisplay(unit);
}

void SupplyPart::BuildRoad(UnitCharacter& unit) {
    unit.NumberOfAttacks = 0;
    unit.NumberOfMoves = 0;
    HidePossibleMovesOfSelected(parts_, unit);
}

bool SupplyPart::BuildRoadWithEngineer(UnitCharacter& engineer) {
    BoardRegistry& board = parts_.board;
    PlayerInfo* player = board.GetPlayerInfo(board.currentHumanPlayerIndexTurn);
    WalkableCell* cell = board.GetCellWithPoint(engineer.myPoint);
    // Everything is checked before anything changes, with the null tests first because the later
    // ones use the pointers. Exactly 150 credits is enough and leaves 0; 149 is refused.
    if (player == nullptr || cell == nullptr || player->currentCredits < kRoadPrice ||
        engineer.NumberOfAttacks <= 0 || !engineer.IsInfantryEngineer() ||
        engineer.belongToPlayer != board.currentHumanPlayerIndexTurn ||
        !board.PointCanBuildRoad(engineer.myPoint)) {
        parts_.presentation.PlayNotAvailableSound();
        return false;
    }
    parts_.presentation.PlayClickSound();
    cell->ResetValues(board.roads, parts_.cosmetic);
    cell->SetRoad(board.roads);
    parts_.battle.SetRoadTiles();
    BuildRoad(engineer);
    parts_.hooks.panels.RefreshUnitsInfoPanel();
    // Paid before the top panel is refreshed, so that the panel shows the reduced credits.
    player->currentCredits -= kRoadPrice;
    parts_.hooks.panels.RefreshTopPanel();
    return true;
}

}  // namespace hexfront
