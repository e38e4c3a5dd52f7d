#pragma once
// A saved match: one document (a JSON object, written whole or not at all) holding the board as
// the map documents' records, so the map reader checks it whole, and beside them everything of
// the match that a map does not hold: the mode and options, the player slots with their credits
// and counters, whose turn it is, where a turn change stands, what each unit and base carries
// from turn to turn, and both random sources. What the rules derive (sight, fog, target sets)
// is not kept; it is rebuilt from the units when the match is restored.
//
// A match is saved where nothing is half done: at a human's turn, once it has begun, or between
// two computer turns of a turn change. Restoring it does not run the start of a turn again.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mapdoc/map_document.h"
#include "model/model_types.h"
#include "model/player_info.h"
#include "platform/key_value_store.h"
#include "platform/random.h"
#include "platform/result.h"
#include "rules/match_options.h"

namespace hexfront {

class MapGenerator;

// The version this game writes. An older document is read as its version says; a newer one is
// refused, never misread. Keys added within a version are read when present: a document written
// before them reads with their defaults.
inline constexpr int kSavedMatchVersion = 1;
inline constexpr std::string_view kSavedMatchVersionKey = "version";
inline constexpr std::string_view kSavesFolder = "Saves/";

// What a unit carries from turn to turn beyond its map record.
struct SavedUnitState {
    bool isUnitGroupActive = false;
    bool canAction = false;
    bool isCapturingLocation = false;
    bool justSpawned = false;
    std::int32_t currentxp = 0;  // the map record keeps the level only
    std::int32_t currentTask = 0;
    std::int32_t taskPriority = 0;
    bool isFallingBackToBaseToHealAndRearm = false;
    std::int32_t locationToRaid = -1;  // index into the bases, -1 for none
    bool couldNotFindAGoodAction = false;
    std::int32_t transportWillTransportHowMany = 0;
    bool isTransportingToAttack = false;
};

// What a base carries from turn to turn beyond its map record.
struct SavedLocationState {
    std::int32_t possibleUnitToRecruit = 0;
    std::int32_t currentTask = 0;
    std::int32_t taskPriority = 0;
};

// What the lists of saves show of a save; no part of the match itself.
struct SaveDescription {
    std::string mapName;
    std::string savedAt;  // the date shown, as the one who saved wrote it
    // One more than the highest of the folder when it was written: the newest save has the
    // highest, whatever the clock said.
    int saveNumber = 0;
};

inline constexpr int kNoCampaignMission = -1;

struct SavedMatch {
    MapDocument board;
    TypeOfGame mode = TypeOfGame::scenario;
    MatchOptions options;
    std::vector<PlayerInfo> players;  // their computer-turn lists empty
    int turnCounter = 1;
    int currentHumanPlayerIndexTurn = 1;
    bool previousHumanPlayerWasEnemy = false;
    // Saved between two computer turns: the slot index the turn change goes on from.
    std::optional<int> nextSlotOfRound;
    GameRandom::State random{};
    GameRandom::State cosmetic{};
    std::vector<SavedUnitState> units;          // one per unit record, in list order
    std::vector<SavedLocationState> locations;  // one per base record, in list order
    // The player-turns played before the save, as the one who saved counts them.
    int playerTurns = 0;
    // The campaign mission played (its index in the mission list), whose objectives and recruit
    // limits come with it; kNoCampaignMission outside the campaign.
    int campaignMission = kNoCampaignMission;
    SaveDescription description;
};

// A save as its list shows it, read without building its board.
struct SavedMatchSummary {
    SaveDescription description;
    int turnCounter = 1;
    std::vector<std::string> players;  // the names of the playing slots, in slot order
};

// "Saves/" + name + ".json"; a name that is not one plain file name is refused.
Result<std::string> SavedMatchPath(std::string_view name);

// Whether the match stands where it may be saved: a human's turn with nothing running, or a
// turn change between two computer turns with nothing else on the clock.
bool IsAtSavePoint(const MapGenerator& map);

// The match the board controller plays now. Every unit, active or not, is kept in list order:
// the pool of unit objects is part of the match.
SavedMatch CaptureMatch(const MapGenerator& map, TypeOfGame mode = TypeOfGame::scenario);

KeyValueBatch WriteSavedMatch(const SavedMatch& saved);
// The saved match the document holds, checked whole; a refusal names the document and the
// first reason.
Result<SavedMatch> ReadSavedMatch(const KeyValueDocument& document);

// The description, turn and players of a saved match; refused as the whole reader refuses a
// document of another version or a damaged one of those parts.
Result<SavedMatchSummary> ReadSavedMatchSummary(const KeyValueDocument& document);

// Writes the document whole at that path of the store; the previous one stays until the new one
// is complete.
Status WriteSavedMatchFile(const KeyValueStore& store, std::string_view relativePath,
                           const SavedMatch& saved);
Result<SavedMatch> ReadSavedMatchFile(const KeyValueStore& store, std::string_view relativePath);
// The document at that path, which must exist: a missing one is "no such " + what.
Result<KeyValueDocument> OpenExistingDocument(const KeyValueStore& store,
                                              std::string_view relativePath, std::string_view what);

// Puts the match part onto the board controller whose board was just built from `saved.board`:
// slots, turn, units, bases, random sources; then the sight the rules derive, and the turn
// change where it stood. Refused, before any of that, when the board does not hold the saved
// units and bases (it was not built from `saved.board`).
Status RestoreMatch(const SavedMatch& saved, MapGenerator& map);

}  // namespace hexfront
