#pragma once
// Giving units back what they spend: the turn's action points, ammunition and fuel (each refill
// costs the unit its turn), the engineers' repair of vehicles and their road building.

#include <string_view>

#include "rules/combat.h"

namespace hexfront {

class UnitCharacter;

// What a road costs the engineer's player, and what a repair gives back.
inline constexpr int kRoadPrice = 150;
inline constexpr int kRepairHealth = 4;

// The engineer's repair animation state for its faction; empty for a kind that is no engineer.
std::string_view RepairAnimationName(int unitId);

class SupplyPart {
  public:
    explicit SupplyPart(const ActionParts& parts);

    // A fresh turn: moves, attacks and the leave to act.
    void ResetActionPoints(UnitCharacter& unit);
    // Full ammunition or fuel, anywhere, for the rest of the unit's turn.
    void ReloadAmmo(UnitCharacter& unit);
    void RefillFuel(UnitCharacter& unit);
    // The engineer mends a vehicle next to it.
    void RepairThisUnit(UnitCharacter& unit, UnitCharacter& engagedUnit);
    // The engineer's own share of building a road: its turn is over.
    void BuildRoad(UnitCharacter& unit);
    // The build-road order of the current human player's engineer: a road on its cell for 150
    // credits. False, with the refusal sound, when the player cannot pay, the engineer has no
    // attack left or the cell cannot take a road; nothing changes then.
    bool BuildRoadWithEngineer(UnitCharacter& engineer);

  private:
    void EndTurnOf(UnitCharacter& unit);

    ActionParts parts_;
};

}  // namespace hexfront
