#include "turns/end_game.h"

#include "model/board_registry.h"
#include "turns/panels_view.h"

namespace hexfront {
namespace {

bool HoldsTheFront(const Location& base) {
    return base.isHeadquarters() || base.isAirstrip();
}

}  // namespace

bool IsPlayerDefeated(const BoardRegistry& board, int player) {
    for (const auto& unit : board.listOfUnitsCharacters) {
        if (unit->isUnitGroupActive && unit->belongToPlayer == player) {
            return false;
        }
    }
    for (const auto& base : board.listOfLocations) {
        if (base->belongToPlayer == player && HoldsTheFront(*base)) {
            return false;
        }
    }
    return true;
}

bool IsPlayerVictorious(const BoardRegistry& board, int player) {
    for (const auto& unit : board.listOfUnitsCharacters) {
        if (unit->isUnitGroupActive && unit->belongToPlayer != player &&
            board.IsEnemyOfPlayer(player, *unit)) {
            return false;
        }
    }
    const PlayerInfo* self = board.GetPlayerInfo(player);
    for (const auto& base : board.listOfLocations) {
        const PlayerInfo* owner = board.GetPlayerInfo(base->belongToPlayer);
        if (HoldsTheFront(*base) && owner != nullptr && owner != self &&
            (self == nullptr || BoardRegistry::IsMyEnemy(*self, *owner))) {
            return false;
        }
    }
    for (const auto& spawner : board.listOfUnitSpawners) {
        if (!spawner->spawnerIsOver) {
            return false;
        }
    }
    return true;
}

EndGameCheck::EndGameCheck(const BoardRegistry& board, MatchPanels& panels)
    : board_(board), panels_(panels) {}

void EndGameCheck::SearchForEndGame() {
    const int player = board_.currentHumanPlayerIndexTurn;
    if (IsPlayerDefeated(board_, player)) {
        panels_.SetDefeat();
    }
    if (IsPlayerVictorious(board_, player)) {
        panels_.SetVictory();
    }
}

}  // namespace hexfront
