#include "model/board_invariants.h"

#include <algorithm>
#include <map>

#include "model/board_registry.h"

namespace hexfront {

namespace {

std::string At(HexPoint p) {
    return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
}

const UnitCharacter* TransportOf(const BoardRegistry& board, const UnitCharacter& passenger) {
    for (const auto& unit : board.listOfUnitsCharacters) {
        if (unit.get() != &passenger && unit->isUnitGroupActive && !unit->isBeingTransported &&
            unit->UNIT_ID_INTERNAL == passenger.myTransport_ID_INTERNAL) {
            return unit.get();
        }
    }
    return nullptr;
}

class Checker {
  public:
    explicit Checker(const BoardRegistry& board) : board_(board) {}

    std::vector<InvariantBreach> Run() {
        for (const auto& unit : board_.listOfUnitsCharacters) {
            if (unit->isUnitGroupActive) {
                CheckUnit(*unit);
            }
        }
        CheckOccupancyIndex();
        for (const auto& base : board_.listOfLocations) {
            if (base->belongToPlayer < 0 || base->belongToPlayer > Players()) {
                Breach("base owner is a player", nullptr,
                       "base at " + At(base->myPoint) + " owned by " +
                           std::to_string(base->belongToPlayer));
            }
        }
        return std::move(breaches_);
    }

  private:
    int Players() const { return static_cast<int>(board_.playersInfo.size()); }

    void Breach(std::string rule, const UnitCharacter* unit, std::string detail) {
        breaches_.push_back({std::move(rule), unit, std::move(detail)});
    }

    void CheckUnit(const UnitCharacter& unit) {
        if (unit.belongToPlayer < 1 || unit.belongToPlayer > Players()) {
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
        std::map<HexPoint, int>& slot = unit.IsAirUnit() ? aircraft_ : surface_;
        if (++slot[unit.myPoint] == 2) {
            Breach(unit.IsAirUnit() ? "one aircraft per cell" : "one surface unit per cell", &unit,
                   "at " + At(unit.myPoint));
        }
        if (unit.IsGroundUnit() &&
            (!cell->IsPartOfMap || cell->isMountain || (cell->hasRiver && !cell->hasBridge))) {
            Breach("ground unit on land it can stand on", &unit, "at " + At(unit.myPoint));
        }
        if (unit.IsNavalUnit() && !cell->hasRiver && !board_.HasHarbor(unit.myPoint)) {
            Breach("ship on water or in a harbour", &unit, "at " + At(unit.myPoint));
        }
    }

    void CheckPassenger(const UnitCharacter& unit) {
        const UnitCharacter* transport = TransportOf(board_, unit);
        if (transport == nullptr || transport->belongToPlayer != unit.belongToPlayer ||
            !(transport->isTransportOfInfantry || transport->isTransportOfGroundUnits)) {
            Breach("passenger linked to an active transport of its owner", &unit,
                   "transport " + unit.myTransport_ID_INTERNAL);
            return;
        }
        if (transport->myPoint != unit.myPoint) {
            Breach("passenger on its transport's cell", &unit,
                   "at " + At(unit.myPoint) + ", transport at " + At(transport->myPoint));
        }
        if (++load_[transport] == transport->maxTroopsTransport + 1) {
            Breach("transport within capacity", transport,
                   "capacity " + std::to_string(transport->maxTroopsTransport));
        }
    }

    // The index answers every "what stands here"; it must list exactly the units a walk over the
    // unit list finds on each cell, in the same order.
    void CheckOccupancyIndex() {
        std::vector<std::pair<int, const UnitCharacter*>> standing;
        for (const auto& unit : board_.listOfUnitsCharacters) {
            const int cell = board_.shape.IndexOf(unit->myPoint);
            if (unit->isUnitGroupActive && !unit->isBeingTransported && cell >= 0) {
                standing.emplace_back(cell, unit.get());
            }
        }
        std::stable_sort(standing.begin(), standing.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        const OccupancyIndex& index = board_.Occupancy();
        auto next = standing.begin();
        for (int cell = 0; cell < board_.shape.CellCount(); ++cell) {
            const HexPoint p = board_.shape.PointAt(cell);
            for (const OccupancyIndex::Filed& filed : index.UnitsOn(p)) {
                if (next == standing.end() || next->first != cell || next->second != filed.second) {
                    Breach("occupancy index matches the units", filed.second, "at " + At(p));
                    return;
                }
                ++next;
            }
            if (next != standing.end() && next->first == cell) {
                Breach("occupancy index matches the units", next->second, "missing at " + At(p));
                return;
            }
        }
    }

    const BoardRegistry& board_;
    std::vector<InvariantBreach> breaches_;
    std::map<HexPoint, int> aircraft_;
    std::map<HexPoint, int> surface_;
    std::map<const UnitCharacter*, int> load_;
};

}  // namespace

std::vector<InvariantBreach> CheckBoardInvariants(const BoardRegistry& board) {
    return Checker(board).Run();
}

}  // namespace hexfront
