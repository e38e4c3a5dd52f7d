/*
 * Picks goals and cells for computer units by searching the board as it stands. Reachability is a
 * flood or path search in single steps, bases and waiting units are found by scanning lists for
 * the smallest hex distance, and free cells come from a shuffled set of neighbours. A search that
 * finds nothing gives null for a base, an empty list for several cells, and the starting cell for
 * a single cell, so callers must compare the result with what they passed in. Tie draws and
 * shuffles use the shared random source, so adding, dropping or reordering calls changes later
 * results. No cell is reserved by being returned, so an answer holds only until the board changes.
 */
#include "ai/movement_planning.h"

#include <algorithm>
#include <deque>

#include "model/board_registry.h"
#include "platform/random.h"
#include "rules/movement.h"

namespace hexfront {

namespace {

// With every step costing 1, path cost equals the number of steps, and the limit given to a range
// search is a radius in cells.
constexpr int kStepCost = 1;
int UnitStep(HexPoint, HexPoint) {
    return kStepCost;
}
// Lets a search ignore terrain and occupancy, for callers that want the geometric route and test
// the cells on it themselves.
bool AnyCell(HexPoint) {
    return true;
}

// A point without a cell counts as not water, so a walk along a path stops there as it would at
// land.
bool IsWater(const BoardRegistry& board, HexPoint p) {
    const WalkableCell* cell = board.GetCellWithPoint(p);
    return cell != nullptr && cell->hasRiver;
}

}  // namespace

bool IsLoadWaitingTransport(const UnitCharacter& unit) {
    return unit.IsAirTransport() || unit.IsLanderTransport();
}

// The load counts units on board, and reaching the threshold is enough: with
// transportWillTransportHowMany at 2, one passenger gives false, two or three give true. A
// threshold of 0 makes even an empty transport loaded.
bool IsLoadedTransport(const BoardRegistry& board, const UnitCharacter& unit) {
    return IsLoadWaitingTransport(unit) &&
           static_cast<int>(board.GetUnitsOnTransport(unit).size()) >=
               unit.transportWillTransportHowMany;
}

// The planner keeps references only, so the board, the movement part and the random source must
// outlive it.
MovementPlanner::MovementPlanner(BoardRegistry& board, const MovementPart& movement,
                                 GameRandom& random)
    : board_(board), movement_(movement), random_(random) {}

// ---- Reachability ----------------------------------------------------------------------------

bool MovementPlanner::IsAccessibleFor(MovementClass movement, HexPoint cell) const {
    switch (movement) {
        case MovementClass::ground:
            return movement_.IsCellGroundUnitAccessible(cell);
        case MovementClass::air:
            return movement_.IsCellAirUnitAccessible(cell);
        case MovementClass::naval:
            return movement_.IsCellNavalUnitAccessible(cell);
        // Units without a movement class may enter no cell, so their neighbour searches come back
        // empty.
        case MovementClass::none:
            break;
    }
    return false;
}

// Collects the enterable neighbours of the goal first, then floods outwards from the start and
// drops those the flood did not touch. If four of six neighbours may be entered and the flood runs
// dry after meeting three, those three are returned, still in neighbour order. The goal itself is
// not tested, which is what lets callers approach a cell that is occupied or closed to the class.
std::vector<HexPoint> MovementPlanner::ReachableNeighboursOf(MovementClass movement,
                                                             HexPoint fromPoint,
                                                             HexPoint goal) const {
    std::vector<HexPoint> candidates;
    for (const HexPoint p : board_.GetNeighbours(goal)) {
        if (IsAccessibleFor(movement, p)) {
            candidates.push_back(p);
        }
    }
    // A negative index means the start is not on the board; it has to be caught before it is used
    // as a position in the seen table.
    const int startIndex = board_.shape.IndexOf(fromPoint);
    if (candidates.empty() || startIndex < 0) {
        return {};
    }
    // One flood from the start answers for every candidate at once; it stops as soon as all of
    // them are found. The start itself is never tested, as in a path search.
    std::vector<bool> seen(static_cast<std::size_t>(board_.shape.CellCount()), false);
    seen[static_cast<std::size_t>(startIndex)] = true;
    std::size_t found = 0;
    auto counts = [&](HexPoint p) {
        return std::find(candidates.begin(), candidates.end(), p) != candidates.end();
    };
    // The start is marked seen before the loop, so the flood never counts it; without this check a
    // start that is itself a candidate would keep the early stop from triggering.
    if (counts(fromPoint)) {
        ++found;
    }
    std::deque<HexPoint> open{fromPoint};
    while (!open.empty() && found < candidates.size()) {
        const HexPoint here = open.front();
        open.pop_front();
        for (const HexPoint next : board_.GetNeighbours(here)) {
            const auto at = static_cast<std::size_t>(board_.shape.IndexOf(next));
            if (seen[at] || !IsAccessibleFor(movement, next)) {
                continue;
            }
            // Marking a cell when it is queued, not when it is taken out, keeps it from entering
            // the queue twice and from being counted twice in found.
            seen[at] = true;
            found += counts(next) ? 1 : 0;
            open.push_back(next);
        }
    }
    std::erase_if(candidates, [&](HexPoint p) {
        return !seen[static_cast<std::size_t>(board_.shape.IndexOf(p))];
    });
    return candidates;
}

// True also when only a neighbour of the goal can be reached, so a yes does not promise that the
// unit can stand on the goal. The goal is exempt from the access test when it equals the start,
// because a unit's own cell may count as occupied.
bool MovementPlanner::Reaches(MovementClass movement, HexPoint fromPoint, HexPoint goal) const {
    // Whether a path exists does not depend on what the steps cost, so single steps will do.
    const auto accessible = [this, movement](HexPoint p) { return IsAccessibleFor(movement, p); };
    // A goal the class may not enter is never reached, and the search would only find that out
    // after flooding the whole region: go straight to its neighbours.
    if ((goal == fromPoint || accessible(goal)) &&
        FindPath(board_.shape, fromPoint, goal, accessible, UnitStep)) {
        return true;
    }
    return !ReachableNeighboursOf(movement, fromPoint, goal).empty();
}

bool MovementPlanner::CanGetToTheDestination(const UnitCharacter& unit, HexPoint thisPoint) const {
    return CanGetToTheDestinationFrom(unit, unit.myPoint, thisPoint);
}

// The unit is not consulted: the answer is for the ground class in general, starting from
// fromPoint.
bool MovementPlanner::CanGetToTheDestinationFrom(const UnitCharacter&, HexPoint fromPoint,
                                                 HexPoint thisPoint) const {
    return Reaches(MovementClass::ground, fromPoint, thisPoint);
}

bool MovementPlanner::CanGetToTheNavalDestination(const UnitCharacter& unit,
                                                  HexPoint thisPoint) const {
    return Reaches(MovementClass::naval, unit.myPoint, thisPoint);
}

// ---- Bases -----------------------------------------------------------------------------------

bool MovementPlanner::IsForeignBase(int player, const Location& base) const {
    return base.belongToPlayer != player && !board_.LocationBelongsToAlly(player, base);
}

// Keeps the closest base that passes the filter, measured in straight hex distance without asking
// whether a route exists; null if none passes. Although const, it may draw from the random source,
// once for each base that ties with the best so far. With distances 5, 3, 3 the second base
// replaces the first without a draw, and only the third calls on the tie rule.
template <typename Pred>
const Location* MovementPlanner::NearestBase(const UnitCharacter& unit, TieRule tie,
                                             Pred consider) const {
    const Location* choice = nullptr;
    int best = 0;
    for (const auto& base : board_.listOfLocations) {
        if (!consider(*base)) {
            continue;
        }
        const int distance = HexDistance(unit.myPoint, base->myPoint);
        // The null test must come first, since best holds no real distance until a base has been
        // chosen.
        bool replace = choice == nullptr || distance < best;
        if (!replace && distance == best) {
            switch (tie) {
                case TieRule::coin:
                    replace = random_.Range(0, 2) != 0;
                    break;
                case TieRule::later:
                    replace = true;
                    break;
                // The opposite reading of the same draw as coin: here zero takes the later base,
                // there zero keeps the earlier one. Merging the two would change which base a
                // given random sequence picks.
                case TieRule::laterOnZero:
                    replace = random_.Range(0, 2) == 0;
                    break;
            }
        }
        if (replace) {
            choice = base.get();
            best = distance;
        }
    }
    return choice;
}

// Reachability is left to the caller, so the base returned may lie across water from a ground
// unit.
const Location* MovementPlanner::GetNearestBaseToRaid(const UnitCharacter& thisUnit) {
    const MovementClass movement = MovementClassOf(thisUnit.typeOfUnit);
    if (movement == MovementClass::none) {
        return nullptr;
    }
    const TieRule tie = movement == MovementClass::air ? TieRule::later : TieRule::coin;
    return NearestBase(thisUnit, tie, [&](const Location& base) {
        return IsForeignBase(thisUnit.belongToPlayer, base);
    });
}

const Location* MovementPlanner::GetRandomBaseToRaid(const UnitCharacter& thisUnit) {
    std::vector<const Location*> foreign;
    for (const auto& base : board_.listOfLocations) {
        if (IsForeignBase(thisUnit.belongToPlayer, *base)) {
            foreign.push_back(base.get());
        }
    }
    // With no foreign base the random source is left untouched, and Pick is only called on a list
    // with at least one entry.
    return foreign.empty() ? nullptr : random_.Pick(foreign);
}

// Only harbours qualify for ships; any other unit gets null, as does a ship when no foreign
// harbour is left.
const Location* MovementPlanner::GetNearestBaseToRaidForNaval(const UnitCharacter& thisUnit) {
    if (!thisUnit.IsNavalUnit()) {
        return nullptr;
    }
    return NearestBase(thisUnit, TieRule::coin, [&](const Location& base) {
        return base.isHarbor() && IsForeignBase(thisUnit.belongToPlayer, base);
    });
}

// Counts the player's own bases only, not those of team mates. Ties go to the later base in the
// list, so no random number is used.
const Location* MovementPlanner::GetNearestOwnedBaseToDefend(const UnitCharacter& thisUnit) const {
    if (thisUnit.IsNavalUnit()) {
        return nullptr;
    }
    return NearestBase(thisUnit, TieRule::later, [&](const Location& base) {
        return base.belongToPlayer == thisUnit.belongToPlayer;
    });
}

const Location* MovementPlanner::GetNearestOwnedHeadquarters(const UnitCharacter& thisUnit) {
    if (thisUnit.IsNavalUnit()) {
        return nullptr;
    }
    // Only aircraft draw when two headquarters are equally near; ground units take the later one,
    // so the kind of unit decides whether the random sequence advances.
    const TieRule tie = thisUnit.IsAirUnit() ? TieRule::laterOnZero : TieRule::later;
    return NearestBase(thisUnit, tie, [&](const Location& base) {
        return base.isHeadquarters() && base.belongToPlayer == thisUnit.belongToPlayer;
    });
}

// Despite its name, minDistance is an inclusive upper limit: with 3, an own base three cells away
// counts and one four cells away does not.
bool MovementPlanner::HasAtLeast1OwnedBaseAt(const UnitCharacter& thisUnit, int minDistance) const {
    return std::any_of(board_.listOfLocations.begin(), board_.listOfLocations.end(),
                       [&](const auto& base) {
                           return base->belongToPlayer == thisUnit.belongToPlayer &&
                                  HexDistance(thisUnit.myPoint, base->myPoint) <= minDistance;
                       });
}

// ---- Cells -----------------------------------------------------------------------------------

HexPoint MovementPlanner::ReturnPointWithLessDistance(HexPoint fromPoint,
                                                      const std::vector<HexPoint>& listOfPoints) {
    if (listOfPoints.empty()) {
        return fromPoint;
    }
    HexPoint best = listOfPoints.front();
    for (const HexPoint p : listOfPoints) {
        // The strict comparison keeps the first of equally near points: distances 4, 2, 2 give the
        // second entry. Callers that pass a shuffled list therefore get a random one among the
        // nearest.
        if (HexDistance(fromPoint, p) < HexDistance(fromPoint, best)) {
            best = p;
        }
    }
    return best;
}

// Getting thisPoint back means no neighbour qualified; thisPoint itself is never tested. The
// shuffle happens before the tests, so random numbers are used up even when nothing fits.
template <typename Accessible>
HexPoint MovementPlanner::FirstShuffledNeighbour(HexPoint thisPoint, Accessible accessible) {
    const HexNeighbours around = board_.GetNeighbours(thisPoint);
    std::vector<HexPoint> neighbours(around.begin(), around.end());
    random_.Shuffle(neighbours);
    for (const HexPoint p : neighbours) {
        if (accessible(p)) {
            return p;
        }
    }
    return thisPoint;
}

HexPoint MovementPlanner::GetEmptyOfGroundUnitsNeighbourPoint(HexPoint thisPoint) {
    return FirstShuffledNeighbour(
        thisPoint, [this](HexPoint p) { return movement_.IsCellGroundUnitAccessible(p); });
}

HexPoint MovementPlanner::GetEmptyOfNavalUnitsNeighbourPoint(HexPoint thisPoint) {
    return FirstShuffledNeighbour(
        thisPoint, [this](HexPoint p) { return movement_.IsCellNavalUnitAccessible(p); });
}

HexPoint MovementPlanner::GetEmptyOfNavalUnitsNeighbourPointButNearLand(HexPoint thisPoint) {
    return FirstShuffledNeighbour(thisPoint, [this](HexPoint p) {
        return movement_.IsCellNavalUnitAccessible(p) && PointIsNearLand(p);
    });
}

// Looks only at the neighbours, not at the cell itself. Land here means a map cell without
// IsRiverEnd, which is a different flag from the hasRiver that IsWater reads.
bool MovementPlanner::PointIsNearLand(HexPoint thisPoint) const {
    for (const HexPoint p : board_.GetNeighbours(thisPoint)) {
        const WalkableCell* cell = board_.GetCellWithPoint(p);
        if (cell != nullptr && cell->IsPartOfMap && !cell->IsRiverEnd) {
            return true;
        }
    }
    return false;
}

HexPoint MovementPlanner::GetEmptyOfAirUnitsNeighbourPoint(HexPoint thisPoint) {
    const HexNeighbours around = board_.GetNeighbours(thisPoint);
    std::vector<HexPoint> cells(around.begin(), around.end());
    // The cell itself takes part in the draw, so an aircraft may be told to use thisPoint although
    // neighbours are free. It is also the fallback when all are taken, so the result is not
    // guaranteed to be empty.
    cells.push_back(thisPoint);
    random_.Shuffle(cells);
    for (const HexPoint p : cells) {
        if (!board_.HasAirUnitHere(p)) {
            return p;
        }
    }
    return thisPoint;
}

// ---- Transports ------------------------------------------------------------------------------

bool MovementPlanner::IsMyTransportAirTransport(const std::string& myTranportInternalID) const {
    return std::any_of(board_.listOfUnitsCharacters.begin(), board_.listOfUnitsCharacters.end(),
                       [&](const auto& u) {
                           return u->isUnitGroupActive &&
                                  u->UNIT_ID_INTERNAL == myTranportInternalID &&
                                  u->isTransportOfInfantry && u->IsAirTransport();
                       });
}

bool MovementPlanner::IsMyTransportGroundOrNavalTransport(
    const std::string& myTranportInternalID) const {
    return std::any_of(board_.listOfUnitsCharacters.begin(), board_.listOfUnitsCharacters.end(),
                       [&](const auto& u) {
                           return u->isUnitGroupActive &&
                                  u->UNIT_ID_INTERNAL == myTranportInternalID &&
                                  u->isTransportOfGroundUnits &&
                                  (u->IsGroundTransport() || u->IsLanderTransport());
                       });
}

// Looks among the player's own active units that are not being carried and have
// couldNotFindAGoodAction set. Without a match, or without a player record, it returns the asking
// unit's own cell, which callers should read as nobody waiting.
HexPoint MovementPlanner::NearestWaitingUnit(const UnitCharacter& thisUnit,
                                             bool infantryOnly) const {
    const PlayerInfo* player = board_.GetPlayerInfo(thisUnit.belongToPlayer);
    HexPoint choice = thisUnit.myPoint;
    if (player == nullptr) {
        return choice;
    }
    int best = -1;
    for (const UnitCharacter* unit : player->listOfUnits) {
        const bool kind = infantryOnly ? unit->IsInfantry() : unit->IsGroundUnit();
        if (!kind || !unit->isUnitGroupActive || unit->isBeingTransported ||
            !unit->couldNotFindAGoodAction) {
            continue;
        }
        const int distance = HexDistance(thisUnit.myPoint, unit->myPoint);
        // A negative best means nothing found yet. Equal distances replace the choice, so the
        // later unit in the player's list wins.
        if (best < 0 || distance <= best) {
            best = distance;
            choice = unit->myPoint;
        }
    }
    return choice;
}

HexPoint MovementPlanner::GetNearestPointWithGroundUnitWhoWantsToEmbark(
    const UnitCharacter& thisUnit) const {
    return NearestWaitingUnit(thisUnit, false);
}

HexPoint MovementPlanner::GetNearestPointWithInfantryUnitWhoWantsToEmbark(
    const UnitCharacter& thisUnit) const {
    return NearestWaitingUnit(thisUnit, true);
}

// Follows the geometric path and returns the last water cell before the first one that is not
// water. For water, water, land, water it gives the second cell; water beyond the land is not
// considered. If the path does not begin on water, the answer is fromPoint.
HexPoint MovementPlanner::GetBestPointToGetNearTheUnit(HexPoint fromPoint, HexPoint toPoint) const {
    const auto path = FindPath(board_.shape, fromPoint, toPoint, AnyCell, UnitStep);
    if (!path || !IsWater(board_, path->front())) {
        return fromPoint;
    }
    HexPoint lastWater = path->front();
    for (const HexPoint p : *path) {
        if (!IsWater(board_, p)) {
            return lastWater;
        }
        lastWater = p;
    }
    return lastWater;
}

// Finds the nearest active own lander that is not being carried, then a random free land cell
// beside it. The choice of lander ignores whether such a cell exists, so a crowded lander yields
// the unit's own cell even if another has room.
HexPoint MovementPlanner::GetBestPointToEnterHovercraftTransport(const UnitCharacter& thisUnit) {
    const UnitCharacter* lander = nullptr;
    int best = 0;
    for (const OccupancyIndex::Filed& filed : board_.Occupancy().UnitsOf(thisUnit.belongToPlayer)) {
        const UnitCharacter* unit = filed.second;
        if (!unit->IsLanderTransport() || unit->belongToPlayer != thisUnit.belongToPlayer ||
            !unit->isUnitGroupActive || unit->isBeingTransported) {
            continue;
        }
        const int distance = HexDistance(thisUnit.myPoint, unit->myPoint);
        // The draw comes last in the condition, so a random number is used only on a real tie.
        if (lander == nullptr || distance < best ||
            (distance == best && random_.Range(0, 2) == 0)) {
            lander = unit;
            best = distance;
        }
    }
    if (lander == nullptr) {
        return thisUnit.myPoint;
    }
    const HexPoint p = FirstShuffledNeighbour(
        lander->myPoint, [this](HexPoint q) { return movement_.IsCellGroundUnitAccessible(q); });
    // The lander's own cell is the sign that no neighbour was free, and it is turned into the
    // unit's own cell so that the unit is not sent onto the lander.
    return p == lander->myPoint ? thisUnit.myPoint : p;
}

// The path runs from the target back to the ship, so the first cell a ship may enter is the one
// closest to the target along it. With land at positions 0 and 1 and free water from 2 on, the
// result is position 2. Whether the ship can sail there is not checked.
HexPoint MovementPlanner::GetBestPointNearLandToDropHoverTransport(const UnitCharacter& thisUnit,
                                                                   HexPoint toPoint) const {
    const auto path = FindPath(board_.shape, toPoint, thisUnit.myPoint, AnyCell, UnitStep);
    if (!path || path->size() < 2) {
        return thisUnit.myPoint;
    }
    // Starting at 1 leaves out the target cell itself.
    for (std::size_t i = 1; i < path->size(); ++i) {
        if (movement_.IsCellNavalUnitAccessible((*path)[i])) {
            return (*path)[i];
        }
    }
    return thisUnit.myPoint;
}

std::vector<HexPoint> MovementPlanner::GetBestEmptyPointForAirTransportToUnloadGroundUnits(
    HexPoint fromPoint) const {
    constexpr int kUnloadReach = 2;
    std::vector<HexPoint> cells;
    // The search passes over every kind of cell, so blocked ground between the aircraft and a
    // landing cell does not matter; only the landing cell is tested. The list may be empty.
    for (const RangeEntry& entry :
         RangeSearch(board_.shape, fromPoint, kUnloadReach, AnyCell, UnitStep)) {
        if (movement_.IsCellGroundUnitAccessible(entry.point)) {
            cells.push_back(entry.point);
        }
    }
    return cells;
}

// Replaces whatever the caller's list held with the free ground cells around and including
// thisPoint, in random order. False means the list is empty and nobody can get out here.
bool MovementPlanner::GetListOfPointsToPossibleExitAirTransport(
    HexPoint thisPoint, std::vector<HexPoint>& listToReturn) {
    const HexNeighbours around = board_.GetNeighbours(thisPoint);
    std::vector<HexPoint> cells(around.begin(), around.end());
    cells.push_back(thisPoint);
    random_.Shuffle(cells);
    listToReturn.clear();
    for (const HexPoint p : cells) {
        if (movement_.IsCellGroundUnitAccessible(p)) {
            listToReturn.push_back(p);
        }
    }
    return !listToReturn.empty();
}

// ---- Order of a player's units ---------------------------------------------------------------

void MovementPlanner::SortListOfUnitsByPriority(std::vector<UnitCharacter*>& thisList) const {
    auto group = [this](const UnitCharacter* unit) {
        if (!IsLoadWaitingTransport(*unit)) {
            return 1;
        }
        return IsLoadedTransport(board_, *unit) ? 0 : 2;
    };
    std::stable_sort(
        thisList.begin(), thisList.end(),
        [&](const UnitCharacter* a, const UnitCharacter* b) { return group(a) < group(b); });
}

}  // namespace hexfront
