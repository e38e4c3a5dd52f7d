/*
 * Turns the text of a line-up into a list of seats, or into a failure that quotes the first bad
 * entry. The text is cut at commas and each entry at colons, then the fields are checked one by
 * one. The number of seats is checked last, so a bad entry is reported before a wrong count.
 */
#include "turns/computer_lineup.h"

#include <charconv>
#include <optional>
#include <string>

namespace hexfront {
namespace {

// The whole text must be one number within the inclusive range: "2" passes for 0 to 2, while "2x",
// "3" and an empty text give nothing.
std::optional<int> Number(std::string_view text, int least, int most) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < least || value > most) {
        return std::nullopt;
    }
    return value;
}

// Empty pieces are kept: "a,,b" gives three, and an empty text gives one empty piece, which the
// parser then refuses for having too few fields. The pieces are views into the text, which must
// outlive them.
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
    if (name == "general") {
        return 3;
    }
    return std::nullopt;
}

}  // namespace

Result<std::vector<ComputerEntrant>> ParseComputerLineup(std::string_view text) {
    std::vector<ComputerEntrant> players;
    for (const std::string_view entry : Split(text, ',')) {
        const std::vector<std::string_view> fields = Split(entry, ':');
        const std::string what = "player \"" + std::string(entry) + "\": ";
        if (fields.size() < 3 || fields.size() > 4) {
            return Result<std::vector<ComputerEntrant>>::Failure(
                what + "expected cpu:DIFFICULTY:FACTION[:TEAM]");
        }
        if (fields[0] != "cpu") {
            return Result<std::vector<ComputerEntrant>>::Failure(
                what + "only computer players (cpu) can be given here");
        }
        const std::optional<int> difficulty = Difficulty(fields[1]);
        const std::optional<int> faction = Number(fields[2], 0, 2);
        // A missing team means 0, but a team field left empty, as in "cpu:easy:1:", is refused.
        const std::optional<int> team =
            fields.size() == 4 ? Number(fields[3], 0, 8) : std::optional<int>(0);
        if (!difficulty || !faction || !team) {
            return Result<std::vector<ComputerEntrant>>::Failure(
                what + "difficulty easy, normal, hard or general; faction 0-2; team 0-8");
        }
        players.push_back({*difficulty, *faction, *team});
    }
    constexpr std::size_t kMostPlayers = 8;
    if (players.size() < 2 || players.size() > kMostPlayers) {
        return Result<std::vector<ComputerEntrant>>::Failure("--players needs 2 to 8 players");
    }
    return players;
}

}  // namespace hexfront
