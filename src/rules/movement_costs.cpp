/*
 * Turns a unit type into a movement class and a cell's terrain flags into entry costs and
 * yes-or-no answers, without any state.
 */
#include "rules/movement_costs.h"

namespace hexfront {

MovementClass MovementClassOf(TypeOfUnit type) {
    switch (type) {
        case TypeOfUnit::heavyArmor:
        case TypeOfUnit::lightArmor:
        case TypeOfUnit::infantry:
            return MovementClass::ground;
        case TypeOfUnit::aircraft:
            return MovementClass::air;
        case TypeOfUnit::naval:
            return MovementClass::naval;
    }
    return MovementClass::none;
}

int GroundEntryCost(const WalkableCell& to, bool isVehicle) {
    // The order of the tests decides mixed cells: a hill with a road still costs 2, and so does a
    // forest with a road for a vehicle. The road counts only once both are ruled out.
    if (to.hasHill) {
        return 2;
    }
    if (to.hasForest) {
        return isVehicle ? 2 : 1;
    }
    if (to.hasRoad) {
        return 1;
    }
    return isVehicle ? 2 : 1;
}

bool GroundTerrainAllowsMove(const WalkableCell& cell) {
    return cell.IsPartOfMap && !cell.isMountain && (!cell.hasRiver || cell.hasBridge);
}

bool NavalTerrainAllowsMove(const WalkableCell& cell, bool hasHarbor) {
    // A harbour is enough by itself; the river and map flags are then not looked at.
    return hasHarbor || (cell.hasRiver && cell.IsPartOfMap);
}

bool GroundTerrainAllowsSwap(const WalkableCell& cell) {
    return cell.IsPartOfMap && !cell.isMountain && !cell.hasRiver;
}

bool AirTerrainAllowsSwap(const WalkableCell& cell) {
    return cell.IsPartOfMap;
}

bool NavalTerrainAllowsSwap(const WalkableCell& cell) {
    return cell.IsPartOfMap && cell.hasRiver;
}

}  // namespace hexfront
