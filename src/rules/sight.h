#pragma once
// What each side can see. For the human side whose turn it is (the current human player and
// his team), the fog of war: which cells are tinted, which enemy units are hidden and which bases
// are drawn out of view. For the computer players, the enemies each base and unit sees. And the
// radar that finds enemy aircraft hidden from view.
//
// Only cells revealed by the friendly side's units and bases lift the fog; each keeps the cells
// it revealed last in `pointsWithVisibility`, and a cell stays clear while any of them holds it.

#include <cstdint>
#include <vector>

#include "model/model_types.h"
#include "platform/hex_grid.h"
#include "rules/sight_counts.h"

namespace hexfront {

class BoardRegistry;
class Location;
class PlayerInfo;
class UnitCharacter;
class WalkableCell;
struct MatchOptions;

// How far the producing bases (headquarters, airstrip, harbour) look; other bases see only their
// own cell.
inline constexpr int kBaseSightRange = 2;

// Active and not carried: only such a unit sees, and is seen.
bool StandsOnTheBoard(const UnitCharacter& unit);

// Taking a unit off the screen and putting it back, as the fog of war sees it.
void ShowCharacter(UnitCharacter& unit);
void HideCharacter(UnitCharacter& unit);

class SightPart {
  public:
    SightPart(BoardRegistry& board, const MatchOptions& options);
    // The counts point back at this part.
    SightPart(const SightPart&) = delete;
    SightPart& operator=(const SightPart&) = delete;

    // Sight over the line of cells: forests, hills and mountains stop ground, naval and base
    // observers; only mountains stop aircraft.
    bool CheckIfCellCanBeTargetUsingRaycast(HexPoint fromPoint, HexPoint toPoint) const;
    bool CheckIfCellCanBeTargetUsingRaycastForAirUnit(HexPoint fromPoint, HexPoint toPoint) const;

    // The cells a unit or base reveals, nearest first; adjacent cells are always seen.
    std::vector<HexPoint> ViewOfUnit(const UnitCharacter& unit) const;
    std::vector<HexPoint> ViewOfLocation(const Location& location) const;

    // Fog of war of the friendly side.
    void SetLineOfSightForThisCharacter(UnitCharacter& thisUnit);
    void SetLineOfSightForThisLocation(Location& thisLocation);
    void SetLineOfSightForThisCharacterNPC(UnitCharacter& thisUnit);
    void SetInitialLineOfSightForPlayerGroups();
    void SetLineOfSightForAllLocations();
    // The L key: rebuild the whole fog, for when the picture and the rules have drifted apart.
    // With fog of war off there is nothing to rebuild.
    void RebuildFogOfWarFromKey();

    bool OtherPlayerOrAlliedCharsHaveThisPoint(const UnitCharacter* excludeThisChar,
                                               HexPoint thisPoint) const;
    bool OtherPlayerOrAlliedCharsHaveThisPoint(HexPoint thisPoint) const;
    bool OtherPlayerOrAlliedLocationsHaveThisPoint(HexPoint thisPoint) const;
    std::vector<HexPoint> ListWithAllPlayerPointsWithVisibility() const;

    // The friendly side: the current human player and every player of his non-zero team.
    bool IsOnFriendlySide(const UnitCharacter& unit) const;
    bool IsOnFriendlySide(const Location& location) const;

    // What the computer players know. `thisPlayer` receives nothing here: the turn sequencer
    // merges the result into the player's list.
    std::vector<UnitCharacter*> ReturnEnemiesOnSight(Location& thisLocation,
                                                     const PlayerInfo& thisPlayer);
    std::vector<UnitCharacter*> ReturnEnemiesOnSight(UnitCharacter& thisUnit,
                                                     const PlayerInfo& thisPlayer);
    std::vector<UnitCharacter*> ReturnPossibleUnitsOnRadarDetection(
        const UnitCharacter& thisUnit) const;
    bool OtherFriendlyUnitsHasSight(const UnitCharacter& thisUnit,
                                    const UnitCharacter& unitOnSight) const;
    bool OtherFriendlyLocationsHasSight(const UnitCharacter& thisUnit,
                                        const UnitCharacter& unitOnSight) const;
    bool belongsToHumanPlayer(const UnitCharacter& thisUnit) const;

    // The fog tint of a cell's terrain (white when seen), kept on the cell for the screen.
    Color CellTint(HexPoint point) const;

    // The tint of terrain and bases out of view.
    Color outOfSightValue{0.45f, 0.45f, 0.5f, 1.0f};

  private:
    // IsOnFriendlySide inside a fog operation, which has brought the counts in step.
    bool Friendly(const UnitCharacter& unit) const;
    bool Friendly(const Location& location) const;
    bool FriendlyRevealsPoint(const UnitCharacter* excludeThisChar, HexPoint point) const;
    void SetCellTint(HexPoint point, Color tint);
    void UpdatePieces(const UnitCharacter* excludeThisChar, const std::vector<HexPoint>& view);
    const WalkableCell* CellAt(HexPoint point) const;

    BoardRegistry& board_;
    const MatchOptions& options_;
    // Brought in step at the start of every fog operation and question.
    mutable FriendlyEyes eyes_;
    // Which units (by list place) the view being applied shows; kept to spare an allocation.
    std::vector<std::uint8_t> revealedUnits_;
};

}  // namespace hexfront
