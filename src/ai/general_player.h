#pragma once
// The "General" level: a computer player that plays to win. Its bases buy the unit worth most
// for its price against what its side has seen of the enemy, as soon as their slot is free,
// save for a better one only when it is in reach next turn, and buy landers and air transports
// while its ground units find no way by land. Its units strike only where the expected exchange
// favours them, go for the most damaged enemy within reach so that several finish one target
// together, fall back to mend when badly hurt, come home when the enemy is at their
// headquarters, and hunt the last enemy units down once no base is left to take.
// It decides only from what its side sees, and it draws from the match's one random source.

#include <span>
#include <vector>

#include "ai/unit_tasks.h"
#include "platform/hex_grid.h"

namespace hexfront {

class BoardRegistry;
class Location;
class PlayerInfo;
class Task;
class UnitCharacter;

// Health at or below this share of its maximum sends a unit back to mend.
inline constexpr double kGeneralRetreatShare = 0.4;

class GeneralPlayer {
  public:
    // It plays through the same parts and the same unit tasks as the other levels.
    GeneralPlayer(const UnitTaskParts& parts, UnitTasks& tasks);

    void AssignTasks(Location& base);
    void ExecuteTask(Location& base);
    void AssignTasks(UnitCharacter& unit);
    void ExecuteTask(UnitCharacter& unit);
    // The target whose expected exchange is best and in its favour; none lets the turn go on.
    UnitCharacter* SearchForAttackOpportunity(UnitCharacter& unit);

    // The unit kind the base should buy now, or -1 to buy nothing this time (no free slot, no
    // money, or saving for a better one).
    int ChooseRecruit(const Location& base) const;

  private:
    // The lander or air transport of `offer` to buy while too few of its own carry the ground
    // units that find no way by land; -1 when none is wanted or offered.
    int LiftToBuy(const Location& base, std::span<const int> offer) const;
    // The enemies its side sees now, alive and on the board.
    std::vector<UnitCharacter*> SeenEnemies(const UnitCharacter& unit) const;
    bool Sees(const UnitCharacter& unit, const UnitCharacter& enemy) const;
    // The seen enemy worth walking to and striking this turn, or none.
    UnitCharacter* BestPreyInReach(const UnitCharacter& unit) const;
    // The cell it strikes `prey` from: next to it, or at the edge of its guns' range.
    HexPoint StrikingCell(const UnitCharacter& unit, const UnitCharacter& prey) const;
    // The own base that mends this kind of unit, nearest first, one that recruits counting
    // as farther so that the slot stays free.
    const Location* RepairBase(const UnitCharacter& unit) const;
    void GoForPrey(UnitCharacter& unit, const UnitCharacter& prey);
    // A computer unit's walk looks for a target when it ends, except a walk of the player the
    // match is judged for (the first seat when only computers play): there the unit strikes
    // from where it arrives by itself.
    void StrikeWhenTheWalkEnds(UnitCharacter& unit);
    Task StrikeOnArrival(UnitCharacter& unit);
    // No foreign base left: after the nearest enemy its side sees, else out to look for one.
    void Hunt(UnitCharacter& unit);

    UnitTaskParts parts_;
    UnitTasks& tasks_;
};

}  // namespace hexfront
