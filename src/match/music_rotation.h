#pragma once
// The match music: every few seconds, when no track is playing, one of the match tracks is picked
// at random (it may be the last one again) and played, until the match is left.

#include <span>
#include <string_view>

#include "platform/task.h"

namespace hexfront {

class AudioPlayback;
class GameRandom;

inline constexpr double kMusicCheckSeconds = 6.0;

class MusicRotation {
  public:
    // `tracks` are the sound bank's match tracks; `random` the cosmetic source, so the music never
    // changes a match.
    MusicRotation(Scheduler& scheduler, AudioPlayback& audio, GameRandom& random,
                  std::span<const std::string_view> tracks);
    ~MusicRotation();
    MusicRotation(const MusicRotation&) = delete;
    MusicRotation& operator=(const MusicRotation&) = delete;

    void Start();
    // Stops the rotation and the track it was playing.
    void Stop();
    bool IsRunning() const { return !listener_.IsDone(); }
    // The track picked last; empty before the first.
    std::string_view CurrentTrack() const { return current_; }

  private:
    Task MusicListener();

    Scheduler& scheduler_;
    AudioPlayback& audio_;
    GameRandom& random_;
    std::span<const std::string_view> tracks_;
    std::string_view current_;
    TaskHandle listener_;
};

}  // namespace hexfront
