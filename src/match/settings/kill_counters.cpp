#include "match/settings/kill_counters.h"

namespace hexfront {

namespace {

const Setting<int>& SettingOf(LifetimeKillCounter counter) {
    switch (counter) {
        case LifetimeKillCounter::infantry:
            return kTotalInfantryKills;
        case LifetimeKillCounter::vehicle:
            return kTotalVehicleKills;
        case LifetimeKillCounter::air:
            return kTotalAirills;
        case LifetimeKillCounter::navy:
            return kTotalNavyKills;
    }
    return kTotalInfantryKills;
}

}  // namespace

void SettingsKillCounterStore::StoreKillCounter(LifetimeKillCounter counter, int value) {
    // A failed write is logged by the store; the match goes on with the counter in memory.
    (void)settings_.Store(SettingOf(counter), value);
}

LifetimeKills SettingsKillCounterStore::Read(const SettingsStore& settings) {
    return {settings.Read(kTotalInfantryKills), settings.Read(kTotalVehicleKills),
            settings.Read(kTotalAirills), settings.Read(kTotalNavyKills)};
}

}  // namespace hexfront
