#pragma once
// What the command line asks of the program: where things are, the window's size, and the
// screenshot run that CI uses to see that the game opens and draws.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/hex_grid.h"
#include "platform/result.h"
#include "play/watch_scene.h"
#include "ui/ui_types.h"

namespace hexfront {

struct AppOptions {
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> assetsDir;
    int width = 1280;
    int height = 800;
    // Strength of the grey-scale screen filter, 0 = full colour to 1 = grey, over what the
    // settings ask for; none = as the settings ask.
    std::optional<float> grayscale;
    // The scene to start in: the boot scene unless told ("MainMenu", "Gameplay").
    std::string scene = "Loading";
    // Interface elements to press, in order, each as soon as it can be pressed (for screenshots
    // of a given screen and for end-to-end runs); "key:" and key names joined by "+" press
    // those keys in one frame instead ("key:Space", "key:P+O"); "cell:" and a board cell's two
    // coordinates click that cell of the running match ("cell:-2,3").
    std::vector<std::string> presses;
    // Keeps the window at --width x --height whatever the settings ask (full screen, a
    // resolution), so that screenshots have a known size.
    bool windowed = false;
    std::optional<std::filesystem::path> screenshot;
    // A battle between computer players to watch instead of the menus: the map document, the
    // line-up and the seed.
    std::optional<WatchRequest> watch;
    // The scenario screen with this map of the player's "Maps/" folder chosen (its file name).
    std::optional<std::string> scenario;
    // Frames to draw before quitting (and taking the screenshot); none = run until closed.
    std::optional<int> frames;
    // Also logs what a normal start keeps to itself: where things are, the sound and vertical
    // sync fallbacks, the first frame's time, the peak memory.
    bool verbose = false;
    bool help = false;
    bool version = false;
    // Print where the assets are read from and where the player's data is kept, then quit.
    bool paths = false;
};

inline constexpr int kMinWindowSide = 320;
inline constexpr int kMaxWindowSide = 16384;
inline constexpr int kMaxFrames = 1000000;

inline constexpr std::string_view kKeyPressPrefix = "key:";
inline constexpr std::string_view kCellPressPrefix = "cell:";

// The keys of a "key:" press ("P+O" gives P and O); a name the game does not know is refused.
Result<std::vector<UiKey>> ParseKeyPress(std::string_view names);
// The cell of a "cell:" press ("-2,3" is x -2, y 3); anything but two whole numbers is refused.
// Whether the board has that cell is only known once a match runs.
Result<HexPoint> ParseCellPress(std::string_view coordinates);

// Reads the arguments after the program name. A failure carries the message to show the player.
Result<AppOptions> ParseAppOptions(const std::vector<std::string>& args);

std::string AppUsage(const std::string& programName);

// "hexfront 0.1.0": what --version prints.
std::string AppVersionLine();

}  // namespace hexfront
