/*
 * Checks the list a player picks a scenario from: which files of the Maps folder become entries,
 * how these are titled, pictured and filtered, and how a map that cannot be played is refused. The
 * fixture tests put their files in the folder first and then open the controller, because the list
 * has to find them there. Results are read from the widgets as well as from mapsSavedFiles. An
 * entry's widget name is built from its index in the list, which ties the two together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "mapdoc/map_preview.h"
#include "match/scenario_list.h"
#include "match_test_support.h"
#include "texts/localization_manager.h"
#include "ui/dropdown.h"
#include "ui/scroll_list.h"
#include "ui/widgets.h"

namespace hexfront::testing {
namespace {

class ScenarioListTest : public MatchTest {
  protected:
    // The titles of the entries shown, in list order.
    std::vector<std::string> ShownTitles() {
        std::vector<std::string> titles;
        // Hidden children are skipped, so the result reflects the filter in force. The cast relies
        // on each visible child being a Button.
        for (const auto& child : manager->scenarioList.list.Children()) {
            if (child->IsVisible()) {
                titles.push_back(static_cast<Button&>(*child).label().GetText());
            }
        }
        return titles;
    }
    // For a file at index 3 this looks up the child "map3". The result is dereferenced at once, so
    // the file has to be in the list.
    Element& Entry(std::string_view fileName) {
        return *manager->scenarioList.list.Child("map" + std::to_string(IndexOf(fileName)));
    }
};

// The whole name has to match: without the "8P - ", or with one blank too many at the end, the
// name comes back unchanged even in Chinese. It also comes back unchanged for languages 0 and 4.
TEST(MapTitles, ChineseTitlesOnlyForTheBuiltInNamesExactly) {
    EXPECT_EQ(GetMapNameByLanguage("8P - Total War", kLanguageChinese), "全面战争");
    EXPECT_EQ(GetMapNameByLanguage("2P - Battle of the Three Lakes", kLanguageChinese), "三湖大战");
    EXPECT_EQ(GetMapNameByLanguage("Total War", kLanguageChinese), "Total War");
    EXPECT_EQ(GetMapNameByLanguage("8P - Total War ", kLanguageChinese), "8P - Total War ");
    EXPECT_EQ(GetMapNameByLanguage("8P - Total War", 0), "8P - Total War");
    EXPECT_EQ(GetMapNameByLanguage("8P - Total War", 4), "8P - Total War");
}

TEST_F(ScenarioListTest, EveryBuiltInMapIsListedStartableAndTitledInChinese) {
    InstallAllMaps();
    // The same board under a name that is not built in: it is the thirtieth map, and its title has
    // to stay "Total War" while the built-in one is translated.
    std::filesystem::copy_file(BuiltInMap("8P - Total War"), dir.path() / "Maps" / "Total War.txt");
    Open(keys, kLanguageChinese);
    const auto& maps = manager->scenarioList.mapsSavedFiles;
    ASSERT_EQ(maps.size(), 30u);
    for (const ScenarioMap& map : maps) {
        EXPECT_EQ(map.problemKey, "") << map.fileName;
        // A built-in file name begins with its player count, so '8' - '0' gives 8. The copy begins
        // with a letter, so its count is spelled out.
        EXPECT_EQ(map.numberOfPlayers, map.fileName == "Total War.txt" ? 8 : map.fileName[0] - '0')
            << map.fileName;
        EXPECT_FALSE(Entry(map.fileName).Child("warning")->IsVisible()) << map.fileName;
    }
    const std::vector<std::string> titles = ShownTitles();
    EXPECT_NE(std::find(titles.begin(), titles.end(), "全面战争"), titles.end());
    EXPECT_NE(std::find(titles.begin(), titles.end(), "Total War"), titles.end());
    EXPECT_EQ(std::find(titles.begin(), titles.end(), "8P - Total War"), titles.end());
}

TEST_F(ScenarioListTest, EachRowShowsItsMapsPictureAndADamagedMapTheMark) {
    InstallBoard("Duel", R"(
         . .
        . w .
         . .
        start -1,0
        start 1,0
    )");
    WriteMap("Broken json.txt", "{ not a document");
    Open();
    const auto picture = [&](std::string_view file) {
        return static_cast<Image&>(*Entry(file).Child("preview")).image;
    };
    const std::string first = picture("Duel.txt");
    // Only the part up to the '#' is fixed here. The last check of this test compares the whole
    // string, so for the same file name a new board still has to give a different reference.
    EXPECT_TRUE(first.starts_with("data:Previews/Duel.txt.svg#")) << first;
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "Previews" / "Duel.txt.svg"));
    EXPECT_EQ(picture("Broken json.txt"), kDamagedMapPicture);

    // Saved again with another board: the list shows the new picture, not the one it drew first.
    InstallBoard("Duel", R"(
         . .
        . . .
         . .
        start -1,0
        start 1,0
    )");
    manager->scenarioList.RefreshPlayScenariosPanel(0);
    EXPECT_NE(picture("Duel.txt"), first);
}

TEST_F(ScenarioListTest, NamesWithTwoDotsAreLeftAloneAndNotListed) {
    InstallMaps({"4P - Total Mess"});
    std::filesystem::copy_file(BuiltInMap("2P - Big Lake Battle"),
                               dir.path() / "Maps" / "Big Lake.txt");
    WriteMap("Big Lake.old.txt", "a player's backup");
    WriteMap("notes.v2.final", "anything copied here");
    Open();
    // Comparing the whole vector checks the order too, and that neither two-dot name got in,
    // although one of them ends in ".txt".
    EXPECT_EQ(ShownTitles(), (std::vector<std::string>{"4P - Total Mess", "Big Lake"}));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "Maps" / "Big Lake.old.txt"));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "Maps" / "notes.v2.final"));
}

TEST_F(ScenarioListTest, FilterEntriesShowTheMapsOfThatPlayerCount) {
    InstallAllMaps();
    Open();
    Dropdown& filter = manager->scenarioList.filter;
    ASSERT_EQ(filter.Options().size(), 8u);
    EXPECT_EQ(filter.Options()[3], "filterBy3");
    // Entry 0 shows all maps and entry n those for n + 1 players: 3 gives the "4P" maps and 7 the
    // "8P" one.
    filter.SetValue(3);
    std::vector<std::string> titles = ShownTitles();
    EXPECT_EQ(titles.size(), 10u);
    for (const std::string& title : titles) {
        EXPECT_EQ(title.substr(0, 2), "4P") << title;
    }
    filter.SetValue(7);
    EXPECT_EQ(ShownTitles(), (std::vector<std::string>{"8P - Total War"}));
    filter.SetValue(0);
    EXPECT_EQ(ShownTitles().size(), 29u);
}

// Maps a player may find in his folder that no match can be played on.
struct BrokenMap {
    const char* name;
    const char* contents;  // empty: the built-in 4-player map with the edit below
    const char* problemKey;
};

TEST_F(ScenarioListTest, DamagedAndUnstartableMapsAreMarkedAndRefusedInThePlayersLanguage) {
    InstallMaps({"4P - Total Mess"});
    const std::string real = ReadWholeFile(BuiltInMap("4P - Total Mess"));
    std::string withoutCount = real;
    // Both texts are 20 characters long and only the key's last letter changes, so the document
    // stays well formed and lacks just its count. The built-in file must contain exactly this
    // text, spacing included: otherwise find gives npos and replace throws.
    withoutCount.replace(withoutCount.find("\"numberOfPlayers\": 4"), 20, "\"numberOfPlayerz\": 4");
    std::string tooMany = real;
    tooMany.replace(tooMany.find("\"numberOfPlayers\": 4"), 20, "\"numberOfPlayers\": 6");
    // The first two do not hold a whole map and count as damaged. The last two are complete maps
    // whose player count is absent or larger than the four the map is made for, so they can be
    // read but not started.
    const std::vector<std::pair<std::string, std::string>> broken = {
        {"Broken json.txt", "{ \"mapWidth\": 11, "},
        {"Half a map.txt", "{ \"mapWidth\": 11, \"numberOfPlayers\": 2 }"},
        {"No count.txt", withoutCount},
        {"Six on four.txt", tooMany},
    };
    for (const auto& [name, contents] : broken) {
        WriteMap(name, contents);
    }

    Resources resources(Resources::Locate(std::nullopt, nullptr));
    // A real dictionary, so that the refusals are checked as translated text. It is local to this
    // test and would be destroyed before the fixture's manager, which is why the manager is reset
    // at the end.
    LocalizationManager french(resources);
    ASSERT_TRUE(french.LoadLocalizedText("localizedUI_french"));
    Open(french);

    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Broken json.txt", "errorDamagedMap"},
        {"Half a map.txt", "errorDamagedMap"},
        {"No count.txt", "errorMapCannotStart"},
        {"Six on four.txt", "errorMapCannotStart"},
    };
    for (const auto& [name, key] : expected) {
        SCOPED_TRACE(name);
        const ScenarioMap& map =
            manager->scenarioList.mapsSavedFiles[static_cast<std::size_t>(IndexOf(name))];
        EXPECT_EQ(map.problemKey, key);
        EXPECT_TRUE(Entry(name).Child("warning")->IsVisible());

        // Cleared in each round, so that the one sound and the message below belong to this press
        // and not to an earlier map's.
        screen.sounds.clear();
        manager->messageShown.clear();
        ASSERT_TRUE(ui.Press(Entry(name).Path()));
        Settle();
        EXPECT_EQ(manager->messageShown, french.GetLocalizedValue(key));
        // Needed beside the comparison above: if the key were absent from the dictionary, both
        // sides there could hold the same not-found text.
        EXPECT_NE(manager->messageShown, kLocalizedTextNotFound);
        EXPECT_EQ(screen.Count("notAvailable"), 1);
        EXPECT_TRUE(manager->canChangeMap);
        // Still -1 and a board of width 0: the refusal came before anything was selected or built.
        EXPECT_EQ(manager->currentSlotToLoadFileSelected, -1);
        EXPECT_FALSE(manager->setupOptions.ButtonStartGame.IsVisible());
        EXPECT_EQ(manager->map().board.mapWidth, 0);
        ASSERT_TRUE(ui.Press("MessagePanel/close"));
        Settle();
    }
    // Nothing the list or the refusals did touched the files.
    for (const auto& [name, contents] : broken) {
        EXPECT_EQ(ReadWholeFile(dir.path() / "Maps" / name), contents) << name;
    }
    // A sound map after the refusals still starts.
    Choose("4P - Total Mess");
    EXPECT_GT(manager->map().board.mapWidth, 0);
    EXPECT_TRUE(manager->setupOptions.ButtonStartGame.IsVisible());
    manager.reset();  // before the dictionary it reads
}

}  // namespace
}  // namespace hexfront::testing
