/*
 * Mixes one note into an interleaved stereo buffer. RenderVoice walks the note sample by sample,
 * sums its harmonics from running phases and scales the sum by the level Envelope::At gives for
 * that time. It adds to what the buffer holds, so many voices can share one.
 */
#include "audio/voice.h"

#include <cmath>
#include <cstdint>

#include "audio/dsp.h"

namespace hexfront {

double Envelope::At(double t, double held) const {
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
    // Release starts from the level reached at let-go: attack 0.1 and held 0.05 give 0.5, which
    // then falls to 0. Testing the time first also keeps a zero release from dividing.
    const double released = t - held;
    return released >= release ? 0.0 : hold(held) * (1.0 - released / release);
}

void RenderVoice(const Voice& v, int rate, std::vector<float>& out, bool wrap) {
    const auto frames = static_cast<std::int64_t>(out.size() / 2);
    if (frames == 0) {
        return;
    }
    const auto first = static_cast<std::int64_t>(v.start * rate);
    const auto length = static_cast<std::int64_t>((v.held + v.envelope.release) * rate);
    // Equal-power panning for pan from -1 to 1: at 0 each side gets about 0.707 of the gain.
    const float left = v.gain * std::sqrt(0.5f * (1.0f - v.pan));
    const float right = v.gain * std::sqrt(0.5f * (1.0f + v.pan));
    const double nyquist = 0.45 * rate;
    const SineTable& sine = SineTable::Get();
    double phase = 0.0;
    double phase2 = 0.0;
    for (std::int64_t i = 0; i < length; ++i) {
        std::int64_t at = first + i;
        if (at >= frames) {
            if (!wrap) {
                break;
            }
            // The tail folds back to the start, so a loop rings on over its seam: with 100 frames,
            // frame 105 lands on 5.
            at %= frames;
        }
        const double t = static_cast<double>(i) / rate;
        double hz = v.hz;
        if (v.glideFrom > 0.0 && t < 0.06) {
            hz = Sweep(t, v.glideFrom, v.hz, 0.06);
        }
        if (v.vibratoDepth > 0.0 && t > 0.15) {
            hz *= 1.0 + v.vibratoDepth * sine(5.2 * t);
        }
        // Phase adds up in cycles, so a changing pitch bends without a jump in the wave.
        phase += hz / rate;
        phase2 += hz * (1.0 + v.detune) / rate;
        float sample = 0.0f;
        for (std::size_t h = 0; h < v.harmonics.size(); ++h) {
            const auto n = static_cast<double>(h + 1);
            // Harmonics above half the sample rate would fold back as false tones; the limit sits
            // a little below that.
            if (v.harmonics[h] == 0.0f || hz * n > nyquist) {
                continue;
            }
            sample += v.harmonics[h] * sine(phase * n);
            if (v.detune != 0.0) {
                sample += v.harmonics[h] * sine(phase2 * n);
            }
        }
        if (v.detune != 0.0) {
            sample *= 0.5f;
        }
        const auto level = static_cast<float>(v.envelope.At(t, v.held));
        out[static_cast<std::size_t>(2 * at)] += sample * level * left;
        out[static_cast<std::size_t>(2 * at + 1)] += sample * level * right;
    }
}

}  // namespace hexfront
