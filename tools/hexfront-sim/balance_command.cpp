/*
 * Runs the balance test of one map from the command line and prints its report. RunBalanceCommand
 * drives the rest in order: ParseBalanceArguments fills a BalanceCommand, the map file is read, a
 * BalanceRun is advanced until it is done, and BalanceText or BalanceJson turns its report into a
 * string. The two formatters only build text, so stdout is written in one place and stays empty
 * when a step before it fails.
 */
#include "balance_command.h"

#include <charconv>
#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/text_lookup.h"
#include "simulation.h"

namespace hexfront::sim {
namespace {

// Refuses trailing characters, overflow and, for an unsigned T, a minus sign. A number that parses
// but lies out of range has already been written to `value` when this returns false, so the caller
// must then drop the target, as ParseBalanceArguments does by returning a failure. T follows from
// the bounds and the target together, which have to agree in type unless it is named, as for the
// seed.
template <typename T>
bool ReadNumber(const std::string& text, T least, T most, T& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value >= least &&
           value <= most;
}

std::string At(HexPoint p) {
    return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
}

std::string Fixed(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

}  // namespace

// The order of the tests matters: --json takes no value and is handled first, a word without a
// leading "--" is the map file wherever it stands, and what remains must have a word after it.
// That next word is used whatever it looks like, so "--games --json" fails with "--json" as a
// number out of range. A repeated option overwrites the earlier value, but a second map file is
// refused.
Result<BalanceCommand> ParseBalanceArguments(const std::vector<std::string>& args) {
    BalanceCommand command;
    const auto fail = [](const std::string& message) {
        return Result<BalanceCommand>::Failure(message);
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        if (option == "--json") {
            command.json = true;
            continue;
        }
        if (option.rfind("--", 0) != 0) {
            if (!command.mapFile.empty()) {
                return fail("one map at a time: " + command.mapFile + " and " + option);
            }
            command.mapFile = option;
            continue;
        }
        if (i + 1 >= args.size()) {
            return fail(option + " needs a value");
        }
        const std::string& value = args[++i];
        bool read = false;
        if (option == "--games") {
            read = ReadNumber(value, 1, 100000, command.settings.games);
        } else if (option == "--seed") {
            read = ReadNumber<std::uint64_t>(value, 0, UINT64_MAX, command.settings.seed);
        } else if (option == "--max-turns") {
            read = ReadNumber(value, 1, 100000, command.settings.maxTurns);
        } else {
            return fail("unknown option: " + option);
        }
        if (!read) {
            return fail(option + ": not a number in range: " + value);
        }
    }
    if (command.mapFile.empty()) {
        return fail("--balance needs a map file");
    }
    return command;
}

std::string BalanceText(const std::string& mapFile, const BalanceSettings& settings,
                        const BalanceReport& report) {
    std::ostringstream out;
    out << "balance of " << mapFile << ": " << report.gamesPlayed << " games from seed "
        << settings.seed << ", hard computers on every start position, up to " << settings.maxTurns
        << " rounds each\n";
    out << "position  cell      wins  avg bases  avg units  headquarters or airstrip near\n";
    std::string homeless;
    for (const StartPositionBalance& p : report.positions) {
        // The widths match the heading above. A row whose values fit their columns takes 52
        // characters, and snprintf would cut a longer one at the end of the buffer.
        char line[128];
        std::snprintf(line, sizeof line, "%-9d %-9s %-5d %-10s %-10s %s\n", p.position,
                      At(p.point).c_str(), p.wins, Fixed(p.averageBases).c_str(),
                      Fixed(p.averageUnits).c_str(), p.homeBaseNearby ? "yes" : "no");
        out << line;
        // Collected during the table loop for the summary at the end: positions 1 and 3 become "1,
        // 3", and an empty string is printed there as "none".
        if (!p.homeBaseNearby) {
            homeless += (homeless.empty() ? "" : ", ") + std::to_string(p.position);
        }
    }
    out << "games without a winner: " << report.gamesWithoutWinner << "\n";
    out << "bases no ground unit can reach:";
    for (const HexPoint base : report.unreachableBases) {
        out << " " << At(base);
    }
    out << (report.unreachableBases.empty() ? " none\n" : "\n");
    out << "start positions without a headquarters or airstrip within " << kHomeBaseReach
        << " cells: " << (homeless.empty() ? "none" : homeless) << "\n";
    return out.str();
}

// Gives the averages unrounded, where the table shows one decimal. nlohmann::json sorts object
// keys, so "games" is printed before "map" whatever the order written here.
std::string BalanceJson(const std::string& mapFile, const BalanceSettings& settings,
                        const BalanceReport& report) {
    nlohmann::json positions = nlohmann::json::array();
    for (const StartPositionBalance& p : report.positions) {
        positions.push_back({{"position", p.position},
                             {"x", p.point.x},
                             {"y", p.point.y},
                             {"wins", p.wins},
                             {"averageBases", p.averageBases},
                             {"averageUnits", p.averageUnits},
                             {"headquartersOrAirstripNear", p.homeBaseNearby}});
    }
    // Starts as an array, so that a map with no such base prints [] and not null.
    nlohmann::json unreachable = nlohmann::json::array();
    for (const HexPoint base : report.unreachableBases) {
        unreachable.push_back({{"x", base.x}, {"y", base.y}});
    }
    const nlohmann::json json = {{"map", mapFile},
                                 {"seed", settings.seed},
                                 {"maxTurns", settings.maxTurns},
                                 {"games", report.gamesPlayed},
                                 {"gamesWithoutWinner", report.gamesWithoutWinner},
                                 {"positions", positions},
                                 {"unreachableBases", unreachable}};
    return json.dump(2) + "\n";
}

int RunBalanceCommand(const std::vector<std::string>& args) {
    Result<BalanceCommand> command = ParseBalanceArguments(args);
    if (!command) {
        std::cerr << "hexfront-sim: " << command.error() << "\n" << kBalanceUsage;
        return 2;
    }
    Result<MapDocument> document = ReadMapFile(command->mapFile);
    if (!document) {
        std::cerr << "hexfront-sim: " << document.error() << "\n";
        return 2;
    }
    const KeysAsTexts texts;
    BalanceRun run(std::move(document).value(), command->settings, texts);
    // The work is all in the condition. The loop ends only when Advance returns true, so a failed
    // run has to return true as well, because Failure() is not looked at until afterwards.
    while (!run.Advance(1000)) {
    }
    if (!run.Failure().empty()) {
        std::cerr << "hexfront-sim: " << command->mapFile << ": " << run.Failure() << "\n";
        return 2;
    }
    std::cout << (command->json ? BalanceJson(command->mapFile, run.Settings(), run.Report())
                                : BalanceText(command->mapFile, run.Settings(), run.Report()));
    return 0;
}

}  // namespace hexfront::sim
