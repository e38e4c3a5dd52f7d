#pragma once
// Where the enemy can strike next turn, as far as the human side knows: every enemy unit the
// side can see now, with its full moves and the reach of its weapons from every cell it could
// move to. A unit under the fog marks nothing, and blocks no path either: the side reckons the
// enemy's moves as if the cells it cannot see were empty. Line of fire is not checked, so a cell
// that is safe only behind a forest still shows as threatened: the overlay warns rather than
// promises.

#include <map>
#include <vector>

#include "platform/hex_grid.h"

namespace hexfront {

class BoardRegistry;
class MovementPart;
class SightPart;
class UnitCharacter;
struct MatchOptions;

// One unit's next turn: where it can go and what it can fire at from there.
struct UnitReach {
    std::vector<HexPoint> moveCells;    // its own cell first
    std::vector<HexPoint> attackCells;  // each cell once
};

class ThreatMap {
  public:
    ThreatMap(const BoardRegistry& board, const MatchOptions& options, const SightPart& sight,
              const MovementPart& movement);

    // Whether the current human side sees the unit, so the overlay may use it.
    bool IsSeen(const UnitCharacter& unit) const;
    // The unit's move and attack range for its next turn, as the side can know it (nothing for a
    // unit off the board; no attack cells for one without any weapon).
    UnitReach ReachOf(const UnitCharacter& unit) const;
    // For each threatened cell, how many seen enemy units can attack it.
    std::map<HexPoint, int> Build() const;

  private:
    // The unit's full moves, passing only the units the side sees.
    std::vector<RangeEntry> MoveRangeAsSeen(const UnitCharacter& unit) const;

    const BoardRegistry& board_;
    const MatchOptions& options_;
    const SightPart& sight_;
    const MovementPart& movement_;
};

}  // namespace hexfront
