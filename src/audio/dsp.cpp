/*
 * Builds sounds in code: the tone, noise, metal and engine generators add into a mono float
 * buffer, which can then be faded, saturated or filtered in place. Place pans that buffer into an
 * interleaved stereo sound, and the later steps add a room, measure and set loudness, tidy the
 * edges and convert to or from 16-bit WAV. Generators add to what is there, so parts can be
 * layered in one buffer. Random parts draw from a Noise the caller passes in, so the order of
 * calls decides which values each part gets. Levelling belongs after the steps that change level,
 * since it measures the sound as it stands.
 */
#include "audio/dsp.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace hexfront {
namespace {

constexpr double kPi = std::numbers::pi;

// How long a decaying part lasts before it is inaudible (-80 dB).
double Audible(double attack, double tau, double length) {
    // exp(-9.2) is about 0.0001, hence the factor. An attack of 0.01 s with a tau of 0.1 s lasts
    // 0.93 s.
    return length > 0.0 ? length : attack + tau * 9.2;
}

// A short fade over the last 5 ms of a part with a fixed length, so cutting it never clicks.
double TailGain(double t, double length) {
    const double left = length - t;
    // With 2 ms left the gain is 0.4; past the end it is held at 0 rather than turning negative.
    return left < 0.005 ? std::max(0.0, left / 0.005) : 1.0;
}

// Plain two-pole filter with fixed coefficients, for the loudness meter's weighting.
struct Biquad {
    // The defaults pass the input through unchanged. z1 and z2 carry the signal's past, so every
    // channel needs a filter of its own.
    double b0 = 1.0, b1 = 0.0, b2 = 0.0, a1 = 0.0, a2 = 0.0;
    double z1 = 0.0, z2 = 0.0;

    double Run(double x) {
        const double y = b0 * x + z1;
        // z1 must be updated before z2, because it needs the z2 of the previous sample.
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

Biquad Shelf(double rate) {
    // The loudness meter's pre-filter: a high shelf of +4 dB above about 1.7 kHz.
    const double gainDb = 3.99984385397, q = 0.7071752369554193, fc = 1681.9744509555319;
    // The square root of the linear gain: 4 dB gives about 1.26, which squared is the 1.58 reached
    // well above the corner.
    const double a = std::pow(10.0, gainDb / 40.0);
    const double w = 2.0 * kPi * fc / rate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    const double sa = 2.0 * std::sqrt(a) * alpha;
    // The other coefficients are divided by a0, so Run needs no division.
    const double a0 = (a + 1) - (a - 1) * c + sa;
    Biquad f;
    f.b0 = a * ((a + 1) + (a - 1) * c + sa) / a0;
    f.b1 = -2 * a * ((a - 1) + (a + 1) * c) / a0;
    f.b2 = a * ((a + 1) + (a - 1) * c - sa) / a0;
    f.a1 = 2 * ((a - 1) - (a + 1) * c) / a0;
    f.a2 = ((a + 1) - (a - 1) * c - sa) / a0;
    return f;
}

Biquad Rumble(double rate) {
    // ... and its high-pass near 38 Hz.
    const double q = 0.5003270373253953, fc = 38.13547087613982;
    const double w = 2.0 * kPi * fc / rate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    const double a0 = 1 + alpha;
    Biquad f;
    f.b0 = (1 + c) / 2 / a0;
    // The three b values add up to zero, so a constant offset adds nothing to the measured
    // loudness once the filter has settled.
    f.b1 = -(1 + c) / a0;
    f.b2 = (1 + c) / 2 / a0;
    f.a1 = -2 * c / a0;
    f.a2 = (1 - alpha) / a0;
    return f;
}

}  // namespace

Mono::Mono(int sampleRate, double seconds)
    : rate(sampleRate), s(static_cast<std::size_t>(std::max(0.0, seconds) * sampleRate), 0.0f) {}

// Turns seconds into a sample index, rounding down. Negative times become 0, as casting a negative
// double to an unsigned type is undefined. The result can lie past the end of the buffer, so
// callers limit it themselves.
std::size_t Mono::At(double seconds) const {
    return static_cast<std::size_t>(std::max(0.0, seconds) * rate);
}

float Noise::White() {
    // A xorshift step. The state must never be zero, since it would then stay zero and the output
    // would stick at -1.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ >> 8) / 8388608.0f - 1.0f;
}

double Noise::Between(double lo, double hi) {
    // Maps -1..1 onto lo..hi, so a White value of 0 gives the midpoint. It uses up one random
    // value.
    return lo + (hi - lo) * 0.5 * (static_cast<double>(White()) + 1.0);
}

void Svf::Set(double hz, double q, int rate) {
    // The tangent runs off to infinity at half the sample rate, so the frequency stops at 0.49 of
    // it: 21609 Hz at 44100. Set leaves the filter's memory alone, so it can be retuned in the
    // middle of a sound.
    const double g = std::tan(kPi * std::clamp(hz, 10.0, 0.49 * rate) / rate);
    k_ = 1.0 / std::max(0.05, q);
    a1_ = 1.0 / (1.0 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

void Svf::Step(float x) {
    // One step solves for the band (v1) and low (v2) outputs together; the high output is what
    // remains of the input after both are taken away.
    const double v3 = x - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    // The memories move on only after v1 and v2 are worked out from their old values.
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    low_ = static_cast<float>(v2);
    band_ = static_cast<float>(v1);
    high_ = static_cast<float>(x - k_ * v1 - v2);
}

double Sweep(double t, double from, double to, double seconds) {
    if (seconds <= 0.0 || t >= seconds) {
        return to;
    }
    // Glides by equal ratios, as pitch is heard: 100 to 400 Hz over 1 s passes 200 Hz at the half.
    // Both ends must be above zero.
    return from * std::pow(to / from, std::max(0.0, t) / seconds);
}

double Strike(double t, double attack, double tau) {
    if (t < 0.0) {
        return 0.0;
    }
    // With an attack of 0 this test cannot succeed, so there is no division by zero and the level
    // starts at 1.
    if (t < attack) {
        return t / attack;
    }
    return std::exp(-(t - attack) / tau);
}

float Drive(float x, float amount) {
    // Dividing by tanh(amount) keeps an input of 1 at 1 while quieter values are lifted: with
    // amount 2, 0.5 becomes about 0.79. The amount must not be zero.
    return static_cast<float>(std::tanh(amount * x) / std::tanh(amount));
}

double MidiToHz(double note) {
    // Note 69 is 440 Hz and 12 notes double the frequency, so note 62 gives about 293.7 Hz.
    // Fractions of a note work too.
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

SineTable::SineTable() {
    // The loop includes kSize itself, so the last entry repeats the start of the cycle and an
    // entry's right-hand neighbour can be read without wrapping.
    for (std::size_t i = 0; i <= kSize; ++i) {
        table_[i] = static_cast<float>(std::sin(2.0 * kPi * static_cast<double>(i) / kSize));
    }
}

const SineTable& SineTable::Get() {
    // Built on the first call and shared from then on; the language makes that first build happen
    // once even with several threads.
    static const SineTable table;
    return table;
}

void AddNoise(Mono& out, const NoiseBurst& b, Noise& noise) {
    const double length = Audible(b.attack, b.tau, b.length);
    const std::size_t first = out.At(b.start);
    // Taking the smaller value before subtracting keeps the unsigned result from wrapping: a start
    // at 1200 in a buffer of 1000 samples leaves 0 to write.
    const std::size_t count = std::min(out.s.size() - std::min(out.s.size(), first),
                                       static_cast<std::size_t>(length * out.rate));
    Svf filter;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / out.rate;
        // Retuning costs a power and a tangent, so it is done once in 16 samples, about every 0.36
        // ms at 44.1 kHz.
        if (i % 16 == 0) {
            filter.Set(Sweep(t, b.fromHz, b.toHz, b.sweep), b.q, out.rate);
        }
        const float x = noise.White();
        const float y = b.shape == NoiseBurst::low    ? filter.Low(x)
                        : b.shape == NoiseBurst::high ? filter.High(x)
                                                      : filter.Band(x);
        double level = Strike(t, b.attack, b.tau);
        // Only a fixed length needs the fade; a part that ends by decay is already inaudible
        // there.
        if (b.length > 0.0) {
            level *= TailGain(t, b.length);
        }
        out.s[first + i] += static_cast<float>(level) * b.gain * y;
    }
}

void AddTone(Mono& out, const Tone& tone) {
    const double length = Audible(tone.attack, tone.tau, tone.length);
    const std::size_t first = out.At(tone.start);
    const std::size_t count = std::min(out.s.size() - std::min(out.s.size(), first),
                                       static_cast<std::size_t>(length * out.rate));
    const SineTable& sine = SineTable::Get();
    // Harmonics at or above this limit are left out, as those beyond half the sample rate would
    // fold back as false pitches.
    const double nyquist = 0.45 * out.rate;
    std::vector<float> weights;
    for (int h = 1; h <= tone.harmonics; ++h) {
        // With a rolloff of 1 the harmonics weigh 1, 0.5, 0.33 and so on; a larger rolloff gives a
        // duller tone.
        weights.push_back(static_cast<float>(1.0 / std::pow(h, tone.rolloff)));
    }
    // The glide and the decay step sample by sample: a power or an exponential every sample of
    // every drum hit of a track would take longer than all the rest.
    const auto glideSamples = static_cast<std::size_t>(std::max(0.0, tone.sweep) * out.rate);
    // The step is the n-th root of the whole ratio. From 200 to 100 Hz over 4 samples it is about
    // 0.841, and four such steps make one half.
    const double glideStep = glideSamples > 0 ? std::pow(tone.toHz / tone.fromHz,
                                                         1.0 / static_cast<double>(glideSamples))
                                              : 1.0;
    double glide = glideSamples > 0 ? tone.fromHz : tone.toHz;
    const auto attackSamples = static_cast<std::size_t>(tone.attack * out.rate);
    const double fallStep = std::exp(-1.0 / (tone.tau * out.rate));
    double fall = 1.0;
    double phase = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / out.rate;
        double hz = glide;
        // The last step sets the target itself, so rounding errors gathered on the way do not
        // leave the tone off pitch.
        glide = i + 1 < glideSamples ? glide * glideStep : tone.toHz;
        if (tone.vibratoDepth > 0.0) {
            // The depth is a fraction of the pitch: 0.01 swings 440 Hz between about 435.6 and
            // 444.4 Hz.
            hz *= 1.0 + tone.vibratoDepth * sine(tone.vibratoHz * t);
        }
        // Phase is summed in cycles instead of computed as hz times t, so a change of pitch bends
        // the wave without a jump.
        phase += hz / out.rate;
        float sample = 0.0f;
        // The test uses the pitch of this very sample, so harmonics drop out or return as the tone
        // glides.
        for (std::size_t h = 0; h < weights.size() && hz * static_cast<double>(h + 1) < nyquist;
             ++h) {
            sample += sine(phase * static_cast<double>(h + 1)) * weights[h];
        }
        double level = 1.0;
        if (i < attackSamples) {
            level = static_cast<double>(i) / static_cast<double>(attackSamples);
        } else {
            // The decay starts from full level on the first sample after the attack, however long
            // the attack was.
            level = fall;
            fall *= fallStep;
        }
        if (tone.length > 0.0) {
            level *= TailGain(t, tone.length);
        }
        out.s[first + i] += static_cast<float>(level) * tone.gain * sample;
    }
}

void AddMetal(Mono& out, double start, double baseHz, double tau, float gain, Noise& noise) {
    // Ratios of a struck bar and a plate, a little off so two hits never ring alike.
    constexpr double kRatios[] = {1.0, 2.76, 5.40, 8.93, 1.47, 3.9};
    for (std::size_t p = 0; p < std::size(kRatios); ++p) {
        Tone partial;
        partial.start = start;
        partial.attack = 0.0008;
        // Each partial is detuned by up to 2 percent. These six draws come before those of the
        // tick, so reordering them changes the sound.
        partial.fromHz = partial.toHz = baseHz * kRatios[p] * noise.Between(0.98, 1.02);
        // Higher partials die sooner and are quieter: the third gets half the tau and a third of
        // the gain.
        partial.tau = tau / (1.0 + 0.5 * static_cast<double>(p));
        partial.gain = gain / (1.0f + static_cast<float>(p));
        AddTone(out, partial);
    }
    // A very short high-passed click stands for the moment of contact.
    NoiseBurst tick;
    tick.start = start;
    tick.attack = 0.0005;
    tick.tau = 0.004;
    tick.fromHz = tick.toHz = baseHz * 4.0;
    tick.shape = NoiseBurst::high;
    tick.gain = gain * 0.8f;
    AddNoise(out, tick, noise);
}

void AddEngine(Mono& out, const Engine& e, Noise& noise) {
    const std::size_t first = out.At(e.start);
    const std::size_t count =
        std::min(out.s.size() - std::min(out.s.size(), first), out.At(e.length));
    Svf tone;
    tone.Set(e.brightness, 0.9, out.rate);
    Svf air;
    air.Set(e.brightness * 2.0, 0.5, out.rate);
    double phase = 0.0;
    double wander = 1.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / out.rate;
        // The glide ends at 60 percent of the length, so a 5 s engine reaches its final pitch
        // after 3 s and holds it.
        const double hz = Sweep(t, e.fromHz, e.toHz, e.length * 0.6) * wander;
        phase += hz / out.rate;
        if (phase >= 1.0) {
            // Subtracting 1 keeps the fraction left over, so the firings do not drift. wander is
            // redrawn only here and so stays constant within a cycle.
            phase -= 1.0;
            // Each firing a little early or late, as a real engine runs.
            wander = 1.0 + e.roughness * noise.White();
        }
        // A sharp pulse at each firing, its tail a little noisy.
        const double pulse = std::exp(-phase * 7.0) - 0.14;
        const float x = static_cast<float>(pulse) * (1.0f + 0.35f * noise.White());
        const float body = tone.Low(x);
        const float hiss = air.Band(noise.White()) * 0.06f;
        double level = 1.0;
        if (t < e.fadeIn) {
            level = t / e.fadeIn;
        }
        if (t > e.length - e.fadeOut) {
            // This multiplies rather than sets the level, so in a short sound where the fades
            // overlap both apply.
            level *= std::max(0.0, (e.length - t) / e.fadeOut);
        }
        out.s[first + i] += static_cast<float>(level) * e.gain * (body + hiss);
    }
}

// Straight-line fades that bring the first and last sample to exactly zero. Fades longer than the
// sound are cut to its length, and a fade of no samples skips its loop and the division in it.
void FadeEdges(Mono& sound, double in, double out) {
    const std::size_t n = sound.s.size();
    const auto inFrames = std::min(n, static_cast<std::size_t>(in * sound.rate));
    const auto outFrames = std::min(n, static_cast<std::size_t>(out * sound.rate));
    for (std::size_t i = 0; i < inFrames; ++i) {
        sound.s[i] *= static_cast<float>(i) / static_cast<float>(inFrames);
    }
    for (std::size_t i = 0; i < outFrames; ++i) {
        sound.s[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(outFrames);
    }
}

void Saturate(Mono& sound, float amount) {
    for (float& x : sound.s) {
        x = Drive(x, amount);
    }
}

void LowPass(Mono& sound, double hz) {
    Svf f;
    // A q of 0.707 gives the flattest response, with no bump at the corner.
    f.Set(hz, 0.707, sound.rate);
    for (float& x : sound.s) {
        x = f.Low(x);
    }
}

void HighPass(Mono& sound, double hz) {
    Svf f;
    f.Set(hz, 0.707, sound.rate);
    for (float& x : sound.s) {
        x = f.High(x);
    }
}

SynthSound StereoSilence(int rate, double seconds) {
    SynthSound out;
    out.sampleRate = rate;
    // Frames are rounded down before doubling, so the sample count is always even: 0.5 s at 44100
    // gives 22050 frames and 44100 samples. The length must not be negative.
    out.samples.assign(static_cast<std::size_t>(seconds * rate) * 2, 0.0f);
    return out;
}

void Place(SynthSound& out, const Mono& sound, const Placement& where) {
    const std::size_t frames = std::min(out.Frames(), sound.s.size());
    // The width is a time in seconds by which the right side lags. Nothing is resampled here, so
    // both sounds need the same rate.
    const auto delay = static_cast<std::size_t>(where.width * sound.rate);
    for (std::size_t f = 0; f < frames; ++f) {
        // Reaches 1 on the last frame, where the pan equals panTo; a single frame would otherwise
        // divide by zero.
        const double along = frames > 1 ? static_cast<double>(f) / (frames - 1) : 0.0;
        const double pan = where.pan + (where.panTo - where.pan) * along;
        // The squares of the two gains add up to a constant, so a moving sound keeps its power:
        // the centre gives 0.707 a side. Pan must stay within -1 to 1 or the root has no real
        // value.
        const auto left = static_cast<float>(std::sqrt(0.5 * (1.0 - pan))) * where.gain;
        const auto right = static_cast<float>(std::sqrt(0.5 * (1.0 + pan))) * where.gain;
        out.samples[2 * f] += sound.s[f] * left;
        const std::size_t late = f + delay;
        // Delayed samples that would land past the end are dropped; the output never grows.
        if (late < out.Frames()) {
            out.samples[2 * late + 1] += sound.s[f] * right;
        }
    }
}

// Adds reverb on top of the dry sound: on each channel four combs run side by side on the dry
// signal, their sum goes through two short delays in series, and the result is mixed in by
// room.wet. The length stays the same, so without looping the tail is cut at the end.
void AddRoom(SynthSound& sound, const Room& room, bool loop) {
    const std::size_t frames = sound.Frames();
    if (frames == 0 || room.wet <= 0.0f) {
        return;
    }
    const std::vector<float> dry = sound.samples;
    const double scale = sound.sampleRate / 44100.0;
    // Comb lengths in samples at 44.1 kHz, mutually prime; the right side a little longer.
    constexpr int kCombs[] = {1116, 1188, 1277, 1356};
    constexpr int kPasses[] = {556, 441};
    // Size 0 gives 0.70 and size 1 gives 0.98. It must stay below 1, or the echoes would not die
    // away.
    const double feedback = 0.7 + 0.28 * room.size;
    const auto damp = static_cast<float>(room.damping);
    for (int channel = 0; channel < 2; ++channel) {
        std::vector<float> wetOut(frames, 0.0f);
        for (const int comb : kCombs) {
            const auto length =
                static_cast<std::size_t>((comb + 23 * channel) * scale * (0.6 + 0.6 * room.size));
            std::vector<float> line(std::max<std::size_t>(1, length), 0.0f);
            std::size_t cursor = 0;
            float filtered = 0.0f;
            // For a loop the first round only fills the delay line and the second is recorded, so
            // the tail of the end rings on over the start. The line must not be cleared between
            // rounds.
            const int rounds = loop ? 2 : 1;
            for (int round = 0; round < rounds; ++round) {
                for (std::size_t f = 0; f < frames; ++f) {
                    const float out = line[cursor];
                    // A one-pole low-pass inside the feedback, so high frequencies fade faster
                    // than low ones with every echo.
                    filtered = out * (1.0f - damp) + filtered * damp;
                    line[cursor] = dry[2 * f + static_cast<std::size_t>(channel)] * 0.25f +
                                   filtered * static_cast<float>(feedback);
                    cursor = (cursor + 1) % line.size();
                    if (round == rounds - 1) {
                        wetOut[f] += out;
                    }
                }
            }
        }
        for (const int pass : kPasses) {
            const auto length = static_cast<std::size_t>((pass + 23 * channel) * scale);
            std::vector<float> line(std::max<std::size_t>(1, length), 0.0f);
            std::size_t cursor = 0;
            for (float& x : wetOut) {
                const float buffered = line[cursor];
                // The line takes x before the next statement overwrites it in place.
                line[cursor] = x + buffered * 0.5f;
                x = buffered - x * 0.5f;
                cursor = (cursor + 1) % line.size();
            }
        }
        for (std::size_t f = 0; f < frames; ++f) {
            sound.samples[2 * f + static_cast<std::size_t>(channel)] += wetOut[f] * room.wet;
        }
    }
}

double IntegratedLoudness(const SynthSound& sound) {
    const std::size_t frames = sound.Frames();
    if (frames == 0) {
        return -120.0;
    }
    std::vector<double> power(frames, 0.0);
    for (int channel = 0; channel < 2; ++channel) {
        // Fresh filters for each channel, so the left side's memory does not leak into the right.
        // The weighted powers of both channels are then added.
        Biquad shelf = Shelf(sound.sampleRate);
        Biquad rumble = Rumble(sound.sampleRate);
        for (std::size_t f = 0; f < frames; ++f) {
            const double y = rumble.Run(shelf.Run(sound.samples[2 * f + channel]));
            power[f] += y * y;
        }
    }
    // Blocks of 400 ms every 100 ms; a sound shorter than a block is one block.
    const auto block = std::min(frames, static_cast<std::size_t>(0.4 * sound.sampleRate));
    // At least 1, or a sound of a few frames would never leave the loop. At 44.1 kHz a block is
    // 17640 frames and the hop 4410, so one second gives 7 blocks.
    const auto hop = std::max<std::size_t>(1, block / 4);
    std::vector<double> blocks;
    for (std::size_t at = 0; at + block <= frames; at += hop) {
        double sum = 0.0;
        for (std::size_t f = at; f < at + block; ++f) {
            sum += power[f];
        }
        blocks.push_back(sum / static_cast<double>(block));
    }
    // The tiny addition keeps the logarithm finite for silence.
    auto lufs = [](double meanPower) { return -0.691 + 10.0 * std::log10(meanPower + 1e-30); };
    // Averages the powers, not the decibels, of the blocks louder than the gate, and gives 0 when
    // there are none.
    auto gatedMean = [&](double gate) {
        double sum = 0.0;
        int count = 0;
        for (const double b : blocks) {
            if (lufs(b) > gate) {
                sum += b;
                ++count;
            }
        }
        return count > 0 ? sum / count : 0.0;
    };
    const double ungated = gatedMean(-70.0);
    if (ungated <= 0.0) {
        return -120.0;
    }
    // The second gate sits 10 dB below the first result, so pauses do not pull the figure down.
    // With as many blocks at -20 as at -50, the first mean is about -23, the gate -33, and the
    // answer -20.
    const double relative = gatedMean(lufs(ungated) - 10.0);
    return lufs(relative > 0.0 ? relative : ungated);
}

float Peak(const SynthSound& sound) {
    float peak = 0.0f;
    for (const float s : sound.samples) {
        peak = std::max(peak, std::abs(s));
    }
    return peak;
}

void LevelTo(SynthSound& sound, double lufs, float ceiling) {
    const double now = IntegratedLoudness(sound);
    const float peak = Peak(sound);
    // Silence is left as it is: it has no peak to divide by, and the loudness meter reports -120
    // for it.
    if (peak <= 0.0f || now < -110.0) {
        return;
    }
    const auto gain = static_cast<float>(
        std::min(std::pow(10.0, (lufs - now) / 20.0), static_cast<double>(ceiling / peak)));
    for (float& s : sound.samples) {
        s *= gain;
    }
}

void RemoveRumble(SynthSound& sound, double hz) {
    for (std::size_t channel = 0; channel < 2; ++channel) {
        Svf filter;
        filter.Set(hz, 0.707, sound.sampleRate);
        for (std::size_t f = 0; f < sound.Frames(); ++f) {
            float& x = sound.samples[2 * f + channel];
            x = filter.High(x);
        }
    }
}

void CleanEdges(SynthSound& sound, double in, double out) {
    const std::size_t frames = sound.Frames();
    const auto inFrames = std::min(frames, static_cast<std::size_t>(in * sound.sampleRate));
    const auto outFrames = std::min(frames, static_cast<std::size_t>(out * sound.sampleRate));
    for (std::size_t f = 0; f < inFrames; ++f) {
        // A raised cosine, level at both ends and 0.5 halfway, so the fade has no corner where it
        // starts or stops.
        const auto g = static_cast<float>(0.5 - 0.5 * std::cos(kPi * f / inFrames));
        sound.samples[2 * f] *= g;
        sound.samples[2 * f + 1] *= g;
    }
    for (std::size_t i = 0; i < outFrames; ++i) {
        const std::size_t f = frames - 1 - i;
        const auto g = static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / outFrames));
        sound.samples[2 * f] *= g;
        sound.samples[2 * f + 1] *= g;
    }
}

std::vector<std::int16_t> ToPcm16(const SynthSound& sound) {
    std::vector<std::int16_t> out(sound.samples.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Values beyond full scale are clipped first, as they would not fit in 16 bits. The factor
        // 32767 treats both signs alike, so -1 becomes -32767.
        const float s = std::clamp(sound.samples[i], -1.0f, 1.0f);
        out[i] = static_cast<std::int16_t>(std::lround(s * 32767.0f));
    }
    return out;
}

std::vector<std::uint8_t> ToWav16(const SynthSound& sound) {
    const std::vector<std::int16_t> pcm = ToPcm16(sound);
    const auto dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);
    std::vector<std::uint8_t> wav;
    wav.reserve(44 + dataBytes);
    auto text = [&wav](const char* four) {
        for (int i = 0; i < 4; ++i) {
            wav.push_back(static_cast<std::uint8_t>(four[i]));
        }
    };
    auto u32 = [&wav](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            // Shifting out the lowest byte first writes little-endian order, as WAV needs,
            // whatever the machine's own order.
            wav.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        }
    };
    auto u16 = [&wav](std::uint16_t v) {
        wav.push_back(static_cast<std::uint8_t>(v));
        wav.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    const auto rate = static_cast<std::uint32_t>(sound.sampleRate);
    text("RIFF");
    // This size leaves out the first 8 bytes, so it is the 44-byte header less 8, plus the data.
    u32(36 + dataBytes);
    text("WAVE");
    text("fmt ");
    u32(16);
    u16(1);  // plain PCM
    u16(2);  // stereo
    u32(rate);
    u32(rate * 4);  // bytes a second
    u16(4);         // bytes a frame
    u16(16);        // bits a sample
    text("data");
    u32(dataBytes);
    for (const std::int16_t s : pcm) {
        u16(static_cast<std::uint16_t>(s));
    }
    return wav;
}

// Walks the chunks until it meets sample data that follows a format it accepts, and gives back
// stereo. Anything it cannot use yields an empty sound, so callers should check for samples.
SynthSound FromWav16(const std::vector<std::uint8_t>& bytes) {
    auto u32 = [&bytes](std::size_t at) {
        return static_cast<std::uint32_t>(bytes[at]) |
               (static_cast<std::uint32_t>(bytes[at + 1]) << 8) |
               (static_cast<std::uint32_t>(bytes[at + 2]) << 16) |
               (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
    };
    auto u16 = [&bytes](std::size_t at) {
        return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
    };
    auto is = [&bytes](std::size_t at, const char* four) {
        return std::equal(four, four + 4, bytes.begin() + static_cast<std::ptrdiff_t>(at));
    };
    SynthSound sound;
    if (bytes.size() < 12 || !is(0, "RIFF") || !is(8, "WAVE")) {
        return sound;
    }
    int channels = 0;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = u32(at + 4);
        const std::size_t body = at + 8;
        // Comparing with the bytes that remain avoids a sum that could overflow. It also lets the
        // readers below index without checks of their own.
        if (size > bytes.size() - body) {
            return SynthSound{};
        }
        if (is(at, "fmt ") && size >= 16) {
            channels = u16(body + 2);
            sound.sampleRate = static_cast<int>(u32(body + 4));
            // Accepts only plain 16-bit PCM with one or two channels at 8000 to 192000 Hz.
            if (u16(body) != 1 || u16(body + 14) != 16 || channels < 1 || channels > 2 ||
                sound.sampleRate < 8000 || sound.sampleRate > 192000) {
                return SynthSound{};
            }
        } else if (is(at, "data") && channels > 0) {
            const std::size_t count = size / 2;
            sound.samples.reserve(channels == 2 ? count : count * 2);
            for (std::size_t i = 0; i < count; ++i) {
                // The same 32767 as in ToPcm16, so written samples read back to the same values;
                // -32768 from another source lands just below -1.
                const float s = static_cast<std::int16_t>(u16(body + 2 * i)) / 32767.0f;
                sound.samples.push_back(s);
                // Mono is doubled, so the result is interleaved stereo either way.
                if (channels == 1) {
                    sound.samples.push_back(s);
                }
            }
            // A stereo file cut off in the middle of a frame loses the lone left sample, keeping
            // the pairs whole.
            if (sound.samples.size() % 2 != 0) {
                sound.samples.pop_back();
            }
            return sound;
        }
        // Chunks are padded to an even length that their size does not count: a chunk of 5 bytes
        // takes up 6.
        at = body + size + (size & 1u);
    }
    return SynthSound{};
}

}  // namespace hexfront
