#pragma once
// The front end's platform over SDL: the window's full screen, size and vertical sync, the
// screen filter's strength, the three volume groups and the sounds, and the frame pacing the
// scene asks for. With --windowed the window keeps its size whatever the settings say.

#include <map>

#include "app/audio_mixer.h"
#include "app/game_window.h"
#include "frontend/front_platform.h"

namespace hexfront {

class SdlPlatform final : public FrontendPlatform {
  public:
    SdlPlatform(GameWindow& window, AudioMixer& mixer, bool windowed);

    int ScreenWidth() const override;
    void SetVSync(bool on) override;
    void SetFullScreen(bool on) override;
    void SetScreenSize(int width, int height, bool fullScreen) override;
    void SetInterfaceScale(float scale) override;
    void SetGrayScaleStrength(float strength) override { grayScale_ = strength; }
    void SetGroupVolume(VolumeGroup group, float volume) override;
    void PlayClick() override { mixer_.Play(kClickSound, false); }
    void SetRunInBackground(bool run) override { runInBackground_ = run; }
    void SetFrameRateCap(int framesPerSecond) override { frameRateCap_ = framesPerSecond; }
    void SetNeverSleep(bool never) override;
    std::optional<ScreenSize> DisplaySize() const override;

    void Play(std::string_view sound, bool loop) override { mixer_.Play(sound, loop); }
    void Stop(std::string_view sound) override { mixer_.Stop(sound); }
    void SetVolume(std::string_view sound, float volume) override {
        mixer_.SetVolume(sound, volume);
    }
    float Volume(std::string_view sound) const override { return mixer_.Volume(sound); }
    bool IsPlaying(std::string_view sound) const override { return mixer_.IsPlaying(sound); }

    float GrayScale() const { return grayScale_; }
    bool RunInBackground() const { return runInBackground_; }
    int FrameRateCap() const { return frameRateCap_; }

  private:
    bool KeepWindowed(const char* what);

    GameWindow& window_;
    AudioMixer& mixer_;
    bool windowed_;
    bool windowedLogged_ = false;
    float grayScale_ = 0.0f;
    bool runInBackground_ = true;
    int frameRateCap_ = 0;
};

}  // namespace hexfront
