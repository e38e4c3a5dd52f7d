#pragma once
// The threat overlay and an enemy's reach, as shades over the cells. The overlay, switched on and
// off by the player, shades every cell that an enemy unit the current human side sees could
// attack on its next turn, the stronger the more of them can. Selecting an enemy unit (a click
// on it: the player's orders never select one) shades its own move and attack range. Both are
// worked out only from what the side knows, and follow the board as units move, the fog changes and
// the turn passes to another human.

#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "presentation/world_builder.h"
#include "rules/threat_map.h"

namespace hexfront {

class MapGenerator;

// The overlay's shade at its faintest (one enemy), its step for each further enemy, and the most.
inline constexpr Color kThreatShade{0.86f, 0.10f, 0.06f, 0.22f};
inline constexpr float kThreatShadeStep = 0.11f;
inline constexpr float kThreatShadeMost = 0.55f;
// An enemy's reach: where it can move, and where only its weapons reach.
inline constexpr Color kEnemyMoveShade{1.0f, 0.80f, 0.20f, 0.34f};
inline constexpr Color kEnemyFireShade{0.62f, 0.18f, 0.86f, 0.38f};

// The overlay's shade where that many enemies can attack.
Color ThreatShade(int enemies);

class ThreatOverlay {
  public:
    void Toggle() { shown = !shown; }
    // A click on the board: an enemy unit the side sees on that cell has its reach shaded; a
    // click anywhere else lets the last one go.
    void InspectCell(const MapGenerator& map, HexPoint cell);
    void StopInspecting() { inspected_ = nullptr; }

    // Follows the board of the match: worked out again when anything the side knows has changed.
    // While the board is not in sight (a covered hand-over, no match), nothing is shaded.
    void Follow(const MapGenerator& map, bool boardInSight);

    // The cells to shade now, the overlay's under the enemy's reach.
    std::span<const CellTint> Tints() const { return tints_; }
    // How many seen enemies can attack each cell (worked out while the overlay is on).
    const std::map<HexPoint, int>& Threats() const { return threats_; }
    // The enemy unit whose reach is shaded, or null.
    const UnitCharacter* RangeShownOf() const { return rangeOf_; }
    const UnitReach& Range() const { return range_; }

    bool shown = false;

  private:
    // What the shades are worked out from: while none of it changes, neither do they.
    struct Inputs {
        std::uint64_t matchState = 0;  // the units, bases, players and the turn
        std::vector<char> seenCells;   // the fog as the side has it now
        const UnitCharacter* enemy = nullptr;
        bool shown = false;
        bool fogOfWar = false;
        bool seeAllUnits = false;
        bool operator==(const Inputs&) const = default;
    };
    static Inputs InputsOf(const MapGenerator& map, bool shown, const UnitCharacter* enemy);
    // The enemy clicked on, while it stands seen on the board in the same human's turn.
    const UnitCharacter* StillInspected(const MapGenerator& map, const ThreatMap& threats);

    const UnitCharacter* inspected_ = nullptr;
    int inspectedBy_ = 0;  // the human player who clicked it

    Inputs inputs_;
    bool built_ = false;
    std::map<HexPoint, int> threats_;
    const UnitCharacter* rangeOf_ = nullptr;
    UnitReach range_;
    std::vector<CellTint> tints_;
};

}  // namespace hexfront
