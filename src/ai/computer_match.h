#pragma once
// A match played by the game's own computer players without a screen: the board controller with
// the headless panels, screen and camera, the price lists, and the computer players attached to
// its parts. The simulation tool, the soak matches, the benchmarks and the computer players'
// own tests play on it.

#include <cstdint>
#include <memory>

#include "ai/computer_player.h"
#include "mapdoc/map_document.h"
#include "model/board_registry.h"
#include "model/unit_prices.h"
#include "platform/random.h"
#include "platform/result.h"
#include "platform/task.h"
#include "rules/match_options.h"
#include "turns/headless_match.h"
#include "turns/map_generator.h"

namespace hexfront {

class TextLookup;

class ComputerMatch {
  public:
    // The sequencer asks `sequencerSide` when one is given (a simulation puts a watcher there
    // that hands every call on to `computer`), else the computer players directly.
    ComputerMatch(BoardRegistry board, const TextLookup& texts, std::uint64_t seed,
                  MatchOptions options = {}, ComputerPlayer* sequencerSide = nullptr);
    ~ComputerMatch();
    ComputerMatch(const ComputerMatch&) = delete;
    ComputerMatch& operator=(const ComputerMatch&) = delete;

    // Replaces the board by the one the document describes; the player slots stay.
    Status LoadDocument(MapDocument document);

    // The match-start steps, then the clock runs until the first hand-over is over.
    void Start();
    // The end-turn order of the current player: the sequencer plays every computer slot up to
    // the next human (with none, round and round until it is stopped).
    bool EndTurn();
    // Runs the clock until no task is left, at most `maxFrames` ticks; false when it did not
    // come to rest.
    bool Settle(int maxFrames = HeadlessMatch::kSettleFrames);

    BoardRegistry& board() { return map->board; }

    Scheduler scheduler;
    MatchOptions options;
    GameRandom random;
    GameRandom cosmetic;
    HeadlessPanels panels;
    HeadlessScreen screen{scheduler};
    HeadlessCamera camera;
    HeadlessKillStore killStore;
    LifetimeKills lifetimeKills;
    UnitPrices prices;
    ComputerPlayers computer;

  private:
    const TextLookup& texts_;
    bool canChangeMap_ = true;

  public:
    std::unique_ptr<MapGenerator> map;
};

}  // namespace hexfront
