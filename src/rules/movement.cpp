/*
 * Answers where a unit may go by joining the terrain rules of its class with the board's
 * occupancy, and marks the result on the cells. WithClassRules picks the accessibility test and
 * entry cost for a unit and hands both to a search, so paths, move ranges and swaps share one set
 * of rules. SetPossibleMovePointsFrom takes down the old markers, stores the new range in
 * pointsOfPossibleMove and then has the command side show the targets. Hiding walks that same list
 * to find the marked cells, so the list must not be emptied or replaced while its markers still
 * show.
 */
#include "rules/movement.h"

#include <cmath>

#include "model/board_registry.h"

namespace hexfront {

MovementPart::MovementPart(BoardRegistry& board, CommandView& commands)
    : board_(board), commands_(commands) {}

int MovementPart::GetCostFromCellToCellGroundUnit(HexPoint /*fromPoint*/, HexPoint toPoint,
                                                  bool isVehicle) const {
    const WalkableCell* cell = board_.GetCellWithPoint(toPoint);
    // A point with no cell costs 1 here; keeping units on the board is the job of the
    // accessibility tests, which refuse such a point.
    return cell != nullptr ? GroundEntryCost(*cell, isVehicle) : 1;
}

int MovementPart::GetCostFromCellToCellAirUnit(HexPoint, HexPoint) const {
    return kAirEntryCost;
}

int MovementPart::GetCostFromCellToCellNavalUnit(HexPoint, HexPoint) const {
    return kNavalEntryCost;
}

bool MovementPart::IsCellGroundUnitAccessible(HexPoint cell) const {
    const WalkableCell* c = board_.GetCellWithPoint(cell);
    return c != nullptr && GroundTerrainAllowsMove(*c) && !board_.HasGroundUnitHere(cell);
}

bool MovementPart::IsCellAirUnitAccessible(HexPoint cell) const {
    const WalkableCell* c = board_.GetCellWithPoint(cell);
    return c != nullptr && c->IsPartOfMap && !board_.HasAirUnitHere(cell);
}

bool MovementPart::IsCellNavalUnitAccessible(HexPoint cell) const {
    const WalkableCell* c = board_.GetCellWithPoint(cell);
    // The occupancy question is the same one ground units ask, so ships and ground units block
    // each other's cells, while aircraft are checked against aircraft alone.
    return c != nullptr && NavalTerrainAllowsMove(*c, board_.HasHarborInPoint(cell)) &&
           !board_.HasGroundUnitHere(cell);
}

bool MovementPart::IsCellGroundUnitAccessibleForSwap(HexPoint cell) const {
    const WalkableCell* c = board_.GetCellWithPoint(cell);
    return c != nullptr && GroundTerrainAllowsSwap(*c);
}

bool MovementPart::IsCellAirUnitAccessibleForSwap(HexPoint cell) const {
    const WalkableCell* c = board_.GetCellWithPoint(cell);
    return c != nullptr && AirTerrainAllowsSwap(*c);
}

bool MovementPart::IsCellNavalUnitAccessibleForSwap(HexPoint cell) const {
    const WalkableCell* c = board_.GetCellWithPoint(cell);
    return c != nullptr && NavalTerrainAllowsSwap(*c);
}

int MovementPart::EntryCostFor(const UnitCharacter& unit, HexPoint from, HexPoint to) const {
    // A unit of no known class falls through to the naval cost. That has no effect in the searches
    // below, because its accessibility test refuses each cell.
    switch (MovementClassOf(unit.typeOfUnit)) {
        case MovementClass::ground:
            return GetCostFromCellToCellGroundUnit(from, to, unit.IsVehicle());
        case MovementClass::air:
            return GetCostFromCellToCellAirUnit(from, to);
        case MovementClass::naval:
        case MovementClass::none:
            break;
    }
    return GetCostFromCellToCellNavalUnit(from, to);
}

// Runs `search(accessible, cost)` with the unit's class rules. A unit of no known class gets a
// test that refuses every cell.
template <typename Search>
auto MovementPart::WithClassRules(const UnitCharacter& unit, bool forSwap, Search&& search) const {
    const MovementClass movement = MovementClassOf(unit.typeOfUnit);
    const auto accessible = [this, movement, forSwap](HexPoint p) {
        switch (movement) {
            case MovementClass::ground:
                return forSwap ? IsCellGroundUnitAccessibleForSwap(p)
                               : IsCellGroundUnitAccessible(p);
            case MovementClass::air:
                return forSwap ? IsCellAirUnitAccessibleForSwap(p) : IsCellAirUnitAccessible(p);
            case MovementClass::naval:
                return forSwap ? IsCellNavalUnitAccessibleForSwap(p) : IsCellNavalUnitAccessible(p);
            case MovementClass::none:
                break;
        }
        return false;
    };
    // The unit is captured by reference and both lambdas are locals, so a search must finish with
    // them before it returns and must not store them.
    const auto cost = [this, &unit](HexPoint from, HexPoint to) {
        return EntryCostFor(unit, from, to);
    };
    return search(accessible, cost);
}

std::optional<std::vector<HexPoint>> MovementPart::FindPathFor(const UnitCharacter& unit,
                                                               HexPoint goal, bool forSwap) const {
    // The unit's own cell is exempt from the goal test: for a plain move that cell is occupied by
    // the unit itself and would be refused. An empty result means that there is no way, and
    // callers must test for it.
    return WithClassRules(unit, forSwap, [&](const auto& accessible, const auto& cost) {
        // A goal the unit may not enter is never reached; the search would flood the whole
        // region to find that out.
        if (goal != unit.myPoint && !accessible(goal)) {
            return std::optional<std::vector<HexPoint>>();
        }
        return FindPath(board_.shape, unit.myPoint, goal, accessible, cost);
    });
}

std::vector<RangeEntry> MovementPart::MoveRangeFor(const UnitCharacter& unit, int budget) const {
    return WithClassRules(unit, false, [&](const auto& accessible, const auto& cost) {
        return RangeSearch(board_.shape, unit.myPoint, budget, accessible, cost);
    });
}

void MovementPart::ShowMoveMarker(HexPoint point, Color tint) {
    WalkableCell* cell = board_.GetCellWithPoint(point);
    if (cell == nullptr) {
        return;
    }
    // The tint is written after the marker is set, so the caller's colour is the one that stays.
    cell->SetPossibleHexMove();
    cell->view.hexPossiblePoint.tint = tint;
}

Color MovementPart::MoveMarkerTint(HexPoint point) const {
    const WalkableCell* cell = board_.GetCellWithPoint(point);
    return cell != nullptr ? cell->view.hexPossiblePoint.tint : kMoveMarkerTint;
}

void MovementPart::SetPossibleMovePointsFrom(UnitCharacter& thisUnit) {
    // This must come before the clear: the markers are found through the old list, and once it is
    // empty they could no longer be taken down.
    HidePossiblePointsOfMove();
    pointsOfPossibleMove.clear();
    // Out of fuel a vehicle, aircraft or ship can still fire where it stands.
    if (thisUnit.currentFuel <= 0 && !thisUnit.IsInfantry()) {
        // The move list stays empty on this way out, so a vehicle without fuel has no cell to go
        // to. Infantry skip this branch and move at zero fuel.
        commands_.SetPossibleTargetPointsFrom(thisUnit);
        return;
    }
    for (const RangeEntry& entry : MoveRangeFor(thisUnit, thisUnit.NumberOfMoves)) {
        pointsOfPossibleMove.push_back(entry.point);
    }
    // Starts at 1 because entry 0 is the unit's own cell, which is listed but not marked. An empty
    // range simply skips the loop.
    for (std::size_t i = 1; i < pointsOfPossibleMove.size(); ++i) {
        ShowMoveMarker(pointsOfPossibleMove[i], kMoveMarkerTint);
    }
    commands_.SetPossibleTargetPointsFrom(thisUnit);
}

void MovementPart::HideMoveMarkers() {
    for (const HexPoint p : pointsOfPossibleMove) {
        if (WalkableCell* cell = board_.GetCellWithPoint(p)) {
            cell->view.hexPossiblePoint.shown = false;
        }
    }
}

void MovementPart::HidePossiblePointsOfMove() {
    HideMoveMarkers();
    UnitCharacter* selected = commands_.SelectedUnit();
    // Targets come back just for a unit of the player whose turn it is, and not for one riding in
    // a transport, which has no place of its own on the board.
    if (selected != nullptr && selected->belongToPlayer == board_.currentHumanPlayerIndexTurn &&
        !selected->isBeingTransported) {
        commands_.SetPossibleTargetPointsFrom(*selected);
    }
}

// Both units must find a way onto the other's cell, and each must afford the ground cost of the
// cell it takes over, whatever its class.
bool MovementPart::TheseNeighboursCanSwap(const UnitCharacter& thisUnit,
                                          const UnitCharacter& ofThat) const {
    if (MovementClassOf(thisUnit.typeOfUnit) == MovementClass::none ||
        MovementClassOf(ofThat.typeOfUnit) == MovementClass::none) {
        return false;
    }
    // The searches ignore occupancy, since each goal is held by the partner. They carry no move
    // budget either, so affordability is checked separately below.
    if (!FindPathFor(thisUnit, ofThat.myPoint, true) ||
        !FindPathFor(ofThat, thisUnit.myPoint, true)) {
        return false;
    }
    // An aircraft with 1 move left cannot swap onto a hill: the ground cost is 2 and 1 - 2 is
    // below 0, although flying there costs 1.
    const int thisCost =
        GetCostFromCellToCellGroundUnit(thisUnit.myPoint, ofThat.myPoint, thisUnit.IsVehicle());
    const int thatCost =
        GetCostFromCellToCellGroundUnit(ofThat.myPoint, thisUnit.myPoint, ofThat.IsVehicle());
    return thisUnit.NumberOfMoves - thisCost >= 0 && ofThat.NumberOfMoves - thatCost >= 0;
}

bool IsMoveLeftOrRight(const HexLayout& layout, HexPoint from, HexPoint to) {
    return layout.ToWorld(from).x >= layout.ToWorld(to).x;
}

namespace {

// Straight-line distance over the factor: from (0, 0, 0) to (3, 4, 0) with factor 2 the raise is 5
// / 2 = 2.5.
float ArcRaise(Vec3 a, Vec3 b, int divisionFactor) {
    if (divisionFactor == 0) {
        return 0.0f;  // a flat flight rather than a point at infinity
    }
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float dz = b.z - a.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz) / static_cast<float>(divisionFactor);
}

}  // namespace

// The first point stands above b, the end of the arc, and the second above a, so a caller must not
// take them in the order of flight. For a = (0, 0, 0), b = (3, 4, 0) and factor 2 they are (3,
// 6.5, 0) and (0, 2.5, 0).
Vec3 GetFirstBezierPoint(Vec3 a, Vec3 b, int divisionFactor) {
    return {b.x, b.y + ArcRaise(a, b, divisionFactor), b.z};
}

Vec3 GetSecondBezierPoint(Vec3 a, Vec3 b, int divisionFactor) {
    return {a.x, a.y + ArcRaise(a, b, divisionFactor), a.z};
}

}  // namespace hexfront
