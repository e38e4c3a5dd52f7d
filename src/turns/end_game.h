#pragma once
// The end of a match, always judged for the human player whose turn it is: defeat when he has no
// unit left and no headquarters or airstrip, victory when no enemy unit, no enemy headquarters
// or airstrip and no reinforcement still to come is left.

#include "rules/match_hooks.h"

namespace hexfront {

class BoardRegistry;
class MatchPanels;

// Carried units count: a player whose last troops ride in a transport still plays.
bool IsPlayerDefeated(const BoardRegistry& board, int player);
// Allies and neutrals do not stand in the way; a spawner that has not finished does.
bool IsPlayerVictorious(const BoardRegistry& board, int player);

class EndGameCheck : public EndOfMatchCheck {
  public:
    EndGameCheck(const BoardRegistry& board, MatchPanels& panels);

    // Defeat is looked at first; both may be shown when nothing is left of anyone.
    void SearchForEndGame() override;

  private:
    const BoardRegistry& board_;
    MatchPanels& panels_;
};

}  // namespace hexfront
