#pragma once
// The lifetime kill counters as combat sees them: each new value goes to "settings.txt" at once.

#include "match/settings/settings_store.h"
#include "rules/match_hooks.h"

namespace hexfront {

class SettingsKillCounterStore : public KillCounterStore {
  public:
    explicit SettingsKillCounterStore(SettingsStore& settings) : settings_(settings) {}

    void StoreKillCounter(LifetimeKillCounter counter, int value) override;

    // The counters as stored, for the match to start counting from.
    static LifetimeKills Read(const SettingsStore& settings);

  private:
    SettingsStore& settings_;
};

}  // namespace hexfront
