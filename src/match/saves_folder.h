#pragma once
// The user's saved matches in "Saves/": the names a player may give them, the list with what
// each holds, saving, reading and deleting, and the two autosave slots that take turns. The
// kept replays of "Replays/" begin with their match as a save does, and are listed the same way.

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "match/settings/settings_keys.h"
#include "platform/key_value_store.h"
#include "platform/result.h"
#include "turns/saved_match.h"

namespace hexfront {

inline constexpr std::size_t kLongestSaveName = 40;
// The autosave slots, written in turn; a player cannot take their names.
inline constexpr std::array<std::string_view, 2> kAutosaveNames = {"autosave1", "autosave2"};

// Finished and abandoned matches kept to be watched again: "replay1.json", "replay2.json", ...
inline constexpr std::string_view kReplaysFolder = "Replays/";

// Where the next replay goes: one number past the highest of the folder.
std::string NextReplayPath(const KeyValueStore& store);
std::string ReplayPath(int number);
// The number of a listed replay ("replay7" is 7); 0 for another name.
int ReplayNumberOf(std::string_view name);
// The scene that plays a replay back.
inline constexpr std::string_view kReplayWatchSceneName = "Watch";
// The replay the main menu chose to watch, by its number, for the watch scene; 0 for none.
inline constexpr Setting<int> kReplayToWatch{"replayToWatch", 0};
// The replays of the folder, the newest first.
std::vector<std::string> ListReplays(const KeyValueStore& store);

// The save the main menu chose to go on with, by its number, for the play scene; 0 for a new
// match.
inline constexpr Setting<int> kResumeSaveNumber{"resumeSaveNumber", 0};

// Why a typed name cannot name a save, as a key of the text dictionary ("saveNameEmpty",
// "saveNameNotPlain", "saveNameReserved", "saveNameTooLong"); empty when it can.
std::string_view RefusalOfSaveName(std::string_view name);

// One listed save. A damaged one is listed too, with its reason, so that it can be deleted.
struct SaveEntry {
    std::string name;
    std::optional<SavedMatchSummary> summary;
    std::string problem;
};

// The date a save is given, shown in the lists. Only the description holds it: the order of the
// saves and the match itself never depend on the clock.
std::string CurrentDate();

class SavesFolder {
  public:
    explicit SavesFolder(const KeyValueStore& store,
                         std::function<std::string()> date = CurrentDate,
                         std::string_view folder = kSavesFolder);

    // Every document of the folder, the newest save first, damaged ones last.
    std::vector<SaveEntry> List() const;
    // The newest readable save, when there is one.
    std::optional<SaveEntry> Newest() const;
    // The readable save of that number, when there is one.
    std::optional<SaveEntry> FindNumber(int number) const;

    // Writes the match under a name the player typed, numbered after the newest save.
    Status Save(std::string_view name, SavedMatch saved) const;
    // Writes the match into the autosave slot written longest ago (or never).
    Status Autosave(SavedMatch saved) const;
    Result<SavedMatch> Read(std::string_view name) const;
    Status Delete(std::string_view name) const;

  private:
    Status Write(std::string_view name, SavedMatch saved) const;

    // "Saves/" + name + ".json", or the same in another folder.
    Result<std::string> PathOf(std::string_view name) const;

    const KeyValueStore* store_;
    std::function<std::string()> date_;
    std::string folder_;
};

}  // namespace hexfront
