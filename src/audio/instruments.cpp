/*
 * Turns musical events into sound on two paths. Pitched notes become a `Voice` rendered straight
 * into the stereo buffer, while drum hits are tones and noise bursts collected in a mono channel,
 * which `MixDrums` then adds to the stereo sound. Everything is added to what is already there, so
 * notes and hits may overlap freely.
 */
#include "audio/instruments.h"

#include <cmath>

namespace hexfront {

void PlayNote(SynthSound& out, const Instrument& in, double start, double length, double midi,
              float velocity, bool wrap) {
    Voice v;
    v.hz = MidiToHz(midi);
    v.start = start;
    v.held = length;
    v.gain = in.gain * velocity;
    v.pan = in.pan;
    v.harmonics = in.harmonics;
    v.envelope = in.envelope;
    v.vibratoDepth = in.vibrato;
    v.detune = in.detune;
    // A `glideFrom` of 0 stands for no slide. With a slide of 0.6, note 70 begins at the pitch of
    // 69.4.
    v.glideFrom = in.slide > 0.0 ? MidiToHz(midi - in.slide) : 0.0;
    RenderVoice(v, out.sampleRate, out.samples, wrap);
}

// Only the timpani and the tom read `pitch`, and they need a real frequency: the default of 0
// would leave them without a tone. Each hit draws from `noise`, so changing the order of the hits
// changes the samples of the later ones.
void HitDrum(Mono& out, Drum drum, double at, float velocity, Noise& noise, double pitch) {
    switch (drum) {
        case Drum::kick: {
            // The fall from 120 to 45 Hz in 0.06 s gives the thump; the 4 ms click on top marks
            // the attack. Fields not named here keep their defaults, so `length` stays 0 and the
            // tone rings until it has faded.
            Tone body{.start = at,
                      .attack = 0.002,
                      .tau = 0.12,
                      .fromHz = 120,
                      .toHz = 45,
                      .sweep = 0.06,
                      .gain = 0.9f * velocity};
            AddTone(out, body);
            NoiseBurst click;
            click.start = at;
            click.tau = 0.004;
            click.fromHz = click.toHz = 2500;
            click.gain = 0.2f * velocity;
            AddNoise(out, click, noise);
            break;
        }
        case Drum::snare: {
            NoiseBurst rattle;
            rattle.start = at;
            rattle.attack = 0.001;
            rattle.tau = 0.06;
            rattle.fromHz = rattle.toHz = 3200;
            rattle.q = 0.4;
            rattle.gain = 0.8f * velocity;
            AddNoise(out, rattle, noise);
            Tone skin{.start = at,
                      .attack = 0.001,
                      .tau = 0.04,
                      .fromHz = 240,
                      .toHz = 180,
                      .gain = 0.4f * velocity};
            AddTone(out, skin);
            break;
        }
        case Drum::timpani:
        case Drum::tom: {
            // The two share one recipe and differ only in decay, 0.7 s against 0.2 s. The skin
            // starts 4% sharp and settles on `pitch` within 0.08 s.
            const bool timpani = drum == Drum::timpani;
            Tone skin{.start = at,
                      .attack = 0.003,
                      .tau = timpani ? 0.7 : 0.2,
                      .fromHz = pitch * 1.04,
                      .toHz = pitch,
                      .sweep = 0.08,
                      .harmonics = 3,
                      .rolloff = 1.6,
                      .gain = 0.8f * velocity};
            AddTone(out, skin);
            NoiseBurst mallet;
            mallet.start = at;
            mallet.tau = 0.02;
            mallet.fromHz = mallet.toHz = pitch * 4.0;
            mallet.shape = NoiseBurst::low;
            mallet.gain = 0.4f * velocity;
            AddNoise(out, mallet, noise);
            break;
        }
        case Drum::cymbal:
        case Drum::hat: {
            const bool cymbal = drum == Drum::cymbal;
            NoiseBurst shimmer;
            shimmer.start = at;
            shimmer.attack = 0.001;
            shimmer.tau = cymbal ? 0.6 : 0.03;
            shimmer.fromHz = shimmer.toHz = cymbal ? 6000 : 8000;
            shimmer.shape = NoiseBurst::high;
            shimmer.gain = (cymbal ? 0.35f : 0.25f) * velocity;
            AddNoise(out, shimmer, noise);
            break;
        }
    }
}

void MixDrums(SynthSound& out, const Mono& drums, float gain, float pan, bool wrap) {
    const std::size_t frames = out.Frames();
    // Without this the modulo below would divide by zero.
    if (frames == 0) {
        return;
    }
    // Equal power: the squares of the two gains add up to `gain` squared wherever the drums sit. A
    // gain of 0.6 at the centre gives about 0.42 a side. `pan` must stay within -1 and 1, or a
    // square root is taken of a negative number.
    const float left = gain * std::sqrt(0.5f * (1.0f - pan));
    const float right = gain * std::sqrt(0.5f * (1.0f + pan));
    for (std::size_t i = 0; i < drums.s.size(); ++i) {
        if (i >= frames && !wrap) {
            break;
        }
        // Sample i goes to frame i with no resampling, so both must have the same rate. When
        // wrapping, sample 1005 of a 1000-frame loop lands on frame 5.
        const std::size_t f = i % frames;
        out.samples[2 * f] += drums.s[i] * left;
        out.samples[2 * f + 1] += drums.s[i] * right;
    }
}

}  // namespace hexfront
