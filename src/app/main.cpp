#include <chrono>
#include <iostream>
#include <string>
#include <vector>

#include "app/app_options.h"
#include "app/app_shell.h"

int main(int argc, char** argv) {
    const auto launched = std::chrono::steady_clock::now();
    const std::string program = argc > 0 && argv[0] != nullptr ? argv[0] : "hexfront";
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
    return hexfront::RunGame(*options, argc > 0 ? argv[0] : nullptr, launched);
}
