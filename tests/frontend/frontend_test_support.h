#pragma once
// A headless front end for the scene tests: a recording platform, a text measurer with fixed
// advances, a temporary data folder, and the director running the real scenes on the real
// assets (or on a test's own assets folder).

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frontend/front_platform.h"
#include "frontend/localization/localization_manager.h"
#include "frontend/scene.h"
#include "match/settings/settings_store.h"
#include "platform/data_folder.h"
#include "platform/key_value_store.h"
#include "platform/resources.h"
#include "support/temp_dir.h"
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
    std::optional<bool> runInBackground;
    std::optional<int> frameRateCap;
    std::optional<bool> neverSleep;
    struct Track {
        bool playing = false;
        bool loop = false;
        float volume = 1.0f;
        int plays = 0;
    };
    std::map<std::string, Track, std::less<>> tracks;

    int ScreenWidth() const override { return screenWidth; }
    void SetVSync(bool on) override { vSync = on; }
    void SetFullScreen(bool on) override { fullScreen = on; }
    void SetScreenSize(int width, int height, bool full) override {
        screenSizes.emplace_back(width, height);
        fullScreen = full;
    }
    void SetInterfaceScale(float scale) override { interfaceScale = scale; }
    void SetGrayScaleStrength(float strength) override { grayScale = strength; }
    void SetGroupVolume(VolumeGroup group, float volume) override {
        groupVolumes[group] = volume;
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

// One run of the program without a window: its data folder, the assets, the dictionary and the
// scenes.
class FrontEnd {
  public:
    explicit FrontEnd(std::optional<std::filesystem::path> assets = std::nullopt)
        : resources(assets ? *assets : Resources::Locate(std::nullopt, nullptr)),
          texts(resources),
          director(measurer, resources, store, texts, platform, {}) {
        director.SetScreenPixels({1920.0f, 1080.0f});
    }

    // Loads a scene as the program does at the end of a frame.
    void Load(std::string_view scene) {
        director.LoadScene(scene);
        director.ChangeSceneIfAsked();
    }
    void RunSeconds(double seconds) {
        const int frames = static_cast<int>(std::lround(seconds * 60.0));
        for (int i = 0; i < frames; ++i) {
            director.Frame(1.0 / 60.0);
        }
    }
    Scene& scene() { return *director.Current(); }
    Interface& ui() { return scene().ui(); }
    Element& Find(std::string_view path) {
        Element* found = ui().Find(path);
        if (found == nullptr) {
            ADD_FAILURE() << "no element " << path;
            static Element missing("missing");
            return missing;
        }
        return *found;
    }
    bool Shown(std::string_view path) { return Find(path).IsShown(); }
    ::testing::AssertionResult Press(std::string_view path) {
        if (Status pressed = ui().Press(path); !pressed) {
            return ::testing::AssertionFailure() << pressed.error();
        }
        return ::testing::AssertionSuccess();
    }
    // What a later scene would read from "settings.txt".
    SettingsStore Settings() const { return SettingsStore(store); }

    TempDir dataDir;
    DataFolder folder{dataDir.path()};
    KeyValueStore store{folder};
    FixedMeasurer measurer;
    RecordingPlatform platform;
    Resources resources;
    LocalizationManager texts;
    SceneDirector director;
};

}  // namespace hexfront::testing
