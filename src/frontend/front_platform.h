#pragma once
// What the front end's scenes ask of the program around them: the window and the volumes (the
// settings' DisplayAudio), playing the front end's sounds, the frame pacing each scene wants,
// and switching scenes or leaving. The app implements it over SDL; tests record the calls.

#include <optional>
#include <string_view>

#include "match/settings/display_audio.h"
#include "match/settings/settings_keys.h"

namespace hexfront {

// The front end's sounds, by the names the app's sound bank knows them by.
inline constexpr std::string_view kClickSound = "click";
inline constexpr std::string_view kNotAvailableSound = "notAvailable";
inline constexpr std::string_view kIntroSound = "intro";
inline constexpr std::string_view kThemeSound = "theme";

// The volume group a front-end sound belongs to: the theme is music, the rest are effects.
VolumeGroup GroupOfSound(std::string_view sound);

class FrontendPlatform : public DisplayAudio, public AudioPlayback {
  public:
    // Whether the game keeps running while its window is in the background.
    virtual void SetRunInBackground(bool run) = 0;
    virtual void SetFrameRateCap(int framesPerSecond) = 0;
    // Keeps the screen from dimming or locking while the game runs.
    virtual void SetNeverSleep(bool never) = 0;
    // The size of the display the window is on, in pixels; nothing when it cannot be told.
    virtual std::optional<ScreenSize> DisplaySize() const { return std::nullopt; }
};

// Scene changes and leaving the program; the change happens at the end of the current frame.
class SceneSwitcher {
  public:
    virtual ~SceneSwitcher() = default;
    virtual void LoadScene(std::string_view name) = 0;
    // Whether the scene asked for last has been made and started.
    virtual bool IsSceneLoaded(std::string_view name) const = 0;
    virtual void Quit() = 0;
};

// Scene names.
inline constexpr std::string_view kBootSceneName = "Loading";
inline constexpr std::string_view kMainMenuSceneName = "MainMenu";
inline constexpr std::string_view kGameplaySceneName = "Gameplay";

}  // namespace hexfront
