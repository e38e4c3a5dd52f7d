/*
 * Runs the settings code against real files in temporary folders: loading at boot, in the menu and
 * in the play scene, saving, and recovery from damaged or unwritable files. The usual path is to
 * write settings.txt, build a settings store on it, load a list of keys into the fields, apply
 * these to a recording platform, and then compare the file, the calls and the log. A prepared file
 * has to be in place before the store that should find it is built. The last tests check plain
 * mappings for labels, sound groups and screen sizes.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "match/settings/settings_readers.h"
#include "match/settings/settings_store.h"
#include "match/settings/volume_groups.h"
#include "platform/log.h"
#include "support/temp_dir.h"

namespace hexfront {
namespace {

using testing::ReadWholeFile;
using testing::TempDir;
using testing::WriteWholeFile;

// Records what the settings asked of the window and the sound.
class RecordingPlatform : public DisplayAudio {
  public:
    // The width is fixed for the object's life; it is the input from which the interface scale is
    // chosen.
    explicit RecordingPlatform(int width) : width_(width) {}
    int ScreenWidth() const override { return width_; }
    void SetVSync(bool on) override {
        calls.push_back(std::string("vsync ") + (on ? "on" : "off"));
    }
    void SetFullScreen(bool on) override {
        calls.push_back(std::string("fullscreen ") + (on ? "on" : "off"));
    }
    void SetScreenSize(int width, int height, bool fullScreen) override {
        calls.push_back("size " + std::to_string(width) + "x" + std::to_string(height) +
                        (fullScreen ? " full" : " window"));
    }
    void SetInterfaceScale(float scale) override { calls.push_back("ui " + Short(scale)); }
    void SetGrayScaleStrength(float strength) override {
        calls.push_back("gray " + Short(strength));
    }
    void SetGroupVolume(VolumeGroup group, float volume) override {
        static const char* kNames[] = {"effects", "ambient", "music"};
        calls.push_back(std::string(kNames[static_cast<int>(group)]) + " " + Short(volume));
    }
    void PlayClick() override { calls.push_back("click"); }

    std::vector<std::string> calls;

  private:
    // Gives the shortest digits that read back as the same float, so 0.67f becomes "0.67" and 1.0f
    // becomes "1". std::to_string would print six decimals and make the expected calls harder to
    // read.
    static std::string Short(float value) {
        char digits[32];
        // to_chars writes no closing NUL, so the string's end has to come from the returned
        // pointer.
        const auto printed = std::to_chars(digits, digits + sizeof digits, value);
        return std::string(digits, printed.ptr);
    }
    int width_;
};

// Captures the log for one test.
class LogCapture {
  public:
    LogCapture() {
        // The sink holds this object's address, so the capture has to stay where it is until its
        // destructor puts the previous sink back.
        previous_ = Log::SetSink([this](LogLevel, std::string_view m) {
            text += m;
            text += '\n';
        });
    }
    ~LogCapture() { Log::SetSink(previous_); }
    std::string text;

  private:
    Log::Sink previous_;
};

class SettingsTest : public ::testing::Test {
  protected:
    // Reads the disk anew at each call, so a test sees what was really saved and not what a store
    // remembers. With exceptions turned off, unreadable text gives a discarded value instead of a
    // throw from the parser.
    nlohmann::json File() const {
        return nlohmann::json::parse(ReadWholeFile(dir.path() / "settings.txt"), nullptr, false);
    }

    TempDir dir;
    DataFolder folder{dir.path()};
    KeyValueStore store{folder};
};

TEST_F(SettingsTest, FirstStartStoresTheInterfaceScaleOfTheScreenWidth) {
    // The widths sit on both sides of each limit, and a limit belongs to the smaller scale: 1500
    // still gives 0.5 and 1501 gives 0.67, 1600 and 1601 part 0.67 from 0.8, 1900 and 1901 part
    // 0.8 from 1.
    const struct {
        int width;
        float scale;
        const char* shown;
    } cases[] = {{1366, 0.5f, "0.5"},   {1500, 0.5f, "0.5"}, {1501, 0.67f, "0.67"},
                 {1600, 0.67f, "0.67"}, {1601, 0.8f, "0.8"}, {1900, 0.8f, "0.8"},
                 {1901, 1.0f, "1"},     {1920, 1.0f, "1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        // A new folder for each width, since a scale stored by the case before would no longer be
        // a first start.
        TempDir fresh;
        DataFolder freshFolder(fresh.path());
        KeyValueStore freshStore(freshFolder);
        SettingsStore settings(freshStore);
        RecordingPlatform platform(c.width);
        const SettingsFields fields = RunBootSettings(settings, platform);
        EXPECT_EQ(fields.uiScale, c.scale);
        // Read through a second store, which shows that the scale was saved and not merely
        // returned in the fields.
        EXPECT_EQ(SettingsStore(freshStore).Read(kUiScale), c.scale);
        EXPECT_EQ(platform.calls, (std::vector<std::string>{"vsync on", "fullscreen on",
                                                            "ui " + std::string(c.shown)}));
    }
}

TEST_F(SettingsTest, BootWritesItsDefaultsAndReadsStoredValues) {
    {
        // This store ends with the block, so the file rewritten below is met by a new one.
        SettingsStore settings(store);
        RecordingPlatform platform(1920);
        (void)RunBootSettings(settings, platform);
    }
    nlohmann::json file = File();
    // Boot fills a missing resolution with 10, while the menu and the play scene use 9. As the
    // default is written to the file, whichever step loads the key first decides.
    EXPECT_EQ(file["currentResolution"], 10);
    EXPECT_EQ(file["isFullScreen"], true);
    EXPECT_EQ(file["isVSync"], true);
    EXPECT_EQ(file["uiScale"], 1.0);
    EXPECT_FALSE(file.contains("showGrids"));  // the boot step loads only its own keys

    // uiScale is left out on purpose: the width of 1600 must supply 0.67 again although the other
    // keys are stored.
    WriteWholeFile(dir.path() / "settings.txt",
                   R"({"isFullScreen": false, "isVSync": false, "currentResolution": 3})");
    SettingsStore settings(store);
    RecordingPlatform platform(1600);
    const SettingsFields fields = RunBootSettings(settings, platform);
    EXPECT_EQ(fields.currentResolution, 3);
    EXPECT_EQ(platform.calls, (std::vector<std::string>{"vsync off", "fullscreen off", "ui 0.67"}));
}

TEST_F(SettingsTest, TheMenuAndThePlaySceneUseResolutionNineWhenItIsMissing) {
    SettingsStore settings(store);
    SettingsFields fields;
    LoadSettingsKeys(settings, kMainMenuKeys, fields);
    EXPECT_EQ(File()["currentResolution"], 9);
    // This compares with the double 0.4. The float 0.4f widened to a double is about 0.400000006,
    // so the check holds only if the file carries the short decimal.
    EXPECT_EQ(File()["ambientFxVolume"], 0.4);
    EXPECT_FALSE(File().contains("willDisplayGroundInfo"));  // a play-scene key
    EXPECT_FALSE(File().contains("language"));  // left to the first-start language check
}

TEST_F(SettingsTest, TheMenuResetsAChosenInterfaceScaleToTheWidthBasedOne) {
    WriteWholeFile(dir.path() / "settings.txt", R"({"uiScale": 1.0, "musicFxVolume": 0.25})");
    SettingsStore settings(store);
    RecordingPlatform platform(1366);
    SettingsFields fields;
    LoadSettingsKeys(settings, kMainMenuKeys, fields);
    // Loading alone keeps the stored 1.0; the reset to 0.5 for a width of 1366 happens when the
    // menu settings are applied.
    EXPECT_EQ(fields.uiScale, 1.0f);
    ApplyMainMenuSettings(settings, platform, fields);
    EXPECT_EQ(File()["uiScale"], 0.5);
    // The scale is sent twice, before and after the window calls, and must be the new one both
    // times. No ambient call appears because the menu sets only effects and music.
    EXPECT_EQ(platform.calls, (std::vector<std::string>{"ui 0.5", "vsync on", "fullscreen on",
                                                        "ui 0.5", "effects 1", "music 0.25"}));
}

TEST_F(SettingsTest, ThePlaySceneIsAlwaysFullScreenAndSetsEveryVolumeGroup) {
    WriteWholeFile(dir.path() / "settings.txt",
                   R"({"isFullScreen": false, "grayScale": 0.5, "soundFxVolume": 0.3,
                       "totalNavyKills": 12})");
    SettingsStore settings(store);
    SettingsFields fields;
    LoadSettingsKeys(settings, kPlaySceneKeys, fields);
    // Both lists load into the same fields, and values from each must stand side by side
    // afterwards.
    LoadSettingsKeys(settings, kModeKeys, fields);
    EXPECT_EQ(fields.totalNavyKills, 12);
    // The player's choice is loaded as it is; the "fullscreen on" below comes from the play
    // scene's own rule and not from this field.
    EXPECT_FALSE(fields.isFullScreen);
    RecordingPlatform platform(1920);
    ApplyPlaySceneSettings(fields, platform);
    EXPECT_EQ(platform.calls,
              (std::vector<std::string>{"vsync on", "fullscreen on", "ui 1", "gray 0.5",
                                        "effects 0.3", "ambient 0.4", "music 0.4"}));
    // Neither key was in the file, so loading wrote their default of 0.
    EXPECT_EQ(File()["typeOfGame"], 0);
    EXPECT_EQ(File()["factionSelection"], 0);
}

TEST_F(SettingsTest, CountersAndProgressAreWrittenAtOnce) {
    SettingsStore settings(store);
    // Missing progress is an empty optional, which keeps "nothing saved yet" apart from any saved
    // text.
    EXPECT_FALSE(settings.ReadMissionsCompleted().has_value());
    ASSERT_TRUE(settings.Store(kTotalInfantryKills, 5).ok());
    ASSERT_TRUE(settings.StoreMissionsCompleted("3;4;4").ok());
    EXPECT_EQ(File()["totalInfantryKills"], 5);
    EXPECT_EQ(File()["missionsCompleted"], "3;4;4");
    EXPECT_EQ(SettingsStore(store).ReadMissionsCompleted().value_or(""), "3;4;4");
}

TEST_F(SettingsTest, TwoStoresOnTheFileKeepEachOthersChanges) {
    // Both stores are alive before either writes. If one saved only its own remembered state, it
    // would wipe out the key the other had just stored.
    SettingsStore menu(store);
    SettingsStore counters(store);
    ASSERT_TRUE(menu.Store(kMusicFxVolume, 0.6f).ok());
    ASSERT_TRUE(counters.Store(kTotalInfantryKills, 9).ok());
    EXPECT_EQ(File()["musicFxVolume"], 0.6);
    EXPECT_EQ(File()["totalInfantryKills"], 9);
    // This store was built before the menu saved 0.6, so it must pick up later changes from the
    // other one; the progress check below goes the opposite way.
    EXPECT_EQ(counters.Read(kMusicFxVolume), 0.6f);
    ASSERT_TRUE(counters.StoreMissionsCompleted("0;1").ok());
    EXPECT_EQ(menu.ReadMissionsCompleted().value_or(""), "0;1");
}

TEST_F(SettingsTest, ADamagedFileStartsFromDefaultsKeepsTheRestAndACopy) {
    const std::string whole =
        R"({"language": 3, "showGrids": true, "soundFxVolume": 0.2, "unitScale": 2})";
    // keepsSound also stands for showGrids and language, which come before the sound volume in the
    // text and so share its fate. In the last case the top level is an array, which has no keys to
    // keep.
    const struct {
        const char* what;
        std::string contents;
        bool keepsSound;
        // The cut text ends inside the name of unitScale, right after the complete 0.2. The three
        // finished pairs survive, and unitScale falls back to 1.
        bool keepsUnitScale;
    } cases[] = {
        // The game stopped in the middle of writing a file by hand or by an old version.
        {"cut", whole.substr(0, whole.find("0.2") + 3) + ", \"unitSc", true, false},
        {"wrong type", R"({"language": 3, "showGrids": true, "soundFxVolume": 0.2,
                          "unitScale": 2, "grayScale": "abc"})",
         true, true},
        {"not an object", "[1, 2, 3]", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir fresh;
        DataFolder freshFolder(fresh.path());
        KeyValueStore freshStore(freshFolder);
        WriteWholeFile(fresh.path() / "settings.txt", c.contents);
        LogCapture log;

        SettingsStore settings(freshStore);
        SettingsFields fields;
        LoadSettingsKeys(settings, kMainMenuKeys, fields);

        // Asked after the load, because a value of the wrong type is noticed only when its key is
        // used. In that case the file itself is valid JSON.
        EXPECT_TRUE(settings.FoundDamage());
        EXPECT_EQ(ReadWholeFile(fresh.path() / "settings.txt.damaged"), c.contents);
        EXPECT_NE(log.text.find("settings.txt.damaged"), std::string::npos) << log.text;
        EXPECT_EQ(fields.grayScale, 0.0f);
        EXPECT_EQ(fields.soundFxVolume, c.keepsSound ? 0.2f : 1.0f);
        EXPECT_EQ(fields.showGrids, c.keepsSound);
        EXPECT_EQ(fields.unitScale, c.keepsUnitScale ? 2 : 1);
        // The settings file is sound again and holds what was kept.
        const auto reopened = freshStore.Open("settings.txt");
        ASSERT_TRUE(reopened.ok()) << reopened.error();
        // The fallback of -1 tells a missing key from a stored 0: the default must be in the file,
        // not just in the fields.
        EXPECT_EQ(reopened->GetFloat("grayScale").value_or(-1), 0.0f);
        // The menu's list does not load language, so finding it here proves that it was carried
        // over from the damaged file and not filled in with a default.
        EXPECT_EQ(reopened->HasKey("language"), c.keepsSound);
    }
}

TEST_F(SettingsTest, AValueOfTheWrongTypeIsKeptInTheCopyWhoeverReplacesIt) {
    // Not only the load rule replaces values: the language check and a won mission write
    // their keys straight away.
    const std::string contents = R"({"language": "abc", "missionsCompleted": 5, "unitScale": 2})";
    const struct {
        const char* what;
        // Each case makes one direct write over a value of the wrong type, without loading any
        // list first.
        std::function<Status(SettingsStore&)> replace;
    } cases[] = {
        {"language", [](SettingsStore& s) { return s.Store(kLanguage, 2); }},
        {"progress", [](SettingsStore& s) { return s.StoreMissionsCompleted("0"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir fresh;
        DataFolder freshFolder(fresh.path());
        KeyValueStore freshStore(freshFolder);
        WriteWholeFile(fresh.path() / "settings.txt", contents);
        LogCapture log;

        SettingsStore settings(freshStore);
        EXPECT_FALSE(settings.FoundDamage());  // the file itself reads well
        ASSERT_TRUE(c.replace(settings).ok());
        // The write itself has to notice the old value and copy the file before replacing it, or
        // "abc" and 5 would be lost.
        EXPECT_TRUE(settings.FoundDamage());
        EXPECT_EQ(ReadWholeFile(fresh.path() / "settings.txt.damaged"), contents);
        // A key that was not part of the write keeps its value through the repair.
        EXPECT_EQ(settings.Read(kUnitScale), 2);
    }
}

TEST_F(SettingsTest, ADamagedFileIsMovedAsideWhateverItsSizeAndTheReadableKeysStay) {
    const std::string sound = R"({"soundFxVolume": 0.2, "unitScale": 2})";
    const struct {
        const char* what;
        // A function and not a plain text, since the oversized case has to stretch its file after
        // writing it.
        std::function<void(const std::filesystem::path&)> make;
        // In the last two cases a complete object stands in front of the stray bytes, so its keys
        // can still be read; the oversized file yields none.
        bool keepsKeys;
    } cases[] = {
        // Too large to be read: once it was copied as an empty file and then overwritten.
        {"too large",
         [](const std::filesystem::path& p) {
             WriteWholeFile(p, "{}");
             // One byte over the limit, so the case sits right at the edge.
             std::filesystem::resize_file(p, DataFolder::kMaxReadBytes + 1);  // sparse
         },
         false},
        {"followed by NUL bytes",
         [&](const std::filesystem::path& p) { WriteWholeFile(p, sound + std::string(64, '\0')); },
         true},
        {"followed by other bytes",
         [&](const std::filesystem::path& p) { WriteWholeFile(p, sound + "\nleft over"); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir fresh;
        DataFolder freshFolder(fresh.path());
        KeyValueStore freshStore(freshFolder);
        const auto file = fresh.path() / "settings.txt";
        c.make(file);
        // Taken before the store is built, because building it moves this file aside and writes a
        // new one in its place.
        const auto size = std::filesystem::file_size(file);
        LogCapture log;

        SettingsStore settings(freshStore);
        EXPECT_TRUE(settings.FoundDamage());
        EXPECT_EQ(settings.Problems(), std::vector{SettingsProblem::DamagedFileKept});
        // The player's file, whole, under the other name.
        EXPECT_EQ(std::filesystem::file_size(fresh.path() / "settings.txt.damaged"), size);
        EXPECT_NE(log.text.find("settings.txt.damaged"), std::string::npos) << log.text;
        // What could be read is in a sound settings file again, before anything changes.
        const auto reopened = KeyValueStore(freshFolder).Open("settings.txt");
        // Opened through a KeyValueStore of its own, so nothing the first one may remember can
        // hide a bad file.
        ASSERT_TRUE(reopened.ok()) << reopened.error();
        EXPECT_EQ(reopened->HasKey("unitScale"), c.keepsKeys);
        // In the oversized case the key is gone, and Read falls back to the default of 1.
        EXPECT_EQ(settings.Read(kUnitScale), c.keepsKeys ? 2 : 1);
    }
}

TEST_F(SettingsTest, ASettingsPathThatIsAFolderIsLeftAloneAndSaidSo) {
    // The inner folder gives the path some content, so the test would also notice if the folder
    // were emptied or replaced.
    std::filesystem::create_directories(dir.path() / "settings.txt" / "inside");
    LogCapture log;
    SettingsStore settings(store);
    SettingsFields fields;
    LoadSettingsKeys(settings, kMainMenuKeys, fields);

    EXPECT_EQ(settings.Problems(), std::vector{SettingsProblem::PathIsAFolder});
    EXPECT_NE(log.text.find("is a folder, not a file"), std::string::npos) << log.text;
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "settings.txt" / "inside"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "settings.txt.damaged"));
    EXPECT_EQ(fields.unitScale, 1);
    // Defaults still work in memory, but saving must report failure and not seem to succeed.
    EXPECT_FALSE(settings.Store(kUnitScale, 2).ok());
}

TEST(SettingsSaving, AFolderThatCannotBeWrittenIsToldOnceAndWhy) {
    TempDir dir;
    WriteWholeFile(dir.path() / "plain file", "x");
    // The second root is an ordinary file, which cannot hold other files. The third lies under
    // /proc, where Linux lets no program create folders, not even root, so that case depends on
    // the platform.
    const struct {
        const char* what;
        std::filesystem::path root;
        std::optional<SettingsProblem> problem;
    } cases[] = {
        {"writable", dir.path() / "data", std::nullopt},
        {"a file", dir.path() / "plain file", SettingsProblem::DataFolderIsAFile},
        {"a system folder", "/proc/hexfront-data", SettingsProblem::DataFolderReadOnly},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DataFolder folder(c.root);
        KeyValueStore store(folder);
        LogCapture log;
        SettingsStore settings(store);
        EXPECT_EQ(settings.CheckSaving().ok(), !c.problem.has_value());
        // Taking the problem also clears it, so a scene that shows it uses it up for the later
        // ones.
        EXPECT_EQ(settings.TakeProblemToShow(), c.problem);
        // Once told, not again, however often the scenes check.
        (void)settings.CheckSaving();
        EXPECT_EQ(settings.TakeProblemToShow(), std::nullopt);
        if (c.problem) {
            EXPECT_NE(log.text.find("cannot be saved"), std::string::npos) << log.text;
        } else {
            // The check really writes into the folder, which is how it finds out, and must leave
            // nothing behind.
            EXPECT_TRUE(std::filesystem::is_empty(c.root)) << "the trial write is cleared away";
        }
    }
}

TEST(VolumeLabels, ShowTheValueTimesAHundredCutToAWholeNumber) {
    // 0.29f lies just below 0.29, and its exact product of about 28.999999 would be cut to 28, yet
    // the label must be 29. At the same time 0.999999 has to stay at 99, so rounding to the
    // nearest whole number is no way out.
    const struct {
        float volume;
        int label;
    } cases[] = {{0.4f, 40},  {0.999f, 99}, {0.29f, 29}, {0.57f, 57},   {0.58f, 58},
                 {1.0f, 100}, {0.0f, 0},    {0.01f, 1},  {0.005f, 0},   {0.999999f, 99},
                 {0.07f, 7},  {0.123f, 12}, {0.7f, 70},  {0.33333f, 33}};
    for (const auto& c : cases) {
        EXPECT_EQ(VolumeLabel(c.volume), c.label) << c.volume;
    }
}

TEST(VolumeGroups, EachSoundBelongsToItsSlider) {
    const struct {
        GameSound sound;
        VolumeGroup group;
    } cases[] = {
        {GameSound::notAvailable, VolumeGroup::Effects},
        {GameSound::victoryFanfare, VolumeGroup::Effects},
        {GameSound::tankSelected, VolumeGroup::Ambient},
        {GameSound::reinforcementsRadio, VolumeGroup::Ambient},
        {GameSound::matchTrack, VolumeGroup::Music},
        {GameSound::menuTheme, VolumeGroup::Music},
    };
    for (const auto& c : cases) {
        // The number is printed because a scoped enum has no stream output of its own.
        EXPECT_EQ(VolumeGroupOf(c.sound), c.group) << static_cast<int>(c.sound);
    }
}

TEST(Resolutions, EntriesAndTheirSizes) {
    // The extra brackets keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(ResolutionOfEntry(2), (ScreenSize{1280, 1042}));
    EXPECT_EQ(ResolutionOfEntry(0), (ScreenSize{1024, 768}));
    EXPECT_EQ(ResolutionOfEntry(14), (ScreenSize{3840, 2160}));
    // Entries run from 0 to 14, so 15 and -1 are the nearest ones outside and must give no size.
    EXPECT_FALSE(ResolutionOfEntry(15).has_value());
    EXPECT_FALSE(ResolutionOfEntry(-1).has_value());
}

}  // namespace
}  // namespace hexfront
