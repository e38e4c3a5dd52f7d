#pragma once
// One played note: a few harmonics, an envelope, a little vibrato, a stereo place. The front
// end's sounds, the fanfares and the composer's instruments are all made of these.

#include <array>
#include <vector>

namespace hexfront {

struct Envelope {
    double attack = 0.01;
    double decay = 0.1;
    double sustain = 0.7;
    double release = 0.2;

    // Level at time t of a note held for `held` seconds.
    double At(double t, double held) const;
};

struct Voice {
    double hz = 440.0;
    double start = 0.0;
    double held = 0.5;
    float gain = 0.2f;
    float pan = 0.0f;  // -1 left .. 1 right
    std::array<float, 8> harmonics{1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    Envelope envelope;
    double vibratoDepth = 0.0;  // fraction of the pitch
    double detune = 0.0;        // fraction; a second voice a little apart, for warmth
    double glideFrom = 0.0;     // a pitch it slides up or down from in its first 60 ms (0: none)
};

// Adds the voice into a stereo buffer, wrapping round its end when `wrap` (for a loop).
void RenderVoice(const Voice& voice, int rate, std::vector<float>& stereo, bool wrap);

// Harmonic recipes of the instruments, loudest first.
inline constexpr std::array<float, 8> kBrass{1.0f, 0.8f, 0.62f, 0.45f, 0.32f, 0.22f, 0.14f, 0.08f};
inline constexpr std::array<float, 8> kReed{1.0f, 0.05f, 0.45f, 0.04f, 0.25f, 0.03f, 0.12f, 0.0f};
inline constexpr std::array<float, 8> kStrings{1.0f, 0.5f, 0.33f, 0.25f, 0.2f, 0.16f, 0.12f, 0.1f};
inline constexpr std::array<float, 8> kFlute{1.0f, 0.18f, 0.06f, 0.02f, 0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr std::array<float, 8> kPluck{1.0f, 0.55f, 0.3f, 0.2f, 0.1f, 0.05f, 0.0f, 0.0f};

}  // namespace hexfront
