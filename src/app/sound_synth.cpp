/*
 * Computes the front end's sounds from sine waves and converts them to 16-bit samples or a WAV
 * image. Each Synthesize function allocates a silent stereo buffer, adds its notes to it with
 * Render, may pass the mix through AddRoom, and scales it with Normalise last, because both
 * earlier steps only add and keep no limit. SynthesizeSound picks among them by name. The one
 * thing the calls share is the sine table, which is constant once built.
 */
#include "app/sound_synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace hexfront {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// A sine table: the theme needs tens of millions of oscillator steps, std::sin would be slow.
class SineTable {
  public:
    // The loop includes kSize itself, which repeats the start of the turn, so that interpolating
    // from the last interval has a right-hand neighbour to read.
    SineTable() {
        for (std::size_t i = 0; i <= kSize; ++i) {
            table_[i] = static_cast<float>(std::sin(kTwoPi * static_cast<double>(i) / kSize));
        }
    }
    // `phase` in turns.
    float operator()(double phase) const {
        // Only the fraction of the phase matters, so callers may let it grow without wrapping it.
        // Phase 1.25 becomes 0.25 turns, position 1024 of 4096, where the table holds the sine's
        // peak of 1. Positions between two entries are interpolated linearly.
        const double turns = phase - std::floor(phase);
        const double at = turns * kSize;
        const auto index = static_cast<std::size_t>(at);
        const auto frac = static_cast<float>(at - static_cast<double>(index));
        return table_[index] + (table_[index + 1] - table_[index]) * frac;
    }

  private:
    static constexpr std::size_t kSize = 4096;
    std::array<float, kSize + 1> table_{};
};

// Built on the first call and kept for the life of the program; C++ guarantees that a local static
// is initialised once even if threads race to it.
const SineTable& Sine() {
    static const SineTable table;
    return table;
}

// Equal temperament: note 69 is 440 Hz and every 12 notes double the frequency, so note 57 gives
// 220 Hz.
double MidiToHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

// The loudness curve of a note. Attack, decay and release are in seconds, while sustain is a level
// relative to the peak of 1 that the attack reaches.
struct Envelope {
    double attack = 0.01;
    double decay = 0.1;
    double sustain = 0.7;
    double release = 0.2;

    // Level at time t of a note held for `held` seconds.
    double At(double t, double held) const {
        // Level while the note is held: a straight rise to 1, a straight fall to sustain, then
        // flat. An attack or decay of 0 fails its comparison, so it is skipped and never divides.
        auto hold = [this](double s) {
            if (s < attack) {
                return s / attack;
            }
            if (s < attack + decay) {
                return 1.0 - (1.0 - sustain) * (s - attack) / decay;
            }
            return sustain;
        };
        if (t < held) {
            return hold(t);
        }
        // The release fades from the level actually reached at `held`, which avoids a jump when a
        // note ends during its attack or decay. With {0.0015, 0.004, 0.2, 0.03} and 0.004 s held,
        // the level has decayed to 1 - 0.8 * 0.0025 / 0.004 = 0.5, and 0.015 s later it is 0.25.
        const double released = t - held;
        return released >= release ? 0.0 : hold(held) * (1.0 - released / release);
    }
};

// One note: a few harmonics, a little vibrato, a stereo place.
struct Voice {
    // The sounds below fill these fields by position, so a field moved or inserted ahead of
    // `envelope` would shift their values. Times are in seconds.
    double hz = 440.0;
    double start = 0.0;
    double held = 0.5;
    float gain = 0.2f;
    float pan = 0.0f;  // -1 left .. 1 right
    // Entry h is the strength of the partial at h + 1 times the pitch, so the first is the
    // fundamental.
    std::array<float, 4> harmonics{1.0f, 0.0f, 0.0f, 0.0f};
    Envelope envelope;
    double vibratoDepth = 0.0;  // fraction of the pitch
    double detune = 0.0;        // fraction; a second voice a little apart, for warmth
};

// Adds the voice into a stereo buffer, wrapping round its end when `wrap` (for a loop).
void Render(const Voice& v, int rate, std::vector<float>& out, bool wrap) {
    // The buffer holds two floats per frame; positions here count frames and are doubled only when
    // writing.
    const auto frames = static_cast<std::int64_t>(out.size() / 2);
    const auto first = static_cast<std::int64_t>(v.start * rate);
    // The release sounds after the held time, so a note occupies held + release seconds from its
    // start.
    const auto length = static_cast<std::int64_t>((v.held + v.envelope.release) * rate);
    // Constant-power panning: the squares of the two gains add up to gain squared wherever the
    // voice sits. In the centre each side gets about 0.71 of the gain.
    const float left = v.gain * std::sqrt(0.5f * (1.0f - v.pan));
    const float right = v.gain * std::sqrt(0.5f * (1.0f + v.pan));
    const SineTable& sine = Sine();
    // The phase is accumulated step by step instead of computed from t, because vibrato changes
    // the frequency as the note runs and a product with t would make the wave jump.
    double phase = 0.0;
    double phase2 = 0.0;
    const double step = v.hz / rate;
    for (std::int64_t i = 0; i < length; ++i) {
        std::int64_t at = first + i;
        if (at >= frames) {
            // A one-shot sound loses whatever runs past its buffer, so its length must leave room
            // for the last release.
            if (!wrap) {
                break;
            }
            // The tail is added to the loop's beginning: in a 900-frame buffer, frame 1000 lands
            // on frame 100.
            at %= frames;
        }
        const double t = static_cast<double>(i) / rate;
        // Vibrato sets in only after 0.15 s, so short notes and attacks stay steady. It swings 5.2
        // times a second; a depth of 0.004 moves the pitch by at most 0.4 percent either way.
        const double vibrato =
            v.vibratoDepth > 0.0 && t > 0.15 ? 1.0 + v.vibratoDepth * sine(5.2 * t) : 1.0;
        phase += step * vibrato;
        phase2 += step * vibrato * (1.0 + v.detune);
        float sample = 0.0f;
        for (std::size_t h = 0; h < v.harmonics.size(); ++h) {
            if (v.harmonics[h] != 0.0f) {
                const auto n = static_cast<double>(h + 1);
                sample += v.harmonics[h] * sine(phase * n);
                if (v.detune != 0.0) {
                    sample += v.harmonics[h] * sine(phase2 * n);
                }
            }
        }
        // Two oscillators were summed, so halving keeps a detuned voice no louder than a plain one
        // at its peak.
        if (v.detune != 0.0) {
            sample *= 0.5f;
        }
        const auto level = static_cast<float>(v.envelope.At(t, v.held));
        out[static_cast<std::size_t>(2 * at)] += sample * level * left;
        out[static_cast<std::size_t>(2 * at + 1)] += sample * level * right;
    }
}

// A small room: two feedback delays per side. On a loop it runs twice round, so the echo of
// the last bar sounds under the first one.
void AddRoom(std::vector<float>& samples, int rate, float wet, bool loop) {
    const std::size_t frames = samples.size() / 2;
    if (frames == 0) {
        return;
    }
    // Both delays read this untouched copy, so they work side by side; reading `samples` would
    // feed the first delay's echo into the second.
    const std::vector<float> dry = samples;
    const double delays[2][2] = {{0.0297, 0.0411}, {0.0337, 0.0453}};
    const float feedback = 0.72f;
    for (int channel = 0; channel < 2; ++channel) {
        for (const double seconds : delays[channel]) {
            const auto delay = static_cast<std::size_t>(seconds * rate);
            std::vector<float> line(delay, 0.0f);
            std::size_t cursor = 0;
            const int rounds = loop ? 2 : 1;
            for (int round = 0; round < rounds; ++round) {
                for (std::size_t f = 0; f < frames; ++f) {
                    // The slot still holds what was stored one full delay ago, so it must be read
                    // before it is overwritten. Each further pass round the line comes back at
                    // 0.72 of its former strength, which makes the echo die away.
                    const float echoed = line[cursor];
                    line[cursor] =
                        dry[2 * f + static_cast<std::size_t>(channel)] + echoed * feedback;
                    cursor = (cursor + 1) % delay;
                    // On a loop the first round only charges the delay line with the end of the
                    // piece; adding it to the output as well would count the echo twice.
                    if (round == rounds - 1) {
                        samples[2 * f + static_cast<std::size_t>(channel)] += echoed * wet * 0.5f;
                    }
                }
            }
        }
    }
}

// Scales the loudest sample of either side to `peak`, up or down, so the voices' gains set only
// their balance with each other. A silent buffer is left alone, which avoids dividing by zero.
void Normalise(std::vector<float>& samples, float peak) {
    float highest = 0.0f;
    for (const float s : samples) {
        highest = std::max(highest, std::abs(s));
    }
    if (highest > 0.0f) {
        const float gain = peak / highest;
        for (float& s : samples) {
            s *= gain;
        }
    }
}

SynthSound Silence(int rate, double seconds) {
    SynthSound sound;
    sound.sampleRate = rate;
    // The frame count is cut to a whole number before doubling, so the buffer always holds
    // complete left and right pairs.
    sound.samples.assign(static_cast<std::size_t>(seconds * rate) * 2, 0.0f);
    return sound;
}

}  // namespace

SynthSound SynthesizeClick(int rate) {
    SynthSound sound = Silence(rate, 0.09);
    // A rounded tick: a short high sine over a softer lower body, both gone in a few ms.
    Voice tick{
        2100.0, 0.0, 0.004, 0.5f, 0.0f, {1.0f, 0.0f, 0.0f, 0.0f}, {0.0015, 0.004, 0.2, 0.03}};
    Voice body{700.0, 0.0, 0.006, 0.6f, 0.0f, {1.0f, 0.2f, 0.0f, 0.0f}, {0.002, 0.01, 0.3, 0.05}};
    Render(tick, rate, sound.samples, false);
    Render(body, rate, sound.samples, false);
    Normalise(sound.samples, 0.35f);
    return sound;
}

SynthSound SynthesizeDenied(int rate) {
    SynthSound sound = Silence(rate, 0.42);
    // Two low buzzes, a minor second apart; odd harmonics give the buzz without harshness.
    for (int pulse = 0; pulse < 2; ++pulse) {
        // Each pulse lasts 0.11 s plus 0.06 s of release, so the first has faded out just as the
        // second starts at 0.17 s. The second ends at 0.34 s, inside the 0.42 s buffer.
        Voice buzz{
            pulse == 0 ? 116.5 : 110.0, 0.17 * pulse, 0.11, 0.5f, 0.0f, {1.0f, 0.0f, 0.33f, 0.0f},
            {0.008, 0.04, 0.8, 0.06}};
        buzz.detune = 0.004;
        Render(buzz, rate, sound.samples, false);
    }
    Normalise(sound.samples, 0.4f);
    return sound;
}

SynthSound SynthesizeIntro(int rate) {
    SynthSound sound = Silence(rate, 3.2);
    // C major rising from the bass, one note every 0.12 s, all held and let ring.
    const double notes[] = {36, 43, 48, 52, 55, 60, 64};
    for (std::size_t i = 0; i < std::size(notes); ++i) {
        const double start = 0.12 * static_cast<double>(i);
        // Later notes are held for less time, which draws their releases together: the first lets
        // go at 1.6 s, the last at 0.72 + 1.24 = 1.96 s. With its 1.2 s release the last ends at
        // 3.16 s, just within 3.2 s. The notes alternate sides and spread wider as they rise.
        Voice v{MidiToHz(notes[i]),
                start,
                1.6 - start * 0.5,
                0.16f,
                static_cast<float>(i % 2 == 0 ? -0.3 : 0.3) * static_cast<float>(i) / 6.0f,
                {1.0f, 0.4f, 0.18f, 0.06f},
                {0.03, 0.5, 0.55, 1.2}};
        v.detune = 0.002;
        Render(v, rate, sound.samples, false);
    }
    AddRoom(sound.samples, rate, 0.35f, false);
    Normalise(sound.samples, 0.6f);
    return sound;
}

SynthSound SynthesizeTheme(int rate) {
    // At 90 beats a minute a beat is 2/3 s, so 12 bars of 4 beats make 32 s. The chord and melody
    // data below depend on these values.
    constexpr double kBeat = 60.0 / 90.0;
    constexpr int kBars = 12;
    SynthSound sound = Silence(rate, kBars * 4 * kBeat);
    struct Chord {
        int bass;
        std::array<int, 3> notes;
    };
    // A minor, F, C, G, three times round.
    const Chord chords[] = {
        {45, {57, 60, 64}}, {41, {53, 57, 60}}, {48, {55, 60, 64}}, {43, {55, 59, 62}}};
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& chord = chords[bar % 4];
        const double start = bar * 4 * kBeat;
        for (std::size_t n = 0; n < chord.notes.size(); ++n) {
            // The pad is held almost the whole bar and its 0.9 s release reaches 0.8 s into the
            // next, so chords cross-fade. In the last bar that overlap wraps to the start of the
            // loop. The three notes sit left, centre and right.
            Voice pad{MidiToHz(chord.notes[n]),
                      start,
                      4 * kBeat - 0.1,
                      0.07f,
                      static_cast<float>(n) * 0.5f - 0.5f,
                      {1.0f, 0.3f, 0.12f, 0.0f},
                      {0.7, 0.5, 0.8, 0.9}};
            pad.detune = 0.003;
            Render(pad, rate, sound.samples, true);
        }
        for (int beat : {0, 2}) {
            Voice bass{MidiToHz(chord.bass),      start + beat * kBeat,  1.6 * kBeat, 0.2f, 0.0f,
                       {1.0f, 0.35f, 0.0f, 0.0f}, {0.01, 0.4, 0.45, 0.3}};
            Render(bass, rate, sound.samples, true);
        }
    }
    // Beats count from the start of the piece, not of the bar, and must stay below 48; beat 17.5
    // is halfway between the second and third beats of bar 5.
    struct Note {
        double beat;
        double length;
        int pitch;
    };
    const Note melody[] = {
        {0, 1.5, 76},    {1.5, 0.5, 74}, {2, 1, 72},      {3, 1, 69},  {4, 1.5, 72},
        {5.5, 0.5, 74},  {6, 2, 76},     {8, 1, 79},      {9, 1, 76},  {10, 1, 74},
        {11, 1, 72},     {12, 2, 74},    {14, 1, 71},     {15, 1, 74}, {16, 1.5, 81},
        {17.5, 0.5, 79}, {18, 2, 76},    {20, 1, 72},     {21, 1, 77}, {22, 1, 76},
        {23, 1, 72},     {24, 1.5, 76},  {25.5, 0.5, 79}, {26, 1, 76}, {27, 1, 74},
        {28, 3, 74},     {32, 1, 72},    {33, 1, 76},     {34, 2, 81}, {36, 1, 79},
        {37, 1, 77},     {38, 2, 76},    {40, 1, 76},     {41, 1, 74}, {42, 1, 72},
        {43, 1, 76},     {44, 2, 74},    {46, 1, 71},
    };
    for (const Note& note : melody) {
        // Sounding for 92 percent of the written length starts the release slightly early, which
        // separates the notes.
        Voice lead{MidiToHz(note.pitch),
                   note.beat * kBeat,
                   note.length * kBeat * 0.92,
                   0.16f,
                   0.1f,
                   {1.0f, 0.25f, 0.08f, 0.03f},
                   {0.03, 0.25, 0.65, 0.35}};
        lead.vibratoDepth = 0.004;
        Render(lead, rate, sound.samples, true);
    }
    AddRoom(sound.samples, rate, 0.3f, true);
    Normalise(sound.samples, 0.7f);
    return sound;
}

SynthSound SynthesizeSound(std::string_view name, int rate) {
    if (name == "click") {
        return SynthesizeClick(rate);
    }
    if (name == "notAvailable") {
        return SynthesizeDenied(rate);
    }
    if (name == "intro") {
        return SynthesizeIntro(rate);
    }
    if (name == "theme") {
        return SynthesizeTheme(rate);
    }
    return SynthSound{rate, {}};
}

std::vector<std::int16_t> ToPcm16(const SynthSound& sound) {
    std::vector<std::int16_t> out(sound.samples.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float s = std::clamp(sound.samples[i], -1.0f, 1.0f);
        // Scaling by 32767 after the clamp keeps both ends in range; -1 becomes -32767, so -32768
        // is not produced.
        out[i] = static_cast<std::int16_t>(std::lround(s * 32767.0f));
    }
    return out;
}

}  // namespace hexfront

namespace hexfront {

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
    // WAV numbers are little-endian, so shifting out the low byte first gives the right order on
    // any machine: 44100 (0xAC44) is written as 44 AC 00 00.
    auto u32 = [&wav](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            wav.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        }
    };
    auto u16 = [&wav](std::uint16_t v) {
        wav.push_back(static_cast<std::uint8_t>(v));
        wav.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    const auto rate = static_cast<std::uint32_t>(sound.sampleRate);
    text("RIFF");
    // The RIFF size leaves out its own 8-byte tag and size field, hence 36 rather than the full 44
    // header bytes.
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

}  // namespace hexfront
