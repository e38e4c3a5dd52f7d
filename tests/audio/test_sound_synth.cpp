/*
 * Checks the synthesized interface sounds and theme, the WAV format they travel in, and the
 * loading of a bank from disk. The sound tests measure raw samples: loudness, zero crossings and
 * the step across the loop point. The WAV tests write a sound to bytes, read it back, then damage
 * or shorten those bytes. The last test puts one take in a temporary folder, loads the bank from
 * there and plays from both sources, file and memory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "audio/bank_loader.h"
#include "audio/front_sounds.h"
#include "audio/sound_bank.h"
#include "support/temp_dir.h"

namespace hexfront {
namespace {

constexpr int kRate = 22050;

// Loudness over a stretch of frames.
double Rms(const SynthSound& s, std::size_t firstFrame, std::size_t frames) {
    double sum = 0.0;
    for (std::size_t f = firstFrame; f < firstFrame + frames; ++f) {
        sum += static_cast<double>(s.samples[2 * f]) * s.samples[2 * f];
    }
    return std::sqrt(sum / static_cast<double>(frames));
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
        // A sample of exactly zero counts as already risen, so a wave that touches zero on its way
        // up is counted once.
        if (denied.samples[2 * (f - 1)] < 0.0f && denied.samples[2 * f] >= 0.0f) {
            ++crossings;
        }
    }
    // The pulse lasts 0.1 s, so each crossing is worth 10 Hz and the limits below accept 9 to 39
    // crossings.
    const double hz = crossings / 0.1;
    EXPECT_GT(hz, 80.0);
    EXPECT_LT(hz, 400.0);  // odd harmonics add a few crossings, but it stays a low buzz
}

TEST(SoundSynth, TheThemePlaysAllThroughAndJoinsItsStartWithoutAJump) {
    const SynthSound theme = SynthesizeTheme(kRate);
    const std::size_t frames = theme.Frames();
    EXPECT_NEAR(theme.Seconds(), 32.0, 0.1);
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
    EXPECT_GT(Rms(theme, frames - kRate / 4, kRate / 4) / Rms(theme, 0, kRate / 4), 0.3);
}

TEST(SoundSynth, AWavInMemoryCarriesTheSamplesAtTheirRateAndReadsBack) {
    const SynthSound click = SynthesizeClick(kRate);
    const std::vector<std::uint8_t> wav = ToWav16(click);
    // The header takes 44 bytes and each sample of each channel two more.
    ASSERT_EQ(wav.size(), 44 + click.samples.size() * 2);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 12), "WAVE");
    std::uint32_t rate = 0;
    std::memcpy(&rate, wav.data() + 24, 4);
    EXPECT_EQ(rate, static_cast<std::uint32_t>(kRate));
    const SynthSound back = FromWav16(wav);
    EXPECT_EQ(back.sampleRate, kRate);
    ASSERT_EQ(back.samples.size(), click.samples.size());
    for (std::size_t i = 0; i < back.samples.size(); ++i) {
        // One step of a 16-bit sample is the most that rounding may cost on the way there and
        // back.
        ASSERT_NEAR(back.samples[i], click.samples[i], 1.0 / 32767.0) << i;
    }
}

TEST(SoundSynth, ADamagedWavReadsAsNothingAndAFileCutShortIsNotPlayed) {
    std::vector<std::uint8_t> wav = ToWav16(SynthesizeClick(kRate));
    struct Case {
        const char* what;
        std::size_t at;
        std::uint8_t value;
    };
    // Each case changes one byte of the header: 0 is the start of the RIFF mark, 20 the format
    // code, 34 the bits per sample. Byte 43 is the top byte of the little-endian data size, so
    // 0x7f there claims more than two billion bytes.
    for (const Case& c : {Case{"not RIFF", 0, 'X'}, Case{"not PCM", 20, 3}, Case{"8-bit", 34, 8},
                          Case{"a data chunk longer than the file", 43, 0x7f}}) {
        std::vector<std::uint8_t> damaged = wav;
        damaged[c.at] = c.value;
        EXPECT_TRUE(FromWav16(damaged).samples.empty()) << c.what;
    }
    EXPECT_TRUE(FromWav16({}).samples.empty());
    EXPECT_TRUE(
        FromWav16(std::vector<std::uint8_t>(wav.begin(), wav.begin() + 30)).samples.empty());

    const testing::TempDir temp;
    const std::filesystem::path& folder = temp.path();
    auto write = [&](const char* name, std::size_t bytes) {
        std::ofstream out(folder / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(bytes));
        return folder / name;
    };
    EXPECT_TRUE(LooksLikeOurWav(write("whole.wav", wav.size())));
    // The header is written unchanged and still states the full data size, so only a comparison
    // with the real length of the file can show that 100 bytes are missing.
    EXPECT_FALSE(LooksLikeOurWav(write("cut.wav", wav.size() - 100)));
    EXPECT_FALSE(LooksLikeOurWav(write("header.wav", 20)));
    EXPECT_FALSE(LooksLikeOurWav(folder / "missing.wav"));
    EXPECT_TRUE(ReadWavFile(folder / "missing.wav").samples.empty());
}

// The bank keeps an effect found on disk as its file name only and reads it when it plays; one
// whose file is missing is made in memory; a file deleted after loading plays nothing.
TEST(SoundSynth, TakesOnDiskAreReadAsTheyPlayAndMissingOnesAreMadeInMemory) {
    const SoundEntry& first = AllSounds().front();
    ASSERT_FALSE(first.music);
    ASSERT_GE(first.variants, 1);
    const testing::TempDir temp;
    const std::filesystem::path& folder = temp.path();
    const std::vector<std::uint8_t> wav = ToWav16(RenderSound(first, 0));
    {
        std::ofstream out(folder / VariantFileName(first, 0), std::ios::binary);
        out.write(reinterpret_cast<const char*>(wav.data()),
                  static_cast<std::streamsize>(wav.size()));
    }
    std::atomic<bool> stop{false};
    std::vector<LoadedSound> loaded;
    int rendered = 0;
    LoadBank(
        folder, stop,
        [&](LoadedSound sound) {
            loaded.push_back(std::move(sound));
            // Setting the flag inside the callback ends the load after one sound. That sound
            // arrives with all its takes together, as the size check below relies on.
            stop = true;  // the first sound is all this test needs
        },
        rendered);
    ASSERT_EQ(loaded.size(), 1u);
    const LoadedSound& sound = loaded.front();
    ASSERT_EQ(sound.takes.size(), static_cast<std::size_t>(first.variants));
    // Only takes made in memory are counted. With four variants and the first on disk, the count
    // is 3.
    EXPECT_EQ(rendered, first.variants - 1);

    const EffectTake& onDisk = sound.takes.front();
    EXPECT_EQ(onDisk.file, folder / VariantFileName(first, 0));
    EXPECT_TRUE(onDisk.made.stereo.empty()) << "a take on disk costs no memory until it plays";
    Take scratch;
    // For a take on disk the samples are read into the caller's scratch, so that object has to
    // outlive the use of the returned take.
    EXPECT_EQ(TakeToPlay(onDisk, scratch).stereo, ToTake(FromWav16(wav)).stereo);
    EXPECT_FALSE(scratch.stereo.empty());

    for (std::size_t i = 1; i < sound.takes.size(); ++i) {
        EXPECT_TRUE(sound.takes[i].file.empty());
        Take unused;
        // Comparing addresses shows that a take made in memory is handed out itself, without a
        // copy and without touching the scratch. It stays valid only as long as the loaded sound
        // does.
        EXPECT_EQ(&TakeToPlay(sound.takes[i], unused), &sound.takes[i].made);
        EXPECT_FALSE(sound.takes[i].made.stereo.empty());
    }

    std::filesystem::remove(onDisk.file);
    Take after;
    EXPECT_TRUE(TakeToPlay(onDisk, after).stereo.empty());
}

}  // namespace
}  // namespace hexfront
