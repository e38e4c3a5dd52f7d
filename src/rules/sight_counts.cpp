/*
 * Keeps two tallies per cell, one of friendly units and one of friendly bases, so that a fog
 * question becomes an array look-up. Sync compares the board with what the tallies were made for,
 * then either recounts everything or corrects just the units named in the occupancy journal and
 * the bases whose side changed. A piece contributes its pointsWithVisibility list, so while it is
 * counted that list must change through ReplaceView, or a later subtraction would not match the
 * earlier addition. Sync has to run before the questions and before ReplaceView, because they
 * index the tallies by the board's present cells.
 */
#include "rules/sight_counts.h"

#include <algorithm>

#include "model/board_registry.h"
#include "rules/sight.h"

namespace hexfront {

FriendlyEyes::FriendlyEyes(const BoardRegistry& board, const SightPart& sight)
    : board_(board), sight_(sight) {}

// The rule behind the friendlyOwners_ table. FriendlyOwner falls back on it for numbers outside
// the table, such as a negative owner.
bool FriendlyEyes::FriendlyByRule(int owner) const {
    return owner == board_.currentHumanPlayerIndexTurn ||
           board_.OwnerIsAllyOf(board_.currentHumanPlayerIndexTurn, owner);
}

bool FriendlyEyes::Counts(const UnitCharacter& unit) const {
    return StandsOnTheBoard(unit) && FriendlyOwner(unit.belongToPlayer);
}

bool FriendlyEyes::Counts(const Location& base) const {
    return FriendlyOwner(base.belongToPlayer);
}

bool FriendlyEyes::SideChanged() const {
    if (human_ != board_.currentHumanPlayerIndexTurn ||
        teams_.size() != board_.playersInfo.size()) {
        return true;
    }
    // Teams are compared one by one because a player can change team while the human player and
    // the number of players stay the same. The size test above keeps this index within
    // playersInfo.
    for (std::size_t i = 0; i < teams_.size(); ++i) {
        if (teams_[i] != board_.playersInfo[i].team) {
            return true;
        }
    }
    return false;
}

void FriendlyEyes::RememberSide() {
    human_ = board_.currentHumanPlayerIndexTurn;
    teams_.clear();
    for (const PlayerInfo& player : board_.playersInfo) {
        teams_.push_back(player.team);
    }
    friendlyOwners_.clear();
    // The bound is inclusive: with three players the table gets four entries, for owners 0 to 3.
    for (std::size_t owner = 0; owner <= board_.playersInfo.size(); ++owner) {
        friendlyOwners_.push_back(FriendlyByRule(static_cast<int>(owner)) ? 1 : 0);
    }
}

void FriendlyEyes::Add(const std::vector<HexPoint>& points, std::vector<std::uint16_t>& eyes,
                       int delta) {
    for (const HexPoint p : points) {
        const int cell = board_.shape.IndexOf(p);
        // Points off the board are skipped when adding and when subtracting alike, so the two
        // still cancel out. A point listed twice counts twice.
        if (cell >= 0) {
            auto& count = eyes[static_cast<std::size_t>(cell)];
            count = static_cast<std::uint16_t>(count + delta);
        }
    }
}

void FriendlyEyes::Recount() {
    const OccupancyIndex& index = board_.Occupancy();
    rebuilds_ = index.Rebuilds();
    // A full count already reflects every change journalled so far, so reading resumes from the
    // end.
    journalRead_ = index.JournalEnd();
    cells_ = board_.shape.CellCount();
    RememberSide();
    unitEyes_.assign(static_cast<std::size_t>(cells_), 0);
    baseEyes_.assign(static_cast<std::size_t>(cells_), 0);
    unitCounted_.assign(board_.listOfUnitsCharacters.size(), 0);
    for (std::size_t i = 0; i < board_.listOfUnitsCharacters.size(); ++i) {
        const UnitCharacter& unit = *board_.listOfUnitsCharacters[i];
        if (Counts(unit)) {
            unitCounted_[i] = 1;
            Add(unit.pointsWithVisibility, unitEyes_, 1);
        }
    }
    bases_.clear();
    baseCounted_.clear();
    for (const auto& base : board_.listOfLocations) {
        bases_.push_back(base.get());
        baseCounted_.push_back(Counts(*base) ? 1 : 0);
        if (baseCounted_.back() != 0) {
            Add(base->pointsWithVisibility, baseEyes_, 1);
        }
    }
}

void FriendlyEyes::RecheckUnit(UnitCharacter& unit) {
    const auto at = static_cast<std::size_t>(unit.indexEntry.listIndex);
    // A unit listed since the last recount has a place past the end. The new slots start at 0,
    // uncounted, so the comparison below adds its view if it counts.
    if (at >= unitCounted_.size()) {
        unitCounted_.resize(at + 1, 0);
    }
    const bool counts = Counts(unit);
    // Only a change of counted state touches the tallies. When a counted unit boards a transport,
    // its flag is 1 and Counts is false, so its view is subtracted once; a unit that merely moved
    // keeps its old view until ReplaceView.
    if (counts != (unitCounted_[at] != 0)) {
        unitCounted_[at] = counts ? 1 : 0;
        Add(unit.pointsWithVisibility, unitEyes_, counts ? 1 : -1);
    }
}

void FriendlyEyes::Sync() {
    const OccupancyIndex& index = board_.Occupancy();
    const bool basesMoved =
        bases_.size() != board_.listOfLocations.size() ||
        !std::equal(bases_.begin(), bases_.end(), board_.listOfLocations.begin(),
                    [](const Location* a, const auto& b) { return a == b.get(); });
    // Reading the journal is not enough when entries were dropped before being read, when list
    // places or cell numbers may have shifted, or when a new side changes who counts.
    if (index.Rebuilds() != rebuilds_ || journalRead_ < index.JournalStart() ||
        cells_ != board_.shape.CellCount() || SideChanged() || basesMoved) {
        Recount();
        return;
    }
    for (UnitCharacter* unit : index.ChangedSince(journalRead_)) {
        RecheckUnit(*unit);
    }
    journalRead_ = index.JournalEnd();
    // Bases are few and carry no watched fields: a capture shows as a changed owner here.
    for (std::size_t i = 0; i < bases_.size(); ++i) {
        const bool counts = Counts(*bases_[i]);
        if (counts != (baseCounted_[i] != 0)) {
            baseCounted_[i] = counts ? 1 : 0;
            Add(bases_[i]->pointsWithVisibility, baseEyes_, counts ? 1 : -1);
        }
    }
}

bool FriendlyEyes::UnitsHold(HexPoint p, const UnitCharacter* exclude) const {
    const int cell = board_.shape.IndexOf(p);
    if (cell < 0) {
        return false;
    }
    const std::size_t eyes = unitEyes_[static_cast<std::size_t>(cell)];
    if (eyes == 0 || exclude == nullptr || !Counts(*exclude)) {
        return eyes > 0;
    }
    const std::vector<HexPoint>& own = exclude->pointsWithVisibility;
    // The excluded unit's list cannot account for more eyes than it has points, so somebody else
    // must hold the cell; this spares the search below.
    if (eyes > own.size()) {
        return true;
    }
    // With 2 eyes on the cell and p once in the unit's own list, 2 > 1 means another unit holds
    // it; with 1 eye, 1 > 1 fails.
    return eyes > static_cast<std::size_t>(std::count(own.begin(), own.end(), p));
}

bool FriendlyEyes::BasesHold(HexPoint p) const {
    const int cell = board_.shape.IndexOf(p);
    return cell >= 0 && baseEyes_[static_cast<std::size_t>(cell)] > 0;
}

void FriendlyEyes::Replace(std::vector<HexPoint>& points, std::vector<HexPoint> view, bool counted,
                           std::vector<std::uint16_t>& eyes) {
    // The old points must leave the tally before the list is overwritten, since afterwards nothing
    // records which cells they were.
    if (counted) {
        Add(points, eyes, -1);
    }
    points = std::move(view);
    if (counted) {
        Add(points, eyes, 1);
    }
}

void FriendlyEyes::ReplaceView(UnitCharacter& unit, std::vector<HexPoint> view) {
    Replace(unit.pointsWithVisibility, std::move(view), Counts(unit), unitEyes_);
}

void FriendlyEyes::ReplaceView(Location& base, std::vector<HexPoint> view) {
    Replace(base.pointsWithVisibility, std::move(view), Counts(base), baseEyes_);
}

}  // namespace hexfront
