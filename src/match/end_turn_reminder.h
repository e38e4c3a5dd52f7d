#pragma once
// The question before a turn ends early: when some of the player's own units can still move or
// still have a target for their attack, the first press of the end-turn button asks instead of
// ending; the answer ends the turn or takes it back, and "don't ask again" turns the question off
// in the settings.

#include <functional>

namespace hexfront {

class BoardRegistry;
class UnitCharacter;

// How many of the player's units on the board could still act: move, or attack a target
// `hasTarget` finds for them.
int UnitsStillAbleToAct(const BoardRegistry& board, int playerNumber,
                        const std::function<bool(const UnitCharacter&)>& hasTarget);

// Whether the question shows; whether it is wanted at all is the setting's, read at each press.
class EndTurnReminder {
  public:
    enum class Press { endTurn, ask };

    bool IsAsking() const { return asking_; }
    // The end-turn button with this many units still able to act. Asks at most once a turn: a
    // second press while the question shows ends the turn.
    Press PressEndTurn(int unitsAbleToAct, bool wanted);
    // The question closes, answered either way.
    void Close() { asking_ = false; }
    // A new turn of the player: the question may come again.
    void NewTurn() { askedThisTurn_ = false; }

  private:
    bool asking_ = false;
    bool askedThisTurn_ = false;
};

}  // namespace hexfront
