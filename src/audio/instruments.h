#pragma once
// The band: pitched instruments made of voices, and drums made of noise and falling tones.
// The fanfares and the composer play them.

#include "audio/dsp.h"
#include "audio/voice.h"

namespace hexfront {

struct Instrument {
    std::array<float, 8> harmonics = kFlute;
    Envelope envelope;
    double vibrato = 0.0;
    double detune = 0.0;
    double slide = 0.0;  // semitones it slides into each note from below (a brass lip)
    float gain = 0.2f;
    float pan = 0.0f;
};

// Plays one note: `length` in seconds held, `velocity` 0..1.
void PlayNote(SynthSound& out, const Instrument& instrument, double start, double length,
              double midi, float velocity, bool wrap);

enum class Drum { kick, snare, timpani, cymbal, hat, tom };
// Strikes a drum into a mono channel; `pitch` tunes the timpani and toms (Hz).
void HitDrum(Mono& out, Drum drum, double at, float velocity, Noise& noise, double pitch = 0.0);
// Adds a mono drum channel into a stereo sound, wrapping round for a loop.
void MixDrums(SynthSound& out, const Mono& drums, float gain, float pan, bool wrap);

}  // namespace hexfront
