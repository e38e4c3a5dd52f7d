/*
 * Builds each sound by adding voices into a silent stereo buffer of fixed length. A `Voice` gives
 * pitch, start, held time, gain, pan, harmonics and envelope; the voices of a sound are rendered
 * in turn into the same samples, so they sum. The chord and the theme send the whole mix through a
 * room as their last step. Only the theme renders with wrapping on, because only it has to loop.
 */
#include "audio/front_sounds.h"

#include <array>
#include <cmath>
#include <iterator>

#include "audio/voice.h"

namespace hexfront {

// Both voices start at 0 and are held for just 4 and 6 ms; the rest of the 0.09 s is there for
// them to die away.
SynthSound SynthesizeClick(int rate) {
    SynthSound sound = StereoSilence(rate, 0.09);
    // A rounded tick: a short high sine over a softer lower body, both gone in a few ms.
    Voice tick{
        2100.0, 0.0, 0.004, 0.5f, 0.0f, {1.0f, 0.0f, 0.0f, 0.0f}, {0.0015, 0.004, 0.2, 0.03}};
    Voice body{700.0, 0.0, 0.006, 0.6f, 0.0f, {1.0f, 0.2f, 0.0f, 0.0f}, {0.002, 0.01, 0.3, 0.05}};
    RenderVoice(tick, rate, sound.samples, false);
    RenderVoice(body, rate, sound.samples, false);
    return sound;
}

SynthSound SynthesizeDenied(int rate) {
    SynthSound sound = StereoSilence(rate, 0.42);
    // Two low buzzes, a minor second apart; odd harmonics give the buzz without harshness.
    for (int pulse = 0; pulse < 2; ++pulse) {
        // The second buzz starts at 0.17 s, 0.06 s after the first is let go, and is let go itself
        // at 0.28 s, which leaves 0.14 s of buffer for its tail.
        Voice buzz{
            pulse == 0 ? 116.5 : 110.0, 0.17 * pulse, 0.11, 0.5f, 0.0f, {1.0f, 0.0f, 0.33f, 0.0f},
            {0.008, 0.04, 0.8, 0.06}};
        buzz.detune = 0.004;
        RenderVoice(buzz, rate, sound.samples, false);
    }
    return sound;
}

SynthSound SynthesizeIntro(int rate) {
    SynthSound sound = StereoSilence(rate, 3.2);
    // C major rising from the bass, one note every 0.12 s, all held and let ring.
    const double notes[] = {36, 43, 48, 52, 55, 60, 64};
    for (std::size_t i = 0; i < std::size(notes); ++i) {
        const double start = 0.12 * static_cast<double>(i);
        // Later notes are held for less time but still end later: the first lets go at 1.6 s, the
        // last at 0.72 + 1.24 = 1.96 s. The pan alternates sides and widens with `i`, from 0 for
        // the bass to 0.25 and -0.3 for the top two notes.
        Voice v{MidiToHz(notes[i]),
                start,
                1.6 - start * 0.5,
                0.16f,
                static_cast<float>(i % 2 == 0 ? -0.3 : 0.3) * static_cast<float>(i) / 6.0f,
                {1.0f, 0.4f, 0.18f, 0.06f},
                {0.03, 0.5, 0.55, 1.2}};
        v.detune = 0.002;
        RenderVoice(v, rate, sound.samples, false);
    }
    AddRoom(sound, Room{0.45, 0.4, 0.3f}, false);
    return sound;
}

SynthSound SynthesizeTheme(int rate) {
    constexpr double kBeat = 60.0 / 90.0;
    constexpr int kBars = 12;
    // 12 bars of 4 beats at 2/3 s each make 32 s. The length must stay a whole number of bars, or
    // the wrapped tails would meet the first bar off the beat.
    SynthSound sound = StereoSilence(rate, kBars * 4 * kBeat);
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
            // The three notes sit at pan -0.5, 0 and 0.5. Each is let go 0.1 s before the next
            // bar's chord starts.
            Voice pad{MidiToHz(chord.notes[n]),
                      start,
                      4 * kBeat - 0.1,
                      0.07f,
                      static_cast<float>(n) * 0.5f - 0.5f,
                      {1.0f, 0.3f, 0.12f, 0.0f},
                      {0.7, 0.5, 0.8, 0.9}};
            pad.detune = 0.003;
            RenderVoice(pad, rate, sound.samples, true);
        }
        for (int beat : {0, 2}) {
            Voice bass{MidiToHz(chord.bass),      start + beat * kBeat,  1.6 * kBeat, 0.2f, 0.0f,
                       {1.0f, 0.35f, 0.0f, 0.0f}, {0.01, 0.4, 0.45, 0.3}};
            RenderVoice(bass, rate, sound.samples, true);
        }
    }
    struct Note {
        double beat;
        double length;
        int pitch;
    };
    // Beats count from the start of the theme, so beat 16 opens bar 4, an A minor bar again. The
    // last note ends on beat 47 of 48.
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
        Voice lead{MidiToHz(note.pitch),
                   note.beat * kBeat,
                   note.length * kBeat * 0.92,
                   0.16f,
                   0.1f,
                   {1.0f, 0.25f, 0.08f, 0.03f},
                   {0.03, 0.25, 0.65, 0.35}};
        lead.vibratoDepth = 0.004;
        RenderVoice(lead, rate, sound.samples, true);
    }
    AddRoom(sound, Room{0.45, 0.4, 0.25f}, true);
    return sound;
}

}  // namespace hexfront
