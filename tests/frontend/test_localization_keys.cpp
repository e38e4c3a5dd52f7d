// The shipped text resources against the keys the game asks for. The keys are gathered from the
// source tree (literal keys passed to GetLocalizedValue and to translated elements), from the key
// tables of the interface and from the unit catalogue, so a label added anywhere without its text
// fails here rather than on a player's screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "match/campaign_panel.h"
#include "model/unit_catalogue.h"
#include "platform/resources.h"
#include "support/temp_dir.h"
#include "texts/languages.h"
#include "texts/localization_manager.h"
#include "texts/text_keys.h"

namespace hexfront {

// Test output names a language by its resource.
void PrintTo(const LanguageEntry& entry, std::ostream* out) {
    *out << entry.resourceName;
}

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Called with nullopt and a null pointer, so the test gives Locate no folder of its own. The
// shipped resources and the source tree are both found from the one folder it returns.
fs::path AssetsRoot() {
    return Resources::Locate(std::nullopt, nullptr);
}
// The assets folder sits beside src/ in the source tree.
fs::path SourceRoot() {
    // parent_path drops the last component, so assets at game/assets lead to game/src.
    return AssetsRoot().parent_path() / "src";
}

// Sizes the string from the file first and then fills it in one read. Binary mode matters: with
// newline translation the stream could deliver fewer characters than file_size counted, leaving
// null characters at the end. file_size throws when the path does not exist.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string text(static_cast<std::size_t>(fs::file_size(path)), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    return text;
}

// Literal keys handed to the dictionary or to a translated element anywhere in the game's code.
std::set<std::string> KeysLiteralInSource(const fs::path& sourceRoot) {
    // The raw strings need the delimiter "re" because the patterns themselves contain a
    // parenthesis followed by a quote, which would end a plain raw string. Group 1 is the key
    // between the quotes. A literal with a backslash in it does not match, and neither does a
    // variable.
    static const std::regex lookup(R"re(GetLocalizedValue\s*\(\s*"([^"\\]*)")re");
    // Covers a named object, a temporary with braces and make_unique: the optional ">" takes the
    // end of the template argument, the optional word the variable's name. From TranslateObject
    // startLabel("startGame", ...) it captures startGame.
    static const std::regex translated(
        R"re(TranslateObject\s*>?\s*(?:\w+\s*)?[({]\s*"([^"\\]*)")re");
    std::set<std::string> keys;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sourceRoot)) {
        const fs::path& path = entry.path();
        // The regular-file test comes with the extension test because the iterator also yields
        // directories, whose names could end in .h or .cpp.
        if (!entry.is_regular_file() || (path.extension() != ".cpp" && path.extension() != ".h")) {
            continue;
        }
        const std::string text = ReadFile(path);
        // The regex iterators keep pointing into text and at the pattern, so the text must be a
        // named string that outlives the loop and the patterns are static.
        for (const std::regex* pattern : {&lookup, &translated}) {
            for (std::sregex_iterator it(text.begin(), text.end(), *pattern), end; it != end;
                 ++it) {
                keys.insert((*it)[1].str());
            }
        }
    }
    return keys;
}

// Merges the sources into one set, so a key asked for in several places is checked once.
std::set<std::string> KeysTheGameAsksFor() {
    std::set<std::string> keys = KeysLiteralInSource(SourceRoot());
    for (const UnitKind& kind : AllUnitKinds()) {
        keys.emplace(kind.nameKey);
        // A unit needs two texts: a kind whose name key is "scout" asks for "scout" and
        // "scoutDesc". The keys of kDescribedTextKeys below follow the same rule, while the
        // campaign, game and interface keys are taken without a description.
        keys.insert(std::string(kind.nameKey) + "Desc");
    }
    for (const std::string_view key : kDescribedTextKeys) {
        keys.emplace(key);
        keys.insert(std::string(key) + "Desc");
    }
    for (const std::string_view key : CampaignTextKeys()) {
        keys.emplace(key);
    }
    keys.insert(kGameTextKeys.begin(), kGameTextKeys.end());
    keys.insert(kInterfaceTextKeys.begin(), kInterfaceTextKeys.end());
    return keys;
}

// The pairs stay in file order and keep repeated keys, while the set holds each key once and
// sorted. With a repeated key, items is therefore longer than keys.
struct ResourceItems {
    std::vector<std::pair<std::string, std::string>> items;
    std::set<std::string> keys;
};

// The items of a shipped resource, with every fault of its form reported as a test failure.
ResourceItems ReadResource(std::string_view resourceName) {
    // Goes back empty, with a failure already added, when the file cannot be read or lacks its
    // items array. One bad item is skipped and the rest are still read.
    ResourceItems read;
    const Resources resources(AssetsRoot());
    const std::string path = LocalizationResourcePath(resourceName);
    const Result<std::string> text = resources.ReadText(path);
    if (!text) {
        // ADD_FAILURE rather than a fatal ASSERT, which GoogleTest allows only in functions
        // returning void.
        ADD_FAILURE() << path << " is missing: " << text.error();
        return read;
    }
    // The last argument turns parse exceptions off, so broken JSON gives a discarded value to test
    // for. The order of the checks matters: indexing a const object with an absent key is
    // undefined, so contains must come before root["items"].
    const Json root = Json::parse(*text, nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("items") ||
        !root["items"].is_array()) {
        ADD_FAILURE() << path << " is not a JSON object with an \"items\" array";
        return read;
    }
    for (const Json& item : root["items"]) {
        // The same order as above: the presence of a member is settled before it is indexed.
        if (!item.is_object() || !item.contains("key") || !item["key"].is_string() ||
            !item.contains("value") || !item["value"].is_string()) {
            ADD_FAILURE() << path << ": an item without a text key and value: " << item.dump();
            continue;
        }
        const std::string key = item["key"].get<std::string>();
        const std::string value = item["value"].get<std::string>();
        EXPECT_FALSE(value.empty()) << path << ": the text of \"" << key << "\" is empty";
        // insert reports false in second when the key was there already. The pair is still added
        // to items below, as neither expectation ends the function.
        EXPECT_TRUE(read.keys.insert(key).second) << path << ": \"" << key << "\" appears twice";
        read.items.emplace_back(key, value);
    }
    return read;
}

TEST(LocalizationKeys, TheSourceScanFindsEveryWayTheCodeAsksForAKey) {
    // Guards the scan itself: a scan that found nothing would let every resource pass.
    const testing::TempDir source;
    fs::create_directories(source.path() / "match");
    testing::WriteWholeFile(source.path() / "match" / "panels.cpp", R"(
        title.SetText(texts.GetLocalizedValue("missionCompleted"));
        std::string t = manager.GetLocalizedValue( "turn" ) + "/";
        TranslateObject startLabel("startGame", startText, manager);
        auto exitLabel = std::make_unique<TranslateObject>("exit", exitText, manager);
        labels.emplace_back(TranslateObject{"yes", yesText, manager});
        texts.GetLocalizedValue(keyOfTheRow);  // not a literal: the tables cover these
    )");
    // The scan works on plain text and knows no C++ syntax, so a call inside a comment counts as
    // well. This file also proves that headers are read.
    testing::WriteWholeFile(source.path() / "match" / "panels.h",
                            "// GetLocalizedValue(\"inHeader\")\n");
    testing::WriteWholeFile(source.path() / "notes.txt", "GetLocalizedValue(\"notCode\")");
    EXPECT_EQ(KeysLiteralInSource(source.path()),
              (std::set<std::string>{"missionCompleted", "turn", "startGame", "exit", "yes",
                                     "inHeader"}));
}

// Carries no state of its own; each test below runs once for each entry of kLanguages.
class ShippedResource : public ::testing::TestWithParam<LanguageEntry> {};

TEST_P(ShippedResource, ParsesAndHoldsEveryKeyTheGameAsksFor) {
    // Fatal, because walking a directory that does not exist would throw out of the key scan
    // instead of giving this explanation.
    ASSERT_TRUE(fs::is_directory(SourceRoot()))
        << "the game's sources are not beside the assets at " << AssetsRoot();
    const ResourceItems read = ReadResource(GetParam().resourceName);
    if (read.items.empty()) {
        return;  // already reported
    }
    for (const std::string& key : KeysTheGameAsksFor()) {
        // Not fatal, so one run lists all the keys a language lacks.
        EXPECT_TRUE(read.keys.contains(key))
            << GetParam().resourceName << " has no text for \"" << key << "\"";
    }
}

TEST_P(ShippedResource, HoldsExactlyTheKeysOfTheEnglishTexts) {
    const ResourceItems english = ReadResource("localizedUI_english");
    const ResourceItems read = ReadResource(GetParam().resourceName);
    if (read.items.empty()) {
        return;  // already reported
    }
    // set_difference needs sorted ranges, which std::set provides. It runs in both directions:
    // with English {a, b} and another language {b, c}, a is missing and c is extra.
    std::vector<std::string> missing;
    std::set_difference(english.keys.begin(), english.keys.end(), read.keys.begin(),
                        read.keys.end(), std::back_inserter(missing));
    std::vector<std::string> extra;
    std::set_difference(read.keys.begin(), read.keys.end(), english.keys.begin(),
                        english.keys.end(), std::back_inserter(extra));
    EXPECT_TRUE(missing.empty()) << GetParam().resourceName << " lacks "
                                 << ::testing::PrintToString(missing);
    EXPECT_TRUE(extra.empty()) << GetParam().resourceName
                               << " has keys English lacks: " << ::testing::PrintToString(extra);
}

TEST_P(ShippedResource, LoadsWholeIntoTheDictionary) {
    const ResourceItems read = ReadResource(GetParam().resourceName);
    if (read.items.empty()) {
        return;  // already reported
    }
    const Resources resources(AssetsRoot());
    LocalizationManager manager(resources);
    manager.CheckLanguage(GetParam().value);
    ASSERT_TRUE(manager.GetIsReady());
    // The count is compared as well as the texts, since looking up known keys would not reveal an
    // additional entry in the dictionary.
    EXPECT_EQ(manager.EntryCount(), read.items.size());
    for (const auto& [key, value] : read.items) {
        EXPECT_EQ(manager.GetLocalizedValue(key), value) << key;
    }
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, ShippedResource, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<LanguageEntry>& param) {
                             // The name becomes part of the test's name, so resource names must be
                             // unique and hold only letters, digits and underscores.
                             return std::string(param.param.resourceName);
                         });

}  // namespace
}  // namespace hexfront
