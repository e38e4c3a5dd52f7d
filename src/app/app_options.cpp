/*
 * Turns the command-line words into an AppOptions, or into a Failure whose text can be shown to
 * the player. ParseAppOptions() walks the arguments once, from left to right: flags are looked up
 * in a table, the other options take the next argument as their value, and the first bad one ends
 * the parse. Rules that span several options are checked after the walk, so options may come in
 * any order. ParseKeyPress() and ParseCellPress() check scripted presses here and are run again by
 * the game loop when a press is due, so both places accept the same syntax.
 */
#include "app/app_options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <system_error>

namespace hexfront {
namespace {

// Quote marks inside the text are not escaped; the result is meant for messages, not for parsing.
std::string Quoted(std::string_view text) {
    std::string out = "\"";
    out += text;
    out += '"';
    return out;
}

// Both limits are inclusive. The whole text has to be the number: "640px" stops from_chars at "p",
// so ptr differs from end and the value is refused. A number too big for int comes back as an
// error rather than wrapped, and leading spaces or a "+" are refused as well.
Result<int> ParseInt(std::string_view option, std::string_view text, int minValue, int maxValue) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || ptr != end || value < minValue || value > maxValue) {
        return Result<int>::Failure(std::string(option) + " needs a whole number from " +
                                    std::to_string(minValue) + " to " + std::to_string(maxValue) +
                                    ", not " + Quoted(text));
    }
    return value;
}

Result<float> ParseStrength(std::string_view option, std::string_view text) {
    float value = 0.0f;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    // from_chars also reads "nan" and "inf". A NaN would pass both range comparisons, since every
    // comparison with it is false, so isfinite() has to turn it away.
    if (error != std::errc() || ptr != end || !std::isfinite(value) || value < 0.0f ||
        value > 1.0f) {
        return Result<float>::Failure(std::string(option) + " needs a number from 0 to 1, not " +
                                      Quoted(text));
    }
    return value;
}

// The options that take no value, each switching one thing on.
struct Flag {
    std::string_view name;
    // A pointer to member lets one loop set whichever switch the name stands for. Several names
    // may share a field, as "--help" and "-h" do.
    bool AppOptions::*field;
};
constexpr Flag kFlags[] = {
    {"--help", &AppOptions::help},       {"-h", &AppOptions::help},
    {"--version", &AppOptions::version}, {"--paths", &AppOptions::paths},
    {"--verbose", &AppOptions::verbose}, {"--windowed", &AppOptions::windowed},
};

// The keys a "key:" press may name.
struct NamedKey {
    std::string_view name;
    UiKey key;
};
constexpr NamedKey kNamedKeys[] = {
    {"Escape", UiKey::Escape}, {"Enter", UiKey::Enter}, {"Tab", UiKey::Tab},
    {"Left", UiKey::Left},     {"Right", UiKey::Right}, {"Up", UiKey::Up},
    {"Down", UiKey::Down},     {"Space", UiKey::Space}, {"F10", UiKey::F10},
    {"Q", UiKey::Q},           {"E", UiKey::E},         {"P", UiKey::P},
    {"O", UiKey::O},           {"H", UiKey::H},         {"T", UiKey::T},
};

}  // namespace

// Cuts one name off the front per turn: "P+O" finds the plus at 1, looks up "P", drops two
// characters and then looks up "O". Names match by exact case. An empty name, as in "P+" or an
// empty text, is not in the table and so fails, which means a success holds at least one key, in
// the order written.
Result<std::vector<UiKey>> ParseKeyPress(std::string_view names) {
    std::vector<UiKey> keys;
    while (true) {
        const std::size_t plus = names.find('+');
        // Without a plus, substr() gets npos as its length and yields all that is left, so the
        // last name needs no case of its own.
        const std::string_view name = names.substr(0, plus);
        const auto found = std::find_if(std::begin(kNamedKeys), std::end(kNamedKeys),
                                        [&](const NamedKey& k) { return k.name == name; });
        if (found == std::end(kNamedKeys)) {
            return Result<std::vector<UiKey>>::Failure("--press key: knows no key " + Quoted(name));
        }
        keys.push_back(found->key);
        if (plus == std::string_view::npos) {
            return keys;
        }
        names.remove_prefix(plus + 1);
    }
}

// Splits at the first comma, so "-2,3" gives x -2 and y 3. In "1,2,3" the second part is "2,3",
// whose number ends before the text does, and the whole press is refused. Spaces around the comma
// are refused for a similar reason.
Result<HexPoint> ParseCellPress(std::string_view coordinates) {
    const auto refused = [&] {
        return Result<HexPoint>::Failure("--press cell: needs two whole numbers X,Y, not " +
                                         Quoted(coordinates));
    };
    const std::size_t comma = coordinates.find(',');
    if (comma == std::string_view::npos) {
        return refused();
    }
    const auto whole = [](std::string_view text, int& number) {
        // The number is written straight into the cell's field. A failed parse may leave the cell
        // half filled, which does no harm because the caller then returns refused() instead of the
        // cell.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        return !text.empty() && error == std::errc() && end == text.data() + text.size();
    };
    HexPoint cell;
    if (!whole(coordinates.substr(0, comma), cell.x) ||
        !whole(coordinates.substr(comma + 1), cell.y)) {
        return refused();
    }
    return cell;
}

Result<AppOptions> ParseAppOptions(const std::vector<std::string>& args) {
    AppOptions options;
    // Gathered apart from the options because --watch, --players and --seed may come in any order.
    // It moves into options.watch once the loop has ended and the combination is known to be
    // valid.
    WatchRequest watch;
    bool watched = false;
    // Remembered separately, since the seed's value alone cannot tell whether the player gave one.
    bool seeded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        const auto flag = std::find_if(std::begin(kFlags), std::end(kFlags),
                                       [&](const Flag& f) { return f.name == option; });
        if (flag != std::end(kFlags)) {
            // Giving a flag twice changes nothing. For options with a value the last one given
            // wins, except --press, which adds to a list.
            options.*(flag->field) = true;
            continue;
        }
        // An option with a value has to be named here and also have its own branch below. Testing
        // the name first means an unknown word is reported as unknown, not as lacking a value.
        const bool takesValue =
            option == "--data-dir" || option == "--assets" || option == "--width" ||
            option == "--height" || option == "--screenshot" || option == "--frames" ||
            option == "--grayscale" || option == "--scene" || option == "--press" ||
            option == "--watch" || option == "--players" || option == "--seed" ||
            option == "--scenario";
        if (!takesValue) {
            return Result<AppOptions>::Failure("unknown option " + Quoted(option));
        }
        if (i + 1 >= args.size() || args[i + 1].empty()) {
            return Result<AppOptions>::Failure(option + " needs a value");
        }
        // Moves the index onto the value, so the loop's own ++i then goes on to the next option.
        const std::string& value = args[++i];
        if (option == "--data-dir") {
            options.dataDir = std::filesystem::path(value);
        } else if (option == "--assets") {
            options.assetsDir = std::filesystem::path(value);
        } else if (option == "--screenshot") {
            options.screenshot = std::filesystem::path(value);
        } else if (option == "--scene") {
            if (value != "Loading" && value != "MainMenu" && value != "Gameplay") {
                return Result<AppOptions>::Failure(
                    "--scene needs Loading, MainMenu or Gameplay, not " + Quoted(value));
            }
            options.scene = value;
        } else if (option == "--watch") {
            // With an error_code the test returns false on a file system error instead of
            // throwing, so an unreadable path gets the same message as an absent one.
            std::error_code error;
            if (!std::filesystem::is_regular_file(value, error)) {
                return Result<AppOptions>::Failure(
                    "--watch needs a map document; there is none at " + Quoted(value));
            }
            watch.map = value;
            watched = true;
        } else if (option == "--scenario") {
            // A name in the maps folder, never a way out of it.
            if (value == "." || value == ".." || value.find_first_of("/\\") != std::string::npos) {
                return Result<AppOptions>::Failure(
                    "--scenario needs the name of a map in your Maps folder, not " + Quoted(value));
            }
            options.scenario = value;
        } else if (option == "--players") {
            Result<std::vector<ComputerEntrant>> players = ParseComputerLineup(value);
            if (!players) {
                return Result<AppOptions>::Failure("--players: " + players.error());
            }
            watch.players = std::move(players).value();
        } else if (option == "--seed") {
            // Read as unsigned 64-bit: a minus sign is refused, and so is a number beyond that
            // range.
            std::uint64_t seed = 0;
            const auto [end, error] =
                std::from_chars(value.data(), value.data() + value.size(), seed);
            if (error != std::errc() || end != value.data() + value.size()) {
                return Result<AppOptions>::Failure("--seed needs a whole number, not " +
                                                   Quoted(value));
            }
            watch.seed = seed;
            seeded = true;
        } else if (option == "--press") {
            // The parsed keys or cell are dropped here; the text itself is queued and parsed again
            // when its turn comes. A press with neither prefix is the path of an interface
            // element, which cannot be checked before a scene exists.
            if (value.starts_with(kKeyPressPrefix)) {
                if (const auto keys = ParseKeyPress(value.substr(kKeyPressPrefix.size())); !keys) {
                    return Result<AppOptions>::Failure(keys.error());
                }
            }
            if (value.starts_with(kCellPressPrefix)) {
                if (const auto cell = ParseCellPress(value.substr(kCellPressPrefix.size()));
                    !cell) {
                    return Result<AppOptions>::Failure(cell.error());
                }
            }
            options.presses.push_back(value);
        } else if (option == "--grayscale") {
            const Result<float> strength = ParseStrength(option, value);
            if (!strength) {
                return Result<AppOptions>::Failure(strength.error());
            }
            options.grayscale = *strength;
        } else {
            // The last branch serves --frames, --width and --height. A new name added to
            // takesValue without a branch above would end up here and be stored as the height.
            const bool isFrames = option == "--frames";
            const Result<int> number =
                isFrames ? ParseInt(option, value, 1, kMaxFrames)
                         : ParseInt(option, value, kMinWindowSide, kMaxWindowSide);
            if (!number) {
                return Result<AppOptions>::Failure(number.error());
            }
            if (isFrames) {
                options.frames = *number;
            } else if (option == "--width") {
                options.width = *number;
            } else {
                options.height = *number;
            }
        }
    }
    // --watch and --players must come together or not at all, and --seed needs --watch. When
    // watched is true the seed test cannot be what failed, so the lack of players is the one
    // reason left and the message can be chosen by watched alone.
    if (watched != !watch.players.empty() || (seeded && !watched)) {
        return Result<AppOptions>::Failure(watched ? "--watch needs --players"
                                                   : "--players and --seed go with --watch");
    }
    if (watched) {
        if (options.scenario) {
            return Result<AppOptions>::Failure("--watch and --scenario go one at a time");
        }
        options.watch = std::move(watch);
    }
    // A screenshot alone means: draw one frame, save it, quit.
    if (options.screenshot && !options.frames) {
        // An explicit --frames is kept: with --frames 30 the picture is taken after the thirtieth
        // frame.
        options.frames = 1;
    }
    return options;
}

// The size limits come from the same constants that ParseAppOptions() checks, so the text and the
// check cannot drift apart. The other values are written out by hand and need changing along with
// the parser.
std::string AppUsage(const std::string& programName) {
    return "Usage: " + programName +
           " [options]\n"
           "  --data-dir DIR       per-user folder for maps, missions and settings\n"
           "  --assets DIR         folder of the pictures, sounds, texts and built-in maps\n"
           "  --width W            window width in pixels (" +
           std::to_string(kMinWindowSide) + " to " + std::to_string(kMaxWindowSide) +
           ")\n"
           "  --height H           window height in pixels\n"
           "  --grayscale S        strength of the grey-scale screen filter, 0 (colour) to 1\n"
           "  --frames N           draw N frames (each 1/60 s of game time), then quit\n"
           "  --scene NAME         start in Loading (the default), MainMenu or Gameplay\n"
           "  --press PATH         press this interface element as soon as it can be pressed;\n"
           "                       repeat for several, in order (\"options\", \"tabVideo\");\n"
           "                       \"key:NAME[+NAME]\" presses keys in one frame (\"key:Space\");\n"
           "                       \"cell:X,Y\" clicks that board cell of the running match\n"
           "  --windowed           keep the window at --width x --height whatever the settings "
           "say\n"
           "  --screenshot FILE    after the last frame, save the screen as a PNG and quit\n"
           "  --scenario MAP       open the scenario screen with MAP of your Maps folder chosen\n"
           "  --watch MAP          watch computer players fight on that map document\n"
           "  --players LIST       who plays a watched match: cpu:DIFFICULTY:FACTION[:TEAM],...\n"
           "                       (easy, normal or hard; faction 0 Germany, 1 USA, 2 Soviet)\n"
           "  --seed N             the watched match's random seed (1 unless told)\n"
           "  --verbose            log more detail\n"
           "  --paths              show where the assets and the data folder are\n"
           "  --version            show the version\n"
           "  --help               show this text\n";
}

std::string AppVersionLine() {
    return std::string("hexfront ") + HEXFRONT_VERSION;
}

}  // namespace hexfront
