#include "turns/end_game.h"

#include "model/board_registry.h"
#include "turns/panels_view.h"

namespace hexfront {
namespace {

bool HoldsTheFront(const Location& base) {
    return base.isHeadquarters() || base.isAirstrip();
}

// Whether what the owner holds stands against the player: an enemy's, not his own, an ally's
// or nobody's.
bool OwnedByAnEnemy(const BoardRegistry& board, const PlayerInfo* self, int ownerNumber) {
    const PlayerInfo* owner = board.GetPlayerInfo(ownerNumber);
    return owner != nullptr && owner != self &&
           (self == nullptr || BoardRegistry::IsMyEnemy(*self, *owner));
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
        if (HoldsTheFront(*base) && OwnedByAnEnemy(board, self, base->belongToPlayer)) {
            return false;
        }
    }
    // Enemy reinforcements still to come keep the match going; the player's own and his
    // allies' do not hold his victory back.
    for (const auto& spawner : board.listOfUnitSpawners) {
        if (!spawner->spawnerIsOver && OwnedByAnEnemy(board, self, spawner->belongToPlayer)) {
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
