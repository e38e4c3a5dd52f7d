/*
 * Turns a running match into a flat key-value document and back. Capturing copies board records,
 * players, turn state and random states into a SavedMatch, and writing spreads that over keys.
 * Reading goes through one reader that keeps the first problem, so a match comes back whole or is
 * refused with a reason. Restoring expects a board already built from the saved records, because
 * unit and base states find their objects by position alone.
 */
#include "turns/saved_match.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <variant>

#include "mapdoc/record_fields.h"
#include "mapdoc/record_tables.h"
#include "mapdoc/record_writers.h"
#include "model/board_registry.h"
#include "model/match_start.h"
#include "turns/map_generator.h"

namespace hexfront {
namespace {

// Bounds of what a sound save holds; anything beyond is a damaged or hostile document. Credits
// may run below zero in play.
constexpr int kMostTurns = 1'000'000;
constexpr int kMostCredits = 1'000'000'000;
constexpr int kMostCount = 1'000'000'000;
// Also bounds the map name and the date of a save's description.
constexpr std::size_t kLongestPlayerName = 256;
constexpr float kFarthestCamera = 1.0e6f;

// One field of a per-object state record, bound to its member. Integers are read inside
// [least, most].
template <typename State>
struct StateField {
    // Used only in error messages; the record itself holds bare values, told apart by their
    // position.
    std::string_view name;
    // The kind of pointer held also decides how the value is written and parsed.
    std::variant<bool State::*, std::int32_t State::*> member;
    // Boolean rows ignore both bounds. An integer row that leaves them out accepts nothing but 0.
    std::int32_t least = 0;
    std::int32_t most = 0;
};

constexpr std::int32_t kStat = kStatisticLimit;

// The order of these rows is the order of the fields in a saved record. Swapping two rows changes
// what existing records mean, and adding or removing one makes ReadState refuse them for their
// field count.
const std::array<StateField<SavedUnitState>, 12> kUnitStateFields = {{
    {"isUnitGroupActive", &SavedUnitState::isUnitGroupActive},
    {"canAction", &SavedUnitState::canAction},
    {"isCapturingLocation", &SavedUnitState::isCapturingLocation},
    {"justSpawned", &SavedUnitState::justSpawned},
    {"currentxp", &SavedUnitState::currentxp, 0, kStat},
    {"currentTask", &SavedUnitState::currentTask, -kStat, kStat},
    {"taskPriority", &SavedUnitState::taskPriority, -kStat, kStat},
    {"isFallingBackToBaseToHealAndRearm", &SavedUnitState::isFallingBackToBaseToHealAndRearm},
    // Checked against the bases once they are read.
    {"LocationToRaid", &SavedUnitState::locationToRaid, -1, kStat},
    {"couldNotFindAGoodAction", &SavedUnitState::couldNotFindAGoodAction},
    {"transportWillTransportHowMany", &SavedUnitState::transportWillTransportHowMany, 0, kStat},
    {"isTransportingToAttack", &SavedUnitState::isTransportingToAttack},
}};

const std::array<StateField<SavedLocationState>, 3> kLocationStateFields = {{
    {"possibleUnitToRecruit", &SavedLocationState::possibleUnitToRecruit, -kStat, kStat},
    {"currentTask", &SavedLocationState::currentTask, -kStat, kStat},
    {"taskPriority", &SavedLocationState::taskPriority, -kStat, kStat},
}};

// Record i under one of these prefixes belongs to unit i or base i of the board; nothing else
// links a state to its object.
constexpr std::string_view kUnitStatePrefix = "unitState";
constexpr std::string_view kLocationStatePrefix = "locationState";

// Slots count from 0, so the faction of the first player is kept under "player0.faction".
std::string PlayerKey(std::size_t index, std::string_view field) {
    return "player" + std::to_string(index) + "." + std::string(field);
}

// Writes the values in table order, the order ReadState relies on. The visit hands the lambda a
// pointer of the exact member type, so the choice between Bool and Int is made at compile time for
// each kind.
template <typename State, std::size_t N>
std::string WriteState(const std::array<StateField<State>, N>& fields, const State& state) {
    RecordBuilder record;
    for (const StateField<State>& field : fields) {
        std::visit(
            [&](auto member) {
                if constexpr (std::is_same_v<decltype(member), bool State::*>) {
                    record.Bool(state.*member);
                } else {
                    record.Int(state.*member);
                }
            },
            field.member);
    }
    return record.Take();
}

// A state record read strictly: every field there, booleans "True" or "False", integers inside
// their bounds. Nothing, with the reason, otherwise.
template <typename State, std::size_t N>
Result<State> ReadState(const std::array<StateField<State>, N>& fields, std::string_view text) {
    const std::vector<std::string_view> parts = SplitRecord(text);
    // Checked first because the loop below indexes parts up to N. A unit record with 11 values is
    // refused as "11 fields, 12 expected".
    if (parts.size() != N) {
        return Result<State>::Failure(std::to_string(parts.size()) + " fields, " +
                                      std::to_string(N) + " expected");
    }
    State state;
    for (std::size_t i = 0; i < N; ++i) {
        const StateField<State>& field = fields[i];
        const std::string_view part = parts[i];
        // The lambda cannot return from ReadState itself, so it leaves its complaint here and the
        // loop looks at it after the visit.
        std::string problem;
        std::visit(
            [&](auto member) {
                if constexpr (std::is_same_v<decltype(member), bool State::*>) {
                    if (part != "True" && part != "False") {
                        problem = "is not True or False";
                    }
                    // Any text but "True" stores false, which does no harm for a wrong word: the
                    // problem noted above ends the read before the state is returned.
                    state.*member = part == "True";
                } else {
                    const std::optional<std::int32_t> number = ParseIntField(part);
                    // Both bounds are inclusive, so LocationToRaid accepts -1 and refuses -2.
                    // Testing for a missing number first keeps the dereferences valid.
                    if (!number || *number < field.least || *number > field.most) {
                        problem = "is not a number from " + std::to_string(field.least) + " to " +
                                  std::to_string(field.most);
                    } else {
                        state.*member = *number;
                    }
                }
            },
            field.member);
        if (!problem.empty()) {
            return Result<State>::Failure(std::string(field.name) + " \"" + std::string(part) +
                                          "\" " + problem);
        }
    }
    return state;
}

// Each word takes exactly 16 lowercase digits, padded with zeros and highest digit first, so the
// words need no separator. A word of 255 becomes 00000000000000ff.
std::string WriteRandomState(const GameRandom::State& state) {
    std::string text;
    for (const std::uint64_t word : state) {
        // Sixteen digits and the terminating null that snprintf adds.
        char digits[17];
        std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(word));
        text += digits;
    }
    return text;
}

// The strict inverse of WriteRandomState: uppercase digits, spaces and prefixes are refused, as is
// any length but 64.
std::optional<GameRandom::State> ReadRandomState(std::string_view text) {
    constexpr std::size_t kDigits = 16;
    if (text.size() != kDigits * 4) {
        return std::nullopt;
    }
    GameRandom::State state{};
    for (std::size_t w = 0; w < state.size(); ++w) {
        std::uint64_t word = 0;
        for (const char c : text.substr(w * kDigits, kDigits)) {
            int digit = 0;
            if (c >= '0' && c <= '9') {
                digit = c - '0';
            } else if (c >= 'a' && c <= 'f') {
                digit = c - 'a' + 10;
            } else {
                return std::nullopt;
            }
            // Each digit moves the earlier ones up four bits and takes the low end: a word ending
            // in "2a", with zeros before it, gives 2 * 16 + 10 = 42.
            word = word << 4 | static_cast<std::uint64_t>(digit);
        }
        state[w] = word;
    }
    // A generator whose words are all zero draws nothing but zeros.
    if (state == GameRandom::State{}) {
        return std::nullopt;
    }
    return state;
}

// Reads the match part, noting the first problem; every value read is checked before the
// match is handed out.
class MatchPartReader {
  public:
    // Only a reference is kept, so the document must outlive the reader.
    explicit MatchPartReader(const KeyValueDocument& document) : document_(document) {}

    bool Failed() const { return !problem_.empty(); }
    const std::string& Problem() const { return problem_; }
    // Later problems are dropped, since they may merely follow from the first. The read methods go
    // on after a failure and hand out fallback values, so a caller must ask Failed() before it
    // uses what it has read.
    void Fail(std::string problem) {
        if (problem_.empty()) {
            problem_ = std::move(problem);
        }
    }

    // Both bounds are allowed values. On failure the result is least, which lies inside the range,
    // so a later range built from it stays valid: a missing player count reads as 1.
    int Int(std::string_view key, int least, int most) {
        const Result<int> value = document_.GetInt(key);
        if (!value) {
            Fail(Missing(key, "a whole number"));
            return least;
        }
        if (*value < least || *value > most) {
            Fail(std::string(key) + " " + std::to_string(*value) + " is outside " +
                 std::to_string(least) + " to " + std::to_string(most));
            return least;
        }
        return *value;
    }

    bool Bool(std::string_view key) {
        const Result<bool> value = document_.GetBool(key);
        if (!value) {
            Fail(Missing(key, "true or false"));
            return false;
        }
        return *value;
    }

    float Float(std::string_view key) {
        const Result<float> value = document_.GetFloat(key);
        // The test for a finite value is needed beside the limit, because a comparison with NaN is
        // false and would let NaN through. The limit applies to both signs.
        if (!value || !std::isfinite(*value) || std::fabs(*value) > kFarthestCamera) {
            Fail(Missing(key, "a number within " + std::to_string(kFarthestCamera)));
            return 0.0f;
        }
        return *value;
    }

    std::string Text(std::string_view key, std::size_t longest) {
        Result<std::string> value = document_.GetText(key);
        if (!value) {
            Fail(Missing(key, "a text"));
            return {};
        }
        // The size counts bytes, not letters, so a name in a multi-byte encoding reaches the limit
        // sooner. A text of exactly the longest size is accepted.
        if (value->size() > longest) {
            Fail(std::string(key) + " is longer than " + std::to_string(longest) + " characters");
            return {};
        }
        return std::move(value).value();
    }

    GameRandom::State Random(std::string_view key) {
        // When the key is absent, Text has already noted that and returns an empty string.
        // ReadRandomState refuses the empty string too, but the second Fail is ignored, so the
        // message still names the missing key.
        const std::optional<GameRandom::State> state = ReadRandomState(Text(key, 64));
        if (!state) {
            Fail(std::string(key) + " is not a random state (64 hexadecimal digits, not all 0)");
            return GameRandom::State{1, 0, 0, 0};
        }
        return *state;
    }

    // Reads records 0 to count - 1 and then looks for one at index count, which must not exist. A
    // board with 3 units needs records 0, 1 and 2, and a record 3 shows that states and board do
    // not belong together. The objects text serves only that message.
    template <typename State, std::size_t N>
    std::vector<State> States(const std::array<StateField<State>, N>& fields,
                              std::string_view prefix, std::size_t count,
                              std::string_view objects) {
        std::vector<State> states;
        states.reserve(count);
        for (std::size_t i = 0; i < count && !Failed(); ++i) {
            const std::string key = RecordKey(prefix, i);
            const Result<State> state = ReadState(fields, Text(key, 4096));
            // If Text failed, its reason stands and the parse error of the empty text is left out.
            // A default state is still pushed below, and the loop then ends at its next test.
            if (!Failed() && !state) {
                Fail(key + ": " + state.error());
            }
            states.push_back(state.value_or(State{}));
        }
        if (!Failed() && document_.HasKey(RecordKey(prefix, count))) {
            Fail("more " + std::string(prefix) + " records than the board has " +
                 std::string(objects));
        }
        return states;
    }

  private:
    // Tells a key that is there with a bad value ("match.turnCounter is not a whole number") from
    // one that is absent ("no match.turnCounter").
    std::string Missing(std::string_view key, const std::string& what) const {
        return document_.HasKey(key) ? std::string(key) + " is not " + what
                                     : "no " + std::string(key);
    }

    const KeyValueDocument& document_;
    std::string problem_;
};

// Must ask for the same keys WritePlayer sets, as every key here is required. A key added to both
// functions makes older saves unreadable unless it is read only when present, as the campaign
// mission is. Nothing stops at a bad field; the caller looks at Failed() after each player.
PlayerInfo ReadPlayer(MatchPartReader& in, std::size_t i) {
    PlayerInfo player;
    player.WillPlay = in.Bool(PlayerKey(i, "WillPlay"));
    player.isHumanPlayer = in.Bool(PlayerKey(i, "isHumanPlayer"));
    player.playerName = in.Text(PlayerKey(i, "playerName"), kLongestPlayerName);
    player.cpuDifficlty = in.Int(PlayerKey(i, "cpuDifficlty"), kDifficultyEasy, kDifficultyGeneral);
    player.faction = in.Int(PlayerKey(i, "faction"), 0, 2);
    player.currentColor = in.Int(PlayerKey(i, "currentColor"), 0, 9);
    player.startingPos = in.Int(PlayerKey(i, "startingPos"), 0, kMaxPlayerStartPositions);
    player.team = in.Int(PlayerKey(i, "team"), 0, kMaxPlayerStartPositions);
    // The lower bound is negative because a player in debt must load again.
    player.currentCredits = in.Int(PlayerKey(i, "currentCredits"), -kMostCredits, kMostCredits);
    player.xPosCamera = in.Float(PlayerKey(i, "xPosCamera"));
    player.yPosCamera = in.Float(PlayerKey(i, "yPosCamera"));
    player.kills = in.Int(PlayerKey(i, "kills"), 0, kMostCount);
    player.losses = in.Int(PlayerKey(i, "losses"), 0, kMostCount);
    player.isSecondRecruitRound = in.Bool(PlayerKey(i, "isSecondRecruitRound"));
    return player;
}

// Covers the plain values only. The lists of units, bases and sighted enemies have no keys here.
void WritePlayer(KeyValueBatch& batch, std::size_t i, const PlayerInfo& player) {
    batch.SetBool(PlayerKey(i, "WillPlay"), player.WillPlay);
    batch.SetBool(PlayerKey(i, "isHumanPlayer"), player.isHumanPlayer);
    batch.SetText(PlayerKey(i, "playerName"), player.playerName);
    batch.SetInt(PlayerKey(i, "cpuDifficlty"), player.cpuDifficlty);
    batch.SetInt(PlayerKey(i, "faction"), player.faction);
    batch.SetInt(PlayerKey(i, "currentColor"), player.currentColor);
    batch.SetInt(PlayerKey(i, "startingPos"), player.startingPos);
    batch.SetInt(PlayerKey(i, "team"), player.team);
    batch.SetInt(PlayerKey(i, "currentCredits"), player.currentCredits);
    batch.SetFloat(PlayerKey(i, "xPosCamera"), player.xPosCamera);
    batch.SetFloat(PlayerKey(i, "yPosCamera"), player.yPosCamera);
    batch.SetInt(PlayerKey(i, "kills"), player.kills);
    batch.SetInt(PlayerKey(i, "losses"), player.losses);
    batch.SetBool(PlayerKey(i, "isSecondRecruitRound"), player.isSecondRecruitRound);
}

// The document's version, when this game can read it.
Result<int> ReadVersion(const KeyValueDocument& document) {
    // A missing version is told apart from a bad one, so that some other document, such as a plain
    // map, gets a message that fits it.
    if (!document.HasKey(kSavedMatchVersionKey)) {
        return Result<int>::Failure("no version: this is not a saved match");
    }
    const Result<int> version = document.GetInt(kSavedMatchVersionKey);
    if (!version) {
        return Result<int>::Failure("the version is not a whole number");
    }
    // Tested before anything else is read, so a newer save is refused for its version and not for
    // some field whose form has changed. Every version from 1 up to the current one passes, and
    // fields that came later are recognised by whether their key exists.
    if (*version > kSavedMatchVersion) {
        return Result<int>::Failure("saved by a newer version of the game (save version " +
                                    std::to_string(*version) + "; this one reads up to " +
                                    std::to_string(kSavedMatchVersion) + ")");
    }
    if (*version < 1) {
        return Result<int>::Failure("save version " + std::to_string(*version) +
                                    " was never written");
    }
    return version;
}

// The first saves had no description: they read without a map name or date, older than every
// save that has one.
SaveDescription ReadDescription(MatchPartReader& in, const KeyValueDocument& document) {
    SaveDescription description;
    // This one key speaks for all three: once it is there, the map name and the date are required
    // as well.
    if (document.HasKey("save.number")) {
        description.mapName = in.Text("save.map", kLongestPlayerName);
        description.savedAt = in.Text("save.date", kLongestPlayerName);
        description.saveNumber = in.Int("save.number", 0, kMostCount);
    }
    return description;
}

}  // namespace

// The name becomes part of a path, so separators, a colon and a leading dot are refused, which
// keeps "../x" from leaving the folder. A null character is refused because it would cut the path
// short in C interfaces. A dot further in is allowed: "east.2" becomes "east.2.json" in the saves
// folder. The test for an empty name must come first, since front() needs a character.
Result<std::string> SavedMatchPath(std::string_view name) {
    const bool plain = !name.empty() && name.front() != '.' &&
                       name.find_first_of("/\\:") == std::string_view::npos &&
                       name.find('\0') == std::string_view::npos;
    if (!plain) {
        return Result<std::string>::Failure("\"" + std::string(name) +
                                            "\" is not a name for a saved match");
    }
    return std::string(kSavesFolder) + std::string(name) + ".json";
}

// Nothing the scheduler runs is part of a SavedMatch, so a save fits only where that loses
// nothing. With a next slot set, exactly one running entry is allowed, and RestoreMatch picks the
// round up again through ResumeRound. Otherwise the player must be free to act and nothing may be
// running. CaptureMatch does not ask this itself.
bool IsAtSavePoint(const MapGenerator& map) {
    const TurnSequencer& sequencer = map.sequencer;
    const std::size_t running = map.Context().scheduler.RunningCount();
    if (sequencer.NextSlotOfRound()) {
        return running == 1;
    }
    return !sequencer.IsSequencing() && sequencer.CanDoAnyPlayerAction() && running == 0;
}

// Reads the map without changing it. The number of player turns, the campaign mission and the
// description are not set here and keep their defaults until the caller fills them in.
SavedMatch CaptureMatch(const MapGenerator& map, TypeOfGame mode) {
    const BoardRegistry& board = map.board;
    const MatchContext& context = map.Context();
    SavedMatch saved;
    saved.mode = mode;
    saved.options = context.options;
    saved.players = board.playersInfo;
    // These lists name objects of the running board, which a save does not carry. Only the copy is
    // emptied; the board keeps its own.
    for (PlayerInfo& player : saved.players) {
        player.listOfUnits.clear();
        player.listOfBases.clear();
        player.listOfEnemyUnitsOnSight.clear();
    }
    saved.turnCounter = board.turnCounter;
    saved.currentHumanPlayerIndexTurn = board.currentHumanPlayerIndexTurn;
    saved.previousHumanPlayerWasEnemy = map.sequencer.previousHumanPlayerWasEnemy;
    saved.nextSlotOfRound = map.sequencer.NextSlotOfRound();
    saved.random = context.random.GetState();
    saved.cosmetic = context.cosmetic.GetState();

    MapDocument& records = saved.board;
    records.mapWidth = board.mapWidth;
    for (const auto& cell : board.grid) {
        records.tileRecords.push_back(GetObjectInSaveFormat(*cell));
    }
    // Record and state are pushed in the same step, so locations[i] always describes
    // locationRecords[i]. The unit loop below keeps the same pairing.
    for (const auto& base : board.listOfLocations) {
        records.locationRecords.push_back(GetObjectInSaveFormat(*base));
        saved.locations.push_back(
            {base->possibleUnitToRecruit, base->currentTask, base->taskPriority});
    }
    for (const auto& marker : board.listOfPlayerStartPos) {
        records.playerStartPosRecords.push_back(GetObjectInSaveFormat(*marker));
    }
    for (const auto& unit : board.listOfUnitsCharacters) {
        records.unitRecords.push_back(GetObjectInSaveFormat(*unit));
        // A pointer means nothing in another run, so the raided base is saved as its position in
        // listOfLocations: the third base gives 2, and a unit that raids none keeps -1.
        int raid = -1;
        for (std::size_t i = 0; i < board.listOfLocations.size(); ++i) {
            if (board.listOfLocations[i].get() == unit->LocationToRaid) {
                raid = static_cast<int>(i);
            }
        }
        // The values are matched by position to the members of SavedUnitState. Several neighbours
        // are booleans, so two of them swapped would still compile and be saved under each other's
        // meaning.
        saved.units.push_back({unit->isUnitGroupActive, unit->canAction, unit->isCapturingLocation,
                               unit->justSpawned, unit->currentxp, unit->currentTask,
                               unit->taskPriority, unit->isFallingBackToBaseToHealAndRearm, raid,
                               unit->couldNotFindAGoodAction, unit->transportWillTransportHowMany,
                               unit->isTransportingToAttack});
    }
    for (const auto& spawner : board.listOfUnitSpawners) {
        records.spawnerRecords.push_back(GetObjectInSaveFormat(*spawner));
    }
    return saved;
}

// Only builds the batch; nothing reaches the store here. The current version is written whatever
// version the match was once loaded from.
KeyValueBatch WriteSavedMatch(const SavedMatch& saved) {
    KeyValueBatch batch;
    batch.SetInt(kSavedMatchVersionKey, kSavedMatchVersion);

    const MapDocument& records = saved.board;
    batch.SetInt(kMapWidthKey, records.mapWidth);
    // Indices run from 0 without gaps, and the order of the list is the order of the objects, on
    // which the state records depend.
    const auto add = [&](const RecordFamily& family, const std::vector<std::string>& list) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            batch.SetText(RecordKey(family.keyPrefix, i), list[i]);
        }
    };
    add(TileRecords(), records.tileRecords);
    add(LocationRecords(), records.locationRecords);
    add(PlayerStartPosRecords(), records.playerStartPosRecords);
    add(UnitRecords(), records.unitRecords);
    add(SpawnerRecords(), records.spawnerRecords);

    // The mode is stored as its number, so the values of the TypeOfGame enumerators are part of
    // the save format.
    batch.SetInt("match.mode", static_cast<int>(saved.mode));
    batch.SetBool("match.unlimitedFuel", saved.options.unlimitedFuel);
    batch.SetBool("match.unlimitedAmmo", saved.options.unlimitedAmmo);
    batch.SetBool("match.hasFogOfwar", saved.options.hasFogOfwar);
    batch.SetBool("match.seeAllUnits", saved.options.seeAllUnits);
    batch.SetInt("match.turnCounter", saved.turnCounter);
    batch.SetInt("match.currentHumanPlayerIndexTurn", saved.currentHumanPlayerIndexTurn);
    batch.SetBool("match.previousHumanPlayerWasEnemy", saved.previousHumanPlayerWasEnemy);
    // Slot 0 is a real slot, so -1 stands for no next slot, and ReadSavedMatch turns it back into
    // an empty optional.
    batch.SetInt("match.nextSlotOfRound", saved.nextSlotOfRound.value_or(-1));
    batch.SetText("match.random", WriteRandomState(saved.random));
    batch.SetText("match.cosmetic", WriteRandomState(saved.cosmetic));
    batch.SetInt("match.playerTurns", saved.playerTurns);
    batch.SetInt("match.campaignMission", saved.campaignMission);
    batch.SetText("save.map", saved.description.mapName);
    batch.SetText("save.date", saved.description.savedAt);
    batch.SetInt("save.number", saved.description.saveNumber);
    // The reader needs this count to know how many players to ask for. Unit and base states have
    // none, as their number is checked against the board's records.
    batch.SetInt("match.players", static_cast<int>(saved.players.size()));
    for (std::size_t i = 0; i < saved.players.size(); ++i) {
        WritePlayer(batch, i, saved.players[i]);
    }
    for (std::size_t i = 0; i < saved.units.size(); ++i) {
        batch.SetText(RecordKey(kUnitStatePrefix, i), WriteState(kUnitStateFields, saved.units[i]));
    }
    for (std::size_t i = 0; i < saved.locations.size(); ++i) {
        batch.SetText(RecordKey(kLocationStatePrefix, i),
                      WriteState(kLocationStateFields, saved.locations[i]));
    }
    return batch;
}

// The order of reading matters: the version decides whether the rest can be understood, the board
// fixes how many states there must be, and the player count limits the turn and slot fields.
// Failures in the match part are gathered in the reader and tested once near the end.
Result<SavedMatch> ReadSavedMatch(const KeyValueDocument& document) {
    const auto refuse = [&](const std::string& reason) {
        return Result<SavedMatch>::Failure(document.Name() + ": " + reason);
    };
    const Result<int> version = ReadVersion(document);
    if (!version) {
        return refuse(version.error());
    }

    SavedMatch saved;
    Result<MapDocument> board = ReadMapDocument(document, MapRules::savedMatch);
    if (!board) {
        return Result<SavedMatch>::Failure(board.error());
    }
    saved.board = std::move(board).value();

    MatchPartReader in(document);
    // The range is checked on the plain number before the cast, so the enum never holds a value
    // outside scenario to campaign. A mode added beyond either end is refused until this range is
    // widened.
    const int mode = in.Int("match.mode", static_cast<int>(TypeOfGame::scenario),
                            static_cast<int>(TypeOfGame::campaign));
    saved.mode = static_cast<TypeOfGame>(mode);
    saved.options.unlimitedFuel = in.Bool("match.unlimitedFuel");
    saved.options.unlimitedAmmo = in.Bool("match.unlimitedAmmo");
    saved.options.hasFogOfwar = in.Bool("match.hasFogOfwar");
    saved.options.seeAllUnits = in.Bool("match.seeAllUnits");
    saved.turnCounter = in.Int("match.turnCounter", 1, kMostTurns);
    // Read before the two fields it limits. The current human player counts from 1 and the next
    // slot from 0: with 4 players the first may be 1 to 4 and the second -1 to 3.
    const int players = in.Int("match.players", 1, kMaxPlayerStartPositions);
    saved.currentHumanPlayerIndexTurn = in.Int("match.currentHumanPlayerIndexTurn", 1, players);
    saved.previousHumanPlayerWasEnemy = in.Bool("match.previousHumanPlayerWasEnemy");
    const int nextSlot = in.Int("match.nextSlotOfRound", -1, players - 1);
    if (nextSlot >= 0) {
        saved.nextSlotOfRound = nextSlot;
    }
    saved.random = in.Random("match.random");
    saved.cosmetic = in.Random("match.cosmetic");
    saved.playerTurns = in.Int("match.playerTurns", 0, kMostCount);
    // Saves from before the campaign kept no mission.
    if (document.HasKey("match.campaignMission")) {
        saved.campaignMission = in.Int("match.campaignMission", kNoCampaignMission, kMostCount);
    }
    saved.description = ReadDescription(in, document);
    for (int i = 0; i < players && !in.Failed(); ++i) {
        saved.players.push_back(ReadPlayer(in, static_cast<std::size_t>(i)));
    }
    saved.units =
        in.States(kUnitStateFields, kUnitStatePrefix, saved.board.unitRecords.size(), "units");
    saved.locations = in.States(kLocationStateFields, kLocationStatePrefix,
                                saved.board.locationRecords.size(), "bases");
    // The table could only bound this index by kStat, as the number of bases was not yet known.
    // With 5 bases, 4 is the last one accepted. The size is cast to int because an unsigned
    // comparison would turn -1, meaning no raid, into a huge number and refuse it.
    for (std::size_t i = 0; i < saved.units.size() && !in.Failed(); ++i) {
        if (saved.units[i].locationToRaid >= static_cast<int>(saved.locations.size())) {
            in.Fail(RecordKey(kUnitStatePrefix, i) + ": raids base " +
                    std::to_string(saved.units[i].locationToRaid) + " of " +
                    std::to_string(saved.locations.size()));
        }
    }
    // Up to here the values may include fallbacks, so this test must stay ahead of the return.
    if (in.Failed()) {
        return refuse(in.Problem());
    }
    return saved;
}

// Reads just what a list of saves needs and leaves out the board, the states and the random
// generators. A save can therefore have a summary and still be refused by ReadSavedMatch.
Result<SavedMatchSummary> ReadSavedMatchSummary(const KeyValueDocument& document) {
    const Result<int> version = ReadVersion(document);
    if (!version) {
        return Result<SavedMatchSummary>::Failure(document.Name() + ": " + version.error());
    }
    MatchPartReader in(document);
    SavedMatchSummary summary;
    summary.description = ReadDescription(in, document);
    summary.turnCounter = in.Int("match.turnCounter", 1, kMostTurns);
    const int players = in.Int("match.players", 1, kMaxPlayerStartPositions);
    for (int i = 0; i < players && !in.Failed(); ++i) {
        const auto slot = static_cast<std::size_t>(i);
        // Slots that do not play are skipped, so a position in summary.players is not a slot
        // number. If the flag cannot be read, Bool gives false, no name is added and the loop
        // ends.
        if (in.Bool(PlayerKey(slot, "WillPlay"))) {
            summary.players.push_back(in.Text(PlayerKey(slot, "playerName"), kLongestPlayerName));
        }
    }
    if (in.Failed()) {
        return Result<SavedMatchSummary>::Failure(document.Name() + ": " + in.Problem());
    }
    return summary;
}

Status WriteSavedMatchFile(const KeyValueStore& store, std::string_view relativePath,
                           const SavedMatch& saved) {
    return store.Write(relativePath, WriteSavedMatch(saved));
}

// Opening can succeed for a path with no file behind it, giving a document whose Exists() is
// false. That becomes a failure here, so the user reads "no such saved match" instead of a
// complaint about a missing version.
Result<KeyValueDocument> OpenExistingDocument(const KeyValueStore& store,
                                              std::string_view relativePath,
                                              std::string_view what) {
    Result<KeyValueDocument> document = store.Open(relativePath);
    if (document && !document->Exists()) {
        return Result<KeyValueDocument>::Failure(std::string(relativePath) + ": no such " +
                                                 std::string(what));
    }
    return document;
}

Result<SavedMatch> ReadSavedMatchFile(const KeyValueStore& store, std::string_view relativePath) {
    const Result<KeyValueDocument> document =
        OpenExistingDocument(store, relativePath, "saved match");
    return document ? ReadSavedMatch(*document) : Result<SavedMatch>::Failure(document.error());
}

// Lays the saved state over a board that has already been built from saved.board; no unit or base
// is created here. The saved options are not applied either: the fog test below reads those of the
// map's context, so the map must have been set up with them.
Status RestoreMatch(const SavedMatch& saved, MapGenerator& map) {
    BoardRegistry& board = map.board;
    // Tested before the first write, so a mismatch leaves the map as it was. Equal sizes are also
    // what makes the indexing in both loops below valid.
    if (board.mapWidth != saved.board.mapWidth ||
        board.listOfUnitsCharacters.size() != saved.units.size() ||
        board.listOfLocations.size() != saved.locations.size()) {
        return Status::Failure("the board built is not the one saved");
    }
    board.playersInfo = saved.players;
    board.turnCounter = saved.turnCounter;
    board.currentHumanPlayerIndexTurn = saved.currentHumanPlayerIndexTurn;
    for (std::size_t i = 0; i < saved.units.size(); ++i) {
        UnitCharacter& unit = *board.listOfUnitsCharacters[i];
        const SavedUnitState& state = saved.units[i];
        unit.isUnitGroupActive = state.isUnitGroupActive;
        unit.canAction = state.canAction;
        unit.isCapturingLocation = state.isCapturingLocation;
        unit.justSpawned = state.justSpawned;
        unit.currentxp = state.currentxp;
        unit.currentTask = state.currentTask;
        unit.taskPriority = state.taskPriority;
        unit.isFallingBackToBaseToHealAndRearm = state.isFallingBackToBaseToHealAndRearm;
        // The position becomes a pointer into this board's own list. CaptureMatch and
        // ReadSavedMatch both keep it below the number of saved bases, which was found equal to
        // the board's above.
        unit.LocationToRaid =
            state.locationToRaid < 0
                ? nullptr
                : board.listOfLocations[static_cast<std::size_t>(state.locationToRaid)].get();
        unit.couldNotFindAGoodAction = state.couldNotFindAGoodAction;
        unit.transportWillTransportHowMany = state.transportWillTransportHowMany;
        unit.isTransportingToAttack = state.isTransportingToAttack;
        // What is drawn is not saved but worked out again: a unit inside a transport stays hidden
        // even when its group is active.
        unit.view.spriteGroupShown = unit.isUnitGroupActive && !unit.isBeingTransported;
        unit.view.tint = board.GetPlayerColor(unit.belongToPlayer);
    }
    for (std::size_t i = 0; i < saved.locations.size(); ++i) {
        Location& base = *board.listOfLocations[i];
        const SavedLocationState& state = saved.locations[i];
        base.possibleUnitToRecruit = state.possibleUnitToRecruit;
        base.currentTask = state.currentTask;
        base.taskPriority = state.taskPriority;
    }
    SetLocationsColoursToPlayers(board);
    board.DisableAllPlayerStartPos();
    board.DisableImagesOfAllSpawners();

    const MatchContext& context = map.Context();
    if (context.options.hasFogOfwar) {
        map.sight.SetInitialLineOfSightForPlayerGroups();
    }
    // Set after the board is built and sight is worked out, so any numbers drawn by then do not
    // shift the sequence, and before ResumeRound, so that the round goes on with the draws the
    // saved match would have made.
    context.random.SetState(saved.random);
    context.cosmetic.SetState(saved.cosmetic);

    TurnSequencer& sequencer = map.sequencer;
    sequencer.previousHumanPlayerWasEnemy = saved.previousHumanPlayerWasEnemy;
    context.panels.RefreshTopPanel();
    // Asks whether a slot is there, not whether it differs from 0, so a round saved before slot 0
    // resumes too.
    if (saved.nextSlotOfRound) {
        sequencer.ResumeRound(*saved.nextSlotOfRound);
    } else {
        // The human's turn had begun: its start is not run again.
        sequencer.canDoAnyPlayerAction = true;
        sequencer.canContinueStartingTurn = true;
        context.panels.ShowTurnText(false);
        context.panels.ShowEndTurnButton(true);
    }
    return Status::Ok();
}

}  // namespace hexfront
