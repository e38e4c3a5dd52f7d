// Soak: seeded computer matches stopped and saved between two computer turns, written to a file,
// read back and resumed, must go on exactly as the match that was never stopped: the same
// trace hash after every player-turn to the end, and the same outcome.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "mapdoc/practice_board.h"
#include "mapdoc/record_fields.h"
#include "mapdoc/record_tables.h"
#include "sim_arguments.h"
#include "simulation.h"
#include "support/temp_dir.h"

namespace hexfront::sim {
namespace {

struct ResumeCase {
    const char* name;
    // Its seed is replaced for each run of the test.
    PracticeBoardSpec board;
    // Counted in rounds, not player-turns: 20 with two players allows up to 40 player-turns.
    int maxTurns;
    bool fog;
    bool loaded;  // every player starts with an infantry unit riding in an APC
};

// The APC of each faction, by faction number.
constexpr int kApcOfFaction[] = {5, 25, 53};

// Puts each player's first infantry unit into a new APC beside it; the computer players seldom
// end a turn with a transport loaded, so a save would hardly ever catch one.
BoardRegistry WithLoadedTransports(BoardRegistry board, std::uint64_t seed) {
    // Seeded by the caller, so building the same board again adds the same APCs; the runs compared
    // later each start from a board of their own.
    GameRandom random(seed);
    for (std::size_t slot = 0; slot < board.playersInfo.size(); ++slot) {
        const int player = static_cast<int>(slot) + 1;
        UnitCharacter* rider = nullptr;
        for (const auto& unit : board.listOfUnitsCharacters) {
            if (rider == nullptr && unit->belongToPlayer == player && unit->IsInfantry()) {
                // The bare pointer is to the unit, not to its place in the list, so it stays good
                // when AddUnit extends the list below.
                rider = unit.get();
            }
        }
        if (rider == nullptr) {
            continue;
        }
        // The first free neighbour wins. Cells off the map, rivers, mountains and cells with a
        // unit or a location are passed over; if none is left, this player starts with nothing
        // loaded.
        for (const HexPoint p : board.GetNeighbours(rider->myPoint)) {
            const WalkableCell* cell = board.GetCellWithPoint(p);
            if (cell == nullptr || !cell->IsPartOfMap || cell->hasRiver || cell->isMountain ||
                board.HasAnyUnitHere(p) || board.HasLocationWithPoint(p)) {
                continue;
            }
            const int faction = board.playersInfo[slot].faction;
            // The remainder keeps the index inside the three entries: faction 1 gives kind 25, and
            // 3 would wrap round to kind 5.
            UnitCharacter* apc = board.AddUnit(kApcOfFaction[faction % 3], p, random);
            apc->belongToPlayer = player;
            // The link has two sides that must agree: the APC counts one troop aboard, while the
            // rider names the APC by its internal identity, stands on the same cell and is no
            // longer drawn.
            apc->currentTroopsTransporting = 1;
            rider->myPoint = apc->myPoint;
            rider->numberInGrid = apc->numberInGrid;
            rider->isBeingTransported = true;
            rider->myTransport_ID_INTERNAL = apc->UNIT_ID_INTERNAL;
            rider->view.spriteGroupShown = false;
            break;
        }
    }
    return board;
}

// Where a saved match stands on the board: a unit carried, a base half taken.
struct SavedSituation {
    bool passenger = false;
    bool capture = false;
};

SavedSituation SituationOf(const SavedMatch& saved) {
    // The passenger flag is read from the raw unit record, a list of fields, so its position is
    // looked up by name in the unit table instead of being fixed here.
    std::size_t carried = 0;
    for (const auto& field : UnitTable().fields) {
        if (field.spec.name == "isBeingTransported") {
            carried = field.spec.position;
        }
    }
    SavedSituation situation;
    for (std::size_t i = 0; i < saved.units.size(); ++i) {
        if (!saved.units[i].isUnitGroupActive) {
            continue;
        }
        // Entry i of the unit records belongs to entry i of the units. The flag is stored as the
        // text "True", and one such unit is enough to set the result for the whole match.
        situation.passenger |= RecordFieldList(saved.board.unitRecords[i])[carried] == "True";
        situation.capture |= saved.units[i].isCapturingLocation;
    }
    return situation;
}

std::string Describe(const ResumeCase& c, std::uint64_t seed, int saveAfter) {
    return std::string(c.name) + ", seed " + std::to_string(seed) + ", saved after " +
           std::to_string(saveAfter) + " player-turns";
}

// For each case and seed, one unstopped run gives the reference trace. The match is then played
// again from the same board, stopped at several points, sent through a file and resumed, and the
// two partial traces joined must equal the reference.
TEST(Resume, AResumedMatchGoesOnExactlyAsTheOneNeverStopped) {
    const ResumeCase cases[] = {
        {"two players, fog", {7, 2, 6, 1, 1000, 0}, 20, true, false},
        {"two players, no fog", {7, 2, 6, 2, 1000, 0}, 20, false, false},
        {"three players, transports loaded, fog", {8, 3, 6, 2, 3000, 0}, 12, true, true},
        {"four players, transports loaded, no fog", {9, 4, 5, 1, 2000, 0}, 10, false, true},
    };
    testing::TempDir folder;
    const std::string file = (folder.path() / "match.json").string();
    // Gathered over all the saves of all the cases, since no single save has to catch both
    // situations.
    SavedSituation seen;
    constexpr std::uint64_t kSeeds = 4;
    for (const ResumeCase& c : cases) {
        for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
            PracticeBoardSpec spec = c.board;
            // Adding the player count gives boards with different numbers of players different
            // seeds: seed 1 becomes 104731 with two players and 104732 with three.
            spec.seed = seed * 104729 + static_cast<std::uint64_t>(c.board.players);
            // A Simulation takes over its board and plays on it, so each run needs a fresh one. It
            // is built from the same spec each time, which makes the starts equal.
            const auto board = [&] {
                BoardRegistry built = BuildPracticeBoard(spec);
                if (c.loaded) {
                    built = WithLoadedTransports(std::move(built), spec.seed);
                }
                return built;
            };
            // The player list stays empty, so Run keeps the slots that the practice board brings.
            SimSettings settings;
            settings.seed = spec.seed;
            settings.maxTurns = c.maxTurns;
            settings.fog = c.fog;
            settings.trace = true;
            const SimReport whole = Simulation(board(), settings).Run();
            // At least five player-turns are needed for the loop below to have several points to
            // save at. A failed ASSERT ends the whole test, not just this case.
            ASSERT_GT(whole.trace.size(), 4u) << c.name;

            // Early, in the middle and near the end of the match, and a few between.
            const int turns = static_cast<int>(whole.trace.size());
            // With 40 player-turns the step is 6, giving saves after 1, 7, 13 and so on up to 37.
            // With 5 the division gives 0, and max keeps the step at 1 so that the loop moves on.
            for (int saveAfter = 1; saveAfter < turns; saveAfter += std::max(1, turns / 6)) {
                const std::string what = Describe(c, seed, saveAfter);
                // Set only after the reference run, which therefore never stopped. The save may
                // come later than this count, because it also waits for a point between two
                // computer turns.
                settings.saveAfterTurns = saveAfter;
                const SimReport first = Simulation(board(), settings).Run();
                ASSERT_EQ(first.outcome, SimOutcome::saved) << what;
                ASSERT_TRUE(first.saved.has_value()) << what;
                // The match goes through the file, not straight from memory, so that anything the
                // format lost would show up as a different hash. Each save overwrites the last.
                ASSERT_TRUE(WriteSaveFile(file, *first.saved).ok()) << what;
                const Result<SavedMatch> saved = ReadSaveFile(file);
                ASSERT_TRUE(saved.ok()) << what << ": " << saved.error();
                const SavedSituation situation = SituationOf(saved.value());
                seen.passenger |= situation.passenger;
                seen.capture |= situation.capture;

                // Seed and fog are left at their defaults on purpose: the saved match must bring
                // its own. The turn cap is given in full, because a resumed run also counts the
                // player-turns from before the save.
                SimSettings goOn;
                goOn.maxTurns = c.maxTurns;
                goOn.trace = true;
                Simulation resumed(BoardRegistry{}, goOn);
                // Must come before Run, which would otherwise set up and start a new match on the
                // empty board.
                ASSERT_TRUE(resumed.Resume(saved.value()).ok()) << what;
                const SimReport second = resumed.Run();

                // The player-turn running at the save is missing from the first trace and is
                // closed by the resumed run. Saved during the 7th, the first trace holds 6 entries
                // and the second begins with the 7th, so nothing is doubled or left out.
                std::vector<TraceEntry> joined = first.trace;
                joined.insert(joined.end(), second.trace.begin(), second.trace.end());
                ASSERT_EQ(joined.size(), whole.trace.size()) << what;
                for (std::size_t i = 0; i < joined.size(); ++i) {
                    ASSERT_EQ(joined[i].hash, whole.trace[i].hash)
                        << what << ": player-turn " << i + 1 << " (round " << whole.trace[i].turn
                        << ", player " << whole.trace[i].player << ")";
                    // The round must go on too: with two players the 7th player-turn is in round
                    // 4, also when it is the first one the resumed run closes.
                    ASSERT_EQ(joined[i].turn, whole.trace[i].turn) << what;
                    ASSERT_EQ(joined[i].player, whole.trace[i].player) << what;
                }
                EXPECT_EQ(second.outcome, whole.outcome) << what;
                EXPECT_EQ(second.judgedPlayer, whole.judgedPlayer) << what;
                // A breach found by the board checks is recorded while the match plays on, so
                // equal hashes alone would not reveal it.
                EXPECT_TRUE(second.breaches.empty()) << what;
            }
        }
    }
    // The saves must have caught transports loaded and captures half done, or the test proves
    // less than it says.
    EXPECT_TRUE(seen.passenger);
    EXPECT_TRUE(seen.capture);
}

// Six matches, three seeds with fog and three without, are each played once, written as a replay
// and played again from the file alone.
TEST(Resume, AReplayPlaysTheSameMatchHashForHash) {
    testing::TempDir folder;
    const std::string file = (folder.path() / "replay.json").string();
    for (const bool fog : {true, false}) {
        for (std::uint64_t seed = 1; seed <= 3; ++seed) {
            const std::string what =
                "seed " + std::to_string(seed) + ", fog " + (fog ? "on" : "off");
            SimSettings settings;
            settings.seed = seed * 31;
            settings.maxTurns = 15;
            settings.fog = fog;
            settings.trace = true;
            // Any name here makes Run capture the match before its first order. Run does not write
            // the file; the test does that itself below.
            settings.keepReplayFile = file;
            const SimReport original =
                Simulation(BuildPracticeBoard({8, 3, 5, 2, 2000, seed * 31}), settings).Run();
            ASSERT_TRUE(WriteReplayFile(file, original.replay).ok()) << what;
            const Result<MatchReplay> replay = ReadReplayFile(file);
            ASSERT_TRUE(replay.ok()) << what << ": " << replay.error();
            EXPECT_EQ(replay->seed, settings.seed) << what;

            // Fog and seed are again left at their defaults, so the runs without fog also show
            // that the options come from the replay. The turn cap has to be repeated, as Run reads
            // it from the settings.
            SimSettings watch;
            watch.maxTurns = settings.maxTurns;
            watch.trace = true;
            Simulation again(BoardRegistry{}, watch);
            ASSERT_TRUE(again.Replay(replay.value()).ok()) << what;
            const SimReport replayed = again.Run();
            ASSERT_EQ(replayed.trace.size(), original.trace.size()) << what;
            for (std::size_t i = 0; i < original.trace.size(); ++i) {
                ASSERT_EQ(replayed.trace[i].hash, original.trace[i].hash)
                    << what << ": player-turn " << i + 1;
            }
            EXPECT_EQ(replayed.outcome, original.outcome) << what;
        }
    }
}

// Checks that the parser refuses a save count without a file, and two sources for one match, such
// as a saved match together with a map, players or a replay.
TEST(Resume, TheCommandLineSavesAndResumesOnlyTogetherWithTheirFile) {
    EXPECT_FALSE(ParseSimArguments({"--map", "m", "--players", "cpu:easy:0,cpu:easy:1",
                                    "--save-after-turns", "3"})
                     .ok());
    EXPECT_FALSE(ParseSimArguments({"--resume", "s.json", "--map", "m"}).ok());
    EXPECT_FALSE(
        ParseSimArguments({"--replay", "r.json", "--players", "cpu:easy:0,cpu:easy:1"}).ok());
    EXPECT_FALSE(ParseSimArguments({"--replay", "r.json", "--resume", "s.json"}).ok());
    // A count of 0 is refused even with a file, since 0 in the settings stands for never saving.
    EXPECT_FALSE(ParseSimArguments({"--map", "m", "--players", "cpu:easy:0,cpu:easy:1",
                                    "--save-after-turns", "0", "--save", "s.json"})
                     .ok());
    // The turn cap and the trace may still be chosen for a resumed match.
    const Result<SimSettings> resume =
        ParseSimArguments({"--resume", "s.json", "--trace", "--max-turns", "9"});
    ASSERT_TRUE(resume.ok()) << resume.error();
    EXPECT_EQ(resume->resumeFile, "s.json");
    EXPECT_EQ(resume->maxTurns, 9);
}

}  // namespace
}  // namespace hexfront::sim
