/*
 * Adds up what a player's bases pay and credits it. AddCreditsToPlayerPlayer computes the income
 * once and derives the computer player's bonus from that same figure.
 */
#include "rules/income.h"

#include "model/board_registry.h"

namespace hexfront {

int GetTotalCreditsToGetNextTurn(const BoardRegistry& board, int slotIndex) {
    // Slots count from 0 but owners from 1, so slot 0 is player 1.
    const int owner = slotIndex + 1;
    if (board.GetPlayerInfo(owner) == nullptr) {
        return 0;
    }
    int income = 0;
    for (const auto& location : board.listOfLocations) {
        if (location->belongToPlayer == owner) {
            income += location->creditsIncome;
        }
    }
    return income;
}

int ComputerIncomeBonus(int income, int cpuDifficlty) {
    const int level = RulesDifficulty(cpuDifficlty);
    // The halving comes first, in whole numbers: income 75 at level 3 gives 3 * 37 = 111, not 112.
    return level > 0 ? level * (income / 2) : 0;
}

void AddCreditsToPlayerPlayer(BoardRegistry& board, int slotIndex) {
    PlayerInfo* player = board.GetPlayerInfo(slotIndex + 1);
    if (player == nullptr) {
        return;
    }
    const int income = GetTotalCreditsToGetNextTurn(board, slotIndex);
    player->currentCredits += income;
    if (!player->isHumanPlayer && player->WillPlay) {
        player->currentCredits += ComputerIncomeBonus(income, player->cpuDifficlty);
    }
}

}  // namespace hexfront
