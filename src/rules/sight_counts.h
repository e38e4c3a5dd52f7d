#pragma once
// How many friendly eyes hold each cell: for every cell, the number of units and the number of
// bases of the friendly side whose last revealed cells (`pointsWithVisibility`) contain it. The
// fog of war asks "does a friendly eye see this cell" for every unit and base of the board on
// every update; with the counts that is a look-up instead of a walk over every friendly unit's
// list. The counts follow the board: a unit that moves, appears, dies, boards or leaves a
// transport or changes owner (through the occupancy index's journal), a base that changes owner,
// and a new friendly side (another human's turn, other teams) all bring them back in step.

#include <cstdint>
#include <vector>

#include "platform/hex_grid.h"

namespace hexfront {

class BoardRegistry;
class Location;
class SightPart;
class UnitCharacter;

class FriendlyEyes {
  public:
    FriendlyEyes(const BoardRegistry& board, const SightPart& sight);

    // Brings the counts in step with the board; each fog operation calls it first.
    void Sync();

    // Some counted unit other than `exclude` holds p.
    bool UnitsHold(HexPoint p, const UnitCharacter* exclude) const;
    bool BasesHold(HexPoint p) const;

    // A new last view for a unit or base, counted in place of the old one when it counts.
    void ReplaceView(UnitCharacter& unit, std::vector<HexPoint> view);
    void ReplaceView(Location& base, std::vector<HexPoint> view);

    // Whether a unit or base of that owner is on the friendly side; as
    // `SightPart::IsOnFriendlySide` but from a table made when the counts were brought in step, for
    // the walks over every unit.
    bool FriendlyOwner(int owner) const {
        return owner >= 0 && static_cast<std::size_t>(owner) < friendlyOwners_.size()
                   ? friendlyOwners_[static_cast<std::size_t>(owner)] != 0
                   : FriendlyByRule(owner);
    }

  private:
    bool Counts(const UnitCharacter& unit) const;
    bool Counts(const Location& base) const;
    void Recount();
    void Add(const std::vector<HexPoint>& points, std::vector<std::uint16_t>& eyes, int delta);
    void Replace(std::vector<HexPoint>& points, std::vector<HexPoint> view, bool counted,
                 std::vector<std::uint16_t>& eyes);
    void RecheckUnit(UnitCharacter& unit);
    bool FriendlyByRule(int owner) const;
    bool SideChanged() const;
    void RememberSide();

    const BoardRegistry& board_;
    const SightPart& sight_;
    std::vector<std::uint16_t> unitEyes_;
    std::vector<std::uint16_t> baseEyes_;
    // Whether each unit (by its place in the list) and each base is counted now.
    std::vector<std::uint8_t> unitCounted_;
    std::vector<const Location*> bases_;
    std::vector<std::uint8_t> baseCounted_;
    // What the counts were made for.
    std::uint64_t rebuilds_ = ~std::uint64_t{0};
    std::uint64_t journalRead_ = 0;
    int cells_ = -1;
    int human_ = -1;
    std::vector<int> teams_;
    std::vector<std::uint8_t> friendlyOwners_;  // by owner number, 0 to the last slot
};

}  // namespace hexfront
