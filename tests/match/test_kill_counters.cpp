#include <gtest/gtest.h>

#include "match/settings/kill_counters.h"
#include "support/temp_dir.h"

namespace hexfront {
namespace {

TEST(LifetimeKillCounters, EachNewValueIsInTheSettingsFileAtOnce) {
    testing::TempDir dir;
    DataFolder folder{dir.path()};
    KeyValueStore store{folder};
    SettingsStore settings{store};
    SettingsKillCounterStore counters{settings};

    counters.StoreKillCounter(LifetimeKillCounter::infantry, 3);
    counters.StoreKillCounter(LifetimeKillCounter::vehicle, 7);
    counters.StoreKillCounter(LifetimeKillCounter::air, 1);
    counters.StoreKillCounter(LifetimeKillCounter::navy, 12);

    // A second reader of the same folder, as the next run of the game would be.
    SettingsStore nextRun{store};
    const LifetimeKills kills = SettingsKillCounterStore::Read(nextRun);
    EXPECT_EQ(kills.totalInfantryKills, 3);
    EXPECT_EQ(kills.totalVehicleKills, 7);
    EXPECT_EQ(kills.totalAirills, 1);
    EXPECT_EQ(kills.totalNavyKills, 12);
}

}  // namespace
}  // namespace hexfront
