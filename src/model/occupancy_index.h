#pragma once
// Which units stand on each cell, kept in step by the units' watched fields, so that "what stands
// here" costs a look at one cell instead of a walk over every unit. Each cell lists its units in
// unit-list order, the order a walk over the list would meet them.
//
// The index also keeps a journal of the units whose watched fields changed, so that indexes
// built on top of it (the fog of war's counts) follow the changes without walking every unit.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "model/unit_character.h"
#include "platform/hex_grid.h"

namespace hexfront {

class OccupancyIndex final : public UnitPlaceWatcher {
  public:
    // A unit filed on a cell: its place in the unit list, and the unit.
    using Filed = std::pair<std::int32_t, UnitCharacter*>;

    // Files every unit of the list anew, for a board of that shape.
    void Rebuild(const HexBoardShape& shape,
                 const std::vector<std::unique_ptr<UnitCharacter>>& units);
    // Files a unit just appended to the end of the list.
    void Append(UnitCharacter& unit, std::int32_t listIndex);
    // The next question rebuilds the index: the list lost units or the board changed.
    void Invalidate() { valid_ = false; }
    // Whether the index still describes this list on a board of this shape. Asked before every
    // question, so it is kept inline and cheap.
    bool InStepWith(const HexBoardShape& shape,
                    const std::vector<std::unique_ptr<UnitCharacter>>& units) const {
        if (!valid_ || filedUnits_ != units.size() || shape_.CellCount() != shape.CellCount() ||
            shape_.Side() != shape.Side()) {
            return false;
        }
        // A list emptied and refilled to the same length behind the board's back shows at its
        // ends.
        return units.empty() ||
               (FiledHere(*units.front(), 0) && FiledHere(*units.back(), units.size() - 1));
    }

    // The units standing on p (active and not carried), in list order.
    std::span<const Filed> UnitsOn(HexPoint p) const {
        const int cell = shape_.IndexOf(p);
        if (cell < 0) {
            return offBoard_;
        }
        return cells_[static_cast<std::size_t>(cell)];
    }

    // Every unit object whose owner is `owner` (active or not, carried or not), in list order;
    // for an owner beyond the player numbers a list that also holds others' units.
    std::span<const Filed> UnitsOf(int owner) const {
        return owner >= 0 && owner < kOwnLists ? byOwner_[static_cast<std::size_t>(owner)]
                                               : otherOwners_;
    }

    // How many units are filed on the cells of the board, for checking the index.
    std::size_t FiledOnCells() const { return filedOnCells_; }

    void UnitPlaceChanged(UnitCharacter& unit) override;

    // How many times the index was filed anew; the journal starts afresh each time, and units
    // may have left the list, so a follower recounts from the list.
    std::uint64_t Rebuilds() const { return rebuilds_; }
    // The serial number the next journal entry will get.
    std::uint64_t JournalEnd() const { return journalStart_ + journal_.size(); }
    std::uint64_t JournalStart() const { return journalStart_; }
    // The units changed from serial `from` (at least `JournalStart()`) on, oldest first.
    std::span<UnitCharacter* const> ChangedSince(std::uint64_t from) const {
        return std::span<UnitCharacter* const>(journal_).subspan(from - journalStart_);
    }

    // Player numbers run 1 to 8 and 0 is nobody: each has its own list; every other number
    // shares one, which `UnitsOf(-1)` gives.
    static constexpr int kOwnLists = 9;

  private:
    std::vector<Filed>& OwnerList(int owner) {
        return owner >= 0 && owner < kOwnLists ? byOwner_[static_cast<std::size_t>(owner)]
                                               : otherOwners_;
    }
    bool FiledHere(const UnitCharacter& unit, std::size_t at) const {
        return unit.indexEntry.watcher == this &&
               unit.indexEntry.listIndex == static_cast<std::int32_t>(at);
    }
    void Journal(UnitCharacter& unit);

    std::vector<Filed>* BucketFor(const UnitCharacter& unit);
    void File(UnitCharacter& unit);
    void Unfile(UnitCharacter& unit);

    bool valid_ = false;
    HexBoardShape shape_;
    std::size_t filedUnits_ = 0;
    std::size_t filedOnCells_ = 0;
    std::vector<std::vector<Filed>> cells_;
    // Units standing on points outside the hexagon, which only a damaged board has.
    std::vector<Filed> offBoard_;
    std::array<std::vector<Filed>, kOwnLists> byOwner_;
    std::vector<Filed> otherOwners_;
    std::uint64_t rebuilds_ = 0;
    std::uint64_t journalStart_ = 0;
    std::vector<UnitCharacter*> journal_;
};

}  // namespace hexfront
