// Soak: whole seeded matches between computer players on small practice boards, played through
// the game's own turn sequencer, with every invariant of the board held after every action.

#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "mapdoc/map_saving.h"
#include "mapdoc/practice_board.h"
#include "platform/data_folder.h"
#include "platform/key_value_store.h"
#include "sim_output.h"
#include "simulation.h"
#include "support/temp_dir.h"

namespace hexfront::sim {
namespace {

// Plays whole matches between computer players and checks the reports they leave. The tests share
// one path: a PracticeBoardSpec becomes a board, a Simulation takes it with its SimSettings, and
// Run returns the SimReport to be judged. The first test sends a table of cases through that path
// with several seeds each, the second compares the hash traces of repeated runs, and the third
// passes the board through a saved map file first. ExpectSound holds the checks that the first and
// third have in common.
struct SoakCase {
    const char* name;
    PracticeBoardSpec board;
    int maxTurns;
    bool fog;
    bool unlimited;
};

// EXPECT rather than ASSERT, so a bad match reports each check it fails and the soak still goes on
// to the next seed.
void ExpectSound(const SimReport& report, const char* name) {
    EXPECT_TRUE(report.breaches.empty()) << name << "\n" << ReportText(report);
    EXPECT_NE(report.outcome, SimOutcome::stalled) << name;
    EXPECT_NE(report.outcome, SimOutcome::sequencerStopped) << name;
    // Without this, a match that ended before anyone moved would pass for having no breaches.
    EXPECT_GT(report.playerTurns, 0) << name;
}

TEST(Soak, SeededComputerMatchesKeepEveryRuleOfTheBoard) {
    const SoakCase cases[] = {
        {"two easy players, small board", {6, 2, 5, 0, 500, 0}, 25, true, false},
        {"three normal players", {7, 3, 5, 1, 1000, 0}, 20, false, false},
        {"four hard players, rich", {8, 4, 6, 2, 5000, 0}, 15, true, false},
        {"unlimited fuel and ammunition", {7, 2, 6, 2, 2000, 0}, 20, false, true},
        {"long two-player match", {6, 2, 4, 1, 500, 0}, 40, true, false},
        {"eight players", {10, 8, 4, 1, 1000, 0}, 10, true, false},
    };
    constexpr std::uint64_t kSeeds = 8;
    for (const SoakCase& c : cases) {
        for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
            PracticeBoardSpec board = c.board;
            // Seed 1 of the 25-turn case gives 7919 + 25 = 7944, seed 2 gives 15863. The same
            // number seeds board and match.
            board.seed = seed * 7919 + static_cast<std::uint64_t>(c.maxTurns);
            SimSettings settings;
            settings.seed = board.seed;
            settings.maxTurns = c.maxTurns;
            settings.fog = c.fog;
            settings.unlimitedAmmo = c.unlimited;
            settings.unlimitedFuel = c.unlimited;
            const SimReport report = Simulation(BuildPracticeBoard(board), settings).Run();
            ExpectSound(report, c.name);
            // Six cases times eight seeds make 48 matches, but only six reports reach the log.
            if (seed == 1) {
                std::cout << c.name << ": " << ReportText(report);
            }
        }
    }
}

TEST(Soak, SameSeedSameMatchTurnByTurn) {
    SimSettings settings;
    settings.seed = 21;
    settings.maxTurns = 12;
    settings.trace = true;
    const PracticeBoardSpec board{7, 3, 5, 2, 1000, 21};
    const SimReport first = Simulation(BuildPracticeBoard(board), settings).Run();
    const SimReport second = Simulation(BuildPracticeBoard(board), settings).Run();
    // An empty trace would let the loop below pass without comparing anything.
    ASSERT_FALSE(first.trace.empty());
    ASSERT_EQ(first.trace.size(), second.trace.size());
    for (std::size_t i = 0; i < first.trace.size(); ++i) {
        ASSERT_EQ(first.trace[i].hash, second.trace[i].hash)
            << "turn " << first.trace[i].turn << " player " << first.trace[i].player;
    }
    // The board keeps its seed of 21, so only the match's own seed differs here.
    settings.seed = 22;
    const SimReport other = Simulation(BuildPracticeBoard(board), settings).Run();
    EXPECT_NE(other.trace.back().hash, first.trace.back().hash);
}

TEST(Soak, AMatchOnASavedMapFileWithThePlayersOfTheCommandLine) {
    testing::TempDir folder;
    DataFolder data(folder.path());
    KeyValueStore store(data);
    BoardRegistry board = BuildPracticeBoard({7, 3, 4, 1, 500, 31});
    // The map maker's start positions are where the headquarters stand.
    const KeysAsTexts texts;
    for (const auto& base : board.listOfLocations) {
        if (base->isHeadquarters()) {
            // Has to happen before the save, or the file would lack these positions.
            board.AddPlayerStatPos(base->myPoint, texts);
        }
    }
    ASSERT_TRUE(SaveMapInFile(store, board, "soak").ok());

    SimSettings settings;
    settings.mapFile = (folder.path() / "Maps" / "soak.txt").string();
    settings.players = {{2, 0, 0}, {0, 1, 0}, {1, 2, 0}};
    settings.maxTurns = 10;
    settings.credits = 2000;
    Result<MapDocument> document = ReadMapFile(settings.mapFile);
    ASSERT_TRUE(document.ok()) << document.error();
    // Starts on an empty board, which LoadDocument fills before Run.
    Simulation simulation(BoardRegistry{}, settings);
    ASSERT_TRUE(simulation.LoadDocument(std::move(document).value()).ok());
    const SimReport report = simulation.Run();
    ExpectSound(report, "saved map");
    ASSERT_EQ(report.players.size(), 3u);
    // Summed over the players, so one of them may end with no base.
    int bases = 0;
    for (const PlayerStats& p : report.players) {
        bases += p.bases;
    }
    EXPECT_GT(bases, 0);
}

}  // namespace
}  // namespace hexfront::sim
