#pragma once
// The scenario panel's map list: every map document in the player's "Maps/" folder, titled in
// the player's language, checked when it is listed so that a damaged map or one that cannot be
// started is marked and refused with the reason, and filtered by its number of players.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/key_value_store.h"

namespace hexfront {

class Button;
class Dropdown;
class Element;
class ScrollList;
class TextLookup;

inline constexpr int kLanguageChinese = 3;
inline constexpr std::string_view kScenarioMapsFolder = "Maps";
// The filter's entry k (1 to 7) shows the maps for k + 1 players; entry 0 shows them all.
inline constexpr int kFilterEntries = 8;

// The title of a map in the list: the Chinese title of a built-in map in Chinese, the name
// itself otherwise (and for every name the table does not hold exactly).
std::string GetMapNameByLanguage(std::string_view mapName, int language);

// A listed map and what its document says about starting it.
struct ScenarioMap {
    std::string fileName;  // as the folder holds it
    std::string title;     // the name up to its first ".", in the player's language
    int numberOfPlayers = 0;
    // Empty when the map can be started; otherwise the text key that says why not.
    std::string problemKey;
    // The picture of its board ("data:Previews/..."), or the damaged mark.
    std::string preview;
};

// Why a map document cannot be started (a text key), or empty when it can; the player count
// goes into `numberOfPlayers`.
std::string CheckScenarioMap(const KeyValueStore& store, std::string_view fileName,
                             int& numberOfPlayers);

class ScenarioList {
  public:
    // The list and the filter are built inside `panel`.
    ScenarioList(Element& panel, const KeyValueStore& store, const TextLookup& texts);

    // Lists the folder again. A name with two or more dots (a backup, a copy) is somebody's own
    // file: it is neither listed nor touched.
    void RefreshPlayScenariosPanel(int language);
    // Applies the filter drop-down's entry.
    void PressFilterMapsBy();
    // The selection marker on one entry only; -1 for none.
    void ShowSelection(int fileIndex);

    // Called with the file index of the entry pressed.
    std::function<void(int)> onMapPressed;

    std::vector<ScenarioMap> mapsSavedFiles;
    int currentSaveGameMapsCreated = 0;
    ScrollList& list;
    Dropdown& filter;

  private:
    Button& Entry(int index);

    const KeyValueStore& store_;
    const TextLookup& texts_;
};

}  // namespace hexfront
