// What the computer players see, and radar.
#include <algorithm>

#include "model/board_registry.h"
#include "rules/match_options.h"
#include "rules/sight.h"
#include "rules/sight_lines.h"

namespace hexfront {

namespace {

bool Lists(const std::vector<UnitCharacter*>& list, const UnitCharacter& unit) {
    return std::find(list.begin(), list.end(), &unit) != list.end();
}

}  // namespace

// A base looks 2 cells by the ground test and, unlike a unit, does not see into an adjacent
// forest, hill or mountain.
std::vector<UnitCharacter*> SightPart::ReturnEnemiesOnSight(Location& thisLocation,
                                                            const PlayerInfo& /*thisPlayer*/) {
    thisLocation.listOfEnemyUnitsOnSight.clear();
    std::vector<UnitCharacter*> seen;
    for (const auto& unit : board_.listOfUnitsCharacters) {
        // The line of cells is walked last, after the cheaper tests. A unit on the base's own cell
        // is seen whatever the terrain, because a line from a cell to itself is clear; one at
        // distance 2 is lost if either the cell between or its own holds a forest, hill or
        // mountain.
        if (board_.IsMyEnemy(thisLocation, *unit) && StandsOnTheBoard(*unit) &&
            HexDistance(thisLocation.myPoint, unit->myPoint) <= kBaseSightRange &&
            CheckIfCellCanBeTargetUsingRaycast(thisLocation.myPoint, unit->myPoint)) {
            seen.push_back(unit.get());
        }
    }
    // The base keeps its own copy because OtherFriendlyLocationsHasSight reads that list later
    // instead of working out the sight again.
    thisLocation.listOfEnemyUnitsOnSight = seen;
    return seen;
}

// Every observer class uses the ground test here, aircraft included; neighbours are always seen.
std::vector<UnitCharacter*> SightPart::ReturnEnemiesOnSight(UnitCharacter& thisUnit,
                                                            const PlayerInfo& /*thisPlayer*/) {
    thisUnit.listOfEnemyUnitsOnSight.clear();
    std::vector<UnitCharacter*> seen;
    const HexPoint from = thisUnit.myPoint;
    // Cells come nearest first, so the resulting list is ordered by distance, with the aircraft
    // ahead of the surface unit on a shared cell.
    for (const RangeEntry& entry : CellsWithin(board_.shape, from, thisUnit.LineOfSight)) {
        const HexPoint p = entry.point;
        for (UnitCharacter* unit :
             {board_.GetUnitAirWithPoint(p), board_.GetUnitGroundWithPoint(p)}) {
            // An enemy in a forest is seen at distance 1 but not at distance 2, where its own cell
            // blocks the line.
            if (unit != nullptr && board_.IsMyEnemy(thisUnit, *unit) &&
                HexDistance(from, p) <= thisUnit.LineOfSight &&
                (HexDistance(from, p) == 1 || CheckIfCellCanBeTargetUsingRaycast(from, p))) {
                seen.push_back(unit);
            }
        }
    }
    thisUnit.listOfEnemyUnitsOnSight = seen;
    return seen;
}

// Radar finds enemy aircraft that nothing of the friendly side shows; only mountains stop it.
std::vector<UnitCharacter*> SightPart::ReturnPossibleUnitsOnRadarDetection(
    const UnitCharacter& thisUnit) const {
    std::vector<UnitCharacter*> detected;
    const HexPoint from = thisUnit.myPoint;
    for (const RangeEntry& entry : CellsWithin(board_.shape, from, thisUnit.radarRange)) {
        const HexPoint p = entry.point;
        UnitCharacter* aircraft = board_.GetUnitAirWithPoint(p);
        // Two sides are involved here: the enemy test is relative to thisUnit, while the reveal
        // test asks about the current human player's side. Passing null excludes nobody, so an
        // aircraft on a cell that any friendly unit or base holds is left out, even if thisUnit is
        // the one holding it.
        if (aircraft != nullptr && board_.IsMyEnemy(thisUnit, *aircraft) &&
            aircraft->willSetOutOfSight && CheckIfCellCanBeTargetUsingRaycastForAirUnit(from, p) &&
            !FriendlyRevealsPoint(nullptr, p)) {
            detected.push_back(aircraft);
        }
    }
    return detected;
}

// Answers from the lists stored by the last ReturnEnemiesOnSight calls, so it is only as fresh as
// those. Only units of the same owner are asked, not allies, and thisUnit is not excluded from the
// walk.
bool SightPart::OtherFriendlyUnitsHasSight(const UnitCharacter& thisUnit,
                                           const UnitCharacter& unitOnSight) const {
    const auto own = board_.Occupancy().UnitsOf(thisUnit.belongToPlayer);
    return std::any_of(own.begin(), own.end(), [&](const OccupancyIndex::Filed& f) {
        return f.second->isUnitGroupActive && f.second->belongToPlayer == thisUnit.belongToPlayer &&
               Lists(f.second->listOfEnemyUnitsOnSight, unitOnSight);
    });
}

// The same question put to the owner's bases, again from their stored lists.
bool SightPart::OtherFriendlyLocationsHasSight(const UnitCharacter& thisUnit,
                                               const UnitCharacter& unitOnSight) const {
    return std::any_of(board_.listOfLocations.begin(), board_.listOfLocations.end(),
                       [&](const auto& location) {
                           return location->belongToPlayer == thisUnit.belongToPlayer &&
                                  Lists(location->listOfEnemyUnitsOnSight, unitOnSight);
                       });
}

// An owner number without a player record counts as not human.
bool SightPart::belongsToHumanPlayer(const UnitCharacter& thisUnit) const {
    const PlayerInfo* owner = board_.GetPlayerInfo(thisUnit.belongToPlayer);
    return owner != nullptr && owner->isHumanPlayer;
}

}  // namespace hexfront
