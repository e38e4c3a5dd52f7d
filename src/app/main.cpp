/*
 * Turns the command line into options, then either answers on the console or starts the game.
 * Options that cannot be parsed end with exit code 2 and a hint on stderr. Help, version and paths
 * are tested in that order and end with 0, so the first one set wins; otherwise the exit code is
 * whatever RunGame returns.
 */
#include <chrono>
#include <iostream>
#include <string>
#include <vector>

#include "app/app_options.h"
#include "app/app_shell.h"
#include "app/audio_mixer.h"
#include "platform/data_folder.h"
#include "platform/resources.h"

int main(int argc, char** argv) {
    const auto launched = std::chrono::steady_clock::now();
    const std::string program = argc > 0 && argv[0] != nullptr ? argv[0] : "hexfront";
    const char* argv0 = argc > 0 ? argv[0] : nullptr;
    // With argc at 0 the range is empty, because there is no program name to step over.
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const hexfront::Result<hexfront::AppOptions> options = hexfront::ParseAppOptions(args);
    if (!options) {
        std::cerr << "hexfront: " << options.error() << "\nTry \"" << program
                  << " --help\" for the options.\n";
        return 2;
    }
    if (options->help) {
        std::cout << hexfront::AppUsage(program);
        return 0;
    }
    if (options->version) {
        std::cout << hexfront::AppVersionLine() << '\n';
        return 0;
    }
    if (options->paths) {
        const std::filesystem::path assets = hexfront::Resources::Locate(options->assetsDir, argv0);
        std::cout << "Assets: " << assets.string()
                  << "\nSounds: " << hexfront::SoundFolder(assets).string()
                  << "\nData folder (your maps, campaign progress and settings): "
                  << hexfront::DataFolder::DefaultRoot(options->dataDir).string() << '\n';
        return 0;
    }
    return hexfront::RunGame(*options, argv0, launched);
}
