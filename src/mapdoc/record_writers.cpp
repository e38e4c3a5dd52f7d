#include "mapdoc/record_writers.h"

#include "mapdoc/record_fields.h"
#include "model/location.h"
#include "model/player_start_pos.h"
#include "model/spawner_point.h"
#include "model/unit_character.h"
#include "model/walkable_cell.h"

namespace hexfront {

std::string GetObjectInSaveFormat(const WalkableCell& cell) {
    return RecordBuilder()
        .Bool(cell.IsPartOfMap)
        .Bool(cell.hasRiver)
        .Bool(cell.IsRiverEnd)
        .Bool(cell.hasHill)
        .Bool(cell.hasForest)
        .Bool(cell.hasBridge)
        .Bool(cell.hasRoad)
        .Bool(cell.IsRoadEnd)
        .Bool(cell.isMountain)
        .Bool(cell.hasMud)
        .Int(cell.terrainType)
        .Int(cell.usefullValue)
        .Int(cell.typeOfGroundTerrain)
        .Take();
}

std::string GetObjectInSaveFormat(const UnitCharacter& unit) {
    return RecordBuilder()
        .Int(unit.numberInGrid)
        .Int(unit.UNIT_ID)
        .Int(unit.belongToPlayer)
        .Int(unit.LineOfSight)
        .Int(unit.NumberOfAttacks)
        .Int(unit.NumberOfMoves)
        .Int(unit.MaxNumberOfMoves)
        .Int(unit.MaxAttackRange)
        .Int(unit.currentFuel)
        .Int(unit.maxFuel)
        .Int(unit.currentHealth)
        .Int(unit.maxHealth)
        .Int(unit.currentAmmo)
        .Int(unit.maxAmmo)
        .Bool(unit.isTransportOfInfantry)
        .Bool(unit.isRadar)
        .Int(unit.currentTroopsTransporting)
        .Int(unit.maxTroopsTransport)
        .Int(unit.radarRange)
        .Int(unit.veterancyLevel)
        .Int(unit.currentxp)
        .Int(unit.promotionsLeft)
        .Int(unit.attackVsInfantry)
        .Int(unit.attackVsLightArmor)
        .Int(unit.attackVsHeavyArmor)
        .Int(unit.attackVsAircraft)
        .Int(unit.attackVsNaval)
        .Int(unit.GetTypeOfUnitInIntFormat())
        .Int(unit.MaxNumberOfAttacks)
        .Bool(unit.isBeingTransported)
        .Text(unit.myTransport_ID_INTERNAL)
        .Int(unit.MinAttackRange)
        .Int(unit.currentDefense)
        .Bool(unit.isTransportOfGroundUnits)
        .Bool(unit.isTransportOfAirUnits)
        .Int(unit.facingSide)
        .Int(unit.facingDirection)
        .Text(unit.UNIT_ID_INTERNAL)
        .Take();
}

std::string GetObjectInSaveFormat(const Location& location) {
    return RecordBuilder()
        .Int(location.numberInGrid)
        .Int(location.locationType)
        .Int(location.belongToPlayer)
        .Int(location.usefullValue)
        .Take();
}

std::string GetObjectInSaveFormat(const PlayerStartPos& startPos) {
    return RecordBuilder()
        .Int(startPos.numberInGrid)
        .Int(startPos.playerPositionNumber)
        .Int(startPos.faction)
        .Take();
}

std::string GetObjectInSaveFormat(const SpawnerPoint& spawner) {
    return RecordBuilder()
        .Int(spawner.numberInGrid)
        .Int(spawner.unit_spawn_ID)
        .Int(spawner.start_after_x_turns)
        .Int(spawner.spawn_every_x_turn)
        .Int(spawner.spawn_limit)
        .Int(spawner.belongToPlayer)
        .Int(spawner.currentSpawnerCounter)
        .Int(spawner.currentSpawnTimer)
        .Bool(spawner.spawnerIsOver)
        .Take();
}

}  // namespace hexfront
