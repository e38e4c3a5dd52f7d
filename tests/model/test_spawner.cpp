/*
 * Checks three sides of a spawner: the fixed list that turns a stored index into a unit kind, the
 * turn-by-turn timing of spawns, and the two view flags. The timing tests call RefreshSpawner with
 * the turn number and get a request back when a unit is due. Timer, counter and the finished flag
 * live in the spawner between calls, so results depend on calling it in turn order. SpawnTurns
 * plays that caller and stops asking once spawnerIsOver is set.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "model/spawner_point.h"

namespace hexfront {
namespace {

TEST(SpawnerUnitList, MapsEveryIndexToItsKindAndAnythingElseToKindZero) {
    // The pairs sit on both sides of each jump in the list. Index equals kind up to 14; kind 15 is
    // left out, so index 15 gives 20, and index 41 gives 43 because 42 is left out.
    const struct {
        int index;
        int unitID;
    } cases[] = {
        {0, 0},   {14, 14}, {15, 20}, {28, 33}, {29, 50}, {38, 59},  {39, 40},
        {40, 41}, {41, 43}, {42, 44}, {43, 0},  {-1, 0},  {1000, 0},
    };
    for (const auto& c : cases) {
        SpawnerPoint spawner;
        spawner.unit_spawn_ID = c.index;
        EXPECT_EQ(spawner.GetUnitID_normalized(), c.unitID) << "index " << c.index;
    }
}

TEST(SpawnerUnitList, LeavesOutTheAirTransportsAndTheSubmarine) {
    std::vector<int> kinds;
    for (int i = 0; i <= kLastSpawnerUnitIndex; ++i) {
        kinds.push_back(SpawnerUnitID(i));
    }
    for (const int missing : {15, 34, 42}) {
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), missing), 0) << missing;
    }
}

// Runs one check per turn change, the turn counter standing at 1, 2, 3, ... and returns the
// turn numbers on which the spawner spawned.
std::vector<int> SpawnTurns(SpawnerPoint& spawner, int turns) {
    std::vector<int> spawned;
    for (int turn = 1; turn <= turns; ++turn) {
        if (spawner.spawnerIsOver) {
            continue;  // the turn sequencer skips a finished spawner
        }
        if (const std::optional<SpawnRequest> request = spawner.RefreshSpawner(turn)) {
            spawned.push_back(turn);
        }
    }
    return spawned;
}

TEST(SpawnerTiming, SpawnsOnTheFirstCheckFromTheStartTurnThenEveryInterval) {
    const struct {
        int every, after, limit;
        std::vector<int> turns;
    } cases[] = {
        {3, 5, 10, {5, 8, 11, 14}},  // the timer already reached 3 before turn 5
        {3, 1, 10, {3, 6, 9, 12, 15}},
        {1, 1, 3, {1, 2, 3}},
        {2, 4, 2, {4, 6}},
        {3, 5, 1, {5}},
        {1, 1, 0, {}},
    };
    for (const auto& c : cases) {
        SpawnerPoint spawner;
        spawner.spawn_every_x_turn = c.every;
        spawner.start_after_x_turns = c.after;
        spawner.spawn_limit = c.limit;
        // For every 2, after 4, limit 2, the first spawn is on turn 4, the next on turn 6, and
        // then the limit ends it. A limit of 0 must give nothing, even with a spawn due every
        // turn.
        EXPECT_EQ(SpawnTurns(spawner, 15), c.turns)
            << "every " << c.every << " after " << c.after << " limit " << c.limit;
    }
}

TEST(SpawnerTiming, ASpawnAsksForTheKindOwnerAndCellAndTheLimitEndsIt) {
    SpawnerPoint spawner;
    spawner.myPoint = {2, -1};
    spawner.unit_spawn_ID = 43;  // outside the list: plain infantry
    spawner.belongToPlayer = 3;
    // Interval, start turn and limit keep their defaults here, and those must allow one spawn on
    // turn 1 and end the spawner with it.
    const std::optional<SpawnRequest> request = spawner.RefreshSpawner(1);
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(*request, (SpawnRequest{0, 3, {2, -1}}));
    EXPECT_EQ(spawner.currentSpawnerCounter, 1);
    EXPECT_EQ(spawner.currentSpawnTimer, 0);
    EXPECT_TRUE(spawner.spawnerIsOver);
}

TEST(SpawnerTiming, ATimerSavedAtTheLargestNumberStillSpawns) {
    SpawnerPoint spawner;
    spawner.spawn_every_x_turn = 3;
    spawner.spawn_limit = 2;
    // Adding one to this value would overflow a signed integer, which is undefined, so the check
    // must treat the timer as due without counting further.
    spawner.currentSpawnTimer = std::numeric_limits<std::int32_t>::max();
    EXPECT_TRUE(spawner.RefreshSpawner(1).has_value());
    EXPECT_EQ(spawner.currentSpawnTimer, 0);
}

TEST(Spawner, EditorLabelShowsAndMatchStartHidesEverything) {
    SpawnerPoint spawner;
    spawner.SetSpawner();
    EXPECT_TRUE(spawner.view.labelShown);
    EXPECT_TRUE(spawner.view.pictureShown);
    spawner.HideSpawner();
    EXPECT_FALSE(spawner.view.labelShown);
    EXPECT_FALSE(spawner.view.pictureShown);
}

}  // namespace
}  // namespace hexfront
