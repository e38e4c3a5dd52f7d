/*
 * Tests a board against the rules its state has to keep and returns what it finds as a list,
 * changing nothing on the board. One pass goes over the active units, then the occupancy index,
 * the bases and the spawners, and each broken rule is added to the same list without ending the
 * pass. Only the index check stops at its first wrong unit. Two records build up across the units:
 * the load of each transport, and a table of standing units by identity, made when the first
 * passenger needs it.
 */
#include "model/board_invariants.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <unordered_map>

#include "model/board_registry.h"
#include "model/unit_catalogue.h"

namespace hexfront {

namespace {

std::string At(HexPoint p) {
    return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
}

class Checker {
  public:
    explicit Checker(const BoardRegistry& board) : board_(board) {}

    // Good for one call on each Checker: the list is moved out at the end, and a second pass would
    // add every passenger to the load counts again.
    std::vector<InvariantBreach> Run() {
        for (const auto& unit : board_.listOfUnitsCharacters) {
            if (unit->isUnitGroupActive) {
                CheckUnit(*unit);
            }
        }
        CheckOccupancyIndex();
        for (const auto& base : board_.listOfLocations) {
            // Owners run from 0 for nobody to the number of players: with two players 0, 1 and 2
            // pass, while -1 and 3 are breaches.
            if (base->belongToPlayer < 0 || base->belongToPlayer > Players()) {
                Breach("base owner is a player", nullptr,
                       "base at " + At(base->myPoint) + " owned by " +
                           std::to_string(base->belongToPlayer));
            }
            CheckBaseGround(*base);
        }
        for (const auto& spawner : board_.listOfUnitSpawners) {
            CheckSpawner(*spawner);
        }
        return std::move(breaches_);
    }

  private:
    int Players() const { return static_cast<int>(board_.playersInfo.size()); }

    void Breach(std::string rule, const UnitCharacter* unit, std::string detail) {
        breaches_.push_back({std::move(rule), unit, std::move(detail)});
    }

    void CheckUnit(const UnitCharacter& unit) {
        // Owner 0 is nobody: a neutral unit, nobody's enemy, that a map may hold.
        if (unit.belongToPlayer < 0 || unit.belongToPlayer > Players()) {
            Breach("unit owner is a player", &unit, "owner " + std::to_string(unit.belongToPlayer));
        }
        if (unit.NumberOfMoves < 0 || unit.currentFuel < 0 || unit.currentAmmo < 0) {
            Breach("no negative moves, fuel or ammunition", &unit,
                   "moves " + std::to_string(unit.NumberOfMoves) + ", fuel " +
                       std::to_string(unit.currentFuel) + ", ammunition " +
                       std::to_string(unit.currentAmmo));
        }
        if (unit.currentHealth > unit.GetMaxHealth()) {
            Breach(
                "health within the maximum", &unit,
                std::to_string(unit.currentHealth) + " of " + std::to_string(unit.GetMaxHealth()));
        }
        // A passenger takes no place on the cell, so the rules for stacking and terrain are asked
        // only of the units that stand.
        if (unit.isBeingTransported) {
            CheckPassenger(unit);
        } else {
            CheckStanding(unit);
        }
    }

    void CheckStanding(const UnitCharacter& unit) {
        const WalkableCell* cell = board_.GetCellWithPoint(unit.myPoint);
        if (cell == nullptr) {
            Breach("unit on the board", &unit, "at " + At(unit.myPoint));
            return;
        }
        // Tests for exactly 1, so an overfull cell is reported once for each slot: of three tanks
        // on it, with 0, 1 and 2 before them, only the second is named. A tank under an aircraft
        // passes, as the two slots are counted apart.
        if (SameSlotUnitsBefore(unit) == 1) {
            Breach(unit.IsAirUnit() ? "one aircraft per cell" : "one surface unit per cell", &unit,
                   "at " + At(unit.myPoint));
        }
        if (const char* rule = TerrainRuleBroken(*cell, unit.typeOfUnit)) {
            Breach(rule, &unit, "at " + At(unit.myPoint));
        }
    }

    // Units bought at a base appear on its cell, and ground units take it: but for a harbour,
    // whose ships may lie in it, a base stands on land a ground unit can stand on.
    void CheckBaseGround(const Location& base) {
        // Infantry is asked for below on behalf of all ground units, since TerrainRuleBroken
        // treats the three ground classes alike.
        const WalkableCell* cell = board_.GetCellWithPoint(base.myPoint);
        if (cell == nullptr) {
            Breach("base on the board", nullptr, "base at " + At(base.myPoint));
        } else if (!base.isHarbor() && TerrainRuleBroken(*cell, TypeOfUnit::infantry) != nullptr) {
            Breach("base on land a ground unit can stand on", nullptr,
                   "base at " + At(base.myPoint) + " of type " + std::to_string(base.locationType));
        }
    }

    // The unit a spawner brings must be able to stand where it appears, and belong to a player or
    // to nobody.
    void CheckSpawner(const SpawnerPoint& spawner) {
        const std::string where = "spawner at " + At(spawner.myPoint);
        if (spawner.belongToPlayer < 0 || spawner.belongToPlayer > Players()) {
            Breach("spawner owner is a player", nullptr,
                   where + " owned by " + std::to_string(spawner.belongToPlayer));
        }
        const WalkableCell* cell = board_.GetCellWithPoint(spawner.myPoint);
        const UnitKind* kind = FindUnitKind(spawner.GetUnitID_normalized());
        if (cell == nullptr || kind == nullptr) {
            Breach("spawner on the board with a unit of the catalogue", nullptr, where);
        } else if (const char* rule = TerrainRuleBroken(*cell, kind->typeOfUnit)) {
            Breach(rule, nullptr,
                   where + " would place kind " + std::to_string(kind->id) + " where it cannot be");
        }
    }

    // The rule a unit of this class would break standing on the cell, or null.
    const char* TerrainRuleBroken(const WalkableCell& cell, TypeOfUnit type) const {
        const bool ground = type == TypeOfUnit::heavyArmor || type == TypeOfUnit::lightArmor ||
                            type == TypeOfUnit::infantry;
        // A river stops ground units only where it has no bridge; a mountain stops them in any
        // case.
        if (ground &&
            (!cell.IsPartOfMap || cell.isMountain || (cell.hasRiver && !cell.hasBridge))) {
            return "ground unit on land it can stand on";
        }
        if (type == TypeOfUnit::naval && !cell.hasRiver && !board_.HasHarbor(cell.myPoint)) {
            return "ship on water or in a harbour";
        }
        return nullptr;
    }

    void CheckPassenger(const UnitCharacter& unit) {
        const UnitCharacter* transport = TransportOf(unit);
        if (transport == nullptr || transport->belongToPlayer != unit.belongToPlayer ||
            !(transport->isTransportOfInfantry || transport->isTransportOfGroundUnits)) {
            Breach("passenger linked to an active transport of its owner", &unit,
                   "transport " + unit.myTransport_ID_INTERNAL);
            // Without a right transport, neither the place nor the load can be judged.
            return;
        }
        if (transport->myPoint != unit.myPoint) {
            Breach("passenger on its transport's cell", &unit,
                   "at " + At(unit.myPoint) + ", transport at " + At(transport->myPoint));
        }
        // The count starts at 0 and is raised once for each passenger. The test for one above the
        // capacity reports the transport once: with room for 2 the third passenger is a breach,
        // and the fourth adds no second report.
        if (++load_[transport] == transport->maxTroopsTransport + 1) {
            Breach("transport within capacity", transport,
                   "capacity " + std::to_string(transport->maxTroopsTransport));
        }
    }

    // The index answers every "what stands here"; it must list exactly the units standing on
    // each cell, in list order, and nothing else. Each standing unit must be found on its cell
    // among units that stand there in list order, and the index may hold no more than those.
    void CheckOccupancyIndex() {
        const OccupancyIndex& index = board_.Occupancy();
        std::size_t standing = 0;
        for (const auto& unit : board_.listOfUnitsCharacters) {
            if (!unit->isUnitGroupActive || unit->isBeingTransported ||
                !board_.shape.Contains(unit->myPoint)) {
                continue;
            }
            ++standing;
            std::int32_t previous = -1;
            bool found = false;
            for (const OccupancyIndex::Filed& f : index.UnitsOn(unit->myPoint)) {
                // Places must strictly rise, which also rules out the same unit filed twice. As
                // they then start at 0 or above, the place can be used to look up the list, and
                // that has to lead back to the same unit.
                if (!IsPresentOnCell(*f.second, unit->myPoint) || f.first <= previous ||
                    board_.listOfUnitsCharacters[static_cast<std::size_t>(f.first)].get() !=
                        f.second) {
                    Breach("occupancy index matches the units", f.second,
                           "at " + At(unit->myPoint));
                    return;
                }
                previous = f.first;
                found = found || f.second == unit.get();
            }
            if (!found) {
                Breach("occupancy index matches the units", unit.get(),
                       "missing at " + At(unit->myPoint));
                return;
            }
        }
        std::size_t owned = index.UnitsOf(-1).size();
        for (int owner = 0; owner < OccupancyIndex::kOwnLists; ++owner) {
            owned += index.UnitsOf(owner).size();
        }
        for (std::size_t i = 0; i < board_.listOfUnitsCharacters.size(); ++i) {
            const UnitCharacter* unit = board_.listOfUnitsCharacters[i].get();
            const auto own = index.UnitsOf(unit->belongToPlayer);
            // The binary search relies on the owner's list being sorted by place in the board's
            // list. With entries 0, 3 and 7, unit 3 is found, while looking for 4 ends at 7,
            // another unit, and is a breach.
            const auto at = std::lower_bound(
                own.begin(), own.end(), static_cast<std::int32_t>(i),
                [](const OccupancyIndex::Filed& f, std::int32_t n) { return f.first < n; });
            if (at == own.end() || at->second != unit) {
                Breach("occupancy index matches the units", unit, "not in its owner's list");
                return;
            }
        }
        // Every unit has been found in its owner's list by now, so a differing sum means entries
        // beyond those.
        if (owned != board_.listOfUnitsCharacters.size()) {
            Breach("occupancy index matches the units", nullptr,
                   std::to_string(owned) + " in the owners' lists, " +
                       std::to_string(board_.listOfUnitsCharacters.size()) + " units");
        }
        // The first loop visits only cells where a unit stands; entries filed on other cells show
        // up only in this total.
        if (standing != index.FiledOnCells()) {
            Breach("occupancy index matches the units", nullptr,
                   std::to_string(index.FiledOnCells()) + " filed on cells, " +
                       std::to_string(standing) + " standing");
        }
    }

    // How many units of the unit's slot (air or surface) stand on its cell before it in the list.
    int SameSlotUnitsBefore(const UnitCharacter& unit) const {
        int before = 0;
        // Relies on the index giving the cell's units in list order, so stopping at the unit
        // itself leaves those before it.
        for (const OccupancyIndex::Filed& f : board_.Occupancy().UnitsOn(unit.myPoint)) {
            if (f.second == &unit) {
                break;
            }
            before += f.second->IsAirUnit() == unit.IsAirUnit() ? 1 : 0;
        }
        return before;
    }

    // The first unit in the list, standing and not the passenger, with the identity the
    // passenger names.
    const UnitCharacter* TransportOf(const UnitCharacter& passenger) {
        if (!transportsFound_) {
            transportsFound_ = true;
            for (const auto& unit : board_.listOfUnitsCharacters) {
                if (unit->isUnitGroupActive && !unit->isBeingTransported) {
                    // Keeps the first unit where two share an identity, as later ones don't
                    // replace an entry.
                    standingById_.try_emplace(unit->UNIT_ID_INTERNAL, unit.get());
                }
            }
        }
        const auto it = standingById_.find(passenger.myTransport_ID_INTERNAL);
        return it != standingById_.end() ? it->second : nullptr;
    }

    const BoardRegistry& board_;
    std::vector<InvariantBreach> breaches_;
    bool transportsFound_ = false;
    // The keys are views into the units' own identities, so the board must not change while the
    // Checker lives.
    std::unordered_map<std::string_view, const UnitCharacter*> standingById_;
    std::map<const UnitCharacter*, int> load_;
};

}  // namespace

// Each call gets a fresh Checker, so no counts carry over; an empty list means that no rule was
// found broken.
std::vector<InvariantBreach> CheckBoardInvariants(const BoardRegistry& board) {
    return Checker(board).Run();
}

}  // namespace hexfront
