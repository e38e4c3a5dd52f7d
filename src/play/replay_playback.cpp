/*
 * Steps a recorded match forward by feeding its orders to a HeadlessMatch. Open resumes the
 * starting match; Advance then turns viewer time into fixed scheduler steps and gives the next
 * order only when no task is running. A refused order fills problem, which ends the playback.
 */
#include "play/replay_playback.h"

#include <utility>

#include "ai/computer_player.h"
#include "match/saves_folder.h"
#include "match/settings/settings_store.h"
#include "model/board_registry.h"

namespace hexfront {

// match_ reads replay_, not the moved-from parameter, so replay_ must stay declared before it.
ReplayPlayback::ReplayPlayback(MatchReplay replay, MatchScreen shownOn)
    : replay_(std::move(replay)),
      match_(BoardRegistry{}, texts_, replay_.seed, replay_.start.options, &MakeComputerPlayers,
             shownOn) {}

Result<std::unique_ptr<ReplayPlayback>> ReplayPlayback::Open(MatchReplay replay,
                                                             MatchScreen shownOn) {
    auto playback = std::make_unique<ReplayPlayback>(std::move(replay), shownOn);
    if (Status resumed = playback->match_.Resume(playback->replay_.start); !resumed) {
        return Result<std::unique_ptr<ReplayPlayback>>::Failure(resumed.error());
    }
    return playback;
}

void ReplayPlayback::PressFaster() {
    if (speedIndex_ + 1 < kReplaySpeeds.size()) {
        ++speedIndex_;
    }
}

void ReplayPlayback::PressSlower() {
    if (speedIndex_ > 0) {
        --speedIndex_;
    }
}

bool ReplayPlayback::IsOver() const {
    return !problem.empty() || (next_ == replay_.orders.size() && IsAtRest());
}

void ReplayPlayback::Advance(double seconds) {
    if (paused) {
        return;
    }
    owed_ += seconds * Speed();
    // At speed 8, 0.05 seconds of viewing owes 0.4 of play; a remainder shorter than a step waits
    // in owed_ for the next call. The 0.999 still counts a step that rounding left slightly short.
    while (owed_ >= Scheduler::kFixedStep * 0.999 && !IsOver()) {
        if (IsAtRest()) {
            // IsOver has just ruled out being at rest with no orders left, so next_ is in range.
            const PlayerOrder& order = replay_.orders[next_];
            if (!match_.map().Dispatch(order)) {
                problem = "order " + std::to_string(next_) +
                          " of the replay was refused: it is not this match's";
                return;
            }
            ++next_;
        }
        match_.scheduler.Tick(Scheduler::kFixedStep);
        owed_ -= Scheduler::kFixedStep;
    }
}

Result<MatchReplay> ReadReplayChosenInTheMenu(SettingsStore& settings, const KeyValueStore& store) {
    const int number = settings.Read(kReplayToWatch);
    if (number == kReplayToWatch.fallback) {
        return Result<MatchReplay>::Failure("no replay was chosen to watch");
    }
    (void)settings.Store(kReplayToWatch, kReplayToWatch.fallback);  // failures are logged
    return ReadMatchReplayFile(store, ReplayPath(number));
}

}  // namespace hexfront
