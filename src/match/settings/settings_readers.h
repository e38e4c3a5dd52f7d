#pragma once
// The three readers of the settings: the boot step, the main menu and the play scene. Each loads
// its own keys, in its own order, with the load rule, then applies what it read.

#include <span>
#include <string_view>

#include "match/settings/display_audio.h"
#include "match/settings/settings_keys.h"
#include "match/settings/settings_store.h"

namespace hexfront {

// The keys each reader loads, in order. The main menu and the play scene then read "language"
// through the localization's first-start check, which detects it from the system when missing.
extern const std::span<const std::string_view> kBootKeys;
extern const std::span<const std::string_view> kMainMenuKeys;
extern const std::span<const std::string_view> kPlaySceneKeys;
// What the main menu hands to the play scene.
extern const std::span<const std::string_view> kModeKeys;

// The load rule over a list of keys, into the fields of the same names.
void LoadSettingsKeys(SettingsStore& settings, std::span<const std::string_view> keys,
                      SettingsFields& fields);

// Boot: load the window settings, apply vertical sync and full screen, then compute, apply and
// store the interface scale from the screen width.
SettingsFields RunBootSettings(SettingsStore& settings, DisplayAudio& platform);

// Main menu, after the texts were requested: the interface scale from the screen width again
// (overwriting a stored choice), then vertical sync, full screen, interface scale, and the click
// and theme volumes. The ambient volume has nothing to play in the menu.
void ApplyMainMenuSettings(SettingsStore& settings, DisplayAudio& platform, SettingsFields& fields);

// Play scene: vertical sync, always full screen, the interface scale, the grey filter and all
// three volume groups.
void ApplyPlaySceneSettings(const SettingsFields& fields, DisplayAudio& platform);

}  // namespace hexfront
