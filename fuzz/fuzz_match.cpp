// Feeds arbitrary bytes to the map loader as a map file and, when the loader takes the document,
// plays a few rounds of computer turns on it with every board rule checked after each action: a
// map the loader passes must be a map the rules can play. Bounded in rounds, and in time by the
// virtual clock the simulation runs on.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/log.h"
#include "simulation.h"

namespace {

// A document names players 1 to 8, so all eight play.
constexpr int kPlayers = 8;
constexpr int kRounds = 2;

std::string MapFile() {
    static const std::string path = [] {
        char pattern[] = "/tmp/hexfront-fuzz-match-XXXXXX";
        const char* made = mkdtemp(pattern);
        return std::string(made != nullptr ? made : "/tmp") + "/Fuzzed";
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    hexfront::Log::SetLevel(hexfront::LogLevel::Error);
    hexfront::Log::SetSink([](hexfront::LogLevel, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace hexfront::sim;
    const std::string path = MapFile();
    if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    } else {
        return 0;
    }
    hexfront::Result<hexfront::MapDocument> document = ReadMapFile(path);
    if (!document) {
        return 0;
    }
    SimSettings settings;
    settings.mapFile = path;
    settings.players.assign(kPlayers, SimPlayer{});
    settings.maxTurns = kRounds;
    settings.seed = size;
    Simulation simulation(hexfront::BoardRegistry{}, settings);
    if (!simulation.LoadDocument(std::move(document).value()).ok()) {
        std::abort();  // the loader took it, so the board must build
    }
    const SimReport report = simulation.Run();
    for (const BreachRecord& breach : report.breaches) {
        std::fprintf(stderr, "breach in round %d, player %d: %s: %s %s\n", breach.turn,
                     breach.player, breach.rule.c_str(), breach.unit.c_str(),
                     breach.detail.c_str());
    }
    if (!report.breaches.empty()) {
        std::abort();
    }
    return 0;
}
