#pragma once
// A kept match played back to be watched: the match as its replay began, then each of its
// orders once the board has come to rest after the one before, on the viewer's clock. The
// viewer may pause it and play it slower or faster; the match played is the same at any speed.

#include <array>
#include <cstddef>
#include <memory>
#include <string>

#include "platform/result.h"
#include "platform/text_lookup.h"
#include "turns/headless_match.h"
#include "turns/match_replay.h"

namespace hexfront {

class KeyValueStore;
class SettingsStore;

// The speeds offered, slowest first; playback starts at 1.
inline constexpr std::array<double, 5> kReplaySpeeds = {0.5, 1.0, 2.0, 4.0, 8.0};

class ReplayPlayback {
  public:
    // The replay's starting match on a board of its own, shown on `shownOn` where it names a
    // screen; refused when it cannot be built.
    static Result<std::unique_ptr<ReplayPlayback>> Open(MatchReplay replay,
                                                        MatchScreen shownOn = {});

    explicit ReplayPlayback(MatchReplay replay, MatchScreen shownOn = {});

    HeadlessMatch& match() { return match_; }
    // The viewer's clock went on by that much: the match goes on by that much times the speed,
    // in the fixed steps its rules are played in, and nothing while paused or once over.
    void Advance(double seconds);

    void PressPause() { paused = !paused; }
    void PressFaster();
    void PressSlower();
    double Speed() const { return kReplaySpeeds[speedIndex_]; }

    // Every order given and the board at rest, or an order the match refused.
    bool IsOver() const;
    std::size_t OrdersGiven() const { return next_; }
    std::size_t OrdersInAll() const { return replay_.orders.size(); }

    bool paused = false;
    // Why the playback stopped early: an order this match refused, so the replay is not its.
    std::string problem;

  private:
    bool IsAtRest() const { return match_.scheduler.RunningCount() == 0; }

    MatchReplay replay_;
    KeysAsTexts texts_;
    HeadlessMatch match_;
    std::size_t next_ = 0;
    std::size_t speedIndex_ = 1;
    double owed_ = 0.0;
};

// The replay the main menu chose to watch, read whole; the choice is then forgotten. Refused
// with the file and the reason, or when none was chosen.
Result<MatchReplay> ReadReplayChosenInTheMenu(SettingsStore& settings, const KeyValueStore& store);

}  // namespace hexfront
