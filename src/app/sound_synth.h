#pragma once
// The front end's sounds, made by our own little synthesiser instead of being shipped as
// recordings: a soft click, a low "denied" buzz, a short rising chord for the logo, and a calm
// theme with a melody over chords that loops without a seam. Plain computation, no SDL: the
// audio code turns the result into what the sound card plays.

#include <cstdint>
#include <string_view>
#include <vector>

namespace hexfront {

struct SynthSound {
    int sampleRate = 44100;
    // Stereo frames, left and right interleaved, each sample within [-1, 1].
    std::vector<float> samples;

    double Seconds() const {
        return static_cast<double>(samples.size()) / 2.0 / static_cast<double>(sampleRate);
    }
};

SynthSound SynthesizeClick(int sampleRate);
SynthSound SynthesizeDenied(int sampleRate);
SynthSound SynthesizeIntro(int sampleRate);
// 32 seconds that join end to start: the reverberation and the last notes' tails wrap round.
SynthSound SynthesizeTheme(int sampleRate);

// The sound of one of the front end's names ("click", "notAvailable", "intro", "theme"); an
// empty sound for a name the synthesiser does not make.
SynthSound SynthesizeSound(std::string_view name, int sampleRate);

// 16-bit signed samples, as the mixer takes them.
std::vector<std::int16_t> ToPcm16(const SynthSound& sound);
// The same as a whole WAV file in memory (16-bit stereo at the sound's rate).
std::vector<std::uint8_t> ToWav16(const SynthSound& sound);

}  // namespace hexfront
