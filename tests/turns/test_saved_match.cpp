// Saving a match and resuming it: the state comes back whole, the start of the turn is not run a
// second time, the match goes on as it would have, and a damaged or hostile save is refused with
// the file and the reason while the running match stays as it was.

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "fixtures/board_fixture.h"
#include "model/match_state_hash.h"
#include "platform/data_folder.h"
#include "platform/key_value_store.h"
#include "support/temp_dir.h"
#include "turns/headless_match.h"
#include "turns/match_replay.h"
#include "turns/saved_match.h"

namespace hexfront {
namespace {

using B = ActionButton;

// Two humans; the first has a tank in reach of the second's infantry, an infantry group by a
// neutral city, and a wounded APC carrying a passenger next to its headquarters.
constexpr const char* kFront = R"(
      . . .
     . . . .
    . . . . .
     . . . .
      . . .
    player 1 human credits=500
    player 2 human credits=300
    base -2,0 type=0 owner=1
    base 2,-1 type=0 owner=2
    base 0,1 type=2 owner=0
    unit 1,-1 kind=0 owner=2 label=defender
    unit 0,-1 kind=10 owner=1 label=tank
    unit -1,1 kind=0 owner=1 label=taker
    unit -1,0 kind=5 owner=1 label=apc
    unit -1,0 kind=0 owner=1 label=rider in=apc
)";

// A match on kFront with a chosen seed, with or without fog. fixture stands before match because
// members are built in that order and match takes its board and texts from it.
struct Game {
    explicit Game(std::uint64_t seed, bool fog = true)
        : fixture(testing::BoardFromText(kFront)),
          match(std::move(fixture.board), fixture.texts, seed, Options(fog)) {}
    static MatchOptions Options(bool fog) {
        MatchOptions options;
        options.hasFogOfwar = fog;
        return options;
    }
    UnitCharacter& Unit(std::string_view label) { return fixture.Unit(label); }

    testing::BoardFixture fixture;
    HeadlessMatch match;
};

// An empty match that a save is resumed into.
struct Blank {
    // No Game in these tests uses seed 999, so a resumed match that agrees with its source has its
    // random state from the save and not from an equal start.
    Blank() : match(BoardRegistry{}, texts, 999) {}
    testing::FixtureTexts texts;
    HeadlessMatch match;
};

// Wounds the APC and plays the first turn half way: the tank fires, the infantry starts taking
// the city.
void PlayIntoTheTurn(Game& game) {
    ASSERT_TRUE(game.match.Start());
    UnitCharacter& apc = game.Unit("apc");
    // Half health gives healing something to do, so a healing run once too often can show. The
    // value is written straight into the unit: a captured state holds it, but the list of orders
    // does not.
    apc.currentHealth = apc.GetMaxHealth() / 2;

    HeadlessMatch& match = game.match;
    UnitCharacter& tank = game.Unit("tank");
    ASSERT_TRUE(match.Click(tank.myPoint));
    ASSERT_TRUE(match.Click(game.Unit("defender").myPoint));
    ASSERT_TRUE(match.Press(B::AttackGroundUnit));
    UnitCharacter& taker = game.Unit("taker");
    ASSERT_TRUE(match.Click(taker.myPoint));
    // The tank may still be selected, in which case the click opens the menu instead of selecting
    // the infantry at once.
    if (match.menu().menuShown) {
        ASSERT_TRUE(match.Press(B::SelectGroundUnit));
    }
    ASSERT_TRUE(match.Click({0, 1}));
    ASSERT_TRUE(match.Give(PlayerOrder::Of(PlayerOrderKind::captureLocation)));
    ASSERT_TRUE(taker.isCapturingLocation);
}

// The saved form of a match as keys and values, made without a file. Comparing two of these covers
// everything a save holds, which includes the states of the random sources.
KeyValueMap DocumentOf(const HeadlessMatch& match) {
    return WriteSavedMatch(match.Capture()).Values();
}

TEST(SavedMatch, AMatchSavedMidTurnComesBackWholeAndGoesOnAsItWould) {
    for (const bool fog : {true, false}) {
        Game game(7, fog);
        PlayIntoTheTurn(game);
        testing::TempDir folder;
        DataFolder data(folder.path());
        KeyValueStore store(data);
        const Result<std::string> path = SavedMatchPath("midturn");
        ASSERT_TRUE(path.ok());
        ASSERT_TRUE(WriteSavedMatchFile(store, *path, game.match.Capture()).ok());

        Blank blank;
        ASSERT_TRUE(blank.match.Resume(store, *path).ok());
        HeadlessMatch& resumed = blank.match;
        EXPECT_EQ(HashMatchState(resumed.board()), HashMatchState(game.match.board()));
        // Everything saved comes back, the random sources' states among it.
        EXPECT_EQ(DocumentOf(resumed), DocumentOf(game.match));
        // The turn had begun: no second hand-over, healing or income.
        EXPECT_TRUE(resumed.panels.announcements.empty());
        // The APC is still wounded, so a repeated start of the turn could heal it and leave a
        // number here.
        EXPECT_TRUE(resumed.screen.healNumbers.empty());
        EXPECT_TRUE(resumed.map().CanDoAnyPlayerAction());
        EXPECT_TRUE(resumed.panels.endTurnButtonShown);

        // Both go on the same way, turn change after turn change: income, healing, the capture
        // completing, the fog handed over.
        for (int turn = 0; turn < 4; ++turn) {
            // Two humans take turns, so four changes give each of them two fresh turns. Comparing
            // after each change pins a difference to the turn where it first arises.
            ASSERT_TRUE(game.match.EndTurn());
            ASSERT_TRUE(resumed.EndTurn());
            ASSERT_EQ(HashMatchState(resumed.board()), HashMatchState(game.match.board()))
                << "fog " << fog << ", turn change " << turn + 1;
            ASSERT_EQ(DocumentOf(resumed), DocumentOf(game.match)) << "turn change " << turn + 1;
        }
        // The locations follow the order of the base lines in kFront, so index 2 is the neutral
        // city, which the infantry has captured by now.
        EXPECT_EQ(game.match.board().listOfLocations[2]->belongToPlayer, 1);
    }
}

TEST(SavedMatch, AReplayPlaysTheSameMatchAgain) {
    Game game(13);
    ASSERT_TRUE(game.match.Start());
    // The capture precedes the first order, since the replay plays the orders from this state.
    // PlayIntoTheTurn would not do here: it wounds the APC after Start without an order, so a
    // replay would miss the wound.
    MatchReplay replay{game.match.Capture(), 13, {}};
    HeadlessMatch& match = game.match;
    ASSERT_TRUE(match.Click(game.Unit("tank").myPoint));
    ASSERT_TRUE(match.Click(game.Unit("defender").myPoint));
    ASSERT_TRUE(match.Press(B::AttackGroundUnit));
    for (int turn = 0; turn < 3; ++turn) {
        ASSERT_TRUE(match.EndTurn());
    }
    replay.orders = match.OrdersTaken();
    // Three orders for the attack, two clicks and a press, and three turn ends make the six.
    ASSERT_GE(replay.orders.size(), 6u);

    testing::TempDir folder;
    DataFolder data(folder.path());
    KeyValueStore store(data);
    ASSERT_TRUE(WriteMatchReplayFile(store, "Saves/replay.json", replay).ok());
    const Result<MatchReplay> read = ReadMatchReplayFile(store, "Saves/replay.json");
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(read->orders, replay.orders);
    EXPECT_EQ(read->seed, 13u);

    Blank blank;
    ASSERT_TRUE(blank.match.Replay(read.value()).ok());
    EXPECT_EQ(HashMatchState(blank.match.board()), HashMatchState(match.board()));
    EXPECT_EQ(DocumentOf(blank.match), DocumentOf(match));

    // An order that does not fit the match is refused, named.
    MatchReplay wrong = replay;
    // Put in front, the press comes while no unit is selected and no menu is open, so it does not
    // fit. The message counts orders from zero, hence order 0.
    wrong.orders.insert(wrong.orders.begin(), PlayerOrder::Press(B::RepairUnit));
    Blank other;
    const Status refused = other.match.Replay(wrong);
    ASSERT_FALSE(refused.ok());
    EXPECT_NE(refused.error().find("order 0"), std::string::npos) << refused.error();

    // A damaged order record is refused on reading.
    nlohmann::json damaged =
        nlohmann::json::parse(testing::ReadWholeFile(folder.path() / "Saves/replay.json"));
    // A record is five numbers parted by semicolons, the kind first. 99 is not a known kind, so
    // the message has to name the file, the key and the field.
    damaged["order0"] = "99;0;0;0;0";
    testing::WriteWholeFile(folder.path() / "Saves/bad.json", damaged.dump());
    const Result<MatchReplay> bad = ReadMatchReplayFile(store, "Saves/bad.json");
    ASSERT_FALSE(bad.ok());
    EXPECT_NE(bad.error().find("Saves/bad.json: order0: kind"), std::string::npos) << bad.error();
}

TEST(SavedMatch, AMatchIsSavedOnlyWhereNothingIsHalfDone) {
    Game game(17);
    ASSERT_TRUE(game.match.Start());
    MapGenerator& map = game.match.map();
    EXPECT_TRUE(IsAtSavePoint(map));
    // A tank on its way, and the turn change while it runs: neither is a place to save.
    UnitCharacter& tank = game.Unit("tank");
    ASSERT_TRUE(game.match.Click(tank.myPoint));
    // Dispatch hands the order over without stepping the clock, so the tank is still on its way at
    // the next check; Settle then runs the clock until the board is quiet.
    ASSERT_TRUE(map.Dispatch(PlayerOrder::ClickCell({1, -2})));
    EXPECT_FALSE(IsAtSavePoint(map));
    ASSERT_TRUE(game.match.Settle());
    EXPECT_TRUE(IsAtSavePoint(map));
    ASSERT_TRUE(map.Dispatch(PlayerOrder::Of(PlayerOrderKind::nextTurn)));
    EXPECT_FALSE(IsAtSavePoint(map));
    ASSERT_TRUE(game.match.Settle());
    EXPECT_TRUE(IsAtSavePoint(map));
}

TEST(SavedMatch, AFailedWriteLeavesThePreviousSaveReadable) {
    Game game(3);
    PlayIntoTheTurn(game);
    testing::TempDir folder;
    DataFolder data(folder.path());
    KeyValueStore store(data);
    const std::string path = *SavedMatchPath("autosave1");
    const SavedMatch before = game.match.Capture();
    ASSERT_TRUE(WriteSavedMatchFile(store, path, before).ok());

    // The match has to move on before the second save, or an overwritten file would read the same
    // as the one kept.
    ASSERT_TRUE(game.match.EndTurn());
    // The failure strikes before the rename, while the earlier save still stands at path.
    data.SetBeforeRenameHook([](const std::filesystem::path&, const std::filesystem::path&) {
        return Status::Failure("killed while saving");
    });
    EXPECT_FALSE(WriteSavedMatchFile(store, path, game.match.Capture()).ok());

    // A fresh reader, as after a restart.
    KeyValueStore restarted(data);
    const Result<SavedMatch> read = ReadSavedMatchFile(restarted, path);
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(WriteSavedMatch(read.value()).Values(), WriteSavedMatch(before).Values());
}

TEST(SavedMatch, ANameThatIsNotOnePlainFileNameIsRefused) {
    // The list covers both kinds of separator, the parent folder, a leading dot and a drive
    // letter. Spaces stay allowed, as the accepted name after the loop shows.
    for (const char* name : {"", "../escape", "a/b", "..", ".hidden", "c:\\x"}) {
        const Result<std::string> path = SavedMatchPath(name);
        EXPECT_FALSE(path.ok()) << name;
    }
    EXPECT_EQ(SavedMatchPath("Battle of the hills").value(), "Saves/Battle of the hills.json");
    // The store refuses a path that leaves the data folder as well.
    testing::TempDir folder;
    DataFolder data(folder.path());
    // The path goes straight to the store, past SavedMatchPath, so the refusal is the store's own.
    const Result<SavedMatch> read = ReadSavedMatchFile(KeyValueStore(data), "../outside.json");
    EXPECT_FALSE(read.ok());
}

// One way to spoil a save. damage edits a copy of the sound document, cut shortens the written
// text afterwards, and reason has to appear in the message of the refusal.
struct Damage {
    const char* what;
    std::function<void(nlohmann::json&)> damage;
    const char* reason;  // part of the message
    bool cut = false;    // the text ends half way
};

TEST(SavedMatch, DamagedAndHostileSavesAreRefusedWithTheFileAndTheReason) {
    Game source(5);
    PlayIntoTheTurn(source);
    const KeyValueMap sound = DocumentOf(source.match);
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : sound) {
        // Each value keeps its own type in the JSON, which the rows about a wrong type depend on.
        // k = key is spelled out because a C++17 lambda cannot capture a structured binding by
        // name.
        std::visit([&, &k = key](const auto& v) { json[k] = v; }, value);
    }
    // The value is copied into the returned function, but the key is kept as a bare pointer. It
    // must therefore outlive the cases, which holds for literals and for oneStateTooMany, a local
    // of this test.
    const auto set = [](const char* key, nlohmann::json value) {
        return [key, value](nlohmann::json& j) { j[key] = value; };
    };
    const auto drop = [](const char* key) { return [key](nlohmann::json& j) { j.erase(key); }; };
    const std::string longName(100000, 'x');
    // Swaps the part before the first semicolon for 9999 and keeps the rest, so 3;0;9 would become
    // 9999;0;9.
    const std::string unitOffTheBoard = "9999" + json["units0"].get<std::string>().substr(
                                                     json["units0"].get<std::string>().find(';'));
    // Counts upwards until a key is missing. With units0 to units4 the count is 5, and unitState5
    // is then the first state without a unit.
    std::size_t units = 0;
    while (json.contains("units" + std::to_string(units))) {
        ++units;
    }
    const std::string oneStateTooMany = "unitState" + std::to_string(units);
    // Each row after the first spoils one value and leaves the rest sound, so the refusal can be
    // traced to it. Some numbers are wrong only against this board: slots 5 and 7 with two
    // players, base 42 with three bases.
    const Damage cases[] = {
        {"cut in half", [](nlohmann::json&) {}, "", true},
        {"no version", drop("version"), "no version"},
        {"a newer version", set("version", 2), "newer version"},
        {"a version of another type", set("version", "1"), "version is not a whole number"},
        {"a version never written", set("version", 0), "never written"},
        {"a board that does not match its tiles", set("mapWidth", 9), "tile"},
        {"a unit off the board", set("units0", unitOffTheBoard), "off the board"},
        {"absurd number of players", set("match.players", 99), "match.players 99"},
        {"whose turn, beyond the players", set("match.currentHumanPlayerIndexTurn", 5),
         "match.currentHumanPlayerIndexTurn 5"},
        {"credits beyond any integer", set("player0.currentCredits", 1e12), "currentCredits"},
        {"a turn counter of the wrong type", set("match.turnCounter", true), "turnCounter"},
        {"a missing unit state", drop("unitState0"), "no unitState0"},
        {"a unit state more than units", set(oneStateTooMany.c_str(), json["unitState0"]),
         "more unitState"},
        {"a flag that is neither",
         set("unitState0",
             "maybe;False;False;False;0;0;0;False;-1;"
             "False;0;False"),
         "isUnitGroupActive \"maybe\""},
        {"a raid on a base that is not there",
         set("unitState0", "True;False;False;False;0;0;0;False;42;False;0;False"), "raids base 42"},
        {"a random source of zeros", set("match.random", std::string(64, '0')), "match.random"},
        {"a player name too long", set("player1.playerName", longName), "playerName"},
        {"a round going on from a slot that is not there", set("match.nextSlotOfRound", 7),
         "nextSlotOfRound"},
    };

    testing::TempDir folder;
    DataFolder data(folder.path());
    KeyValueStore store(data);
    Game running(11);
    PlayIntoTheTurn(running);
    const std::uint64_t hashBefore = HashMatchState(running.match.board());
    const KeyValueMap documentBefore = DocumentOf(running.match);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Damage& c = cases[i];
        nlohmann::json damaged = json;
        c.damage(damaged);
        std::string text = damaged.dump(2);
        // The cut comes after the document is written out, because it is meant to break the JSON
        // text itself and not a value in it.
        if (c.cut) {
            text.resize(text.size() / 2);
        }
        const std::string path = "Saves/damaged" + std::to_string(i) + ".json";
        testing::WriteWholeFile(folder.path() / path, text);

        const Status resumed = running.match.Resume(store, path);
        ASSERT_FALSE(resumed.ok()) << c.what;
        EXPECT_NE(resumed.error().find(path), std::string::npos)
            << c.what << ": " << resumed.error();
        EXPECT_NE(resumed.error().find(c.reason), std::string::npos)
            << c.what << ": " << resumed.error();
        // Checked after each refusal: a resume that wrote into the running match before it found
        // the damage would fail here.
        ASSERT_EQ(HashMatchState(running.match.board()), hashBefore) << c.what;
        ASSERT_EQ(DocumentOf(running.match), documentBefore) << c.what;
    }
    // The sound document itself is taken.
    testing::WriteWholeFile(folder.path() / "Saves/sound.json", json.dump(2));
    // The counter-check: the same document without damage is accepted, so the refusals above come
    // from the damage and not from how the test writes its files.
    ASSERT_TRUE(running.match.Resume(store, "Saves/sound.json").ok());
    EXPECT_EQ(DocumentOf(running.match), sound);
}

}  // namespace
}  // namespace hexfront
