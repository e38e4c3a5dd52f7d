#pragma once
// A reinforcement spawner: from a start turn on, it puts a unit of its kind on its cell every few
// turn changes, until it has spawned its limit.

#include <cstdint>
#include <optional>

#include "platform/hex_grid.h"

namespace hexfront {

// Highest index of the spawner unit list.
inline constexpr int kLastSpawnerUnitIndex = 42;

// A unit a spawner asks for: the recruiter places it ready to act.
struct SpawnRequest {
    int unitID = 0;
    int belongToPlayer = 0;
    HexPoint point{};
    constexpr bool operator==(const SpawnRequest&) const = default;
};

// What the screen shows of a spawner: its picture and, in the editor, its label.
struct SpawnerView {
    bool pictureShown = true;
    bool labelShown = false;
};

// The unit kind of a spawner unit list index; anything outside the list gives kind 0.
int SpawnerUnitID(int unitSpawnIndex);

class SpawnerPoint {
  public:
    HexPoint myPoint{};
    std::int32_t numberInGrid = 0;
    std::int32_t myLayerOrder = 0;
    std::int32_t unit_spawn_ID = 0;
    std::int32_t start_after_x_turns = 1;
    std::int32_t spawn_every_x_turn = 1;
    std::int32_t spawn_limit = 1;
    std::int32_t belongToPlayer = 0;
    std::int32_t currentSpawnerCounter = 0;
    std::int32_t currentSpawnTimer = 0;
    bool spawnerIsOver = false;

    SpawnerView view;

    // One turn change. Returns the unit to place when the spawner spawns now. The timer keeps
    // counting before the start turn, so the first spawn comes on the first check that reaches it.
    std::optional<SpawnRequest> RefreshSpawner(int turnCounter);
    int GetUnitID_normalized() const { return SpawnerUnitID(unit_spawn_ID); }

    void SetSpawner() { view.labelShown = true; }
    void HideSpawner();
};

}  // namespace hexfront
