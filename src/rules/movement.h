#pragma once
// Where units may go: the entry cost and accessibility of each class on the board, the move range
// of a unit with its markers, paths for moves and swaps, and the swap test.

#include <optional>
#include <utility>
#include <vector>

#include "model/model_types.h"
#include "platform/hex_grid.h"
#include "platform/tween.h"
#include "rules/movement_costs.h"

namespace hexfront {

class BoardRegistry;
class UnitCharacter;

// The move markers' tint: white, faint.
inline constexpr Color kMoveMarkerTint{1.0f, 1.0f, 1.0f, 50.0f / 255.0f};

// What the movement rules need of the command state above them: the selection, and the target
// markers, which are shown whenever the move markers go away.
class CommandView {
  public:
    virtual ~CommandView() = default;
    virtual UnitCharacter* SelectedUnit() const = 0;
    virtual void SetPossibleTargetPointsFrom(UnitCharacter& unit) = 0;
    // Drops an order that was waiting for a second click (a swap starts with this).
    virtual void ActionCancel() = 0;
};

class MovementPart {
  public:
    MovementPart(BoardRegistry& board, CommandView& commands);

    // Entry costs; the origin is never looked at.
    int GetCostFromCellToCellGroundUnit(HexPoint fromPoint, HexPoint toPoint, bool isVehicle) const;
    int GetCostFromCellToCellAirUnit(HexPoint fromPoint, HexPoint toPoint) const;
    int GetCostFromCellToCellNavalUnit(HexPoint fromPoint, HexPoint toPoint) const;

    // May a unit of the class enter the cell during a move (a unit never passes another of its
    // layer, friend or foe), or on the path of a swap (occupancy ignored).
    bool IsCellGroundUnitAccessible(HexPoint cell) const;
    bool IsCellAirUnitAccessible(HexPoint cell) const;
    bool IsCellNavalUnitAccessible(HexPoint cell) const;
    bool IsCellGroundUnitAccessibleForSwap(HexPoint cell) const;
    bool IsCellAirUnitAccessibleForSwap(HexPoint cell) const;
    bool IsCellNavalUnitAccessibleForSwap(HexPoint cell) const;
    static bool GiveAlwaysTrue(HexPoint) { return true; }

    // The cost of entering `to` for the unit's class.
    int EntryCostFor(const UnitCharacter& unit, HexPoint from, HexPoint to) const;
    // The cheapest path under the unit's class rules (move or swap accessibility), start first.
    std::optional<std::vector<HexPoint>> FindPathFor(const UnitCharacter& unit, HexPoint goal,
                                                     bool forSwap) const;
    // Every cell the unit reaches with `budget` move points, its own cell first.
    std::vector<RangeEntry> MoveRangeFor(const UnitCharacter& unit, int budget) const;

    void SetPossibleMovePointsFrom(UnitCharacter& thisUnit);
    // Hides the move markers and shows the selected unit's targets again.
    void HidePossiblePointsOfMove();
    // Only hides the markers of `pointsOfPossibleMove`; the list stays.
    void HideMoveMarkers();
    bool TheseNeighboursCanSwap(const UnitCharacter& thisUnit, const UnitCharacter& ofThat) const;

    // Highlights used by the move set and by the deploy cells of a transport.
    void ShowMoveMarker(HexPoint point, Color tint);
    Color MoveMarkerTint(HexPoint point) const;

    // The last computed move range of the selected unit, its own cell first (or the deploy cells
    // of a transport). Hiding the markers keeps the list.
    std::vector<HexPoint> pointsOfPossibleMove;

  private:
    template <typename Search>
    auto WithClassRules(const UnitCharacter& unit, bool forSwap, Search&& search) const;

    BoardRegistry& board_;
    CommandView& commands_;
};

// True when the origin lies right of the destination on screen (or level with it): the unit then
// faces left.
bool IsMoveLeftOrRight(const HexLayout& layout, HexPoint from, HexPoint to);

// Control points of a missile's arc from a to b: each end raised by the distance over the factor.
Vec3 GetFirstBezierPoint(Vec3 a, Vec3 b, int divisionFactor);
Vec3 GetSecondBezierPoint(Vec3 a, Vec3 b, int divisionFactor);

}  // namespace hexfront
