/*
 * Loads groups of settings into SettingsFields and applies them to the platform at boot, in the
 * main menu and in the play scene. One table binds each key to its field, and the key lists say
 * which of them a stage reads. RunBootSettings loads its own keys, while the two Apply functions
 * expect fields that are already loaded. Boot and menu work the interface scale out from the
 * screen width and store it; the play scene takes it from the fields.
 */
#include "match/settings/settings_readers.h"

#include <algorithm>
#include <variant>

#include "platform/log.h"

namespace hexfront {

namespace {

// The shared T makes the compiler refuse a key bound to a field of another type. The variant below
// lets bool, int and float bindings share one table.
template <typename T>
struct FieldOf {
    Setting<T> setting;
    T SettingsFields::*field;
};
using FieldBinding = std::variant<FieldOf<bool>, FieldOf<int>, FieldOf<float>>;

// Every numeric key beside the field that holds it.
const FieldBinding kBindings[] = {
    FieldOf<bool>{kFirstTime, &SettingsFields::firstTime},
    FieldOf<int>{kLanguage, &SettingsFields::language},
    FieldOf<bool>{kShowGrids, &SettingsFields::showGrids},
    FieldOf<bool>{kWillDisplayGroundInfo, &SettingsFields::willDisplayGroundInfo},
    FieldOf<bool>{kHasTutorialTooltips, &SettingsFields::hasTutorialTooltips},
    FieldOf<bool>{kMouseMainActions, &SettingsFields::mouseMainActions},
    FieldOf<float>{kGrayScale, &SettingsFields::grayScale},
    FieldOf<int>{kUnitScale, &SettingsFields::unitScale},
    FieldOf<bool>{kIsFullScreen, &SettingsFields::isFullScreen},
    FieldOf<bool>{kIsVSync, &SettingsFields::isVSync},
    FieldOf<int>{kCurrentResolution, &SettingsFields::currentResolution},
    FieldOf<float>{kUiScale, &SettingsFields::uiScale},
    FieldOf<float>{kSoundFxVolume, &SettingsFields::soundFxVolume},
    FieldOf<float>{kAmbientFxVolume, &SettingsFields::ambientFxVolume},
    FieldOf<float>{kMusicFxVolume, &SettingsFields::musicFxVolume},
    FieldOf<int>{kTypeOfGame, &SettingsFields::typeOfGame},
    FieldOf<int>{kFactionSelection, &SettingsFields::factionSelection},
    FieldOf<int>{kTotalInfantryKills, &SettingsFields::totalInfantryKills},
    FieldOf<int>{kTotalVehicleKills, &SettingsFields::totalVehicleKills},
    FieldOf<int>{kTotalAirills, &SettingsFields::totalAirills},
    FieldOf<int>{kTotalNavyKills, &SettingsFields::totalNavyKills},
    FieldOf<int>{kComputerTurnSpeed, &SettingsFields::computerTurnSpeed},
    FieldOf<int>{kPlayerPalette, &SettingsFields::playerPalette},
    FieldOf<bool>{kEndTurnReminder, &SettingsFields::endTurnReminder},
    FieldOf<bool>{kShowMinimap, &SettingsFields::showMinimap},
};

// The interface scale is absent because RunBootSettings computes it instead of reading it.
constexpr std::string_view kBootList[] = {kIsFullScreen.key, kIsVSync.key, kCurrentResolution.key};
constexpr std::string_view kMainMenuList[] = {
    kFirstTime.key,         kShowGrids.key, kHasTutorialTooltips.key, kMouseMainActions.key,
    kGrayScale.key,         kUnitScale.key, kIsFullScreen.key,        kIsVSync.key,
    kCurrentResolution.key, kUiScale.key,   kSoundFxVolume.key,       kAmbientFxVolume.key,
    kMusicFxVolume.key,
};
constexpr std::string_view kPlaySceneList[] = {
    kShowGrids.key,           kWillDisplayGroundInfo.key,
    kHasTutorialTooltips.key, kMouseMainActions.key,
    kGrayScale.key,           kUnitScale.key,
    kIsFullScreen.key,        kIsVSync.key,
    kCurrentResolution.key,   kUiScale.key,
    kSoundFxVolume.key,       kAmbientFxVolume.key,
    kMusicFxVolume.key,       kTotalInfantryKills.key,
    kTotalVehicleKills.key,   kTotalAirills.key,
    kTotalNavyKills.key,      kComputerTurnSpeed.key,
    kPlayerPalette.key,       kEndTurnReminder.key,
    kShowMinimap.key,
};
constexpr std::string_view kModeList[] = {kTypeOfGame.key, kFactionSelection.key};

}  // namespace

// The spans own nothing; they point at the arrays above, whose static storage keeps them valid for
// the whole run.
const std::span<const std::string_view> kBootKeys(kBootList);
const std::span<const std::string_view> kMainMenuKeys(kMainMenuList);
const std::span<const std::string_view> kPlaySceneKeys(kPlaySceneList);
const std::span<const std::string_view> kModeKeys(kModeList);

// Fields whose keys are not in `keys` keep their values, so a caller can preset them. A key
// without a binding is logged and skipped, and the rest still load.
void LoadSettingsKeys(SettingsStore& settings, std::span<const std::string_view> keys,
                      SettingsFields& fields) {
    for (const std::string_view key : keys) {
        const auto* binding =
            std::find_if(std::begin(kBindings), std::end(kBindings), [key](const auto& b) {
                // Bindings differ in type, so visit is needed even to compare the key text.
                return std::visit([key](const auto& f) { return f.setting.key == key; }, b);
            });
        if (binding == std::end(kBindings)) {
            Log::Error("Settings: no field holds the key \"" + std::string(key) + "\"");
            continue;
        }
        // Visiting again recovers the type, so Load receives a setting and a field that match.
        std::visit([&](const auto& f) { settings.Load(f.setting, fields.*(f.field)); }, *binding);
    }
}

namespace {

// Replaces whatever scale the fields held: a width of 1366 gives 0.5, one of 1920 gives 1. Storing
// it lets a later reader of "uiScale" find the computed value.
void ApplyInterfaceScaleFromWidth(SettingsStore& settings, DisplayAudio& platform,
                                  SettingsFields& fields) {
    fields.uiScale = InterfaceScaleForWidth(platform.ScreenWidth());
    platform.SetInterfaceScale(fields.uiScale);
    (void)settings.Store(kUiScale, fields.uiScale);  // a failure is logged by the store
}

}  // namespace

SettingsFields RunBootSettings(SettingsStore& settings, DisplayAudio& platform) {
    SettingsFields fields;
    // Must come before the load; set afterwards, it would replace the value loaded into the field.
    fields.currentResolution = kBootResolution;
    LoadSettingsKeys(settings, kBootKeys, fields);
    platform.SetVSync(fields.isVSync);
    platform.SetFullScreen(fields.isFullScreen);
    ApplyInterfaceScaleFromWidth(settings, platform, fields);
    // Fields outside the boot list still hold their fallbacks here, apart from the computed scale.
    return fields;
}

// Takes the fields as changeable because their scale is recomputed first.
void ApplyMainMenuSettings(SettingsStore& settings, DisplayAudio& platform,
                           SettingsFields& fields) {
    ApplyInterfaceScaleFromWidth(settings, platform, fields);
    platform.SetVSync(fields.isVSync);
    platform.SetFullScreen(fields.isFullScreen);
    platform.SetInterfaceScale(fields.uiScale);
    // Ambient volume is left out, as the menu plays no ambient sound.
    platform.SetGroupVolume(VolumeGroup::Effects, fields.soundFxVolume);
    platform.SetGroupVolume(VolumeGroup::Music, fields.musicFxVolume);
}

// Takes no store and only reads the fields, so forcing full screen leaves the player's stored
// choice untouched.
void ApplyPlaySceneSettings(const SettingsFields& fields, DisplayAudio& platform) {
    platform.SetVSync(fields.isVSync);
    // The play scene always runs full screen, whatever "isFullScreen" says.
    platform.SetFullScreen(true);
    // Not recomputed from the width, so a scale set with the slider and loaded into the fields
    // holds during the match.
    platform.SetInterfaceScale(fields.uiScale);
    // Grey strength is applied here and not in the menu, matching SlideTo, which sends it in the
    // play scene alone.
    platform.SetGrayScaleStrength(fields.grayScale);
    platform.SetGroupVolume(VolumeGroup::Effects, fields.soundFxVolume);
    platform.SetGroupVolume(VolumeGroup::Ambient, fields.ambientFxVolume);
    platform.SetGroupVolume(VolumeGroup::Music, fields.musicFxVolume);
}

}  // namespace hexfront
