/*
 * Keeps match music going through one background task that wakes at a fixed interval and picks a
 * random track once the last has ended.
 */
#include "match/music_rotation.h"

#include "match/settings/display_audio.h"
#include "platform/random.h"

namespace hexfront {

MusicRotation::MusicRotation(Scheduler& scheduler, AudioPlayback& audio, GameRandom& random,
                             std::span<const std::string_view> tracks)
    : scheduler_(scheduler), audio_(audio), random_(random), tracks_(tracks) {}

MusicRotation::~MusicRotation() {
    listener_.Stop();
}

void MusicRotation::Start() {
    // An empty track list must not start the task, since its pick would index an empty span.
    if (!IsRunning() && !tracks_.empty()) {
        listener_ = scheduler_.Start(MusicListener(), this);
    }
}

void MusicRotation::Stop() {
    listener_.Stop();
    if (!current_.empty()) {
        audio_.Stop(current_);
    }
    current_ = {};
}

Task MusicRotation::MusicListener() {
    while (true) {
        // Waiting first puts the first track kMusicCheckSeconds after Start.
        co_await WaitSeconds(kMusicCheckSeconds);
        if (current_.empty() || !audio_.IsPlaying(current_)) {
            current_ = tracks_[static_cast<std::size_t>(
                random_.Range(0, static_cast<int>(tracks_.size())))];
            audio_.Play(current_, false);
        }
    }
}

}  // namespace hexfront
