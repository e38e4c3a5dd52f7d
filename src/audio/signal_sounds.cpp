// Supply, the answers to orders, the units' voices when selected, the radio, and the fanfares.

#include <cmath>
#include <vector>

#include "audio/instruments.h"
#include "audio/recipes.h"

namespace hexfront::recipes {
namespace {

// A rifle's bolt worked back and forward.
void AddBolt(Mono& m, double at, Noise& noise) {
    // The scrape climbs an octave in 0.04 s and is followed by two clacks, 0.06 and 0.16 s after
    // `at`. Callers must leave room after the second for its ring: a bolt at 0.85 s strikes last
    // at 1.01 s.
    AddNoise(m, Burst(at, 0.035, 1800, 3600, 0.35f, NoiseBurst::band, 1.2, 0.04), noise);
    AddMetal(m, at + 0.06, 1350, 0.05, 0.3f, noise);
    AddMetal(m, at + 0.16, 1650, 0.04, 0.35f, noise);
}

// `recipe` is the number that seeds the noise, so each caller needs its own. `seconds` should be a
// little more than the engine's length, as with 0.9 s in a 1.0 s channel, so that the engine's own
// fade-out completes.
SynthSound Engine1(int rate, int recipe, int variant, double seconds, const Engine& engine) {
    Noise noise = Seeded(recipe, variant);
    Mono m(rate, seconds);
    AddEngine(m, engine, noise);
    FadeEdges(m, 0.02, 0.2);
    return Finish(m, {0.0, 0.0, 0.0004, 1.0f}, {0.3, 0.5, 0.08f});
}

// A jet engine winding up: the turbine's whine rising over the roar of its air.
void AddSpoolUp(Mono& m, double length, double fromHz, double toHz, float whine, Noise& noise) {
    // A decay of 1000 s is as good as none over a second or two, so the tone holds its level once
    // it has risen. That makes the explicit `length` below essential: left at 0, the tone would
    // last until that decay had faded. The other steady tones here use the same pair of settings.
    // The glide ends at 70% of the length, after which the pitch holds.
    Tone spool = Sine(0.0, 1000, fromHz, toHz, whine, 0.7 * length);
    spool.attack = 0.2 * length;
    spool.length = length;
    spool.harmonics = 3;
    AddTone(m, spool);
    AddNoise(
        m,
        Wash(0.0, length, 0.45 * length, 0.75 * fromHz, 0.75 * toHz, 0.6f, NoiseBurst::band, 0.5),
        noise);
}

// A tone through the radio: narrow band, a little rough.
void Radio(Mono& m) {
    // Saturation comes last so that the overtones it adds stay in the sound; a low-pass after it
    // would take away those above 2800 Hz again.
    HighPass(m, 320);
    LowPass(m, 2800);
    Saturate(m, 2.5f);
}

}  // namespace

// The number given to `Seeded` belongs to this recipe alone. 40 to 53 and 60 to 62 are taken in
// these recipes, and reusing one would make two sounds share their noise.
SynthSound RestockAmmo(int rate, int variant) {
    Noise noise = Seeded(40, variant);
    Mono m(rate, 1.4);
    // The ammunition box set down, rounds poured in, the weapon charged.
    AddNoise(m, Burst(0.0, 0.05, 300, 160, 0.8f, NoiseBurst::low), noise);
    AddMetal(m, 0.0, 210, 0.12, 0.4f, noise);
    // The rounds fall at random between 0.25 and 0.65 s, after the box has landed and clear of the
    // bolt at 0.85 s.
    for (int i = 0; i < 14; ++i) {
        AddMetal(m, 0.25 + noise.Between(0.0, 0.4), noise.Between(2400, 4200), 0.025, 0.12f, noise);
    }
    AddBolt(m, 0.85, noise);
    FadeEdges(m, 0.0, 0.2);
    // The first braces are the placement (pan, end pan, delay between the sides, gain), the second
    // the room (size, damping, wet share). Here the sound drifts slightly from right to left.
    return Finish(m, {0.1, -0.1, 0.0003, 1.0f}, {0.3, 0.5, 0.12f});
}

SynthSound Refuel(int rate, int variant) {
    Noise noise = Seeded(41, variant);
    Mono m(rate, 1.8);
    AddMetal(m, 0.0, 900, 0.04, 0.12f, noise);  // the cap comes off
    // Fuel glugging into the tank over the pump's hum.
    Engine pump;
    // The pump runs from 0.1 to 1.5 s, so it has stopped when the cap goes back on at 1.55 s.
    pump.start = 0.1;
    pump.length = 1.4;
    pump.fromHz = pump.toHz = 48;
    pump.brightness = 300;
    pump.roughness = 0.02;
    pump.fadeIn = 0.2;
    pump.fadeOut = 0.3;
    pump.gain = 0.35f;
    AddEngine(m, pump, noise);
    // The step is drawn anew each time, so the number of bubbles differs between takes, from 10 to
    // 24. Its lower bound must stay above 0 for the loop to move on.
    for (double t = 0.2; t < 1.4; t += noise.Between(0.05, 0.13)) {
        // A bubble: a short tone that rises as it closes.
        const double hz = noise.Between(140, 340);
        // A bubble drawn at 200 Hz climbs to 380 Hz in 0.05 s, almost an octave.
        Tone bubble = Sine(t, 0.05, hz, hz * 1.9, 0.6f, 0.05);
        bubble.attack = 0.006;
        AddTone(m, bubble);
    }
    AddNoise(m, Wash(0.15, 1.3, 0.15, 500, 420, 0.3f, NoiseBurst::low, 0.8), noise);  // the flow
    AddMetal(m, 1.55, 1100, 0.04, 0.12f, noise);  // and the cap back on
    FadeEdges(m, 0.0, 0.15);
    return Finish(m, {0.0, 0.0, 0.0003, 1.0f}, {0.3, 0.5, 0.1f});
}

SynthSound Repair(int rate, int variant) {
    Noise noise = Seeded(42, variant);
    Mono m(rate, 1.6);
    // A ratchet spun, then three blows of the hammer on plate.
    for (int i = 0; i < 7; ++i) {
        // The clicks come 45 ms apart and decay in about 8 ms, so they stay separate instead of
        // blurring into one ring.
        AddMetal(m, i * 0.045, 2600, 0.008, 0.25f, noise);
    }
    for (int i = 0; i < 3; ++i) {
        const double at = 0.5 + i * 0.3;
        // Up to 3% either way, about 504 to 536 Hz, keeps the three blows from sounding like
        // copies.
        AddMetal(m, at, 520 * noise.Between(0.97, 1.03), 0.22, 0.5f, noise);
        AddNoise(m, Burst(at, 0.02, 400, 200, 0.4f, NoiseBurst::low), noise);
    }
    FadeEdges(m, 0.0, 0.2);
    return Finish(m, {-0.1, 0.1, 0.0003, 1.0f}, {0.4, 0.4, 0.15f});
}

SynthSound RadioReinforcements(int rate, int variant) {
    Noise noise = Seeded(43, variant);
    const double seconds = 2.3;
    Mono m(rate, seconds);
    // Squelch, the two-note call sign, a burst of chatter, squelch again.
    AddNoise(m, Wash(0.0, 0.12, 0.005, 1500, 1500, 0.5f, NoiseBurst::band, 0.4), noise);
    for (int beep = 0; beep < 2; ++beep) {
        // The beeps start at 0.16 and 0.32 s and last 0.12 s each, the second a fifth higher. With
        // equal start and end pitch the glide does nothing.
        Tone call =
            Sine(0.16 + beep * 0.16, 1000, beep == 0 ? 880 : 1320, beep == 0 ? 880 : 1320, 0.35f);
        call.attack = 0.005;
        call.length = 0.12;
        AddTone(m, call);
    }
    // Chatter: a buzzing voice through changing mouth shapes, syllable by syllable.
    const double formants[][2] = {{700, 1200}, {400, 2000}, {550, 900}, {300, 2300}, {650, 1700}};
    double t = 0.55;
    int syllable = 0;
    // The last syllable starts before 1.95 s and lasts at most 0.16 s, so the chatter is over well
    // inside the 2.3 s channel. It may still run under the closing squelch at 2.05 s.
    while (t < 1.95) {
        const double length = noise.Between(0.08, 0.16);
        const double hz = noise.Between(120, 150);
        // Each syllable is built in a channel of its own, so that its two filters shape only the
        // voice and not the squelch and beeps already in `m`.
        Mono voice(rate, length + 0.02);
        Tone buzz = Sine(0.0, 1000, hz, hz * noise.Between(0.9, 1.1), 0.5f, length);
        buzz.attack = 0.015;
        buzz.length = length;
        // Twenty harmonics of a 120 Hz voice reach 2400 Hz, which gives even the highest formant,
        // 2300 Hz, something to pass.
        buzz.harmonics = 20;
        AddTone(voice, buzz);
        // Steps of 3 through 5 shapes visit all five before one repeats: 0, 3, 1, 4, 2 for variant
        // 0, while variant 1 starts at shape 1. `variant` must not be negative, or the index would
        // be too.
        const double* shape = formants[(syllable * 3 + variant) % 5];
        // New filters for each syllable start from rest, with nothing left ringing from the one
        // before.
        Svf first;
        first.Set(shape[0], 4.0, rate);
        Svf second;
        second.Set(shape[1], 5.0, rate);
        // The second condition stops the copy at the end of `m`, should a syllable reach past it.
        for (std::size_t i = 0; i < voice.s.size() && m.At(t) + i < m.s.size(); ++i) {
            const float x = voice.s[i];
            // Every call to `Band` moves its filter on by one sample, so each may be called only
            // once per sample here.
            m.s[m.At(t) + i] += first.Band(x) + 0.6f * second.Band(x);
        }
        // Every fourth syllable is followed by a longer pause, 0.12 s instead of 0.03 s, which
        // groups the chatter into words.
        t += length + (syllable % 4 == 3 ? 0.12 : 0.03);
        ++syllable;
    }
    AddNoise(m, Wash(0.5, 1.5, 0.05, 2000, 2000, 0.05f, NoiseBurst::band, 0.3), noise);  // static
    AddNoise(m, Wash(2.05, 0.1, 0.002, 1500, 1500, 0.45f, NoiseBurst::band, 0.4), noise);
    // Must come after everything has been added, so that beeps, voice, static and squelch all pass
    // through the same narrow band.
    Radio(m);
    FadeEdges(m, 0.002, 0.05);
    return Finish(m, {0.0, 0.0, 0.0, 1.0f}, {0.2, 0.5, 0.05f});
}

SynthSound RadarDetection(int rate, int variant) {
    Noise noise = Seeded(44, variant);
    Mono m(rate, 1.4);
    // A ping and its faint return.
    for (int echo = 0; echo < 2; ++echo) {
        // The return comes 0.42 s later at 36% of the ping's level. With the rolloff of 3 below,
        // the second harmonic has only an eighth of the fundamental's strength, so the ping stays
        // nearly pure.
        Tone ping = Sine(echo * 0.42, 0.22, 1320, 1300, echo == 0 ? 0.5f : 0.18f);
        ping.attack = 0.004;
        ping.harmonics = 2;
        ping.rolloff = 3.0;
        AddTone(m, ping);
    }
    AddNoise(m, Wash(0.0, 1.3, 0.1, 3000, 3000, 0.02f, NoiseBurst::band, 0.5), noise);
    FadeEdges(m, 0.0, 0.2);
    return Finish(m, {0.0, 0.0, 0.0006, 1.0f}, {0.6, 0.3, 0.3f});
}

SynthSound OutOfAmmo(int rate, int variant) {
    Noise noise = Seeded(45, variant);
    Mono m(rate, 0.6);
    // The trigger pulled on nothing, twice, and a small falling "no".
    AddMetal(m, 0.0, 1900, 0.012, 0.5f, noise);
    AddMetal(m, 0.13, 1700, 0.012, 0.45f, noise);
    // Falls a fourth in 0.15 s and holds the lower note for the remaining 0.05 s of its length.
    Tone no = Sine(0.26, 1000, 440, 330, 0.3f, 0.15);
    no.attack = 0.01;
    no.length = 0.2;
    no.harmonics = 3;
    no.rolloff = 2.0;
    AddTone(m, no);
    FadeEdges(m, 0.0, 0.1);
    return Finish(m, {0.0, 0.0, 0.0002, 1.0f}, {0.2, 0.5, 0.08f});
}

SynthSound SelectInfantry(int rate, int variant) {
    Noise noise = Seeded(46, variant);
    Mono m(rate, 0.8);
    // Kit hitched up and a bolt worked: ready.
    for (int i = 0; i < 4; ++i) {
        // The rattle lies within the first 0.15 s, around the step at 0.05 s, and the bolt follows
        // at 0.25 s.
        AddMetal(m, noise.Between(0.0, 0.15), noise.Between(2500, 3800), 0.02, 0.1f, noise);
    }
    AddStep(m, 0.05, 0.6f, false, noise);
    AddBolt(m, 0.25, noise);
    FadeEdges(m, 0.0, 0.15);
    return Finish(m, {0.0, 0.0, 0.0003, 1.0f}, {0.3, 0.5, 0.1f});
}

SynthSound SelectCarSmall(int rate, int variant) {
    // Fading in for 0.05 s and out for 0.45 s leaves 0.4 s at full level in between, while the
    // firing rate about doubles.
    Engine e{.length = 0.9,
             .fromHz = 30,
             .toHz = 62,
             .roughness = 0.05,
             .brightness = 1000,
             .fadeIn = 0.05,
             .fadeOut = 0.45,
             .gain = 1.0f};
    return Engine1(rate, 47, variant, 1.0, e);
}

SynthSound SelectCarMedium(int rate, int variant) {
    // Set against the small car, a lower firing rate, twice the roughness and about half the
    // cutoff make the engine sound heavier and duller.
    Engine e{.length = 1.0,
             .fromHz = 20,
             .toHz = 40,
             .roughness = 0.1,
             .brightness = 520,
             .fadeIn = 0.08,
             .fadeOut = 0.5,
             .gain = 1.0f};
    return Engine1(rate, 48, variant, 1.1, e);
}

SynthSound SelectTank(int rate, int variant) {
    Noise noise = Seeded(49, variant);
    Mono m(rate, 1.1);
    // The turret traversing on its electric motor, stopping with a heavy clank.
    Tone servo = Sine(0.0, 1000, 260, 380, 0.3f, 0.5);
    servo.attack = 0.05;
    servo.length = 0.55;
    servo.harmonics = 7;
    servo.rolloff = 1.2;
    AddTone(m, servo);
    AddNoise(m, Wash(0.0, 0.55, 0.05, 1200, 1500, 0.15f), noise);
    AddMetal(m, 0.56, 170, 0.2, 0.6f, noise);
    AddNoise(m, Burst(0.56, 0.05, 250, 120, 0.6f, NoiseBurst::low), noise);
    FadeEdges(m, 0.0, 0.2);
    return Finish(m, {0.0, 0.0, 0.0003, 1.0f}, {0.4, 0.5, 0.12f});
}

SynthSound SelectPlane(int rate, int variant) {
    Noise noise = Seeded(50, variant);
    Mono m(rate, 1.2);
    // A jet engine spooling up.
    AddSpoolUp(m, 1.1, 700, 2600, 0.18f, noise);
    FadeEdges(m, 0.0, 0.4);
    return Finish(m, {0.0, 0.0, 0.0005, 1.0f}, {0.5, 0.4, 0.12f});
}

SynthSound RecruitInfantry(int rate, int variant) {
    Noise noise = Seeded(51, variant);
    Mono m(rate, 1.5);
    // A squad falls in: two stamps together, then rifles slapped to the shoulder.
    for (const double at : {0.0, 0.42}) {
        // Five steps spread over 25 ms are heard as one thick stamp by several men rather than as
        // five steps.
        for (int soldier = 0; soldier < 5; ++soldier) {
            AddStep(m, at + noise.Between(0.0, 0.025), 0.8f, false, noise);
        }
    }
    for (int soldier = 0; soldier < 4; ++soldier) {
        AddMetal(m, 0.85 + noise.Between(0.0, 0.03), noise.Between(650, 800), 0.05, 0.25f, noise);
        AddNoise(m, Burst(0.85 + noise.Between(0.0, 0.03), 0.02, 900, 500, 0.3f), noise);
    }
    FadeEdges(m, 0.0, 0.2);
    return Finish(m, {0.0, 0.0, 0.0005, 1.0f}, {0.5, 0.5, 0.15f});
}

SynthSound RecruitMotor(int rate, int variant) {
    Noise noise = Seeded(52, variant);
    Mono m(rate, 2.0);
    // The starter cranks, the engine catches and revs.
    Engine starter;
    // At 9 firings a second the single strokes can be told apart, about five of them in 0.55 s.
    // The running engine starts at 0.5 s, so the two overlap by 0.05 s and no gap opens between
    // them.
    starter.length = 0.55;
    starter.fromHz = starter.toHz = 9;
    starter.brightness = 900;
    starter.roughness = 0.1;
    starter.fadeIn = 0.05;
    starter.fadeOut = 0.1;
    starter.gain = 0.6f;
    AddEngine(m, starter, noise);
    Engine running{.start = 0.5,
                   .length = 1.45,
                   .fromHz = 28,
                   .toHz = 48,
                   .roughness = 0.12,
                   .brightness = 600,
                   .fadeIn = 0.06,
                   .fadeOut = 0.6,
                   .gain = 1.0f};
    AddEngine(m, running, noise);
    FadeEdges(m, 0.0, 0.2);
    return Finish(m, {0.0, 0.0, 0.0004, 1.0f}, {0.4, 0.5, 0.1f});
}

SynthSound RecruitAircraft(int rate, int variant) {
    Noise noise = Seeded(53, variant);
    Mono m(rate, 2.0);
    // The pitch arrives at 3000 Hz after 1.33 s, shortly before the closing fade begins at 1.4 s.
    // The low roar below joins at 0.5 s and is at its fullest by 1.2 s.
    AddSpoolUp(m, 1.9, 500, 3000, 0.15f, noise);
    AddNoise(m, Wash(0.5, 1.4, 0.7, 250, 200, 0.5f, NoiseBurst::low), noise);
    FadeEdges(m, 0.0, 0.6);
    return Finish(m, {-0.2, 0.3, 0.0005, 1.0f}, {0.6, 0.4, 0.15f});
}

// ---- Fanfares ---------------------------------------------------------------------------------

namespace {

// `beat` is where the note starts, counted from 0 at the beginning of the piece, and `beats` is
// how long it lasts.
struct FanfareNote {
    double beat;
    double beats;
    int midi;
};

// `pitch` is in Hz, unlike the notes' `midi`, so timpani entries go through `MidiToHz`. Drums that
// ignore it pass 0.
struct DrumHit {
    double beat;
    Drum drum;
    float velocity;
    double pitch;
};

// Positions are in beats, but `seconds` is real time and must cover the last note and its tail.
// The lists need not be in order of time, since each entry carries its own start; chords are
// entries with the same beat.
struct FanfareScore {
    double bpm;
    double seconds;
    Instrument lead;
    std::vector<FanfareNote> melody;
    std::vector<FanfareNote> harmony;  // on a second, darker instrument
    Instrument low;
    std::vector<DrumHit> drums;
    Room room;
};

// Notes go straight into the stereo sound, while the drums gather in one mono channel first. The
// room follows the drum mix so that the whole band shares it, and the closing fade comes last so
// that it covers the reverberation too.
SynthSound Perform(int rate, const FanfareScore& score, Noise& noise) {
    const double beat = 60.0 / score.bpm;
    SynthSound out = StereoSilence(rate, score.seconds);
    for (const FanfareNote& n : score.melody) {
        // Holding 90% of the written length lets repeated notes be heard apart: 0.75 beats at 116
        // bpm are 0.388 s, held for 0.349 s. The harmony uses 95% and so sounds more joined.
        PlayNote(out, score.lead, n.beat * beat, n.beats * beat * 0.9, n.midi, 1.0f, false);
    }
    for (const FanfareNote& n : score.harmony) {
        PlayNote(out, score.low, n.beat * beat, n.beats * beat * 0.95, n.midi, 1.0f, false);
    }
    Mono drums(rate, score.seconds);
    for (const DrumHit& hit : score.drums) {
        HitDrum(drums, hit.drum, hit.beat * beat, hit.velocity, noise, hit.pitch);
    }
    MixDrums(out, drums, 0.6f, 0.0f, false);
    AddRoom(out, score.room, false);
    CleanEdges(out, 0.0, 1.2);  // the last chord and the cymbal die away, never cut
    return out;
}

Instrument Trumpet(float pan) {
    Instrument trumpet;
    trumpet.harmonics = kBrass;
    trumpet.envelope = {0.03, 0.12, 0.75, 0.18};
    trumpet.vibrato = 0.004;
    trumpet.detune = 0.003;
    // Each note starts 0.6 semitones flat and slides up to pitch. The horn leaves this at 0 and
    // starts its notes on pitch.
    trumpet.slide = 0.6;
    trumpet.gain = 0.22f;
    trumpet.pan = pan;
    return trumpet;
}

Instrument Horn(float pan) {
    Instrument horn;
    horn.harmonics = kReed;
    horn.envelope = {0.07, 0.2, 0.8, 0.35};
    horn.vibrato = 0.003;
    horn.detune = 0.004;
    horn.gain = 0.22f;
    horn.pan = pan;
    return horn;
}

// A timpani roll from `from` to `to` beats, swelling.
void Roll(std::vector<DrumHit>& drums, double from, double to, double pitch, Drum drum) {
    // Eight strokes to the beat; the velocity climbs from 0.25 to about 0.69 over a one-beat roll.
    // `to` itself is left out, so the caller adds the stroke the roll leads into. An empty or
    // reversed span adds nothing.
    for (double b = from; b < to; b += 0.125) {
        drums.push_back(
            {b, drum, static_cast<float>(0.25 + 0.5 * (b - from) / (to - from)), pitch});
    }
}

}  // namespace

SynthSound GermanFanfare(int rate, int variant) {
    // A march in B flat: dotted trumpets in thirds over the timpani, a firm cadence.
    Noise noise = Seeded(60, variant);
    FanfareScore s;
    s.bpm = 116;
    s.seconds = 6.2;
    s.lead = Trumpet(-0.2f);
    s.melody = {{0, 0.75, 70}, {0.75, 0.25, 70}, {1, 1, 74},       {2, 0.75, 77}, {2.75, 0.25, 74},
                {3, 1, 77},    {4, 0.75, 79},    {4.75, 0.25, 77}, {5, 0.75, 75}, {5.75, 0.25, 74},
                {6, 1, 72},    {7, 0.5, 74},     {7.5, 0.5, 72},   {8, 4, 70}};
    s.low = Horn(0.25f);
    // Holds two lines in one list: the upper part first, then from the second {0, ...} entry the
    // bass, which begins again at beat 0.
    s.harmony = {{0, 2, 62}, {2, 2, 65}, {4, 1, 63}, {5, 1, 60}, {6, 2, 65},
                 {8, 4, 62}, {0, 4, 46}, {4, 2, 51}, {6, 2, 53}, {8, 4, 46}};
    Roll(s.drums, 7.0, 8.0, MidiToHz(41), Drum::timpani);
    for (const double b : {0.0, 2.0, 4.0, 6.0}) {
        // The timpani stay on B flat except at beat 6, where they go to F for the cadence, the
        // pitch of the roll that follows at beat 7. The snare answers one beat after each stroke.
        s.drums.push_back({b, Drum::timpani, 0.8f, MidiToHz(b == 6.0 ? 41 : 46)});
        s.drums.push_back({b + 1, Drum::snare, 0.5f, 0});
    }
    s.drums.push_back({8.0, Drum::timpani, 1.0f, MidiToHz(46)});
    s.drums.push_back({8.0, Drum::cymbal, 0.8f, 0});
    s.room = {0.7, 0.4, 0.25f};
    return Perform(rate, s, noise);
}

SynthSound AmericanFanfare(int rate, int variant) {
    // A bright bugle call in C on the notes a bugle has, a snare roll, a cymbal at the top.
    Noise noise = Seeded(61, variant);
    FanfareScore s;
    s.bpm = 132;
    s.seconds = 5.6;
    s.lead = Trumpet(0.15f);
    s.lead.harmonics = {1.0f, 0.9f, 0.75f, 0.6f, 0.45f, 0.3f, 0.2f, 0.12f};  // brighter
    // Steps of 0.33 and 0.67 are thirds of a beat rounded to two places: three quick notes lead
    // into beats 1 and 5.
    s.melody = {{0, 0.33, 67},    {0.33, 0.33, 67}, {0.67, 0.33, 67}, {1, 1, 72},
                {2, 0.5, 76},     {2.5, 0.5, 72},   {3, 1, 79},       {4, 0.33, 76},
                {4.33, 0.33, 76}, {4.67, 0.33, 76}, {5, 0.5, 79},     {5.5, 0.5, 76},
                {6, 0.5, 72},     {6.5, 0.5, 76},   {7, 3, 84}};
    s.low = Trumpet(-0.3f);
    // The second trumpet plays below the lead's 0.22 so that the melody stays in front.
    s.low.gain = 0.16f;
    s.harmony = {{1, 1, 64}, {3, 1, 67}, {5, 1, 67}, {7, 3, 76}, {7, 3, 72},
                 {7, 3, 67}, {1, 2, 48}, {3, 2, 55}, {5, 2, 43}, {7, 3, 48}};
    // The two rolls fill the beats before 1 and 7, and the single strokes cover beats 1 to 5
    // between them.
    Roll(s.drums, 0.0, 1.0, 0, Drum::snare);
    Roll(s.drums, 6.0, 7.0, 0, Drum::snare);
    for (const double b : {1.0, 2.0, 3.0, 4.0, 5.0}) {
        s.drums.push_back({b, Drum::snare, 0.6f, 0});
        s.drums.push_back({b, Drum::kick, 0.6f, 0});
    }
    s.drums.push_back({7.0, Drum::cymbal, 1.0f, 0});
    s.drums.push_back({7.0, Drum::kick, 0.9f, 0});
    s.room = {0.6, 0.3, 0.22f};
    return Perform(rate, s, noise);
}

SynthSound SovietFanfare(int rate, int variant) {
    // Slow and broad: horns in octaves rising from D minor to a D major close, a choir beneath,
    // bass drum and cymbal.
    Noise noise = Seeded(62, variant);
    FanfareScore s;
    s.bpm = 76;
    s.seconds = 7.4;
    s.lead = Horn(0.0f);
    s.lead.harmonics = kBrass;
    s.lead.gain = 0.24f;
    // The list holds the tune twice: the first seven notes, then the same seven an octave lower,
    // 62 with 50 and so on. A change to one half must be made in the other.
    s.melody = {{0, 1.5, 62},   {1.5, 0.5, 65}, {2, 1, 69},     {3, 1, 67},     {4, 1.5, 70},
                {5.5, 0.5, 69}, {6, 2.5, 74},   {0, 1.5, 50},   {1.5, 0.5, 53}, {2, 1, 57},
                {3, 1, 55},     {4, 1.5, 58},   {5.5, 0.5, 57}, {6, 2.5, 62}};
    Instrument choir;
    choir.harmonics = {1.0f, 0.6f, 0.7f, 0.3f, 0.15f, 0.1f, 0.05f, 0.02f};  // an open "ah"
    choir.envelope = {0.35, 0.3, 0.85, 0.8};
    choir.vibrato = 0.006;
    choir.detune = 0.006;
    choir.gain = 0.11f;
    s.low = choir;
    // Three voices move in chords over a bass given by the last three entries. The turn to major
    // is the 65 of the first chord becoming 66 in the last.
    s.harmony = {{0, 2, 57},   {0, 2, 62},   {0, 2, 65}, {2, 2, 60}, {2, 2, 64},
                 {2, 2, 67},   {4, 2, 58},   {4, 2, 62}, {4, 2, 65}, {6, 2.5, 62},
                 {6, 2.5, 66}, {6, 2.5, 69}, {0, 4, 38}, {4, 2, 43}, {6, 2.5, 38}};
    for (const double b : {0.0, 2.0, 4.0}) {
        s.drums.push_back({b, Drum::kick, 0.9f, 0});
        s.drums.push_back({b, Drum::timpani, 0.6f, MidiToHz(38)});
    }
    // The roll on A leads into beat 6, where the bass drum and the cymbal take over; the timpani
    // do not strike there.
    Roll(s.drums, 5.0, 6.0, MidiToHz(45), Drum::timpani);
    s.drums.push_back({6.0, Drum::kick, 1.0f, 0});
    s.drums.push_back({6.0, Drum::cymbal, 1.0f, 0});
    s.room = {0.9, 0.35, 0.3f};
    return Perform(rate, s, noise);
}

}  // namespace hexfront::recipes
