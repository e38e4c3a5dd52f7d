#pragma once
// What the settings change outside the game logic: the window, the interface scale, the screen
// filter and the sound volumes; and the playback of named sounds, which the volumes act on. The app
// implements it over SDL; tests record the calls.

#include <string_view>

namespace hexfront {

// Every sound belongs to one volume group, set by one slider of the audio page.
enum class VolumeGroup { Effects, Ambient, Music };

class DisplayAudio {
  public:
    virtual ~DisplayAudio() = default;
    virtual int ScreenWidth() const = 0;
    virtual void SetVSync(bool on) = 0;
    virtual void SetFullScreen(bool on) = 0;
    virtual void SetScreenSize(int width, int height, bool fullScreen) = 0;
    virtual void SetInterfaceScale(float scale) = 0;
    // 0 shows the board in colour; larger values drain it towards grey.
    virtual void SetGrayScaleStrength(float strength) = 0;
    virtual void SetGroupVolume(VolumeGroup group, float volume) = 0;
    virtual void PlayClick() = 0;
};

// Playback of named sounds. Each sound has its own volume (0 to 1), which the volume group's
// slider sets and a fade moves frame by frame.
class AudioPlayback {
  public:
    virtual ~AudioPlayback() = default;
    virtual void Play(std::string_view sound, bool loop) = 0;
    virtual void Stop(std::string_view sound) = 0;
    virtual void SetVolume(std::string_view sound, float volume) = 0;
    virtual float Volume(std::string_view sound) const = 0;
    virtual bool IsPlaying(std::string_view sound) const = 0;
};

}  // namespace hexfront
