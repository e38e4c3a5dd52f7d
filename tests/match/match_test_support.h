#pragma once
// A match controller on an interface of its own, without a screen: a temporary data folder with
// the built-in maps a test asks for, the recorded sounds and the main menu it would go back to.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fixtures/board_fixture.h"
#include "mapdoc/map_saving.h"
#include "match/game_manager.h"
#include "match/settings/display_audio.h"
#include "match/settings/settings_store.h"
#include "platform/data_folder.h"
#include "platform/key_value_store.h"
#include "platform/resources.h"
#include "support/temp_dir.h"
#include "ui/interface.h"
#include "ui/text_layout.h"

namespace hexfront::testing {

class HalfSizeMeasurer : public TextMeasurer {
  public:
    float MeasureWidth(std::string_view text, float pixelSize) const override {
        return static_cast<float>(text.size()) * pixelSize * 0.5f;
    }
    float LineHeight(float pixelSize) const override { return pixelSize; }
};

class RecordedAudio : public AudioPlayback {
  public:
    void Play(std::string_view sound, bool) override { played.emplace_back(sound); }
    void Stop(std::string_view) override {}
    void SetVolume(std::string_view, float) override {}
    float Volume(std::string_view) const override { return 1.0f; }
    bool IsPlaying(std::string_view) const override { return false; }

    std::vector<std::string> played;
};

class RecordedMainMenu : public MainMenuLoader {
  public:
    void LoadMainMenu() override { ++loads; }
    bool IsMainMenuLoaded() const override { return loads > 0; }

    int loads = 0;
};

inline std::filesystem::path BuiltInMap(std::string_view name) {
    return Resources::Locate(std::nullopt, nullptr) / "maps" / std::string(name);
}

class MatchTest : public ::testing::Test {
  protected:
    static constexpr std::string_view kTracks[] = {"trackA", "trackB"};

    MatchTest() {
        ui.SetScreenSize(1920.0f, 1080.0f);
        // The question before ending a turn early has tests of its own; the others end turns
        // with one press.
        (void)settings.Store(kEndTurnReminder, false);
    }
    ~MatchTest() override {
        manager.reset();
        scheduler.StopAll();
    }

    // Copies built-in maps into "Maps/" under their own names.
    void InstallMaps(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            std::filesystem::create_directories(dir.path() / "Maps");
            std::filesystem::copy_file(BuiltInMap(name), dir.path() / "Maps" / name);
        }
    }
    void InstallAllMaps() {
        for (const auto& entry :
             std::filesystem::directory_iterator(BuiltInMap("").parent_path())) {
            InstallMaps({entry.path().filename().string()});
        }
    }
    void WriteMap(const std::string& name, const std::string& contents) {
        WriteWholeFile(dir.path() / "Maps" / name, contents);
    }
    // Saves the board a fixture text describes as the map "NAME.txt", as the editor would.
    void InstallBoard(const std::string& name, std::string_view fixtureText) {
        const BoardFixture fixture = BoardFromText(fixtureText);
        ASSERT_TRUE(SaveMapInFile(store, fixture.board, name).ok());
    }

    GameManager& Open(const TextLookup& lookup, int language = 0) {
        manager = std::make_unique<GameManager>(
            MatchServices{scheduler, ui, store, settings, lookup, screen, screen, camera, screen,
                          audio, mainMenu, kTracks},
            TypeOfGame::scenario, language, 7);
        Settle();
        return *manager;
    }
    GameManager& Open() { return Open(keys); }

    // The file index of a listed map.
    int IndexOf(std::string_view fileName) const {
        const auto& maps = manager->scenarioList.mapsSavedFiles;
        for (std::size_t i = 0; i < maps.size(); ++i) {
            if (maps[i].fileName == fileName) {
                return static_cast<int>(i);
            }
        }
        ADD_FAILURE() << "not listed: " << fileName;
        return -1;
    }

    // Chooses a map and waits for its board.
    void Choose(std::string_view fileName) {
        manager->PressLoadSavedFile(IndexOf(fileName));
        Settle();
    }

    // Steps the clock until no task is left but the music rotation, which runs all match long.
    bool Settle(int frames = 60 * 600) {
        return scheduler
            .RunUntil(
                [this] {
                    const bool music = manager != nullptr && manager->music.IsRunning();
                    return scheduler.RunningCount() == (music ? 1u : 0u);
                },
                frames)
            .has_value();
    }

    SetupRow& Row(int slot) { return manager->slots.PlayersList[static_cast<std::size_t>(slot)]; }

    TempDir dir;
    DataFolder folder{dir.path()};
    KeyValueStore store{folder};
    SettingsStore settings{store};
    KeysAsTexts keys;
    Scheduler scheduler;
    HalfSizeMeasurer measurer;
    Interface ui{scheduler, measurer};
    HeadlessScreen screen{scheduler};
    HeadlessCamera camera;
    RecordedAudio audio;
    RecordedMainMenu mainMenu;
    std::unique_ptr<GameManager> manager;
};

}  // namespace hexfront::testing
