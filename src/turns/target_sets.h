#pragma once
// The cells the selected unit may act on: enemies in reach of its weapons, friendly vehicles an
// engineer can mend, enemy aircraft its radar picks up, cruise missile targets, and the cells a
// transport can put a passenger down on. The same enemy lists drive the computer's attack search.

#include <vector>

#include "model/model_types.h"
#include "platform/hex_grid.h"

namespace hexfront {

class BoardRegistry;
class MovementPart;
class PresentationSink;
class SightPart;
class UnitCharacter;
struct MatchOptions;

// Deploy cells use the move highlight in amber.
inline constexpr Color kDeployMarkerTint{1.0f, 0.827451f, 0.0f, 0.1960784f};
// A cruise missile flies 10 cells, costs 350 credits and needs 15 rounds of ammunition.
inline constexpr int kCruiseMissileRange = 10;
inline constexpr int kCruiseMissileCost = 350;
inline constexpr int kCruiseMissileMinAmmo = 15;

class TargetSetsPart {
  public:
    TargetSetsPart(BoardRegistry& board, const MatchOptions& options, SightPart& sight,
                   MovementPart& movement, PresentationSink& presentation);

    void SetPossibleTargetPointsFrom(const UnitCharacter& unit);

    // The enemies the unit's weapons reach from where it stands, by its range.
    std::vector<UnitCharacter*> EnemiesInReach(const UnitCharacter& unit) const;
    std::vector<UnitCharacter*> ReturnEnemiesOnRangeOfFire(const UnitCharacter& unit) const;
    std::vector<UnitCharacter*> ReturnEnemiesNearToAttack(const UnitCharacter& unit) const;
    std::vector<UnitCharacter*> ReturnEnemiesInTheSameTileToAttack(const UnitCharacter& unit) const;
    std::vector<UnitCharacter*> ReturnPossibleUnitsToRepair(const UnitCharacter& unit) const;

    // The cruise missile button: false (with the sound of the refusal) when the unit lacks the
    // ammunition, the player the credits or the unit its attack.
    bool PressCruiseMissileButton(const UnitCharacter& unit);
    void SetPointsOfPossibleCruiseMissileTargetFrom(const UnitCharacter& unit);
    std::vector<UnitCharacter*> ReturnEnemiesOnRangeOfCruiseMissile(
        const UnitCharacter& unit) const;

    // Where the transport can put down the passenger chosen in the unit panel.
    void SetPossiblePointsToDeployFromTransport(const UnitCharacter& transport);

    void HidePossiblePointsOfTarget();
    void HidePossiblePointsOfRepair();
    void HidePossiblePointsOfRadarDetection();

    const std::vector<HexPoint>& GetPointsOfPossibleAction() const;
    const std::vector<HexPoint>& GetPointsOfPossibleTargets() const {
        return pointsOfPossibleTargets;
    }
    const std::vector<HexPoint>& GetPointsOfPossibleRepair() const {
        return pointsOfPossibleRepair;
    }
    const std::vector<HexPoint>& GetPointsOfPossibleRadarDetection() const {
        return pointsOfPossibleRadarDetection;
    }
    bool IsLaunchingCruiseMissileMode() const { return isLaunchingCruiseMissile; }

    // One entry per unit found: an aircraft and a tank on one cell give the cell twice.
    std::vector<HexPoint> pointsOfPossibleTargets;
    std::vector<HexPoint> pointsOfPossibleRepair;
    std::vector<HexPoint> pointsOfPossibleRadarDetection;
    bool isLaunchingCruiseMissile = false;
    // The active mark on the unit panel's cruise missile button.
    bool cruiseMissileButtonActive = false;

  private:
    // An artillery piece fires only at what its player has spotted.
    bool IsSeenBy(const UnitCharacter& unit, const UnitCharacter& target) const;
    bool IsArtilleryType(const UnitCharacter& unit) const;
    // An enemy standing there that the unit's weapons can aim at.
    bool IsEnemyInReach(const UnitCharacter& unit, const UnitCharacter* other) const;
    void AddTargets(const std::vector<UnitCharacter*>& units);

    BoardRegistry& board_;
    const MatchOptions& options_;
    SightPart& sight_;
    MovementPart& movement_;
    PresentationSink& presentation_;
};

}  // namespace hexfront
