/*
 * Works out which cells a unit may act on and keeps them twice, as point lists and as shown flags
 * on the board's cells. SetPossibleTargetPointsFrom is the usual path: it clears the old marks,
 * picks an enemy search by weapon range, then adds repair and radar marks. The cruise missile
 * button replaces the target marks with missile targets and switches on a mode that lasts until
 * the targets are next hidden. The enemy and repair searches are const and only return units, so
 * asking them changes no marks. Deploy cells go into the movement part's list instead of one kept
 * here.
 */
#include "turns/target_sets.h"

#include "model/board_registry.h"
#include "rules/match_options.h"
#include "rules/movement.h"
#include "rules/presentation_sink.h"
#include "rules/sight.h"
#include "rules/sight_lines.h"

namespace hexfront {

namespace {

// The list is the record of which cells are lit, so each cell is put out before the list is
// emptied; clearing first would leave marks on the board. A point listed twice does no harm, and
// one without a cell is skipped.
template <typename Layer>
void HideLayer(BoardRegistry& board, std::vector<HexPoint>& points, Layer layer) {
    for (const HexPoint p : points) {
        if (WalkableCell* cell = board.GetCellWithPoint(p)) {
            (cell->view.*layer).shown = false;
        }
    }
    points.clear();
}

// The point is listed even when no cell is found for it, and duplicates are not checked, so the
// list grows by one entry per call.
template <typename Layer>
void ShowLayer(BoardRegistry& board, std::vector<HexPoint>& points, HexPoint p, Layer layer) {
    points.push_back(p);
    if (WalkableCell* cell = board.GetCellWithPoint(p)) {
        (cell->view.*layer).shown = true;
    }
}

}  // namespace

// All five parts are held by reference and must outlive this object.
TargetSetsPart::TargetSetsPart(BoardRegistry& board, const MatchOptions& options, SightPart& sight,
                               MovementPart& movement, PresentationSink& presentation)
    : board_(board),
      options_(options),
      sight_(sight),
      movement_(movement),
      presentation_(presentation) {}

bool TargetSetsPart::IsArtilleryType(const UnitCharacter& unit) const {
    return unit.IsMLRS() || unit.IsArtillery();
}

// Accepts the result of a cell lookup as it is: null simply gives false.
bool TargetSetsPart::IsEnemyInReach(const UnitCharacter& unit, const UnitCharacter* other) const {
    return other != nullptr && board_.IsMyEnemy(unit, *other) &&
           board_.CanTargetThisUnit(unit, *other);
}

// Any one of four grounds is enough. The shown sprite counts only for a unit of the human player;
// a computer's unit depends on friendly units and bases having sight of the target. With fog off,
// everything counts as seen.
bool TargetSetsPart::IsSeenBy(const UnitCharacter& unit, const UnitCharacter& target) const {
    return (target.view.spriteGroupShown && sight_.belongsToHumanPlayer(unit)) ||
           !options_.hasFogOfwar || sight_.OtherFriendlyUnitsHasSight(unit, target) ||
           sight_.OtherFriendlyLocationsHasSight(unit, target);
}

// Walks the cells within the maximum range and tests the aircraft and the surface unit of each.
// With a minimum range of 3, an artillery piece skips a spotted enemy at distance 2 and takes one
// at 3. A direct-fire unit of range 2 needs a clear line at distance 2 but none at distance 1.
std::vector<UnitCharacter*> TargetSetsPart::ReturnEnemiesOnRangeOfFire(
    const UnitCharacter& unit) const {
    std::vector<UnitCharacter*> enemies;
    const HexPoint from = unit.myPoint;
    const bool artillery = IsArtilleryType(unit);
    for (const RangeEntry& entry : CellsWithin(board_.shape, from, unit.MaxAttackRange)) {
        const HexPoint c = entry.point;
        const int d = HexDistance(from, c);
        if (d > unit.MaxAttackRange) {
            continue;
        }
        // Indirect fire needs a spotter and room to arc; direct fire needs a clear line, or
        // the target right beside the gun.
        UnitCharacter* aircraft = board_.GetUnitAirWithPoint(c);
        // The conditional has its own brackets, so the exception for distance 1 belongs to direct
        // fire alone; artillery gets no such allowance and must still meet its minimum range.
        if (aircraft != nullptr && board_.IsMyEnemy(unit, *aircraft) &&
            board_.CanTargetThisUnit(unit, *aircraft) &&
            (artillery ? IsSeenBy(unit, *aircraft) && d >= unit.MinAttackRange
                       : sight_.CheckIfCellCanBeTargetUsingRaycastForAirUnit(from, c) || d == 1)) {
            enemies.push_back(aircraft);
        }
        // Tested apart from the aircraft, so one cell can add two enemies, the aircraft first.
        UnitCharacter* surface = board_.GetUnitGroundWithPoint(c);
        if (surface != nullptr && board_.IsMyEnemy(unit, *surface) &&
            (artillery ? IsSeenBy(unit, *surface) && board_.CanTargetThisUnit(unit, *surface) &&
                             d >= unit.MinAttackRange
                       : sight_.CheckIfCellCanBeTargetUsingRaycast(from, c) || d == 1)) {
            enemies.push_back(surface);
        }
    }
    return enemies;
}

// Gives one enemy at most. A unit that is neither ground nor air leaves the pointer null and gets
// an empty list.
std::vector<UnitCharacter*> TargetSetsPart::ReturnEnemiesInTheSameTileToAttack(
    const UnitCharacter& unit) const {
    std::vector<UnitCharacter*> enemies;
    // A ground unit may fire up at the aircraft over it, an aircraft down at what lies below.
    UnitCharacter* other = nullptr;
    if (unit.IsGroundUnit()) {
        other = board_.GetUnitAirWithPoint(unit.myPoint);
    } else if (unit.IsAirUnit()) {
        other = board_.GetUnitGroundWithPoint(unit.myPoint);
    }
    if (IsEnemyInReach(unit, other)) {
        enemies.push_back(other);
    }
    return enemies;
}

// Starts with the unit's own cell, then takes the neighbours, where both levels are looked at
// whatever kind of unit is asking.
std::vector<UnitCharacter*> TargetSetsPart::ReturnEnemiesNearToAttack(
    const UnitCharacter& unit) const {
    std::vector<UnitCharacter*> enemies = ReturnEnemiesInTheSameTileToAttack(unit);
    for (const HexPoint n : board_.shape.Neighbours(unit.myPoint)) {
        for (UnitCharacter* other :
             {board_.GetUnitAirWithPoint(n), board_.GetUnitGroundWithPoint(n)}) {
            if (IsEnemyInReach(unit, other)) {
                enemies.push_back(other);
            }
        }
    }
    return enemies;
}

// Engineers mend vehicles of their own side; ships and infantry are never repaired.
std::vector<UnitCharacter*> TargetSetsPart::ReturnPossibleUnitsToRepair(
    const UnitCharacter& unit) const {
    std::vector<UnitCharacter*> repairable;
    for (const HexPoint n : board_.shape.Neighbours(unit.myPoint)) {
        UnitCharacter* other = board_.GetUnitGroundWithPoint(n);
        // Health must be strictly below the maximum, so an undamaged vehicle is never offered.
        if (other != nullptr &&
            (other->belongToPlayer == unit.belongToPlayer ||
             board_.UnitCharacterAlliedToThisCharacter(unit, *other)) &&
            other->currentHealth < other->GetMaxHealth() && other->IsVehicle()) {
            repairable.push_back(other);
        }
    }
    return repairable;
}

// Only adds to the list; the caller hides the old targets first, or they would stay marked beside
// the new ones.
void TargetSetsPart::AddTargets(const std::vector<UnitCharacter*>& units) {
    for (const UnitCharacter* target : units) {
        ShowLayer(board_, pointsOfPossibleTargets, target->myPoint,
                  &CellView::hexPossibleTargetPoint);
    }
}

// Range 2 or more searches by distance with the line and spotting rules, range 1 takes the own
// cell and its neighbours, and range 0 leaves only the own cell.
std::vector<UnitCharacter*> TargetSetsPart::EnemiesInReach(const UnitCharacter& unit) const {
    if (unit.MaxAttackRange > 1) {
        return ReturnEnemiesOnRangeOfFire(unit);
    }
    if (unit.MaxAttackRange == 1) {
        return ReturnEnemiesNearToAttack(unit);
    }
    return ReturnEnemiesInTheSameTileToAttack(unit);
}

// Each kind is hidden before its condition is tested, so marks of the unit selected before go away
// even when this one adds none. A unit with no attacks left therefore ends with empty target and
// repair lists, while radar does not depend on attacks.
void TargetSetsPart::SetPossibleTargetPointsFrom(const UnitCharacter& unit) {
    HidePossiblePointsOfTarget();
    if (unit.NumberOfAttacks > 0) {
        AddTargets(EnemiesInReach(unit));
    }
    HidePossiblePointsOfRepair();
    if (unit.IsInfantryEngineer() && unit.NumberOfAttacks > 0) {
        for (const UnitCharacter* other : ReturnPossibleUnitsToRepair(unit)) {
            ShowLayer(board_, pointsOfPossibleRepair, other->myPoint,
                      &CellView::hexPossibleRepairPoint);
        }
    }
    HidePossiblePointsOfRadarDetection();
    if (unit.isRadar && options_.hasFogOfwar) {
        const std::vector<UnitCharacter*> detected =
            sight_.ReturnPossibleUnitsOnRadarDetection(unit);
        for (const UnitCharacter* aircraft : detected) {
            ShowLayer(board_, pointsOfPossibleRadarDetection, aircraft->myPoint,
                      &CellView::hexPossibleRadarDetection);
        }
        // One sound for the whole sweep, however many aircraft were found.
        if (!detected.empty()) {
            presentation_.PlayRadarDetectionSound();
        }
    }
}

// Ammunition is tested first, so a unit short of both rounds and credits gives the out-of-ammo
// sound. With limited ammunition 14 rounds are refused and 15 pass; 349 credits are refused and
// 350 pass. Nothing is deducted here, the press only opens the choice of target.
bool TargetSetsPart::PressCruiseMissileButton(const UnitCharacter& unit) {
    if (!options_.unlimitedAmmo && unit.currentAmmo < kCruiseMissileMinAmmo) {
        presentation_.PlayOutOfAmmoSound();
        return false;
    }
    // The credits looked at are those of the human whose turn it is, not looked up through the
    // unit's owner.
    const PlayerInfo* player = board_.GetPlayerInfo(board_.currentHumanPlayerIndexTurn);
    if (player == nullptr || player->currentCredits < kCruiseMissileCost ||
        unit.NumberOfAttacks <= 0) {
        presentation_.PlayNotAvailableSound();
        return false;
    }
    presentation_.PlayClickSound();
    SetPointsOfPossibleCruiseMissileTargetFrom(unit);
    return true;
}

void TargetSetsPart::SetPointsOfPossibleCruiseMissileTargetFrom(const UnitCharacter& unit) {
    HidePossiblePointsOfTarget();
    AddTargets(ReturnEnemiesOnRangeOfCruiseMissile(unit));
    HidePossiblePointsOfRepair();
    HidePossiblePointsOfRadarDetection();
    // These must be set last: HidePossiblePointsOfTarget above clears both, so setting them before
    // it would lose the mode.
    isLaunchingCruiseMissile = true;
    cruiseMissileButtonActive = true;
}

// A cruise missile needs no line of fire and has no minimum range, but only strikes what the
// player has spotted, and never an aircraft.
std::vector<UnitCharacter*> TargetSetsPart::ReturnEnemiesOnRangeOfCruiseMissile(
    const UnitCharacter& unit) const {
    std::vector<UnitCharacter*> enemies;
    for (const RangeEntry& entry : CellsWithin(board_.shape, unit.myPoint, kCruiseMissileRange)) {
        UnitCharacter* surface = board_.GetUnitGroundWithPoint(entry.point);
        if (surface != nullptr && board_.IsMyEnemy(unit, *surface) &&
            HexDistance(unit.myPoint, entry.point) <= kCruiseMissileRange &&
            IsSeenBy(unit, *surface) && board_.CanTargetThisUnit(unit, *surface)) {
            enemies.push_back(surface);
        }
    }
    return enemies;
}

// Replaces the move cells with deploy cells, so both share one list and cannot be offered
// together. A transport that is not air, ground or naval ends with an empty list.
void TargetSetsPart::SetPossiblePointsToDeployFromTransport(const UnitCharacter& transport) {
    movement_.HideMoveMarkers();
    movement_.pointsOfPossibleMove.clear();
    HidePossiblePointsOfTarget();
    std::vector<HexPoint> cells;
    if (transport.IsAirUnit()) {
        // An aircraft sets down on its own cell or beside it, never on a hill.
        const auto accessible = [this](HexPoint p) {
            return movement_.IsCellGroundUnitAccessible(p);
        };
        const auto cost = [this](HexPoint from, HexPoint to) {
            return movement_.GetCostFromCellToCellGroundUnit(from, to, false);
        };
        for (const RangeEntry& entry :
             RangeSearch(board_.shape, transport.myPoint, 1, accessible, cost)) {
            // The search starts from the transport's own cell; testing every result again means
            // that cell is offered only if a ground unit can stand there.
            if (accessible(entry.point)) {
                cells.push_back(entry.point);
            }
        }
    } else if (transport.IsGroundUnit() || transport.IsNavalUnit()) {
        for (const HexPoint n : board_.shape.Neighbours(transport.myPoint)) {
            if (movement_.IsCellGroundUnitAccessible(n)) {
                cells.push_back(n);
            }
        }
    }
    // The markers are drawn before the list is moved away, since the local vector cannot be relied
    // on afterwards.
    for (const HexPoint p : cells) {
        movement_.ShowMoveMarker(p, kDeployMarkerTint);
    }
    movement_.pointsOfPossibleMove = std::move(cells);
}

// Also leaves cruise missile mode, so the mode never outlasts the targets it was opened with.
void TargetSetsPart::HidePossiblePointsOfTarget() {
    HideLayer(board_, pointsOfPossibleTargets, &CellView::hexPossibleTargetPoint);
    isLaunchingCruiseMissile = false;
    cruiseMissileButtonActive = false;
}

void TargetSetsPart::HidePossiblePointsOfRepair() {
    HideLayer(board_, pointsOfPossibleRepair, &CellView::hexPossibleRepairPoint);
}

void TargetSetsPart::HidePossiblePointsOfRadarDetection() {
    HideLayer(board_, pointsOfPossibleRadarDetection, &CellView::hexPossibleRadarDetection);
}

// After SetPossiblePointsToDeployFromTransport this holds the deploy cells, otherwise whatever the
// movement part last put there.
const std::vector<HexPoint>& TargetSetsPart::GetPointsOfPossibleAction() const {
    return movement_.pointsOfPossibleMove;
}

}  // namespace hexfront
