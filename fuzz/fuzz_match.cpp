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

#include "fuzz_support.h"
#include "platform/data_folder.h"
#include "simulation.h"

namespace {

// A document names players 1 to 8, so all eight play.
constexpr int kPlayers = 8;
constexpr int kRounds = 2;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    hexfront::fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace hexfront::sim;
    const hexfront::DataFolder folder(hexfront::fuzz::ScratchFolder());
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (!folder.WriteBytes("Fuzzed", bytes).ok()) {
        return 0;
    }
    const std::string path = (folder.Root() / "Fuzzed").string();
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
