/*
 * Synthesizes the game's sounds and measures the raw samples without playing them. The first three
 * tests judge length, peak, loudness, pitch and the loop seam from the float samples, mostly
 * through Peak and Rms. Samples are interleaved stereo, so frame f has its left value at index 2 *
 * f, and a length in frames is half the sample count. The last test follows a click into WAV bytes
 * and 16-bit samples and checks that the two agree.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "app/sound_synth.h"

namespace hexfront {
namespace {

constexpr int kRate = 22050;

// Takes the largest magnitude over both channels, and gives 0 for an empty sound.
float Peak(const SynthSound& s) {
    float peak = 0.0f;
    for (const float v : s.samples) {
        peak = std::max(peak, std::abs(v));
    }
    return peak;
}

// Loudness over a stretch of frames.
double Rms(const SynthSound& s, std::size_t firstFrame, std::size_t frames) {
    double sum = 0.0;
    // Reads the left channel only. The caller keeps the stretch inside the sound and longer than
    // zero frames, as neither is checked here.
    for (std::size_t f = firstFrame; f < firstFrame + frames; ++f) {
        sum += static_cast<double>(s.samples[2 * f]) * s.samples[2 * f];
    }
    return std::sqrt(sum / static_cast<double>(frames));
}

TEST(SoundSynth, EverySoundIsAudibleShortOrLongAsItShouldBeAndNeverClips) {
    struct Case {
        const char* name;
        double minSeconds;
        double maxSeconds;
    };
    for (const Case& c : {Case{"click", 0.02, 0.15}, Case{"notAvailable", 0.2, 0.6},
                          Case{"intro", 1.5, 4.0}, Case{"theme", 30.0, 40.0}}) {
        const SynthSound sound = SynthesizeSound(c.name, kRate);
        EXPECT_GE(sound.Seconds(), c.minSeconds) << c.name;
        EXPECT_LE(sound.Seconds(), c.maxSeconds) << c.name;
        // The lower bound catches a nearly silent sound, the upper one keeps headroom below the
        // full scale of 1.0.
        EXPECT_GT(Peak(sound), 0.2f) << c.name;
        EXPECT_LE(Peak(sound), 0.8f) << c.name;
    }
    // An unknown name gives a sound without samples.
    EXPECT_TRUE(SynthesizeSound("fanfare", kRate).samples.empty());
}

TEST(SoundSynth, TheClickIsSoftAndTheDeniedBuzzIsLow) {
    const SynthSound click = SynthesizeClick(kRate);
    // Gone within a few hundredths of a second.
    EXPECT_LT(Rms(click, static_cast<std::size_t>(0.06 * kRate), 200), 0.01);
    // The buzz: count rising zero crossings of the left channel over its first pulse.
    const SynthSound denied = SynthesizeDenied(kRate);
    int crossings = 0;
    const auto pulse = static_cast<std::size_t>(0.1 * kRate);
    for (std::size_t f = 1; f < pulse; ++f) {
        // Counts one crossing a cycle: in the run -0.1, 0, 0.1 only the step onto zero counts,
        // because the next one starts from 0.
        if (denied.samples[2 * (f - 1)] < 0.0f && denied.samples[2 * f] >= 0.0f) {
            ++crossings;
        }
    }
    // Over 0.1 seconds the bounds below accept 9 to 39 crossings, that is 90 to 390 Hz.
    const double hz = crossings / 0.1;
    EXPECT_GT(hz, 80.0);
    EXPECT_LT(hz, 400.0);  // odd harmonics add a few crossings, but it stays a low buzz
}

TEST(SoundSynth, TheThemePlaysAllThroughAndJoinsItsStartWithoutAJump) {
    const SynthSound theme = SynthesizeTheme(kRate);
    const std::size_t frames = theme.samples.size() / 2;
    // No silent stretch anywhere: chords always sound.
    for (std::size_t second = 0; second + 1 < frames / kRate; ++second) {
        EXPECT_GT(Rms(theme, second * kRate, kRate), 0.02) << "second " << second;
    }
    // Across the loop point the wave moves like anywhere else: no click.
    float largestStep = 0.0f;
    for (std::size_t f = 1; f < frames; ++f) {
        largestStep =
            std::max(largestStep, std::abs(theme.samples[2 * f] - theme.samples[2 * f - 2]));
    }
    const float seam = std::abs(theme.samples[0] - theme.samples[2 * (frames - 1)]);
    EXPECT_LE(seam, largestStep);
    // The last quarter second must keep at least some of the opening's loudness, so a fade-out
    // before the loop would fail.
    EXPECT_GT(Rms(theme, frames - kRate / 4, kRate / 4) / Rms(theme, 0, kRate / 4), 0.3);
}

TEST(SoundSynth, AWavInMemoryCarriesTheSamplesAtTheirRate) {
    const SynthSound click = SynthesizeClick(kRate);
    const std::vector<std::uint8_t> wav = ToWav16(click);
    ASSERT_EQ(wav.size(), 44 + click.samples.size() * 2);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 12), "WAVE");
    std::uint32_t rate = 0;
    // The sample rate stands at byte 24 of the 44-byte WAV header; memcpy reads it without needing
    // alignment.
    std::memcpy(&rate, wav.data() + 24, 4);
    EXPECT_EQ(rate, static_cast<std::uint32_t>(kRate));
    const std::vector<std::int16_t> pcm = ToPcm16(click);
    std::int16_t first = 0;
    std::memcpy(&first, wav.data() + 44, 2);
    EXPECT_EQ(first, pcm[0]);
}

}  // namespace
}  // namespace hexfront
