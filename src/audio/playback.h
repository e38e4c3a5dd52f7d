#pragma once
// The mixer's decisions, kept apart from SDL so they can be tested: which channel a new sound
// takes (a burst of one sound never floods the mix), how each play varies a little in pitch and
// level (repeats never sound mechanical), and the resampling that makes the variation.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/random.h"

namespace hexfront {

// At most this many plays of one sound at once; a further one is dropped.
inline constexpr int kMaxSameSound = 3;

// Every effect plays this much under full scale, so a few loud sounds at once add up without
// clipping; the music has its own stream and slider.
inline constexpr float kMixHeadroom = 0.55f;  // about -5.2 dB
// A sound that already plays `alreadyPlaying` times comes in softer each time, so a volley of one
// weapon thickens the sound instead of piling up its peaks.
float CrowdGain(int alreadyPlaying);

struct ChannelUse {
    std::string_view sound;  // empty: never used
    bool playing = false;
};

// A free channel; nothing when `sound` already plays on kMaxSameSound channels or every channel
// is busy (cutting a sound short would click, dropping the newest is not heard in a full mix).
std::optional<std::size_t> ChooseChannel(std::span<const ChannelUse> channels,
                                         std::string_view sound);

struct PlayVariation {
    double pitch = 1.0;  // playback speed factor
    float gain = 1.0f;   // never above 1, so a varied play never clips
};
// Drawn from the cosmetic random source: about a third of a semitone either way, and up to
// 1.5 dB softer.
PlayVariation DrawVariation(GameRandom& cosmetic);

// Which of a set's `count` takes to play: any but the one played last (-1: none yet), so a set
// never plays the same take twice running.
int PickTake(GameRandom& cosmetic, int count, int last);

// One take as it is kept: 16-bit stereo at its own rate.
struct Take {
    int rate = 32000;
    std::vector<std::int16_t> stereo;
};
// The take at the device's rate and channel count, sped up or slowed down by `pitch`.
std::vector<std::int16_t> Resample(const Take& take, int deviceRate, int deviceChannels,
                                   double pitch);

}  // namespace hexfront
