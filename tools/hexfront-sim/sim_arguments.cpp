/*
 * Turns the command line of a match into SimSettings, or into a message that says what is wrong.
 * ParseSimArguments first reads the options one by one, with Number checking the ranges, and stops
 * at the first bad one. Only then does it test which options go together, so their order on the
 * command line does not matter.
 */
#include "sim_arguments.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

namespace hexfront::sim {

namespace {

// Accepts a word only if all of it is a number within the bounds, both included: for 1 to 100000,
// "100000" passes while "0", "5x" and "" give nothing. T comes from the bounds; the seed has to
// name it, because 0 and UINT64_MAX differ in type.
template <typename T>
std::optional<T> Number(std::string_view text, T least, T most) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < least || value > most) {
        return std::nullopt;
    }
    return value;
}

Result<SimSettings> Fail(const std::string& message) {
    return Result<SimSettings>::Failure(message);
}

}  // namespace

Result<SimSettings> ParseSimArguments(const std::vector<std::string>& args) {
    SimSettings settings;
    // Records that the option was there, so that the checks after the loop do not depend on what
    // SimSettings holds for players by default.
    bool playersGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        if (option == "--json") {
            settings.json = true;
            continue;
        }
        if (option == "--trace") {
            settings.trace = true;
            continue;
        }
        // From here on each option takes a value, so the flags without one have to be handled
        // above. An unknown word at the very end is therefore reported as needing a value.
        if (i + 1 >= args.size()) {
            return Fail(option + " needs a value");
        }
        const std::string& value = args[++i];
        if (option == "--map") {
            settings.mapFile = value;
        } else if (option == "--players") {
            Result<std::vector<SimPlayer>> players = ParseComputerLineup(value);
            if (!players) {
                return Fail(players.error());
            }
            settings.players = std::move(players).value();
            playersGiven = true;
        } else if (option == "--seed") {
            const auto seed = Number<std::uint64_t>(value, 0, UINT64_MAX);
            if (!seed) {
                return Fail("--seed: not a number: " + value);
            }
            settings.seed = *seed;
        } else if (option == "--max-turns") {
            const auto turns = Number(value, 1, 100000);
            if (!turns) {
                return Fail("--max-turns: a number from 1 to 100000, not " + value);
            }
            settings.maxTurns = *turns;
        } else if (option == "--credits") {
            const auto credits = Number(value, 0, 100000000);
            if (!credits) {
                return Fail("--credits: a number from 0 up, not " + value);
            }
            settings.credits = *credits;
        } else if (option == "--save-after-turns") {
            const auto turns = Number(value, 1, 100000000);
            if (!turns) {
                return Fail("--save-after-turns: a number of player-turns from 1 up, not " + value);
            }
            settings.saveAfterTurns = *turns;
        } else if (option == "--save") {
            settings.saveFile = value;
        } else if (option == "--resume") {
            settings.resumeFile = value;
        } else if (option == "--replay") {
            settings.replayFile = value;
        } else if (option == "--keep-replay") {
            // The value is tested together with the name for this option and the two after it, so
            // "--fog yes" matches no branch and ends in the last one, whose message names both
            // words.
            settings.keepReplayFile = value;
        } else if (option == "--fog" && (value == "on" || value == "off")) {
            settings.fog = value == "on";
        } else if (option == "--fuel" && (value == "limited" || value == "unlimited")) {
            settings.unlimitedFuel = value == "unlimited";
        } else if (option == "--ammo" && (value == "limited" || value == "unlimited")) {
            settings.unlimitedAmmo = value == "unlimited";
        } else {
            return Fail("unknown option or value: " + option + " " + value);
        }
    }
    // True when exactly one of the two is given. Number accepts no count below 1, so a count that
    // was given is always above 0; an empty file name counts as none.
    if ((settings.saveAfterTurns > 0) != !settings.saveFile.empty()) {
        return Fail("--save-after-turns N and --save FILE go together");
    }
    if (!settings.resumeFile.empty() && !settings.replayFile.empty()) {
        return Fail("--resume and --replay: one match at a time");
    }
    // Returns before the checks for --map and --players, which a match from a file must not have
    // and a new match must.
    if (!settings.resumeFile.empty() || !settings.replayFile.empty()) {
        // The saved match or the replay holds its board, players, options and random sources.
        if (!settings.mapFile.empty() || playersGiven) {
            return Fail(
                "--resume and --replay play the board and players of their file: no "
                "--map, no --players");
        }
        return settings;
    }
    if (settings.mapFile.empty()) {
        return Fail("--map FILE is needed");
    }
    if (!playersGiven) {
        return Fail("--players is needed");
    }
    return settings;
}

}  // namespace hexfront::sim
