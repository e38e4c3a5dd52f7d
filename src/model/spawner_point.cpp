#include "model/spawner_point.h"

#include <cstdint>
#include <limits>

namespace hexfront {

int SpawnerUnitID(int unitSpawnIndex) {
    if (unitSpawnIndex < 0 || unitSpawnIndex > kLastSpawnerUnitIndex) {
        return 0;
    }
    if (unitSpawnIndex <= 14) {
        return unitSpawnIndex;  // Germany
    }
    if (unitSpawnIndex <= 28) {
        return unitSpawnIndex + 5;  // USA, without the air transport
    }
    if (unitSpawnIndex <= 38) {
        return unitSpawnIndex + 21;  // Soviet
    }
    // Ships, without the submarine.
    constexpr int kShips[] = {40, 41, 43, 44};
    return kShips[unitSpawnIndex - 39];
}

std::optional<SpawnRequest> SpawnerPoint::RefreshSpawner(int turnCounter) {
    // A saved timer may hold any number; at the largest one it stops counting instead of
    // wrapping round to a spawner that never spawns again.
    if (currentSpawnTimer < std::numeric_limits<std::int32_t>::max()) {
        ++currentSpawnTimer;
    }
    if (currentSpawnTimer < spawn_every_x_turn || turnCounter < start_after_x_turns ||
        currentSpawnerCounter >= spawn_limit) {
        return std::nullopt;
    }
    ++currentSpawnerCounter;
    currentSpawnTimer = 0;
    if (currentSpawnerCounter >= spawn_limit) {
        spawnerIsOver = true;
    }
    return SpawnRequest{GetUnitID_normalized(), belongToPlayer, myPoint};
}

void SpawnerPoint::HideSpawner() {
    view.labelShown = false;
    view.pictureShown = false;
}

}  // namespace hexfront
