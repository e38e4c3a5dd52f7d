// What stands on a cell, transports around a unit, the editor's unit placement and the pool of
// unit objects.

#include <algorithm>

#include "model/board_registry.h"
#include "model/unit_catalogue.h"
#include "platform/random.h"

namespace hexfront {
namespace {

bool IsAir(const UnitCharacter& u) {
    return u.IsAirUnit();
}
// Everything that does not fly counts as surface, ships included, so the ground lookups below also
// find naval units.
bool IsSurface(const UnitCharacter& u) {
    return !u.IsAirUnit();
}
bool IsNaval(const UnitCharacter& u) {
    return u.IsNavalUnit();
}

}  // namespace

// Creates the index on first use, then files the whole unit list from scratch. It can be const
// because the index is a cache derived from the list, which stays as it is.
void BoardRegistry::RefileUnits() const {
    if (occupancy_ == nullptr) {
        occupancy_ = std::make_unique<OccupancyIndex>();
    }
    occupancy_->Rebuild(shape, listOfUnitsCharacters);
}

// Takes ownership and returns a pointer that survives later growth of the list: the vector moves
// its owning pointers, not the units themselves.
UnitCharacter* BoardRegistry::AppendUnit(std::unique_ptr<UnitCharacter> unit) {
    // Asked before the push_back, because afterwards the list holds a unit the index has not
    // filed. An index that is already behind is left alone instead of getting one new entry on top
    // of stale ones.
    const bool inStep =
        occupancy_ != nullptr && occupancy_->InStepWith(shape, listOfUnitsCharacters);
    listOfUnitsCharacters.push_back(std::move(unit));
    UnitCharacter* added = listOfUnitsCharacters.back().get();
    if (inStep) {
        // The list index is the unit's position, so the eighth unit is filed under 7.
        occupancy_->Append(*added, static_cast<std::int32_t>(listOfUnitsCharacters.size() - 1));
    }
    return added;
}

// Cell lists follow the order of listOfUnitsCharacters, so when several units on the cell pass
// `pred`, the one earliest in that list wins. Null means none passed.
template <typename Pred>
UnitCharacter* BoardRegistry::FirstPresentUnitOn(HexPoint p, Pred pred) const {
    // Only present units are filed; the point matters for the few filed off the board.
    for (const OccupancyIndex::Filed& filed : Occupancy().UnitsOn(p)) {
        if (filed.second->myPoint == p && pred(*filed.second)) {
            return filed.second;
        }
    }
    return nullptr;
}

// Same search, narrowed to the player whose turn it is. `pred` may be captured by reference
// because the search finishes before this call returns.
template <typename Pred>
UnitCharacter* BoardRegistry::FirstPresentUnitOfPlayer(HexPoint p, Pred pred) const {
    const int player = currentHumanPlayerIndexTurn;
    return FirstPresentUnitOn(p, [player, &pred](const UnitCharacter& u) {
        return u.belongToPlayer == player && pred(u);
    });
}

UnitCharacter* BoardRegistry::GetUnitAirWithPoint(HexPoint p) const {
    return FirstPresentUnitOn(p, IsAir);
}

UnitCharacter* BoardRegistry::GetUnitGroundWithPoint(HexPoint p) const {
    return FirstPresentUnitOn(p, IsSurface);
}

UnitCharacter* BoardRegistry::GetUnitNavalWithPoint(HexPoint p) const {
    return FirstPresentUnitOn(p, IsNaval);
}

UnitCharacter* BoardRegistry::GetAnyUnitWithPoint(HexPoint p) const {
    return FirstPresentUnitOn(p, [](const UnitCharacter&) { return true; });
}

// `unit` is written on failure too: it becomes null, so a caller cannot keep an earlier value in
// it across the call.
bool BoardRegistry::HasAirUnitHere(HexPoint p, UnitCharacter*& unit) const {
    unit = GetUnitAirWithPoint(p);
    return unit != nullptr;
}

bool BoardRegistry::HasGroundUnitHere(HexPoint p, UnitCharacter*& unit) const {
    unit = GetUnitGroundWithPoint(p);
    return unit != nullptr;
}

bool BoardRegistry::HasNavalUnitHere(HexPoint p, UnitCharacter*& unit) const {
    unit = GetUnitNavalWithPoint(p);
    return unit != nullptr;
}

bool BoardRegistry::HasPlayerAirUnitHere(HexPoint p) const {
    return FirstPresentUnitOfPlayer(p, IsAir) != nullptr;
}

bool BoardRegistry::HasPlayerGroundUnitHere(HexPoint p) const {
    return FirstPresentUnitOfPlayer(p, IsSurface) != nullptr;
}

bool BoardRegistry::HasPlayerNavalUnitHere(HexPoint p) const {
    return FirstPresentUnitOfPlayer(p, IsNaval) != nullptr;
}

// Searches the player's own list instead of the cell's, and does not test isBeingTransported, so a
// passenger whose point is `p` counts here. The overload with an out parameter goes through the
// cell and sees only units standing there.
bool BoardRegistry::HasAnyPlayerUnitHere(HexPoint p) const {
    const int player = currentHumanPlayerIndexTurn;
    // Owner lists hold inactive units as well, so the activity test below is needed.
    const auto own = Occupancy().UnitsOf(player);
    return std::any_of(own.begin(), own.end(), [p, player](const OccupancyIndex::Filed& f) {
        return f.second->myPoint == p && f.second->isUnitGroupActive &&
               f.second->belongToPlayer == player;
    });
}

bool BoardRegistry::HasAnyPlayerUnitHere(HexPoint p, UnitCharacter*& unit) const {
    const int player = currentHumanPlayerIndexTurn;
    unit = FirstPresentUnitOn(
        p, [player](const UnitCharacter& u) { return u.belongToPlayer == player; });
    return unit != nullptr;
}

// The whole test sits in the predicate, so a friendly or untargetable aircraft filed first does
// not hide an enemy aircraft further down the same cell's list.
bool BoardRegistry::HasAirEnemyHere(const UnitCharacter& selected, HexPoint p) const {
    return FirstPresentUnitOn(p, [this, &selected](const UnitCharacter& u) {
               return IsAir(u) && IsMyEnemy(selected, u) && CanTargetThisUnit(selected, u);
           }) != nullptr;
}

bool BoardRegistry::HasGroundEnemyHere(const UnitCharacter& selected, HexPoint p) const {
    return FirstPresentUnitOn(p, [this, &selected](const UnitCharacter& u) {
               return IsSurface(u) && IsMyEnemy(selected, u) && CanTargetThisUnit(selected, u);
           }) != nullptr;
}

bool BoardRegistry::HasAircraftCarrierSameTeamHere(const UnitCharacter& unit) const {
    const UnitCharacter* ship = GetUnitNavalWithPoint(unit.myPoint);
    return ship != nullptr && ship->belongToPlayer == unit.belongToPlayer;
}

// ---- Transports ------------------------------------------------------------------------------

std::vector<UnitCharacter*> BoardRegistry::GetUnitsOnTransport(
    const UnitCharacter& transport) const {
    // Passengers are not filed on any cell, so they are found through the owner's list and matched
    // by the transport's internal ID. The result follows the order of the unit list.
    std::vector<UnitCharacter*> passengers;
    for (const OccupancyIndex::Filed& filed : Occupancy().UnitsOf(transport.belongToPlayer)) {
        UnitCharacter* unit = filed.second;
        if (unit->isUnitGroupActive && unit->isBeingTransported &&
            unit->belongToPlayer == transport.belongToPlayer &&
            unit->myTransport_ID_INTERNAL == transport.UNIT_ID_INTERNAL) {
            passengers.push_back(unit);
        }
    }
    return passengers;
}

// Passengers are counted afresh on each call, with no stored counter to keep in step. With
// maxTroopsTransport at 2, one passenger leaves room (1 < 2) and two do not; a capacity of 0 never
// has room.
bool BoardRegistry::TransportHasRoom(const UnitCharacter& transport) const {
    return static_cast<int>(GetUnitsOnTransport(transport).size()) < transport.maxTroopsTransport;
}

bool BoardRegistry::IsThisUnitNeighbourOfThis(const UnitCharacter& a,
                                              const UnitCharacter& b) const {
    const HexNeighbours around = shape.Neighbours(a.myPoint);
    return std::find(around.begin(), around.end(), b.myPoint) != around.end();
}

// Accepts null, so the callers below can pass a lookup result straight in. `carriesGroundUnits`
// picks which of the two transport flags must be set, and `alsoOwnCell` lets an aircraft above the
// unit's own cell count as near.
bool BoardRegistry::HasReadyTransport(const UnitCharacter& unit, const UnitCharacter* transport,
                                      bool carriesGroundUnits, bool alsoOwnCell) const {
    if (transport == nullptr || transport->belongToPlayer != unit.belongToPlayer) {
        return false;
    }
    const bool carries =
        carriesGroundUnits ? transport->isTransportOfGroundUnits : transport->isTransportOfInfantry;
    const bool near = IsThisUnitNeighbourOfThis(unit, *transport) ||
                      (alsoOwnCell && transport->myPoint == unit.myPoint);
    // Room is tested last because it walks the owner's whole unit list.
    return carries && near && TransportHasRoom(*transport);
}

bool BoardRegistry::HasSameTeamTransportGroundReady(const UnitCharacter& unit, HexPoint p) const {
    return HasReadyTransport(unit, GetUnitGroundWithPoint(p), false, false);
}

// The ground lookup suffices for ships, since it returns any unit that does not fly.
bool BoardRegistry::HasSameTeamNavalTransportGroundReady(const UnitCharacter& unit,
                                                         HexPoint p) const {
    return HasReadyTransport(unit, GetUnitGroundWithPoint(p), true, false);
}

bool BoardRegistry::HasSameTeamTransportAirReady(const UnitCharacter& unit, HexPoint p) const {
    return HasReadyTransport(unit, GetUnitAirWithPoint(p), false, true);
}

// `query` yields one candidate per cell. If that candidate has the wrong owner, the wrong
// transport flag or no room, the scan moves on to the next cell without trying other units there.
template <typename SlotQuery>
bool BoardRegistry::ScanNearbyTransport(HexPoint centre, int owner, bool carriesGroundUnits,
                                        SlotQuery query, UnitCharacter*& transport) const {
    auto ready = [&](HexPoint p) {
        UnitCharacter* candidate = query(p);
        if (candidate != nullptr && candidate->belongToPlayer == owner &&
            (carriesGroundUnits ? candidate->isTransportOfGroundUnits
                                : candidate->isTransportOfInfantry) &&
            TransportHasRoom(*candidate)) {
            transport = candidate;
        }
        return transport != nullptr;
    };
    // Must be cleared before the scan: `ready` reports success by testing `transport` for null, so
    // a leftover pointer would make the first cell succeed.
    transport = nullptr;
    for (const HexPoint p : shape.Neighbours(centre)) {
        if (ready(p)) {
            return true;
        }
    }
    // The centre comes last, so a transport on a neighbouring cell is preferred to one on the same
    // cell.
    return ready(centre);
}

bool BoardRegistry::HasNearbyAirTransport(const UnitCharacter& unit,
                                          UnitCharacter*& transport) const {
    return ScanNearbyTransport(
        unit.myPoint, unit.belongToPlayer, false,
        [this](HexPoint p) { return GetUnitAirWithPoint(p); }, transport);
}

bool BoardRegistry::HasNearbyHovercraftTransport(const UnitCharacter& unit,
                                                 UnitCharacter*& transport) const {
    return ScanNearbyTransport(
        unit.myPoint, unit.belongToPlayer, true,
        [this](HexPoint p) { return GetUnitNavalWithPoint(p); }, transport);
}

bool BoardRegistry::HasNearbyAPCTransport(const UnitCharacter& unit,
                                          UnitCharacter*& transport) const {
    return ScanNearbyTransport(
        unit.myPoint, unit.belongToPlayer, true,
        [this](HexPoint p) { return GetUnitGroundWithPoint(p); }, transport);
}

bool BoardRegistry::HasNearbyAirTransport(const Location& base, UnitCharacter*& transport) const {
    return ScanNearbyTransport(
        base.myPoint, base.belongToPlayer, false,
        [this](HexPoint p) { return GetUnitAirWithPoint(p); }, transport);
}

bool BoardRegistry::HasNearbyAirTransport(const Location& base) const {
    UnitCharacter* transport = nullptr;
    return HasNearbyAirTransport(base, transport);
}

// ---- Editing units ---------------------------------------------------------------------------

UnitCharacter* BoardRegistry::AddUnit(int unitID, HexPoint p, GameRandom& random) {
    // A point without a cell adds nothing and leaves the occupants alone.
    const WalkableCell* cell = GetCellWithPoint(p);
    if (cell == nullptr) {
        return nullptr;
    }
    // An ID missing from the catalogue gives a null kind and is handled as a surface unit.
    const UnitKind* kind = FindUnitKind(unitID);
    const bool aircraft = kind != nullptr && kind->typeOfUnit == TypeOfUnit::aircraft;
    // An aircraft and a surface unit can share a cell, so only the occupant of the new unit's own
    // layer is replaced. Placing a plane over a tank keeps the tank.
    if (const UnitCharacter* occupant =
            aircraft ? GetUnitAirWithPoint(p) : GetUnitGroundWithPoint(p)) {
        DestroyUnitAndPassengers(*occupant);
    }
    auto unit = std::make_unique<UnitCharacter>();
    // The place is filled in before AppendUnit, because an index in step files the unit by its
    // point at that moment.
    unit->myPoint = cell->myPoint;
    unit->numberInGrid = cell->numberInGrid;
    unit->myLayerOrder = cell->myLayerOrder;
    unit->SetInternalID(random);
    unit->SetNewUnit(unitID, random);
    unit->view.spriteGroupShown = true;
    return AppendUnit(std::move(unit));
}

// Takes one layer per call, aircraft first: where a plane is above a tank, the first call removes
// the plane and the second the tank.
void BoardRegistry::RemoveUnit(HexPoint p) {
    const UnitCharacter* unit = GetUnitAirWithPoint(p);
    if (unit == nullptr) {
        unit = GetUnitGroundWithPoint(p);
    }
    if (unit != nullptr) {
        DestroyUnitAndPassengers(*unit);
    }
}

// Riders left behind by a removed transport would stay on the map unseen and unreachable, and
// would still count as their owner's units; they go with it, as they do when it is shot down.
void BoardRegistry::DestroyUnitAndPassengers(const UnitCharacter& unit) {
    // Collected while the transport still exists and the index can still be asked; both end below.
    const std::vector<UnitCharacter*> passengers = GetUnitsOnTransport(unit);
    // The index holds raw pointers to the units, so it is invalidated before any of them is
    // destroyed.
    if (occupancy_ != nullptr) {
        occupancy_->Invalidate();
    }
    // Compares addresses only and never reads through `unit`, which may be freed during this pass.
    // After the call, the caller's reference and all pointers to the passengers are dangling.
    std::erase_if(listOfUnitsCharacters, [&](const std::unique_ptr<UnitCharacter>& u) {
        return u.get() == &unit ||
               std::find(passengers.begin(), passengers.end(), u.get()) != passengers.end();
    });
}

// ---- Unit object pool ------------------------------------------------------------------------

bool BoardRegistry::NoActivatedCharacterGroups() const {
    // True as soon as one unit object is inactive, which is exactly when
    // ReturnNoActivatedCharacterGroups has something to hand out. An empty list gives false.
    return std::any_of(
        listOfUnitsCharacters.begin(), listOfUnitsCharacters.end(),
        [](const std::unique_ptr<UnitCharacter>& u) { return !u->isUnitGroupActive; });
}

// Reactivates the first inactive object. Apart from the three values set here, it keeps what its
// previous use left in it, so the caller must set up the rest.
UnitCharacter* BoardRegistry::ReturnNoActivatedCharacterGroups() {
    for (const auto& unit : listOfUnitsCharacters) {
        if (!unit->isUnitGroupActive) {
            unit->isUnitGroupActive = true;
            unit->view.spriteGroupShown = true;
            unit->view.scale = 1.0f;
            return unit.get();
        }
    }
    return nullptr;
}

UnitCharacter* BoardRegistry::TakeUnitObjectFromPool() {
    if (UnitCharacter* reused = ReturnNoActivatedCharacterGroups()) {
        return reused;
    }
    auto unit = std::make_unique<UnitCharacter>();
    // Set before appending, because the index puts no inactive unit on a cell.
    unit->isUnitGroupActive = true;
    return AppendUnit(std::move(unit));
}

}  // namespace hexfront
