#pragma once
// What bases pay: each player's income from the bases he owns, paid once in each of his turns,
// with the computer players' bonus by difficulty.

namespace hexfront {

class BoardRegistry;

// The sum of the incomes of the bases the player in that slot owns; the computer bonus is not
// part of it. 0 for a slot that does not exist.
int GetTotalCreditsToGetNextTurn(const BoardRegistry& board, int slotIndex);
// The computer players' extra pay: half the income (rounded down) once per difficulty level.
int ComputerIncomeBonus(int income, int cpuDifficlty);
// Pays the player in that slot his income, and a playing computer player his bonus as well.
void AddCreditsToPlayerPlayer(BoardRegistry& board, int slotIndex);

}  // namespace hexfront
