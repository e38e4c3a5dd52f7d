/*
 * Exercises the loading of language resources, the choice of a language at first start and the
 * updating of texts on display. Most tests use a fixture that writes small JSON resources into a
 * temporary assets folder, from which a LocalizationManager fills its dictionary. TranslateObject
 * ties a text element to a manager; the elements here record what is written to them. Languages
 * are passed as numbers, such as 0 for English and 6 for French. The tests at the end need no
 * files: they turn locale strings and environment variables into those numbers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "match/settings/settings_store.h"
#include "platform/data_folder.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/task.h"
#include "support/temp_dir.h"
#include "texts/localization_loading.h"
#include "texts/localization_manager.h"
#include "texts/system_language.h"
#include "texts/translate_object.h"

namespace hexfront {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;
using testing::WriteWholeFile;

// Catches what the game logs for the length of a test.
class LogCapture {
  public:
    LogCapture() {
        // The sink captures this, so the object must stay where it is while installed. SetSink
        // hands back the sink it replaces, which the destructor reinstates; nested captures
        // therefore have to end in reverse order.
        previous_ = Log::SetSink([this](LogLevel level, std::string_view message) {
            lines.emplace_back(level, std::string(message));
        });
    }
    ~LogCapture() { Log::SetSink(previous_); }
    bool Has(LogLevel level, std::string_view message) const {
        for (const auto& [l, m] : lines) {
            // Level and whole message must match exactly; part of a message is not enough.
            if (l == level && m == message) {
                return true;
            }
        }
        return false;
    }
    std::vector<std::pair<LogLevel, std::string>> lines;

  private:
    Log::Sink previous_;
};

// A player's data folder, where each start opens "settings.txt" anew.
struct PlayerData {
    // The order of these members matters: the folder is built from the directory's path and the
    // store from the folder, and they are destroyed the other way round.
    TempDir dir;
    DataFolder folder{dir.path()};
    KeyValueStore store{folder};
};

// The returned lookup owns its copy of the variables, so a temporary map may be passed in. A name
// that is absent gives nullopt, while one set to "" gives an empty string, a difference the
// environment tests rely on.
EnvironmentLookup FakeEnvironment(std::map<std::string, std::string> variables) {
    return [variables = std::move(variables)](const char* name) -> std::optional<std::string> {
        const auto found = variables.find(name);
        if (found == variables.end()) {
            return std::nullopt;
        }
        return found->second;
    };
}

class RecordingText : public TranslatableText {
  public:
    void SetText(std::string text) override {
        shown = std::move(text);
        // Counting the writes shows a repeated write even when the text stays the same.
        ++writes;
    }
    std::string shown;
    int writes = 0;
};

// An assets folder with an English and a French resource of two keys each.
class LocalizationTest : public ::testing::Test {
  protected:
    // The members are built before SetUp runs, so the manager exists before its files do. That
    // works because a resource is read when a load asks for it.
    void SetUp() override {
        fs::create_directories(temp_.path() / "localization");
        Write("localizedUI_english", R"({"items":[{"key":"turn","value":"Turn"},
                                                   {"key":"easy","value":"Easy"}]})");
        Write("localizedUI_french", R"({"items":[{"key":"turn","value":"Tour"},
                                                  {"key":"easy","value":"Facile"}]})");
    }
    void Write(const std::string& name, const std::string& json) {
        WriteWholeFile(temp_.path() / "localization" / (name + ".json"), json);
    }

    // Each member here is built from the one before it, so keep the order. The log capture comes
    // last and thus records nothing from the manager's construction.
    TempDir temp_;
    Resources resources_{temp_.path()};
    LocalizationManager manager_{resources_};
    LogCapture log_;
};

TEST_F(LocalizationTest, LoadsAResourceAndLooksUpItsKeys) {
    EXPECT_FALSE(manager_.GetIsReady());
    // A lookup that finds nothing answers with this fixed sentence, both before a load and for an
    // unknown key.
    EXPECT_EQ(manager_.GetLocalizedValue("turn"), "Localized text not found");

    ASSERT_TRUE(manager_.LoadLocalizedText("localizedUI_english").ok());
    EXPECT_TRUE(manager_.GetIsReady());
    EXPECT_EQ(manager_.GetLocalizedValue("turn"), "Turn");
    EXPECT_EQ(manager_.GetLocalizedValue("easy"), "Easy");
    EXPECT_TRUE(log_.Has(LogLevel::Info, "Data loaded, dictionary contains: 2 entries"));
    // Keys are matched exactly: another case or a stray blank is another key.
    for (const char* key : {"hard", "Turn", "turn ", ""}) {
        EXPECT_EQ(manager_.GetLocalizedValue(key), "Localized text not found") << key;
    }
    // The lower layers see the same dictionary through the text lookup.
    const TextLookup& lookup = manager_;
    EXPECT_EQ(lookup.GetLocalizedValue("easy"), "Easy");
}

TEST_F(LocalizationTest, TheSameResourceTwiceWithoutASwitchChangesNothing) {
    ASSERT_TRUE(manager_.LoadLocalizedText("localizedUI_english").ok());
    // Even if the file changed in between, it is not read again until the language switches.
    Write("localizedUI_english", R"({"items":[{"key":"turn","value":"Changed"},
                                               {"key":"extra","value":"Extra"}]})");
    ASSERT_TRUE(manager_.LoadLocalizedText("localizedUI_english").ok());
    EXPECT_EQ(manager_.EntryCount(), 2u);
    // The value is what proves that the file was not read again: the rewritten resource also has
    // two entries, so the count alone could not tell.
    EXPECT_EQ(manager_.GetLocalizedValue("turn"), "Turn");
    EXPECT_EQ(manager_.FilesAlreadyLoaded(), std::vector<std::string>{"localizedUI_english"});

    // The switch empties both the dictionary and the list of loaded names; without the latter, the
    // next load of this name would be skipped.
    manager_.SetToLoadNewLanguage();
    EXPECT_EQ(manager_.EntryCount(), 0u);
    EXPECT_TRUE(manager_.FilesAlreadyLoaded().empty());
    EXPECT_TRUE(manager_.GetIsReady()) << "a switch does not clear readiness";
    ASSERT_TRUE(manager_.LoadLocalizedText("localizedUI_english").ok());
    EXPECT_EQ(manager_.GetLocalizedValue("turn"), "Changed");
}

TEST_F(LocalizationTest, AMissingResourceLogsAndEveryLookupGivesTheMissingText) {
    const Status status = manager_.LoadLocalizedText("localizedUI_klingon");
    EXPECT_FALSE(status.ok());
    EXPECT_TRUE(log_.Has(LogLevel::Error, "Cannot find file!"));
    EXPECT_FALSE(manager_.GetIsReady());
    EXPECT_EQ(manager_.EntryCount(), 0u);
    EXPECT_EQ(manager_.GetLocalizedValue("turn"), "Localized text not found");
    // A name that would climb out of the assets is just as missing.
    EXPECT_FALSE(manager_.LoadLocalizedText("../../etc/passwd").ok());
}

TEST_F(LocalizationTest, LaterItemsWinAndItemsWithoutTextsAreSkipped) {
    // Of these six items two entries remain. The second "turn" replaces the first, "hard" is
    // complete, and the others lack a value, have a number for a key or are no object. The extra
    // "version" and "note" fields do no harm.
    Write("localizedUI_german", R"({"version":2,"items":[
        {"key":"turn","value":"Zug"},
        {"key":"turn","value":"Runde","note":"ignored"},
        {"key":"easy"},
        {"key":7,"value":"number key"},
        "not an item",
        {"key":"hard","value":"Schwer"}]})");
    ASSERT_TRUE(manager_.LoadLocalizedText("localizedUI_german").ok());
    EXPECT_EQ(manager_.GetLocalizedValue("turn"), "Runde");
    EXPECT_EQ(manager_.GetLocalizedValue("hard"), "Schwer");
    EXPECT_EQ(manager_.GetLocalizedValue("easy"), "Localized text not found");
    EXPECT_EQ(manager_.EntryCount(), 2u);
    EXPECT_TRUE(log_.Has(LogLevel::Info, "Data loaded, dictionary contains: 2 entries"));
}

TEST_F(LocalizationTest, ADamagedResourceIsReportedAndLeavesTheDictionaryAsItWas) {
    ASSERT_TRUE(manager_.LoadLocalizedText("localizedUI_english").ok());
    // In turn: a document cut off before its closing brackets, an array at the top level, no
    // "items", "items" as an object instead of an array, and an empty file.
    for (const char* damaged : {R"({"items":[{"key":"turn","value":"Zug"})", R"([1,2])",
                                R"({"entries":[]})", R"({"items":{"key":"turn"}})", ""}) {
        SCOPED_TRACE(damaged);
        Write("localizedUI_german", damaged);
        // Each round loads the same name, so a failed load must not be remembered as loaded;
        // otherwise the second round would report success without reading the file.
        const Status status = manager_.LoadLocalizedText("localizedUI_german");
        ASSERT_FALSE(status.ok());
        EXPECT_NE(status.error().find("localizedUI_german"), std::string::npos) << status.error();
        // The first damaged text holds a complete "turn" item before it breaks off, and even that
        // must not reach the dictionary.
        EXPECT_EQ(manager_.GetLocalizedValue("turn"), "Turn");
        EXPECT_EQ(manager_.EntryCount(), 2u);
    }
}

TEST_F(LocalizationTest, CheckLanguageReplacesTheTextsAndFallsBackToEnglish) {
    manager_.CheckLanguage(6);
    EXPECT_EQ(manager_.GetLocalizedValue("turn"), "Tour");
    // Just the current language's file is listed, since CheckLanguage starts afresh instead of
    // adding to what was loaded.
    EXPECT_EQ(manager_.FilesAlreadyLoaded(), std::vector<std::string>{"localizedUI_french"});
    for (const int outsideTheTable : {0, -1, 9, 42}) {
        manager_.CheckLanguage(outsideTheTable);
        EXPECT_EQ(manager_.GetLocalizedValue("turn"), "Turn") << outsideTheTable;
    }
    // A language whose file is missing leaves no text of the previous one behind.
    manager_.CheckLanguage(8);
    // Number 8 is a known language without a file in this fixture, so there is no fallback to
    // English as there is for the unknown numbers 9 and 42.
    EXPECT_EQ(manager_.GetLocalizedValue("turn"), "Localized text not found");
}

TEST_F(LocalizationTest, FirstStartStoresTheSystemLanguageAndLaterStartsKeepThePlayersChoice) {
    PlayerData data;
    const EnvironmentLookup french = FakeEnvironment({{"LANG", "fr_FR.UTF-8"}});
    {
        SettingsStore firstStart(data.store);
        // The empty list means the platform names no preferred locales, which leaves the decision
        // to the LANG variable: "fr_FR.UTF-8" gives 6.
        const int language = manager_.FirstLanguageCheck(firstStart, {}, french);
        EXPECT_EQ(language, 6);
        // Reading through a new SettingsStore shows that the value reached the shared store and is
        // not just held by firstStart.
        EXPECT_EQ(SettingsStore(data.store).Read(kLanguage), 6) << "written to the file at once";
        manager_.CheckLanguage(language);
        RecordingText label;
        const TranslateObject translated("easy", label, manager_);
        EXPECT_EQ(label.shown, "Facile");

        // The player picks English in the options, which store it; the texts follow at once.
        ASSERT_TRUE(firstStart.Store(kLanguage, 0).ok());
        // This one call both loads the new language and rewrites the registered label; no separate
        // refresh is asked for.
        manager_.ReloadLanguage(0);
        EXPECT_EQ(label.shown, "Easy");
    }
    // The next start, still on a French system, stays English.
    SettingsStore nextStart(data.store);
    LocalizationManager nextRun(resources_);
    // A stored 0 is a real choice and must not be mistaken for "nothing stored", or the French
    // system would win again with 6.
    EXPECT_EQ(nextRun.FirstLanguageCheck(nextStart, {}, french), 0);
    EXPECT_EQ(SettingsStore(data.store).Read(kLanguage), 0);
}

TEST_F(LocalizationTest, AFirstStartThatCannotStoreTheLanguageStillGetsIt) {
    PlayerData data;
    // Failing just before the rename makes the write fail as a full disk would, so settings.txt
    // never appears.
    data.folder.SetBeforeRenameHook(
        [](const fs::path&, const fs::path&) { return Status::Failure("disk full"); });
    SettingsStore settings(data.store);
    const EnvironmentLookup chinese = FakeEnvironment({{"LANG", "zh_CN.UTF-8"}});
    EXPECT_EQ(manager_.FirstLanguageCheck(settings, {}, chinese), 3);
    EXPECT_FALSE(data.folder.FileExists("settings.txt"));
    // Nothing was stored, so the next start asks the system again rather than reading a guess.
    EXPECT_FALSE(settings.Has(kLanguage));
    // Asking with another system language tells the two cases apart: a remembered first answer
    // would be 3 again, while a new detection gives 5.
    EXPECT_EQ(manager_.FirstLanguageCheck(settings, {}, FakeEnvironment({{"LANG", "de_AT"}})), 5);
}

TEST_F(LocalizationTest, TranslatedTextsFollowTheLanguageUntilTheyAreGone) {
    manager_.CheckLanguage(0);
    RecordingText kept;
    RecordingText dropped;
    // The constructor registers the element and writes its text at once. The RecordingText is
    // declared first because it has to outlive the TranslateObject that writes to it.
    const TranslateObject keptText("turn", kept, manager_);
    {
        const TranslateObject droppedText("easy", dropped, manager_);
        EXPECT_EQ(dropped.shown, "Easy");
        EXPECT_EQ(manager_.TranslatedTextCount(), 2u);
    }
    // Leaving the block destroyed droppedText, and its destructor took it off the manager's list.
    EXPECT_EQ(manager_.TranslatedTextCount(), 1u);
    manager_.CheckLanguage(6);
    manager_.RefreshAllTranslatedTexts();
    EXPECT_EQ(kept.shown, "Tour");
    EXPECT_EQ(dropped.shown, "Easy") << "a destroyed element is never written again";
    // The single write is the one from construction; the later switch to French added none.
    EXPECT_EQ(dropped.writes, 1);
}

// A text element whose refresh tears down another translated element and puts up a new one, as
// a panel rebuilding itself on a language change would.
class RebuildingText : public TranslatableText {
  public:
    void SetText(std::string text) override {
        shown = std::move(text);
        // Both pointers are still null when the constructor writes the first text, so nothing is
        // rebuilt then. Clearing victim afterwards limits the rebuilding to one time.
        if (manager != nullptr && victim != nullptr) {
            // This destroys a registered element while the manager is still going through its
            // elements, and the next statement but one registers a new one during the same pass.
            victim->reset();
            victim = nullptr;
            replacement = std::make_unique<TranslateObject>("easy", replacementText, *manager);
        }
    }
    std::string shown;
    LocalizationManager* manager = nullptr;
    std::unique_ptr<TranslateObject>* victim = nullptr;
    // Declared before replacement so that it is destroyed after the element that refers to it.
    RecordingText replacementText;
    std::unique_ptr<TranslateObject> replacement;
};

TEST_F(LocalizationTest, ElementsMayComeAndGoWhileTextsRefresh) {
    manager_.CheckLanguage(0);
    RebuildingText rebuilding;
    RecordingText victimText;
    // Registered ahead of the victim, so the refresh reaches this element first and the victim is
    // gone before its own turn.
    const TranslateObject first("turn", rebuilding, manager_);
    auto victim = std::make_unique<TranslateObject>("easy", victimText, manager_);
    // Set only now that both elements exist, which arms the teardown for the coming language
    // change.
    rebuilding.manager = &manager_;
    rebuilding.victim = &victim;

    manager_.CheckLanguage(6);
    manager_.RefreshAllTranslatedTexts();
    EXPECT_EQ(rebuilding.shown, "Tour");
    EXPECT_EQ(victim, nullptr);
    EXPECT_EQ(victimText.shown, "Easy") << "torn down before its turn came";
    // The replacement was created after the French texts had been loaded, so it shows "Facile"
    // from its construction on.
    EXPECT_EQ(rebuilding.replacementText.shown, "Facile");
    // The two are the rebuilding element and the replacement; the victim no longer counts.
    EXPECT_EQ(manager_.TranslatedTextCount(), 2u);
}

TEST_F(LocalizationTest, AManagerGoneFirstLeavesItsElementsSafe) {
    RecordingText label;
    // Held by pointer so that the manager can be destroyed while the element bound to it lives on.
    auto shortLived = std::make_unique<LocalizationManager>(resources_);
    shortLived->CheckLanguage(0);
    TranslateObject translated("turn", label, *shortLived);
    shortLived.reset();
    // With its manager gone the refresh does nothing: the label keeps its text, and the count
    // stays at the one write from construction.
    translated.RefreshValue();
    EXPECT_EQ(label.shown, "Turn");
    EXPECT_EQ(label.writes, 1);
}  // the element unregisters from nobody here

TEST_F(LocalizationTest, TheProgramKeepsOneManager) {
    // The program's manager outlives this test, so it gets resources that do too.
    static const Resources program(temp_.path());
    const Resources other(temp_.path() / "elsewhere");
    LocalizationManager& first = LocalizationManager::MakeInstance(program);
    EXPECT_EQ(LocalizationManager::instance(), &first);
    // Once the instance exists, a further call returns it and leaves the new resources aside,
    // which is why the English text can still be loaded below.
    EXPECT_EQ(&LocalizationManager::MakeInstance(other), &first);
    first.CheckLanguage(0);
    EXPECT_EQ(LocalizationManager::instance()->GetLocalizedValue("turn"), "Turn");
}

TEST_F(LocalizationTest, TheLoadingTaskEndsOnceTheTextsAreReady) {
    Scheduler scheduler;
    // Start already runs the task up to its first wait, so with the file present it finishes
    // without a single frame being run.
    const TaskHandle loading = scheduler.Start(StartLocatization(manager_, 6));
    EXPECT_TRUE(loading.IsDone()) << "a present resource loads at once";
    EXPECT_EQ(manager_.GetLocalizedValue("turn"), "Tour");

    // With the resource missing the task waits, frame after frame, until texts arrive.
    LocalizationManager empty(resources_);
    const TaskHandle waiting = scheduler.Start(StartLocatization(empty, 8));
    scheduler.RunFrames(3);
    EXPECT_FALSE(waiting.IsDone());
    // The task asked for language 8 but ends with English loaded: it waits for the manager to have
    // texts, not for a particular language.
    ASSERT_TRUE(empty.LoadLocalizedText("localizedUI_english").ok());
    scheduler.RunFrames(1);
    EXPECT_TRUE(waiting.IsDone());
}

TEST(SystemLanguage, LocaleStringsMapToTheLanguagesWeShip) {
    // Case does not matter, "-" and "_" both separate the region, and whatever follows "." or "@"
    // is ignored. The language part has to match as a whole, so "english" is not taken for "en",
    // and "_FR" has no language part at all. Nullopt is kept apart from 0, which means English was
    // really named.
    const std::vector<std::pair<std::string, std::optional<int>>> cases = {
        {"en_US.UTF-8", 0},
        {"es_ES", 1},
        {"es-419", 1},
        {"pt-BR", 2},
        {"pt_PT.UTF-8", 2},
        {"ja_JP.eucJP", 4},
        {"de_DE@euro", 5},
        {"DE", 5},
        {"fr_FR.UTF-8", 6},
        {"fr", 6},
        {"it_IT", 7},
        {"ru_RU.KOI8-R", 8},
        // Chinese, simplified or traditional, in every spelling the platforms use.
        {"zh", 3},
        {"zh_CN.UTF-8", 3},
        {"zh_SG", 3},
        {"zh_TW.Big5", 3},
        {"zh_HK", 3},
        {"zh_Hans", 3},
        {"zh-Hant-TW", 3},
        {"zh-Hans-CN", 3},
        // No language, or one we do not ship.
        {"C", std::nullopt},
        {"C.UTF-8", std::nullopt},
        {"POSIX", std::nullopt},
        {"", std::nullopt},
        {"nl_NL", std::nullopt},
        {"ko_KR.UTF-8", std::nullopt},
        {"english", std::nullopt},
        {"_FR", std::nullopt},
    };
    for (const auto& [locale, language] : cases) {
        EXPECT_EQ(LanguageOfLocale(locale), language) << '"' << locale << '"';
    }
}

TEST(SystemLanguage, TheEnvironmentIsReadAsTheCLibraryDoes) {
    // The first variable that is set and not empty decides, in the order LC_ALL, LC_MESSAGES,
    // LANG. In the third case LC_ALL gives 5 although the other two name Japanese and French. With
    // LC_ALL at "nl_NL" the result is 0, the English default, and LANG is not consulted.
    const std::vector<std::pair<std::map<std::string, std::string>, int>> cases = {
        {{{"LANG", "fr_FR.UTF-8"}}, 6},
        {{{"LANG", "zh_CN.UTF-8"}}, 3},
        {{{"LC_ALL", "de_DE.UTF-8"}, {"LC_MESSAGES", "ja_JP"}, {"LANG", "fr_FR"}}, 5},
        {{{"LC_MESSAGES", "ja_JP"}, {"LANG", "fr_FR"}}, 4},
        // An empty variable is as good as unset; a set one decides, even if we do not ship it.
        {{{"LC_ALL", ""}, {"LANG", "ru_RU"}}, 8},
        {{{"LC_ALL", "nl_NL"}, {"LANG", "fr_FR"}}, 0},
        {{{"LANG", "C"}}, 0},
        {{}, 0},
    };
    for (const auto& [variables, language] : cases) {
        EXPECT_EQ(DetectSystemLanguage({}, FakeEnvironment(variables)), language)
            << ::testing::PrintToString(variables);
    }
}

TEST(SystemLanguage, ThePlatformsPreferredLocalesComeFirst) {
    const EnvironmentLookup french = FakeEnvironment({{"LANG", "fr_FR.UTF-8"}});
    const std::vector<std::string> dutchThenGerman = {"nl-NL", "de-DE", "en-US"};
    // Unlike the environment variables, a preferred locale that is not shipped is passed over:
    // Dutch is skipped and German, the next in the list, gives 5.
    EXPECT_EQ(DetectSystemLanguage(dutchThenGerman, french), 5);
    const std::vector<std::string> englishFirst = {"en-GB", "ja-JP"};
    // English is number 0, yet it counts as a match and ends the search before Japanese or the
    // French environment is tried.
    EXPECT_EQ(DetectSystemLanguage(englishFirst, french), 0);
    const std::vector<std::string> nothingWeShip = {"nl-NL", "ko-KR"};
    // The environment is asked only when no entry in the list matches; here that gives French, 6.
    EXPECT_EQ(DetectSystemLanguage(nothingWeShip, french), 6);
}

}  // namespace
}  // namespace hexfront
