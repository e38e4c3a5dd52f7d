#pragma once
// Every key of "settings.txt" with its type and the value a reader writes when the key is
// missing. `SettingsFields` is the copy each scene keeps in fields of the same names.

#include <array>
#include <optional>
#include <string_view>

namespace hexfront {

template <typename T>
struct Setting {
    std::string_view key;
    T fallback;
};

inline constexpr Setting<bool> kFirstTime{"firstTime", false};
// The first-start value comes from the system language; 0 (English) when nothing else is known.
inline constexpr Setting<int> kLanguage{"language", 0};
inline constexpr Setting<bool> kShowGrids{"showGrids", false};
inline constexpr Setting<bool> kWillDisplayGroundInfo{"willDisplayGroundInfo", true};
inline constexpr Setting<bool> kHasTutorialTooltips{"hasTutorialTooltips", true};
inline constexpr Setting<bool> kMouseMainActions{"mouseMainActions", true};
inline constexpr Setting<float> kGrayScale{"grayScale", 0.0f};
inline constexpr Setting<int> kUnitScale{"unitScale", 1};
inline constexpr Setting<bool> kIsFullScreen{"isFullScreen", true};
inline constexpr Setting<bool> kIsVSync{"isVSync", true};
// The boot step writes 10 when the key is missing; the menu and the play scene use 9.
inline constexpr Setting<int> kCurrentResolution{"currentResolution", 9};
inline constexpr int kBootResolution = 10;
// Normally computed from the screen width before it is stored.
inline constexpr Setting<float> kUiScale{"uiScale", 1.0f};
inline constexpr Setting<float> kSoundFxVolume{"soundFxVolume", 1.0f};
inline constexpr Setting<float> kAmbientFxVolume{"ambientFxVolume", 0.4f};
inline constexpr Setting<float> kMusicFxVolume{"musicFxVolume", 0.4f};
inline constexpr Setting<int> kTypeOfGame{"typeOfGame", 0};
inline constexpr Setting<int> kFactionSelection{"factionSelection", 0};
inline constexpr Setting<int> kTotalInfantryKills{"totalInfantryKills", 0};
inline constexpr Setting<int> kTotalVehicleKills{"totalVehicleKills", 0};
inline constexpr Setting<int> kTotalAirills{"totalAirills", 0};
inline constexpr Setting<int> kTotalNavyKills{"totalNavyKills", 0};
// The players' aids: how fast computer turns play (see match/turn_speed.h), the player colours
// for colour-blind players (0 the usual ones), and the question before ending a turn early.
inline constexpr Setting<int> kComputerTurnSpeed{"computerTurnSpeed", 0};
inline constexpr Setting<int> kPlayerPalette{"playerPalette", 0};
inline constexpr Setting<bool> kEndTurnReminder{"endTurnReminder", true};
// The small map of the whole board in a corner of the match.
inline constexpr Setting<bool> kShowMinimap{"showMinimap", true};
// Campaign progress: the won mission indices joined by ";". Absent until a mission is won.
inline constexpr std::string_view kMissionsCompletedKey = "missionsCompleted";

struct SettingsFields {
    bool firstTime = kFirstTime.fallback;
    int language = kLanguage.fallback;
    bool showGrids = kShowGrids.fallback;
    bool willDisplayGroundInfo = kWillDisplayGroundInfo.fallback;
    bool hasTutorialTooltips = kHasTutorialTooltips.fallback;
    bool mouseMainActions = kMouseMainActions.fallback;
    float grayScale = kGrayScale.fallback;
    int unitScale = kUnitScale.fallback;
    bool isFullScreen = kIsFullScreen.fallback;
    bool isVSync = kIsVSync.fallback;
    int currentResolution = kCurrentResolution.fallback;
    float uiScale = kUiScale.fallback;
    float soundFxVolume = kSoundFxVolume.fallback;
    float ambientFxVolume = kAmbientFxVolume.fallback;
    float musicFxVolume = kMusicFxVolume.fallback;
    int typeOfGame = kTypeOfGame.fallback;
    int factionSelection = kFactionSelection.fallback;
    int totalInfantryKills = kTotalInfantryKills.fallback;
    int totalVehicleKills = kTotalVehicleKills.fallback;
    int totalAirills = kTotalAirills.fallback;
    int totalNavyKills = kTotalNavyKills.fallback;
    int computerTurnSpeed = kComputerTurnSpeed.fallback;
    int playerPalette = kPlayerPalette.fallback;
    bool endTurnReminder = kEndTurnReminder.fallback;
    bool showMinimap = kShowMinimap.fallback;
};

struct ScreenSize {
    int width;
    int height;
    bool operator==(const ScreenSize&) const = default;
};

// The resolution choices of the video page, by "currentResolution" entry. Entry 2 really is
// 1280 x 1042.
inline constexpr std::array<ScreenSize, 15> kResolutions{{
    {1024, 768},
    {1280, 800},
    {1280, 1042},
    {1280, 720},
    {1360, 768},
    {1366, 768},
    {1440, 900},
    {1600, 900},
    {1680, 1050},
    {1920, 1080},
    {1920, 1200},
    {2560, 1440},
    {2560, 1080},
    {3440, 1440},
    {3840, 2160},
}};

// The size of a resolution entry; nothing for an entry outside the table.
std::optional<ScreenSize> ResolutionOfEntry(int entry);

// The interface scale that suits a screen of this width in pixels.
float InterfaceScaleForWidth(int width);

}  // namespace hexfront
