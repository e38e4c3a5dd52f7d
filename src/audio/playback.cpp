/*
 * Decides whether and how a sound is played, then prepares its samples. The functions keep no
 * state: the caller passes in the channels' use, the number already playing and the last take, and
 * the random source is the only thing they change.
 */
#include "audio/playback.h"

#include <algorithm>
#include <cmath>

namespace hexfront {

std::optional<std::size_t> ChooseChannel(std::span<const ChannelUse> channels,
                                         std::string_view sound) {
    // Channels that have finished may still carry the sound's name, so only playing ones count. A
    // third copy is let in, a fourth is refused even when channels are free.
    const auto same = std::count_if(channels.begin(), channels.end(), [sound](const ChannelUse& c) {
        return c.playing && c.sound == sound;
    });
    if (same >= kMaxSameSound) {
        return std::nullopt;
    }
    const auto free = std::find_if(channels.begin(), channels.end(),
                                   [](const ChannelUse& c) { return !c.playing; });
    if (free == channels.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(free - channels.begin());
}

float CrowdGain(int alreadyPlaying) {
    // Gains run 1, 0.6, 0.36 for 0, 1 and 2 copies already playing; a negative count is taken as
    // 0.
    return static_cast<float>(std::pow(0.6, std::max(0, alreadyPlaying)));
}

PlayVariation DrawVariation(GameRandom& cosmetic) {
    const double cents = -35.0 + 70.0 * static_cast<double>(cosmetic.Value01());
    const double decibels = -1.5 * static_cast<double>(cosmetic.Value01());
    // 35 cents is a speed factor of about 1.02, and -1.5 dB a gain of about 0.84.
    return {std::pow(2.0, cents / 1200.0), static_cast<float>(std::pow(10.0, decibels / 20.0))};
}

int PickTake(GameRandom& cosmetic, int count, int last) {
    if (count <= 1) {
        return 0;
    }
    if (last < 0 || last >= count) {
        return cosmetic.Range(0, count);
    }
    // Steps on from the last take by 1 to `count` - 1 places, which can never come full circle.
    // With 4 takes and `last` 2 the choices are 3, 0 and 1. This relies on `Range` leaving out its
    // upper bound.
    return (last + 1 + cosmetic.Range(0, count - 1)) % count;
}

std::vector<std::int16_t> Resample(const Take& take, int deviceRate, int deviceChannels,
                                   double pitch) {
    const std::size_t frames = take.stereo.size() / 2;
    if (frames == 0 || deviceRate <= 0 || deviceChannels <= 0 || pitch <= 0.0) {
        return {};
    }
    const double step = static_cast<double>(take.rate) / deviceRate * pitch;
    // Counts the steps that fit between the first and last frame, plus the first: 5 frames at a
    // step of 2 give 3, read at 0, 2 and 4.
    const auto outFrames = static_cast<std::size_t>(static_cast<double>(frames - 1) / step) + 1;
    const auto channels = static_cast<std::size_t>(deviceChannels);
    std::vector<std::int16_t> out(outFrames * channels, 0);
    for (std::size_t f = 0; f < outFrames; ++f) {
        const double at = static_cast<double>(f) * step;
        const auto i = std::min(static_cast<std::size_t>(at), frames - 1);
        // The last frame has no successor, so it is blended with itself.
        const std::size_t j = std::min(i + 1, frames - 1);
        const double frac = at - static_cast<double>(i);
        auto side = [&](std::size_t channel) {
            return (1.0 - frac) * take.stereo[2 * i + channel] +
                   frac * take.stereo[2 * j + channel];
        };
        const double left = side(0);
        const double right = side(1);
        if (channels == 1) {
            out[f] = static_cast<std::int16_t>(std::lround(0.5 * (left + right)));
        } else {
            // Channels beyond the first two keep the zeros they were created with.
            out[f * channels] = static_cast<std::int16_t>(std::lround(left));
            out[f * channels + 1] = static_cast<std::int16_t>(std::lround(right));
        }
    }
    return out;
}

}  // namespace hexfront
