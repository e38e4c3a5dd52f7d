#pragma once
// A headless run of the program for the scene tests: a temporary data folder, the recording
// platform, and the director running the real scenes on the real assets (or on a test's own
// assets folder).

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string_view>

#include "frontend/frontend_test_support.h"
#include "match/settings/settings_store.h"
#include "platform/data_folder.h"
#include "platform/key_value_store.h"
#include "platform/resources.h"
#include "play/scene_director.h"
#include "support/temp_dir.h"
#include "texts/localization_manager.h"

namespace hexfront::testing {

// One run of the program without a window: its data folder, the assets, the dictionary and the
// scenes.
class FrontEnd {
  public:
    // The texts are measured with fixed advances unless `measure` (outliving the run) is given.
    explicit FrontEnd(std::optional<std::filesystem::path> assets = std::nullopt,
                      const TextMeasurer* measure = nullptr)
        : resources(assets ? *assets : Resources::Locate(std::nullopt, nullptr)),
          texts(resources),
          director(measure != nullptr ? *measure : measurer, resources, store, texts, platform,
                   {}) {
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
