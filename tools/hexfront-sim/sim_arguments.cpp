#include "sim_arguments.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

namespace hexfront::sim {

namespace {

template <typename T>
std::optional<T> Number(std::string_view text, T least, T most) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < least || value > most) {
        return std::nullopt;
    }
    return value;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? at : at - start));
        if (at == std::string_view::npos) {
            return parts;
        }
        start = at + 1;
    }
}

std::optional<int> Difficulty(std::string_view name) {
    if (name == "easy") {
        return 0;
    }
    if (name == "normal") {
        return 1;
    }
    if (name == "hard") {
        return 2;
    }
    return std::nullopt;
}

Result<std::vector<SimPlayer>> Players(std::string_view text) {
    std::vector<SimPlayer> players;
    for (const std::string_view entry : Split(text, ',')) {
        const std::vector<std::string_view> fields = Split(entry, ':');
        const std::string what = "player \"" + std::string(entry) + "\": ";
        if (fields.size() < 3 || fields.size() > 4) {
            return Result<std::vector<SimPlayer>>::Failure(
                what + "expected cpu:DIFFICULTY:FACTION[:TEAM]");
        }
        if (fields[0] != "cpu") {
            return Result<std::vector<SimPlayer>>::Failure(
                what + "the simulation plays computer players only (cpu)");
        }
        const std::optional<int> difficulty = Difficulty(fields[1]);
        const std::optional<int> faction = Number(fields[2], 0, 2);
        const std::optional<int> team =
            fields.size() == 4 ? Number(fields[3], 0, 8) : std::optional<int>(0);
        if (!difficulty || !faction || !team) {
            return Result<std::vector<SimPlayer>>::Failure(
                what + "difficulty easy, normal or hard; faction 0-2; team 0-8");
        }
        players.push_back({*difficulty, *faction, *team});
    }
    constexpr std::size_t kMostPlayers = 8;
    if (players.size() < 2 || players.size() > kMostPlayers) {
        return Result<std::vector<SimPlayer>>::Failure("--players needs 2 to 8 players");
    }
    return players;
}

Result<SimSettings> Fail(const std::string& message) {
    return Result<SimSettings>::Failure(message);
}

}  // namespace

Result<SimSettings> ParseSimArguments(const std::vector<std::string>& args) {
    SimSettings settings;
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
        if (i + 1 >= args.size()) {
            return Fail(option + " needs a value");
        }
        const std::string& value = args[++i];
        if (option == "--map") {
            settings.mapFile = value;
        } else if (option == "--players") {
            Result<std::vector<SimPlayer>> players = Players(value);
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
    if ((settings.saveAfterTurns > 0) != !settings.saveFile.empty()) {
        return Fail("--save-after-turns N and --save FILE go together");
    }
    if (!settings.resumeFile.empty() && !settings.replayFile.empty()) {
        return Fail("--resume and --replay: one match at a time");
    }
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
