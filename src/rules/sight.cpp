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

bool StandsOnTheBoard(const UnitCharacter& unit) {
    return unit.isUnitGroupActive && !unit.isBeingTransported;
}

void ShowCharacter(UnitCharacter& unit) {
    unit.view.spriteGroupShown = true;
}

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

bool SightPart::Friendly(const UnitCharacter& unit) const {
    return eyes_.FriendlyOwner(unit.belongToPlayer);
}

bool SightPart::Friendly(const Location& location) const {
    return eyes_.FriendlyOwner(location.belongToPlayer);
}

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
    return cell != nullptr ? cell->view.fogTint : kSeenTint;
}

void SightPart::SetCellTint(HexPoint point, Color tint) {
    if (WalkableCell* cell = board_.GetCellWithPoint(point)) {
        cell->view.fogTint = tint;
    }
}

// Which units and bases of the other side no friendly eye holds any more, before the updated
// observer adds its new view.
void SightPart::MarkOutOfSight(const UnitCharacter* excludeThisChar) {
    for (const auto& unit : board_.listOfUnitsCharacters) {
        if (Friendly(*unit) || !StandsOnTheBoard(*unit)) {
            unit->willSetOutOfSight = true;
        } else {
            unit->willSetOutOfSight = !FriendlyRevealsPoint(excludeThisChar, unit->myPoint);
        }
        if (options_.seeAllUnits) {
            unit->willSetOutOfSight = false;
        }
    }
    for (const auto& location : board_.listOfLocations) {
        location->willSetOutOfSight = !(Friendly(*location) || options_.seeAllUnits ||
                                        FriendlyRevealsPoint(excludeThisChar, location->myPoint));
    }
}

void SightPart::RevealView(const std::vector<HexPoint>& view) {
    for (const HexPoint p : view) {
        SetCellTint(p, kSeenTint);
        for (UnitCharacter* unit :
             {board_.GetUnitGroundWithPoint(p), board_.GetUnitAirWithPoint(p)}) {
            if (unit != nullptr && !Friendly(*unit)) {
                ShowCharacter(*unit);
                unit->willSetOutOfSight = false;
            }
        }
        if (Location* location = board_.GetLocationWithPoint(p)) {
            location->SetSeen();
            location->willSetOutOfSight = false;
        }
    }
}

void SightPart::ApplyOutOfSight() {
    for (const auto& unit : board_.listOfUnitsCharacters) {
        if (!Friendly(*unit) && unit->willSetOutOfSight) {
            HideCharacter(*unit);
        }
    }
    for (const auto& location : board_.listOfLocations) {
        if (!Friendly(*location) && location->willSetOutOfSight) {
            location->NotSeen(outOfSightValue);
        }
    }
}

void SightPart::SetLineOfSightForThisCharacter(UnitCharacter& thisUnit) {
    eyes_.Sync();
    for (const HexPoint p : thisUnit.pointsWithVisibility) {
        if (!FriendlyRevealsPoint(&thisUnit, p)) {
            SetCellTint(p, outOfSightValue);
        }
    }
    MarkOutOfSight(&thisUnit);
    eyes_.ReplaceView(thisUnit, ViewOfUnit(thisUnit));
    RevealView(thisUnit.pointsWithVisibility);
    ApplyOutOfSight();
}

void SightPart::SetLineOfSightForThisLocation(Location& thisLocation) {
    eyes_.Sync();
    for (const HexPoint p : thisLocation.pointsWithVisibility) {
        if (!FriendlyRevealsPoint(nullptr, p)) {
            SetCellTint(p, outOfSightValue);
        }
    }
    MarkOutOfSight(nullptr);
    eyes_.ReplaceView(thisLocation, ViewOfLocation(thisLocation));
    RevealView(thisLocation.pointsWithVisibility);
    ApplyOutOfSight();
}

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
            ShowCharacter(*unit);
            SetLineOfSightForThisCharacter(*unit);
        }
    }
}

void SightPart::SetLineOfSightForAllLocations() {
    for (const auto& location : board_.listOfLocations) {
        SetLineOfSightForThisLocation(*location);
    }
}

void SightPart::RebuildFogOfWarFromKey() {
    if (options_.hasFogOfwar) {
        SetInitialLineOfSightForPlayerGroups();
    }
}

}  // namespace hexfront
