/*
 * Counts the units that could still act and decides whether an end-turn press asks first or ends
 * the turn.
 */
#include "match/end_turn_reminder.h"

#include "model/board_registry.h"
#include "model/unit_character.h"

namespace hexfront {

int UnitsStillAbleToAct(const BoardRegistry& board, int playerNumber,
                        const std::function<bool(const UnitCharacter&)>& hasTarget) {
    int able = 0;
    for (const auto& unit : board.listOfUnitsCharacters) {
        if (!unit->isUnitGroupActive || unit->isBeingTransported ||
            unit->belongToPlayer != playerNumber) {
            continue;
        }
        // hasTarget runs only for units without moves but with attacks left.
        if (unit->NumberOfMoves > 0 || (unit->NumberOfAttacks > 0 && hasTarget(*unit))) {
            ++able;
        }
    }
    return able;
}

EndTurnReminder::Press EndTurnReminder::PressEndTurn(int unitsAbleToAct, bool wanted) {
    if (!wanted || askedThisTurn_ || unitsAbleToAct <= 0) {
        asking_ = false;
        return Press::endTurn;
    }
    // Stays set after Close, so the next press ends the turn until NewTurn resets it.
    askedThisTurn_ = true;
    asking_ = true;
    return Press::ask;
}

}  // namespace hexfront
