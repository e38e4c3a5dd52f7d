/*
 * Counts, for each cell, how many visible enemies of the friendly side could attack it after
 * moving. Build picks those enemies through IsSeen, ReachOf works out where each can go and what
 * it can hit from there, and MoveRangeAsSeen supplies the moves using only what the friendly side
 * can see. Nothing is cached: each call reads the board afresh.
 */
#include "rules/threat_map.h"

#include <algorithm>
#include <cstddef>

#include "model/board_registry.h"
#include "model/unit_character.h"
#include "rules/match_options.h"
#include "rules/movement.h"
#include "rules/movement_costs.h"
#include "rules/sight.h"
#include "rules/sight_lines.h"

namespace hexfront {
namespace {

bool HasAnyWeapon(const UnitCharacter& unit) {
    return unit.GetAttackVsHeavyArmor() > 0 || unit.GetAttackVsLightArmor() > 0 ||
           unit.GetAttackVsInfantry() > 0 || unit.GetAttackVsAircraft() > 0 ||
           unit.GetAttackVsNaval() > 0;
}

// The cells a seen unit stands on, by cell number, for the air slot and for the surface slot.
struct SeenOccupancy {
    std::vector<char> air;
    std::vector<char> surface;
};

}  // namespace

ThreatMap::ThreatMap(const BoardRegistry& board, const MatchOptions& options,
                     const SightPart& sight, const MovementPart& movement)
    : board_(board), options_(options), sight_(sight), movement_(movement) {}

bool ThreatMap::IsSeen(const UnitCharacter& unit) const {
    if (!StandsOnTheBoard(unit)) {
        return false;
    }
    // With fog off, or with all units shown, everything on the board is seen. Otherwise a unit is
    // seen if it is friendly or if a friendly unit or base holds its cell.
    return !options_.hasFogOfwar || options_.seeAllUnits || sight_.IsOnFriendlySide(unit) ||
           sight_.OtherPlayerOrAlliedCharsHaveThisPoint(unit.myPoint) ||
           sight_.OtherPlayerOrAlliedLocationsHaveThisPoint(unit.myPoint);
}

std::vector<RangeEntry> ThreatMap::MoveRangeAsSeen(const UnitCharacter& unit) const {
    // The side only knows of the units it sees: one hidden under the fog blocks nobody's way in
    // its reckoning, or the overlay would give away where it stands.
    const auto cells = static_cast<std::size_t>(board_.shape.CellCount());
    SeenOccupancy seen{std::vector<char>(cells, 0), std::vector<char>(cells, 0)};
    for (const auto& other : board_.listOfUnitsCharacters) {
        const int index = board_.shape.IndexOf(other->myPoint);
        // The moving unit is left out so that it does not block its own cell.
        if (index < 0 || other.get() == &unit || !IsSeen(*other)) {
            continue;
        }
        (other->IsAirUnit() ? seen.air : seen.surface)[static_cast<std::size_t>(index)] = 1;
    }
    const MovementClass movement = MovementClassOf(unit.typeOfUnit);
    const auto accessible = [&](HexPoint p) {
        const WalkableCell* cell = board_.GetCellWithPoint(p);
        const int index = board_.shape.IndexOf(p);
        if (cell == nullptr || index < 0) {
            return false;
        }
        const auto at = static_cast<std::size_t>(index);
        // Land units and ships share the surface slot and block each other's cells, while aircraft
        // are blocked only by aircraft. A ground unit may therefore enter a cell below a seen
        // aircraft.
        switch (movement) {
            case MovementClass::ground:
                return GroundTerrainAllowsMove(*cell) && seen.surface[at] == 0;
            case MovementClass::air:
                return cell->IsPartOfMap && seen.air[at] == 0;
            case MovementClass::naval:
                return NavalTerrainAllowsMove(*cell, board_.HasHarborInPoint(p)) &&
                       seen.surface[at] == 0;
            case MovementClass::none:
                break;
        }
        return false;
    };
    const auto cost = [&](HexPoint from, HexPoint to) {
        return movement_.EntryCostFor(unit, from, to);
    };
    // The search uses the maximum moves, not those left, so the range is that of a fresh turn.
    return RangeSearch(board_.shape, unit.myPoint, unit.GetMaxNumberOfMoves(), accessible, cost);
}

UnitReach ThreatMap::ReachOf(const UnitCharacter& unit) const {
    UnitReach reach;
    if (!StandsOnTheBoard(unit)) {
        return reach;
    }
    for (const RangeEntry& entry : MoveRangeAsSeen(unit)) {
        reach.moveCells.push_back(entry.point);
    }
    // An unarmed unit still reports where it can move, but threatens no cell.
    if (!HasAnyWeapon(unit)) {
        return reach;
    }
    // Many standing cells reach the same target. The marks let each target in once, so a unit adds
    // at most 1 to a cell's count in Build.
    std::vector<char> marked(static_cast<std::size_t>(board_.shape.CellCount()), 0);
    const int nearest = std::max(0, unit.MinAttackRange);
    for (const HexPoint from : reach.moveCells) {
        for (const RangeEntry& entry : CellsWithin(board_.shape, from, unit.MaxAttackRange)) {
            const int distance = HexDistance(from, entry.point);
            const int index = board_.shape.IndexOf(entry.point);
            // Range is measured from each standing cell separately. With a minimum of 2 and a
            // maximum of 3, a cell next to one standing cell is skipped there but still enters the
            // list if another lies 2 or 3 away. Lines of sight play no part.
            if (index < 0 || distance < nearest || distance > unit.MaxAttackRange ||
                marked[static_cast<std::size_t>(index)] != 0) {
                continue;
            }
            marked[static_cast<std::size_t>(index)] = 1;
            reach.attackCells.push_back(entry.point);
        }
    }
    return reach;
}

std::map<HexPoint, int> ThreatMap::Build() const {
    std::map<HexPoint, int> threats;
    for (const auto& unit : board_.listOfUnitsCharacters) {
        if (sight_.IsOnFriendlySide(*unit) || !IsSeen(*unit)) {
            continue;
        }
        for (const HexPoint cell : ReachOf(*unit).attackCells) {
            // A cell's entry starts at 0 when first touched, so two enemies reaching it give 2.
            // Cells nobody threatens are absent from the map rather than stored as 0.
            ++threats[cell];
        }
    }
    return threats;
}

}  // namespace hexfront
