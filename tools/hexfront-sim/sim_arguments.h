/*
 * Holds the help text and declares the parser that turns the arguments into the SimSettings a
 * Simulation is built from, or into an error.
 */
#pragma once
// The command line of hexfront-sim.

#include <string>
#include <vector>

#include "platform/result.h"
#include "simulation.h"

namespace hexfront::sim {

// Adjacent literals join into one string, so a printed row ends only where \n stands: the sentence
// on --save-after-turns runs over two literals up to "between".
inline constexpr const char* kUsage =
    "usage: hexfront-sim --map FILE --players cpu:DIFFICULTY:FACTION[:TEAM],... [--seed N]\n"
    "                    [--max-turns T] [--fog on|off] [--fuel limited|unlimited]\n"
    "                    [--ammo limited|unlimited] [--credits N] [--json] [--trace]\n"
    "                    [--save-after-turns N --save FILE]\n"
    "       hexfront-sim --resume FILE [--max-turns T] [--json] [--trace]\n"
    "                    [--save-after-turns N --save FILE]\n"
    "  --save-after-turns N --save FILE: after N player-turns the match is saved into FILE, "
    "between\n"
    "  two computer turns, and stops; --resume FILE goes on with it where it stopped.\n"
    "  DIFFICULTY is easy, normal, hard or general; FACTION 0 (Germany), 1 (USA) or 2 (Soviet).\n";

// The settings the arguments ask for, or what is wrong with them.
Result<SimSettings> ParseSimArguments(const std::vector<std::string>& args);

}  // namespace hexfront::sim
