#pragma once
// Health coming back: the floating heal number, and the start-of-turn healing on own bases and
// aboard own ships, for human players (line by line) and for computer players (base by base).

#include "rules/combat.h"

namespace hexfront {

class PlayerInfo;
class UnitCharacter;

inline constexpr Color kHealNumberColour{1.0f, 1.0f, 1.0f, 1.0f};

class HealingPart {
  public:
    explicit HealingPart(const ActionParts& parts);

    // Adds health up to the unit's maximum; the current human player sees the amount asked for
    // float up, even when the maximum cut it.
    void RestoreHealth(UnitCharacter& unit, int healthToRestore);
    void SetHealNumber(const UnitCharacter& unit, int healthValue);

    // The start of a human player's turn for one of his units (after its action points were
    // reset): every line it qualifies for heals it while it is below its maximum.
    void HealAtHumanTurnStart(UnitCharacter& unit);
    // The start of a computer player's turn: each of its bases heals the units standing on it.
    void HealAtComputerTurnStart(int playerNumber);

  private:
    ActionParts parts_;
};

}  // namespace hexfront
