/*
 * Test doubles that need no real window, font or sound device. The measurer computes text sizes by
 * plain arithmetic, so layouts come out the same on every machine. The platform keeps what it is
 * told in public fields, which a test reads afterwards or sets beforehand to play a certain
 * display. Optional fields stay empty until their setter is called, so "never asked" can be told
 * from "asked for false".
 */
#pragma once
// What the front end's tests stand in for the window: a recording platform and a text measurer
// with fixed advances.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "frontend/front_platform.h"
#include "ui/text_layout.h"

namespace hexfront::testing {

class FixedMeasurer : public TextMeasurer {
  public:
    float MeasureWidth(std::string_view text, float pixelSize) const override {
        return static_cast<float>(Utf8Length(text)) * pixelSize * 0.5f;
    }
    float LineHeight(float pixelSize) const override { return pixelSize * 1.2f; }
};

// Records what the scenes ask of the window and the speakers.
class RecordingPlatform : public FrontendPlatform {
  public:
    int screenWidth = 1920;
    std::optional<bool> vSync;
    std::optional<bool> fullScreen;
    std::vector<std::pair<int, int>> screenSizes;
    std::optional<float> interfaceScale;
    std::optional<float> grayScale;
    std::map<VolumeGroup, float> groupVolumes;
    int clicks = 0;
    std::optional<ScreenSize> displaySize;
    std::optional<bool> runInBackground;
    std::optional<int> frameRateCap;
    std::optional<bool> neverSleep;
    struct Track {
        bool playing = false;
        bool loop = false;
        float volume = 1.0f;
        int plays = 0;
    };
    // The transparent comparator lets the const queries search by string_view, without building a
    // string or adding an entry.
    std::map<std::string, Track, std::less<>> tracks;

    int ScreenWidth() const override { return screenWidth; }
    void SetVSync(bool on) override { vSync = on; }
    void SetFullScreen(bool on) override { fullScreen = on; }
    void SetScreenSize(int width, int height, bool full) override {
        screenSizes.emplace_back(width, height);
        // Shares the field with SetFullScreen, so whichever call came last decides its value.
        fullScreen = full;
    }
    void SetInterfaceScale(float scale) override { interfaceScale = scale; }
    void SetGrayScaleStrength(float strength) override { grayScale = strength; }
    void SetGroupVolume(VolumeGroup group, float volume) override {
        groupVolumes[group] = volume;
        // Reaches just the tracks already in the map; one that is first played later starts at
        // volume 1.
        for (auto& [name, track] : tracks) {
            if (GroupOfSound(name) == group) {
                track.volume = volume;
            }
        }
    }
    void PlayClick() override { ++clicks; }
    void SetRunInBackground(bool run) override { runInBackground = run; }
    void SetFrameRateCap(int fps) override { frameRateCap = fps; }
    void SetNeverSleep(bool never) override { neverSleep = never; }
    std::optional<ScreenSize> DisplaySize() const override { return displaySize; }

    void Play(std::string_view sound, bool loop) override {
        Track& track = tracks[std::string(sound)];
        track.playing = true;
        track.loop = loop;
        ++track.plays;
    }
    void Stop(std::string_view sound) override { tracks[std::string(sound)].playing = false; }
    void SetVolume(std::string_view sound, float volume) override {
        tracks[std::string(sound)].volume = volume;
    }
    float Volume(std::string_view sound) const override {
        const auto found = tracks.find(sound);
        return found == tracks.end() ? 1.0f : found->second.volume;
    }
    bool IsPlaying(std::string_view sound) const override {
        const auto found = tracks.find(sound);
        return found != tracks.end() && found->second.playing;
    }
};

}  // namespace hexfront::testing
