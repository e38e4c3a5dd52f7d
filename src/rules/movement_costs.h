#pragma once
// What entering a cell costs and which cells each class of unit may enter, read off the cell's
// terrain alone. Occupancy (who already stands there) is added by the movement part on top.

#include "model/model_types.h"
#include "model/walkable_cell.h"

namespace hexfront {

// The three ways a unit moves; vehicles and infantry are both ground movers.
enum class MovementClass { ground, air, naval, none };

MovementClass MovementClassOf(TypeOfUnit type);

// Only the destination counts. A hill costs every ground unit 2; a forest slows only vehicles;
// a road helps vehicles on otherwise open ground.
int GroundEntryCost(const WalkableCell& to, bool isVehicle);
// Aircraft and ships pay 1 for every cell.
inline constexpr int kAirEntryCost = 1;
inline constexpr int kNavalEntryCost = 1;

// Terrain part of the move tests: ground units need land or a bridge and no mountain; ships need
// water or a harbour; aircraft need only a cell that is part of the map.
bool GroundTerrainAllowsMove(const WalkableCell& cell);
bool NavalTerrainAllowsMove(const WalkableCell& cell, bool hasHarbor);

// The swap tests ignore occupancy; a bridge is water there, so no ground swap crosses one.
bool GroundTerrainAllowsSwap(const WalkableCell& cell);
bool AirTerrainAllowsSwap(const WalkableCell& cell);
bool NavalTerrainAllowsSwap(const WalkableCell& cell);

}  // namespace hexfront
