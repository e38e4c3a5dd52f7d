/*
 * Files units by cell and by owner so that lookups need not scan the whole unit list. Each unit's
 * indexEntry remembers where it was filed, which lets a later change remove it from its old lists.
 * Rebuild starts over and files through Append, UnitPlaceChanged refiles a single unit, and both
 * record the unit in the journal for followers.
 */
#include "model/occupancy_index.h"

#include <algorithm>

namespace hexfront {

void OccupancyIndex::Rebuild(const HexBoardShape& shape,
                             const std::vector<std::unique_ptr<UnitCharacter>>& units) {
    shape_ = shape;
    cells_.assign(static_cast<std::size_t>(shape.CellCount()), {});
    offBoard_.clear();
    for (std::vector<Filed>& list : byOwner_) {
        list.clear();
    }
    otherOwners_.clear();
    filedUnits_ = 0;
    filedOnCells_ = 0;
    valid_ = true;
    ++rebuilds_;
    for (std::size_t i = 0; i < units.size(); ++i) {
        Append(*units[i], static_cast<std::int32_t>(i));
    }
    // The start moves past the dropped entries, so journal positions keep rising: a start of 10
    // with 8 entries becomes 18.
    journalStart_ += journal_.size();
    journal_.clear();
}

void OccupancyIndex::Append(UnitCharacter& unit, std::int32_t listIndex) {
    // Reset before File, which would take a stale ownerFiled as proof that the unit is already in
    // its owner's list and skip it.
    unit.indexEntry.watcher = this;
    unit.indexEntry.listIndex = listIndex;
    unit.indexEntry.filedCell = -1;
    unit.indexEntry.filedOffBoard = false;
    unit.indexEntry.ownerFiled = false;
    File(unit);
    ++filedUnits_;
    Journal(unit);
}

// A follower that has not read the journal for long recounts anyway; past a few changes per
// unit the journal is dropped instead of growing without end.
void OccupancyIndex::Journal(UnitCharacter& unit) {
    // With 100 filed units the journal is dropped once it holds 4496 entries.
    if (journal_.size() >= 4096 + 4 * filedUnits_) {
        journalStart_ += journal_.size();
        journal_.clear();
    }
    journal_.push_back(&unit);
}

std::vector<OccupancyIndex::Filed>* OccupancyIndex::BucketFor(const UnitCharacter& unit) {
    if (unit.indexEntry.filedOffBoard) {
        return &offBoard_;
    }
    if (unit.indexEntry.filedCell >= 0) {
        return &cells_[static_cast<std::size_t>(unit.indexEntry.filedCell)];
    }
    return nullptr;
}

namespace {

// Keeps the list sorted by list index: 5 goes between 2 and 7.
void InsertInListOrder(std::vector<OccupancyIndex::Filed>& list,
                       const OccupancyIndex::Filed& entry) {
    list.insert(std::upper_bound(list.begin(), list.end(), entry,
                                 [](const auto& a, const auto& b) { return a.first < b.first; }),
                entry);
}

void EraseUnit(std::vector<OccupancyIndex::Filed>& list, const UnitCharacter& unit) {
    std::erase_if(list, [&unit](const OccupancyIndex::Filed& f) { return f.second == &unit; });
}

}  // namespace

void OccupancyIndex::File(UnitCharacter& unit) {
    const Filed entry{unit.indexEntry.listIndex, &unit};
    if (!unit.indexEntry.ownerFiled || unit.indexEntry.filedOwner != unit.belongToPlayer) {
        if (unit.indexEntry.ownerFiled) {
            // belongToPlayer already holds the new owner, so the old list is found through
            // filedOwner.
            EraseUnit(OwnerList(unit.indexEntry.filedOwner), unit);
        }
        unit.indexEntry.ownerFiled = true;
        unit.indexEntry.filedOwner = unit.belongToPlayer;
        InsertInListOrder(OwnerList(unit.belongToPlayer), entry);
    }
    // Inactive and carried units stay in their owner's list but get no cell.
    if (!unit.isUnitGroupActive || unit.isBeingTransported) {
        return;
    }
    const int cell = shape_.IndexOf(unit.myPoint);
    unit.indexEntry.filedCell = cell;
    unit.indexEntry.filedOffBoard = cell < 0;
    filedOnCells_ += cell >= 0 ? 1 : 0;
    InsertInListOrder(*BucketFor(unit), entry);
}

void OccupancyIndex::Unfile(UnitCharacter& unit) {
    if (std::vector<Filed>* bucket = BucketFor(unit)) {
        EraseUnit(*bucket, unit);
        filedOnCells_ -= unit.indexEntry.filedOffBoard ? 0 : 1;
    }
    unit.indexEntry.filedCell = -1;
    unit.indexEntry.filedOffBoard = false;
}

void OccupancyIndex::UnitPlaceChanged(UnitCharacter& unit) {
    if (!valid_) {
        return;  // the next question files everything anew
    }
    // Works from the remembered cell, as myPoint may already be the new one. It must precede File,
    // which would otherwise leave the unit in two cells.
    Unfile(unit);
    File(unit);
    Journal(unit);
}

}  // namespace hexfront
