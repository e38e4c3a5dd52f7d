#pragma once
// hexfront-sim --balance MAP: the balance test of a map on the command line, with the games the
// editor plays behind its interface, printed as a table or as JSON.

#include <cstdint>
#include <string>
#include <vector>

#include "editor/map_balance.h"
#include "platform/result.h"

namespace hexfront::sim {

inline constexpr const char* kBalanceUsage =
    "usage: hexfront-sim --balance MAP [--games N] [--seed N] [--max-turns T] [--json]\n"
    "  Plays N seeded games (10 unless told) with a hard computer on every start position and\n"
    "  prints per start position the wins, the average bases and units at the end, whether a\n"
    "  headquarters or airstrip stands near it, and the bases no ground unit can walk to.\n";

struct BalanceCommand {
    std::string mapFile;
    BalanceSettings settings;
    bool json = false;
};

// The arguments after "--balance", or what is wrong with them.
Result<BalanceCommand> ParseBalanceArguments(const std::vector<std::string>& args);

std::string BalanceText(const std::string& mapFile, const BalanceSettings& settings,
                        const BalanceReport& report);
std::string BalanceJson(const std::string& mapFile, const BalanceSettings& settings,
                        const BalanceReport& report);

// Runs the command: prints the report, or the reason to stderr; the process exit code.
int RunBalanceCommand(const std::vector<std::string>& args);

}  // namespace hexfront::sim
