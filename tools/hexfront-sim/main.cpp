// hexfront-sim: plays a match between computer players headlessly and reports how it went.

#include <iostream>
#include <string>
#include <vector>

#include "balance_command.h"
#include "sim_arguments.h"
#include "sim_output.h"
#include "simulation.h"

// Picks what to do from the first argument and otherwise plays one match and reports it. The match
// comes from a saved game, a replay or a map file, one of the three, and is brought into the same
// Simulation before Run is called. The exit code is 2 when the arguments, a file or the loading
// fails, 1 when the report lists breaches and 0 otherwise.
int main(int argc, char** argv) {
    using namespace hexfront::sim;
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        std::cout << kUsage;
        return 0;
    }
    // Recognised only in first place; the words after it go to a parser with options of its own.
    if (!args.empty() && args[0] == "--balance") {
        return RunBalanceCommand({args.begin() + 1, args.end()});
    }
    hexfront::Result<SimSettings> settings = ParseSimArguments(args);
    if (!settings) {
        std::cerr << "hexfront-sim: " << settings.error() << "\n" << kUsage;
        return 2;
    }
    Simulation simulation(hexfront::BoardRegistry{}, settings.value());
    if (!settings->resumeFile.empty()) {
        hexfront::Result<hexfront::SavedMatch> saved = ReadSaveFile(settings->resumeFile);
        // A failed read hands on its own status, so the one check below covers both reading and
        // resuming. The replay branch does the same.
        const hexfront::Status resumed = saved ? simulation.Resume(saved.value()) : saved.status();
        if (!resumed) {
            std::cerr << "hexfront-sim: " << resumed.error() << "\n";
            return 2;
        }
    } else if (!settings->replayFile.empty()) {
        hexfront::Result<hexfront::MatchReplay> replay = ReadReplayFile(settings->replayFile);
        const hexfront::Status replayed =
            replay ? simulation.Replay(replay.value()) : replay.status();
        if (!replayed) {
            std::cerr << "hexfront-sim: " << replayed.error() << "\n";
            return 2;
        }
    } else {
        // ParseSimArguments lets no settings through without a map file unless --resume or
        // --replay is given, so mapFile is filled here.
        hexfront::Result<hexfront::MapDocument> document = ReadMapFile(settings->mapFile);
        if (!document) {
            std::cerr << "hexfront-sim: " << document.error() << "\n";
            return 2;
        }
        if (const hexfront::Status loaded = simulation.LoadDocument(std::move(document).value());
            !loaded) {
            std::cerr << "hexfront-sim: " << settings->mapFile << ": " << loaded.error() << "\n";
            return 2;
        }
    }
    const SimReport report = simulation.Run();
    // Printed before any file is written, so the report is still on stdout when a write below
    // fails and the exit code becomes 2.
    std::cout << (settings->json ? ReportJson(report) : ReportText(report));
    if (!settings->keepReplayFile.empty()) {
        if (const hexfront::Status kept = WriteReplayFile(settings->keepReplayFile, report.replay);
            !kept) {
            std::cerr << "hexfront-sim: " << settings->keepReplayFile << ": " << kept.error()
                      << "\n";
            return 2;
        }
    }
    if (report.saved) {
        if (const hexfront::Status written = WriteSaveFile(settings->saveFile, *report.saved);
            !written) {
            std::cerr << "hexfront-sim: " << settings->saveFile << ": " << written.error() << "\n";
            return 2;
        }
    }
    // A breach of the board's rules is a failure of the run.
    return report.breaches.empty() ? 0 : 1;
}
