#pragma once
// The pieces every sound of the game is built from: noise, oscillators, filters, envelopes,
// pitch sweeps, distortion, a room, and the finishing touches (clean edges, loudness levelling).
// Plain computation: the same recipe gives the same samples on every machine.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace hexfront {

struct SynthSound {
    int sampleRate = 44100;
    // Stereo frames, left and right interleaved, each sample within [-1, 1].
    std::vector<float> samples;

    std::size_t Frames() const { return samples.size() / 2; }
    double Seconds() const {
        return static_cast<double>(Frames()) / static_cast<double>(sampleRate);
    }
};

// One channel being built, before it is placed in the stereo field.
struct Mono {
    int rate = 44100;
    std::vector<float> s;

    Mono(int sampleRate, double seconds);
    double Seconds() const { return static_cast<double>(s.size()) / rate; }
    std::size_t At(double seconds) const;
};

// Our own small generator for noise and jitter: recipes never touch the game's random sources.
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    float White();                         // uniform in [-1, 1)
    double Between(double lo, double hi);  // uniform in [lo, hi)

  private:
    std::uint32_t state_;
};

// A state-variable filter that stays stable while its cutoff moves every sample.
class Svf {
  public:
    void Set(double hz, double q, int rate);
    float Low(float x) {
        Step(x);
        return low_;
    }
    float Band(float x) {
        Step(x);
        return band_;
    }
    float High(float x) {
        Step(x);
        return high_;
    }

  private:
    void Step(float x);
    double a1_ = 0.0, a2_ = 0.0, a3_ = 0.0, k_ = 1.0;
    double ic1_ = 0.0, ic2_ = 0.0;
    float low_ = 0.0f, band_ = 0.0f, high_ = 0.0f;
};

// An exponential glide from `from` to `to` over `seconds`, held at `to` afterwards.
double Sweep(double t, double from, double to, double seconds);
// Rises linearly over `attack`, then dies away with time constant `tau`.
double Strike(double t, double attack, double tau);
// Soft saturation: louder, rounder, never above 1.
float Drive(float x, float amount);
double MidiToHz(double note);

// A sine table: music needs hundreds of millions of oscillator steps, std::sin would be slow.
// Fetch it once, then call it in the loop (it inlines).
class SineTable {
  public:
    static const SineTable& Get();
    // `phase` in turns.
    float operator()(double phase) const {
        const double turns = phase - std::floor(phase);
        const double at = turns * kSize;
        const auto index = std::min(static_cast<std::size_t>(at), kSize - 1);
        const auto frac = static_cast<float>(at - static_cast<double>(index));
        return table_[index] + (table_[index + 1] - table_[index]) * frac;
    }

  private:
    SineTable();
    static constexpr std::size_t kSize = 4096;
    std::array<float, kSize + 1> table_{};
};

// A burst of filtered noise. The band's centre glides from `fromHz` to `toHz`.
struct NoiseBurst {
    double start = 0.0;
    double attack = 0.002;
    double tau = 0.05;    // decay time constant
    double length = 0.0;  // 0: until the decay has faded
    double fromHz = 1000.0;
    double toHz = 1000.0;
    double sweep = 0.1;
    double q = 0.7;
    enum Shape { low, band, high } shape = band;
    float gain = 0.5f;
};
void AddNoise(Mono& out, const NoiseBurst& burst, Noise& noise);

// A tone of a few harmonics whose pitch glides; `harmonics` falls off as 1/n^rolloff.
struct Tone {
    double start = 0.0;
    double attack = 0.005;
    double tau = 0.2;
    double length = 0.0;  // 0: until the decay has faded
    double fromHz = 440.0;
    double toHz = 440.0;
    double sweep = 0.1;
    int harmonics = 1;
    double rolloff = 1.0;
    double vibratoHz = 0.0;
    double vibratoDepth = 0.0;  // fraction of the pitch
    float gain = 0.5f;
};
void AddTone(Mono& out, const Tone& tone);

// A struck piece of metal: partials at inharmonic ratios, each dying at its own pace.
void AddMetal(Mono& out, double start, double baseHz, double tau, float gain, Noise& noise);

// An engine: a pulse at the firing rate through a closing low-pass, with a rough, wandering rate.
struct Engine {
    double start = 0.0;
    double length = 2.0;
    double fromHz = 30.0;  // firing rate
    double toHz = 30.0;
    double roughness = 0.1;     // how much each cycle wanders
    double brightness = 400.0;  // low-pass cutoff
    double fadeIn = 0.3;
    double fadeOut = 0.5;
    float gain = 0.5f;
};
void AddEngine(Mono& out, const Engine& engine, Noise& noise);

// Shapes a whole channel: fades in over `in` seconds and out over `out` seconds at the end.
void FadeEdges(Mono& sound, double in, double out);
void Saturate(Mono& sound, float amount);
void LowPass(Mono& sound, double hz);
void HighPass(Mono& sound, double hz);

// Places channels in the stereo field; `pan` from -1 (left) to 1 (right), `panTo` where it ends
// (a pass-by), `width` delays one side a little for space.
struct Placement {
    double pan = 0.0;
    double panTo = 0.0;
    double width = 0.0;  // seconds of delay between the sides
    float gain = 1.0f;
};
void Place(SynthSound& out, const Mono& sound, const Placement& where);
SynthSound StereoSilence(int rate, double seconds);

// A small room or open field: feedback combs and all-passes per side. Wraps round for a loop.
struct Room {
    double size = 0.5;  // 0 small .. 1 large
    double damping = 0.4;
    float wet = 0.25f;
};
void AddRoom(SynthSound& sound, const Room& room, bool loop);

// The integrated loudness in LUFS (K-weighted, gated), as a loudness meter reads it.
double IntegratedLoudness(const SynthSound& sound);
float Peak(const SynthSound& sound);
// Brings the sound to `lufs`, but never lets its peak pass `ceiling`.
void LevelTo(SynthSound& sound, double lufs, float ceiling);
// Takes out what lies below hearing (an offset, a slow drift) and would only eat headroom.
void RemoveRumble(SynthSound& sound, double hz);
// Short raised-cosine fades at both ends, so a sound never starts or stops with a click.
void CleanEdges(SynthSound& sound, double in, double out);

// 16-bit signed samples, as the mixer takes them.
std::vector<std::int16_t> ToPcm16(const SynthSound& sound);
// The same as a whole WAV file in memory (16-bit stereo at the sound's rate).
std::vector<std::uint8_t> ToWav16(const SynthSound& sound);
// Reads back a WAV of ours: 16-bit PCM, one or two channels. Empty on anything else.
SynthSound FromWav16(const std::vector<std::uint8_t>& bytes);

}  // namespace hexfront
