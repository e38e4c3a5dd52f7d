/*
 * Keeps the fog of war: which cells the current side sees, and which units and bases of the other
 * side are shown. Each friendly observer stores its view in pointsWithVisibility, and eyes_
 * answers whether a unit or base holds a given cell. A change of sight always runs in one order:
 * Sync, fog the old cells no one else holds, compute the new view, update the pieces, and record
 * the view last. Helpers such as Friendly and FriendlyRevealsPoint do not sync, so they rely on
 * the operation around them having done it.
 */
#include "rules/sight.h"

#include <algorithm>

#include "model/board_registry.h"
#include "rules/match_options.h"
#include "rules/sight_lines.h"

namespace hexfront {

namespace {

constexpr Color kSeenTint{1.0f, 1.0f, 1.0f, 1.0f};

bool Contains(const std::vector<HexPoint>& points, HexPoint point) {
    return std::find(points.begin(), points.end(), point) != points.end();
}

bool HasProducingView(const Location& location) {
    const auto type = static_cast<LocationType>(location.locationType);
    return type == LocationType::headquarters || type == LocationType::airstrip ||
           type == LocationType::harbor;
}

}  // namespace

// Unused and transported units stay in the unit list, so a walk over the list has to ask this
// before it trusts a unit's position.
bool StandsOnTheBoard(const UnitCharacter& unit) {
    return unit.isUnitGroupActive && !unit.isBeingTransported;
}

void ShowCharacter(UnitCharacter& unit) {
    unit.view.spriteGroupShown = true;
}

// ShowCharacter does not undo all of this: the capturing effect stays off and the out-of-sight
// mark stays set until something else changes them.
void HideCharacter(UnitCharacter& unit) {
    unit.view.spriteGroupShown = false;
    unit.view.capturingEffectShown = false;
    unit.willSetOutOfSight = true;
}

SightPart::SightPart(BoardRegistry& board, const MatchOptions& options)
    : board_(board), options_(options), eyes_(board, *this) {}

const WalkableCell* SightPart::CellAt(HexPoint point) const {
    return board_.GetCellWithPoint(point);
}

bool SightPart::CheckIfCellCanBeTargetUsingRaycast(HexPoint fromPoint, HexPoint toPoint) const {
    return SightLineIsClear(
        fromPoint, toPoint, [this](HexPoint p) { return CellAt(p); }, BlocksGroundSight);
}

bool SightPart::CheckIfCellCanBeTargetUsingRaycastForAirUnit(HexPoint fromPoint,
                                                             HexPoint toPoint) const {
    return SightLineIsClear(
        fromPoint, toPoint, [this](HexPoint p) { return CellAt(p); }, BlocksAirSight);
}

// The unit's own cell and its neighbours are in view whatever stands there; from distance 2 on, a
// clear line is needed. With a LineOfSight of 3, a cell at distance 2 behind a blocking one is
// dropped. A unit that is not on the board gets an empty view.
std::vector<HexPoint> SightPart::ViewOfUnit(const UnitCharacter& unit) const {
    std::vector<HexPoint> view;
    if (!StandsOnTheBoard(unit)) {
        return view;
    }
    const bool fromAir = unit.IsAirUnit();
    const HexPoint from = unit.myPoint;
    for (const RangeEntry& entry : CellsWithin(board_.shape, from, unit.LineOfSight)) {
        const HexPoint p = entry.point;
        if (HexDistance(from, p) <= 1 ||
            (fromAir ? CheckIfCellCanBeTargetUsingRaycastForAirUnit(from, p)
                     : CheckIfCellCanBeTargetUsingRaycast(from, p))) {
            view.push_back(p);
        }
    }
    return view;
}

std::vector<HexPoint> SightPart::ViewOfLocation(const Location& location) const {
    std::vector<HexPoint> view;
    if (!IsOnFriendlySide(location)) {
        return view;
    }
    const HexPoint from = location.myPoint;
    // Headquarters, airstrips and harbours look around them; another kind of base sees just the
    // cell it stands on.
    if (!HasProducingView(location)) {
        view.push_back(from);
        return view;
    }
    for (const RangeEntry& entry : CellsWithin(board_.shape, from, kBaseSightRange)) {
        if (HexDistance(from, entry.point) <= 1 ||
            CheckIfCellCanBeTargetUsingRaycast(from, entry.point)) {
            view.push_back(entry.point);
        }
    }
    return view;
}

bool SightPart::IsOnFriendlySide(const UnitCharacter& unit) const {
    eyes_.Sync();
    return eyes_.FriendlyOwner(unit.belongToPlayer);
}

bool SightPart::IsOnFriendlySide(const Location& location) const {
    eyes_.Sync();
    return eyes_.FriendlyOwner(location.belongToPlayer);
}

// Unlike IsOnFriendlySide this does not sync, which saves a Sync per piece in the loops. Call it
// only after eyes_.Sync() in the same operation.
bool SightPart::Friendly(const UnitCharacter& unit) const {
    return eyes_.FriendlyOwner(unit.belongToPlayer);
}

bool SightPart::Friendly(const Location& location) const {
    return eyes_.FriendlyOwner(location.belongToPlayer);
}

// The excluded unit's own view does not count, which tells whether the cell would stay visible
// without it. Null excludes nobody.
bool SightPart::OtherPlayerOrAlliedCharsHaveThisPoint(const UnitCharacter* excludeThisChar,
                                                      HexPoint thisPoint) const {
    eyes_.Sync();
    return eyes_.UnitsHold(thisPoint, excludeThisChar);
}

bool SightPart::OtherPlayerOrAlliedCharsHaveThisPoint(HexPoint thisPoint) const {
    return OtherPlayerOrAlliedCharsHaveThisPoint(nullptr, thisPoint);
}

bool SightPart::OtherPlayerOrAlliedLocationsHaveThisPoint(HexPoint thisPoint) const {
    eyes_.Sync();
    return eyes_.BasesHold(thisPoint);
}

// Lists each cell once, in the order the units first give it. Cells seen by bases alone are not in
// it.
std::vector<HexPoint> SightPart::ListWithAllPlayerPointsWithVisibility() const {
    eyes_.Sync();
    std::vector<HexPoint> points;
    for (const auto& unit : board_.listOfUnitsCharacters) {
        if (!StandsOnTheBoard(*unit) || !Friendly(*unit)) {
            continue;
        }
        for (const HexPoint p : unit->pointsWithVisibility) {
            if (!Contains(points, p)) {
                points.push_back(p);
            }
        }
    }
    return points;
}

// Only inside a fog operation, which has brought the counts in step.
bool SightPart::FriendlyRevealsPoint(const UnitCharacter* excludeThisChar, HexPoint point) const {
    return eyes_.UnitsHold(point, excludeThisChar) || eyes_.BasesHold(point);
}

Color SightPart::CellTint(HexPoint point) const {
    const WalkableCell* cell = board_.GetCellWithPoint(point);
    // A point off the board reads as seen.
    return cell != nullptr ? cell->view.fogTint : kSeenTint;
}

void SightPart::SetCellTint(HexPoint point, Color tint) {
    if (WalkableCell* cell = board_.GetCellWithPoint(point)) {
        cell->view.fogTint = tint;
    }
}

// After one observer's view changes to `view`: a unit or base of the other side that no other
// friendly eye holds is marked out of sight, one the new view shows is shown, and those still out
// of sight are hidden or tinted. One walk over the pieces does what marking every piece, revealing
// the view and hiding the marked would do in turn; the new view's cells lose their fog first.
void SightPart::UpdatePieces(const UnitCharacter* excludeThisChar,
                             const std::vector<HexPoint>& view) {
    // One mark per unit, by its place in the unit list; this relies on indexEntry.listIndex
    // matching that place.
    revealedUnits_.assign(board_.listOfUnitsCharacters.size(), 0);
    std::vector<const Location*> revealedBases;
    for (const HexPoint p : view) {
        SetCellTint(p, kSeenTint);
        // A cell can hold a ground unit and an aircraft at once, and both are revealed.
        for (const UnitCharacter* unit :
             {board_.GetUnitGroundWithPoint(p), board_.GetUnitAirWithPoint(p)}) {
            if (unit != nullptr && !Friendly(*unit)) {
                revealedUnits_[static_cast<std::size_t>(unit->indexEntry.listIndex)] = 1;
            }
        }
        if (const Location* location = board_.GetLocationWithPoint(p)) {
            revealedBases.push_back(location);
        }
    }
    for (std::size_t i = 0; i < board_.listOfUnitsCharacters.size(); ++i) {
        UnitCharacter& unit = *board_.listOfUnitsCharacters[i];
        const bool friendly = Friendly(unit);
        // A friendly unit starts out marked too, but the mark alone hides nothing: the test
        // further down hides units of the other side only. The excluded observer is left out
        // because the counts still describe its old view.
        bool outOfSight = friendly || !StandsOnTheBoard(unit) ||
                          !FriendlyRevealsPoint(excludeThisChar, unit.myPoint);
        if (options_.seeAllUnits) {
            outOfSight = false;
        }
        // The new view is not in the counts yet, so a unit standing in it may have been marked
        // just above; this overrules the mark.
        if (revealedUnits_[i] != 0) {
            ShowCharacter(unit);
            outOfSight = false;
        }
        unit.willSetOutOfSight = outOfSight;
        if (!friendly && outOfSight) {
            HideCharacter(unit);
        }
    }
    for (const auto& location : board_.listOfLocations) {
        const bool friendly = Friendly(*location);
        // For a friendly base the mark is false, the reverse of what friendly units get above.
        bool outOfSight = !(friendly || options_.seeAllUnits ||
                            FriendlyRevealsPoint(excludeThisChar, location->myPoint));
        if (std::find(revealedBases.begin(), revealedBases.end(), location.get()) !=
            revealedBases.end()) {
            location->SetSeen();
            outOfSight = false;
        }
        location->willSetOutOfSight = outOfSight;
        if (!friendly && outOfSight) {
            location->NotSeen(outOfSightValue);
        }
    }
}

// Suppose the unit saw cells A and B, now sees B and C, and no one else sees them. The loop fogs A
// and B, UpdatePieces then clears B and C, and A alone stays fogged. Clearing first would leave B
// dark although it is in view.
void SightPart::SetLineOfSightForThisCharacter(UnitCharacter& thisUnit) {
    eyes_.Sync();
    for (const HexPoint p : thisUnit.pointsWithVisibility) {
        if (!FriendlyRevealsPoint(&thisUnit, p)) {
            SetCellTint(p, outOfSightValue);
        }
    }
    std::vector<HexPoint> view = ViewOfUnit(thisUnit);
    UpdatePieces(&thisUnit, view);
    // Recorded last, because the steps above need the old view in the counts, and the move empties
    // the vector that UpdatePieces reads.
    eyes_.ReplaceView(thisUnit, std::move(view));
}

void SightPart::SetLineOfSightForThisLocation(Location& thisLocation) {
    eyes_.Sync();
    for (const HexPoint p : thisLocation.pointsWithVisibility) {
        if (!FriendlyRevealsPoint(nullptr, p)) {
            SetCellTint(p, outOfSightValue);
        }
    }
    std::vector<HexPoint> view = ViewOfLocation(thisLocation);
    UpdatePieces(nullptr, view);
    eyes_.ReplaceView(thisLocation, std::move(view));
}

// For a unit of the other side: it adds no view and changes no cell, and only its picture is
// switched by whether a friendly eye holds the cell it stands on.
void SightPart::SetLineOfSightForThisCharacterNPC(UnitCharacter& thisUnit) {
    eyes_.Sync();
    if (!options_.hasFogOfwar || options_.seeAllUnits ||
        FriendlyRevealsPoint(nullptr, thisUnit.myPoint)) {
        ShowCharacter(thisUnit);
    } else {
        HideCharacter(thisUnit);
    }
}

void SightPart::SetInitialLineOfSightForPlayerGroups() {
    eyes_.Sync();
    // Everything goes dark first, friendly units included, and is then opened up one observer at a
    // time. Run after the sight passes, these loops would wipe out what they revealed.
    for (const HexPoint p : board_.shape.Points()) {
        SetCellTint(p, outOfSightValue);
    }
    // Watching with every unit shown: the terrain keeps its fog, the pieces do not.
    for (const auto& location : board_.listOfLocations) {
        if (options_.seeAllUnits) {
            location->SetSeen();
        } else {
            location->NotSeen(outOfSightValue);
        }
    }
    for (const auto& unit : board_.listOfUnitsCharacters) {
        if (options_.seeAllUnits && StandsOnTheBoard(*unit)) {
            ShowCharacter(*unit);
        } else {
            HideCharacter(*unit);
        }
    }
    for (const auto& location : board_.listOfLocations) {
        if (Friendly(*location)) {
            location->SetSeen();
            SetLineOfSightForThisLocation(*location);
        }
    }
    for (const auto& unit : board_.listOfUnitsCharacters) {
        if (StandsOnTheBoard(*unit) && Friendly(*unit)) {
            // Needed because the loop above hid this unit and the sight update does not show
            // friendly ones.
            ShowCharacter(*unit);
            SetLineOfSightForThisCharacter(*unit);
        }
    }
}

// Covers the bases of the other side as well; their new view comes out empty.
void SightPart::SetLineOfSightForAllLocations() {
    for (const auto& location : board_.listOfLocations) {
        SetLineOfSightForThisLocation(*location);
    }
}

void SightPart::RebuildFogOfWarFromKey() {
    // Without fog nothing is touched, so tints and shown units stay as they are.
    if (options_.hasFogOfwar) {
        SetInitialLineOfSightForPlayerGroups();
    }
}

}  // namespace hexfront
