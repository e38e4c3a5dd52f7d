/*
 * Lists the map documents of a folder, checks whether each can start a match, and shows them as
 * rows with a title, a picture and marks. RefreshPlayScenariosPanel fills `mapsSavedFiles`, then
 * brings the rows in line with it through Entry, and finally applies the filter. A row's number is
 * the index into `mapsSavedFiles`, and that index is what onMapPressed, ShowSelection and the
 * filter work with. Rows are kept and reused between refreshes, while the map records are built
 * anew.
 */
#include "match/scenario_list.h"

#include <algorithm>
#include <array>
#include <utility>

#include "mapdoc/map_document.h"
#include "mapdoc/map_preview.h"
#include "model/player_start_pos.h"
#include "platform/text_lookup.h"
#include "ui/dropdown.h"
#include "ui/scroll_list.h"
#include "ui/widgets.h"

namespace hexfront {

namespace {

// Views into string literals, which live as long as the program, so the table can be constexpr and
// copies nothing.
struct ChineseTitle {
    std::string_view mapName;
    std::string_view title;
};

// `mapName` must equal the file name up to its first dot, letter for letter. The size is written
// out: a further row needs a larger number to compile, and too large a number would leave empty
// entries at the end.
constexpr std::array<ChineseTitle, 29> kChineseTitles = {{
    {"2P - Battle of the Three Lakes", "三湖大战"},
    {"2P - Big Lake Battle", "巨湖之争"},
    {"2P - Destroyed City", "废城故事"},
    {"2P - Mountain Pass", "翻山越岭"},
    {"2P - Full Battlefront", "前线有战事"},
    {"2P - Snowy Passage", "雪域一线天"},
    {"2P - Take Small Town", "小镇争夺战"},
    {"3P - Battle for the Island", "小岛争夺战"},
    {"3P - Bunkers at the Center", "中央碉堡"},
    {"3P - Deadly Triangle", "死亡三角"},
    {"3P - Injustice for One", "不公之人"},
    {"4P - Across the Winter", "凛冬将至"},
    {"4P - Desert Attack", "沙漠冲突"},
    {"4P - Dueling Islands", "决斗群岛"},
    {"4P - Intense City Battle", "城市死斗"},
    {"4P - Roads to Victory", "胜利之路"},
    {"4P - Total Mess", "团乱麻"},
    {"4P - Plaza Battle", "广场之战"},
    {"4P - Battle Lake", "战湖"},
    {"4P - Center Island Airfields", "中心岛机场"},
    {"4P - Rough Terrain", "山路十八弯"},
    {"5P - Star Map", "星之城"},
    {"5P - City Complex", "钢筋水泥"},
    {"5P - Black Forest", "黑森林"},
    {"5P - Battle of the Mountain", "群山之斗"},
    {"6P - Decisive Battle", "决战"},
    {"6P - River Crossing", "渡河之战"},
    {"6P - Scatter Islands", "群岛纷争"},
    {"8P - Total War", "全面战争"},
}};

constexpr float kEntryHeight = 48.0f;

std::string MapFilePath(std::string_view fileName) {
    return std::string(kScenarioMapsFolder) + "/" + std::string(fileName);
}

}  // namespace

std::string GetMapNameByLanguage(std::string_view mapName, int language) {
    if (language == kLanguageChinese) {
        for (const ChineseTitle& entry : kChineseTitles) {
            if (entry.mapName == mapName) {
                return std::string(entry.title);
            }
        }
    }
    return std::string(mapName);
}

// An unreadable document is told apart from a readable one that cannot start. `numberOfPlayers` is
// 0 unless the count was read, and it keeps a count that is then refused: a map for 4 players with
// 3 start positions gives "errorMapCannotStart" and 4, so the filter still lists it among the maps
// for 4.
std::string CheckScenarioMap(const KeyValueStore& store, std::string_view fileName,
                             int& numberOfPlayers) {
    numberOfPlayers = 0;
    const Result<KeyValueDocument> opened = store.Open(MapFilePath(fileName));
    if (!opened) {
        return "errorDamagedMap";
    }
    const Result<MapDocument> records = ReadMapDocument(opened.value());
    if (!records) {
        return "errorDamagedMap";
    }
    const Result<int> players = opened.value().GetInt(kNumberOfPlayersKey);
    if (!players) {
        return "errorMapCannotStart";
    }
    numberOfPlayers = players.value();
    const auto startPositions = static_cast<int>(records.value().playerStartPosRecords.size());
    // More start positions than players are accepted; fewer would leave a player without a place
    // to start.
    if (numberOfPlayers < 2 || numberOfPlayers > kMaxPlayerStartPositions ||
        numberOfPlayers > startPositions) {
        return "errorMapCannotStart";
    }
    return {};
}

// The filter sits in the strip that the list's 0.1 anchor leaves free. Its handler captures
// `this`, so the object must not move while the drop-down is in use.
ScenarioList::ScenarioList(Element& panel, const KeyValueStore& store, const TextLookup& texts)
    : list(panel.Add<ScrollList>("ScenarioMaps")),
      filter(panel.Add<Dropdown>("FilterMapsBy")),
      store_(store),
      texts_(texts) {
    list.anchorMin = {0.0f, 0.1f};
    list.anchorMax = {0.45f, 1.0f};
    list.spacing = 4.0f;
    filter.anchorMin = filter.anchorMax = {0.0f, 0.0f};
    filter.pivot = {0.0f, 0.0f};
    filter.size = {300.0f, 48.0f};
    filter.onValueChanged = [this](int) { PressFilterMapsBy(); };
}

// Returns the row of this number, building it on first use. Because a row is found by its name,
// "map0", "map1" and so on, a later refresh gets the same button back with its handler, and the
// captured index stays right.
Button& ScenarioList::Entry(int index) {
    const std::string name = "map" + std::to_string(index);
    if (auto* entry = dynamic_cast<Button*>(list.Child(name))) {
        return *entry;
    }
    auto& entry = list.Add<Button>(name);
    entry.size = {0.0f, kEntryHeight};
    auto& warning = entry.Add<Image>("warning", "ui/match/Mark_Warning.svg");
    warning.anchorMin = warning.anchorMax = {1.0f, 0.5f};
    warning.pivot = {1.0f, 0.5f};
    warning.size = {32.0f, 32.0f};
    auto& selected = entry.Add<Image>("selected", "ui/match/Mark_Selection.svg");
    selected.anchorMin = selected.anchorMax = {0.0f, 0.5f};
    selected.pivot = {0.0f, 0.5f};
    selected.size = {32.0f, 32.0f};
    auto& preview = entry.Add<Image>("preview");
    preview.anchorMin = preview.anchorMax = {0.0f, 0.5f};
    preview.pivot = {0.0f, 0.5f};
    preview.position = {36.0f, 0.0f};
    preview.size = {kEntryHeight - 4.0f, kEntryHeight - 4.0f};
    preview.blocksPointer = false;
    entry.onClick = [this, index] {
        // Read at the time of the press, so the callback may be set or changed after the rows were
        // built.
        if (onMapPressed) {
            onMapPressed(index);
        }
    };
    // Counts rows built, not maps listed: after a list of 5 maps and then one of 3 it is still 5.
    ++currentSaveGameMapsCreated;
    return entry;
}

// When the folder cannot be listed, `mapsSavedFiles` stays empty and every row ends up hidden.
void ScenarioList::RefreshPlayScenariosPanel(int language) {
    mapsSavedFiles.clear();
    const Result<std::vector<std::string>> files = store_.ListDocuments(kScenarioMapsFolder);
    if (files) {
        for (const std::string& file : files.value()) {
            if (std::count(file.begin(), file.end(), '.') >= 2) {
                continue;
            }
            ScenarioMap map;
            map.fileName = file;
            // "Hill.map" gives "Hill"; a name without a dot is taken whole, since substr stops at
            // the end of the string.
            map.title = GetMapNameByLanguage(file.substr(0, file.find('.')), language);
            map.problemKey = CheckScenarioMap(store_, file, map.numberOfPlayers);
            map.preview = EnsureMapPreview(store_, file).picture;
            mapsSavedFiles.push_back(std::move(map));
        }
    }
    // Hides all rows first, since there may be more of them than maps now: going from 5 maps to 3,
    // "map3" and "map4" stay hidden for later use.
    for (const auto& child : list.Children()) {
        child->SetVisible(false);
    }
    for (std::size_t i = 0; i < mapsSavedFiles.size(); ++i) {
        Button& entry = Entry(static_cast<int>(i));
        entry.SetVisible(true);
        entry.label().SetText(mapsSavedFiles[i].title);
        entry.Child("warning")->SetVisible(!mapsSavedFiles[i].problemKey.empty());
        // The numbers may now stand for other maps, so no old selection mark is carried over.
        entry.Child("selected")->SetVisible(false);
        static_cast<Image*>(entry.Child("preview"))->image = mapsSavedFiles[i].preview;
    }
    std::vector<std::string> filterTexts;
    for (int k = 0; k < kFilterEntries; ++k) {
        const std::string key = "filterBy" + std::to_string(k);
        filterTexts.push_back(texts_.GetLocalizedValue(key));
    }
    filter.SetOptions(std::move(filterTexts));
    // Comes last because the loop above has shown every listed map, whatever the filter says.
    PressFilterMapsBy();
}

// Entry 3 keeps the maps for 4 players. An unread count is 0 and matches no entry from 1 up, as
// those look for 2 or more. The selection mark is not touched, so a selected map can be filtered
// out of sight and still be marked when it returns.
void ScenarioList::PressFilterMapsBy() {
    const int entry = filter.Value();
    for (std::size_t i = 0; i < mapsSavedFiles.size(); ++i) {
        // A map whose count could not be read shows only unfiltered, where its mark explains it.
        const bool shown = entry <= 0 || mapsSavedFiles[i].numberOfPlayers == entry + 1;
        Entry(static_cast<int>(i)).SetVisible(shown);
    }
}

// Goes through all listed maps, so the mark leaves the old row in the same pass; -1 equals no
// index and clears them all.
void ScenarioList::ShowSelection(int fileIndex) {
    for (std::size_t i = 0; i < mapsSavedFiles.size(); ++i) {
        Entry(static_cast<int>(i)).Child("selected")->SetVisible(static_cast<int>(i) == fileIndex);
    }
}

}  // namespace hexfront
