// How the units sound on the move and in a fight.

#include <algorithm>
#include <cmath>

#include "audio/recipes.h"

namespace hexfront::recipes {

NoiseBurst Burst(double at, double tau, double fromHz, double toHz, float gain,
                 NoiseBurst::Shape shape, double q, double sweep) {
    NoiseBurst b{.start = at,
                 .tau = tau,
                 .fromHz = fromHz,
                 .toHz = toHz,
                 .sweep = sweep,
                 .q = q,
                 .shape = shape,
                 .gain = gain};
    return b;
}

// A burst with tau 1000, so long against the few seconds these sounds last that the level hardly
// decays: after 3 seconds exp(-3/1000) is still 0.997. Its outline comes from attack and length
// instead, and the sweep is spread over the whole length.
NoiseBurst Wash(double at, double length, double attack, double fromHz, double toHz, float gain,
                NoiseBurst::Shape shape, double q) {
    NoiseBurst b = Burst(at, 1000.0, fromHz, toHz, gain, shape, q, length);
    b.attack = attack;
    b.length = length;
    return b;
}

Tone Sine(double at, double tau, double fromHz, double toHz, float gain, double sweep) {
    Tone t{.start = at, .tau = tau, .fromHz = fromHz, .toHz = toHz, .sweep = sweep, .gain = gain};
    return t;
}

// The same recipe and variant give the same seed, and so the same draws on each run: recipe 1
// gives 7936 for variant 0 and 112665 for variant 1. Each recipe here keeps its own number so that
// no two sounds share a sequence. The sum is made in int before the cast, so both arguments have
// to stay small.
Noise Seeded(int recipe, int variant) {
    return Noise(static_cast<std::uint32_t>(recipe * 7919 + variant * 104729 + 17));
}

double Side(int variant) {
    return variant % 2 == 0 ? -1.0 : 1.0;
}

// Layers three sounds that start together and last longer with size, while the thump also grows
// louder. At size 1 and pitch 1 the body falls from 1400 to 120 Hz and the thump from 80 to 30 Hz
// at gain 1.1; at size 0.16 the body ends at 288 Hz and the thump's gain is 0.512. Size has to
// stay below 1.6, where 320 - 200 * size reaches zero.
void AddShot(Mono& out, double at, const Shot& shot, Noise& noise) {
    const double s = shot.size;
    const double p = shot.pitch;
    // The crack of the muzzle, the body of the blast, the thump in the chest.
    NoiseBurst crack = Burst(at, 0.004 + 0.006 * s, 4200 * p, 1600 * p, 0.9f, NoiseBurst::high);
    crack.attack = 0.0005;
    AddNoise(out, crack, noise);
    NoiseBurst body = Burst(at, 0.025 + 0.12 * s, 1400 * p, (320 - 200 * s) * p, 1.0f,
                            NoiseBurst::low, 0.8, 0.05 + 0.1 * s);
    body.attack = 0.001;
    AddNoise(out, body, noise);
    Tone thump = Sine(at, 0.03 + 0.18 * s, (140 - 60 * s) * p, (60 - 30 * s) * p,
                      static_cast<float>(0.4 + 0.7 * s), 0.08 + 0.1 * s);
    thump.attack = 0.001;
    AddTone(out, thump);
}

// Size stretches the roar and the rumble and adds debris, but the crack stays the same. The blast
// is added to what the buffer holds, so several can overlap, and it moves the shared noise on, so
// later draws depend on it.
void AddBlast(Mono& out, double at, double size, Noise& noise) {
    NoiseBurst crack = Burst(at, 0.012, 3000, 900, 0.8f, NoiseBurst::high);
    crack.attack = 0.0008;
    AddNoise(out, crack, noise);
    NoiseBurst roar =
        Burst(at, 0.25 + 0.35 * size, 3600, 120, 1.3f, NoiseBurst::low, 0.9, 0.5 + 0.4 * size);
    roar.attack = 0.003;
    AddNoise(out, roar, noise);
    Tone rumble = Sine(at, 0.35 + 0.4 * size, 70, 26, static_cast<float>(0.6 + 0.5 * size), 0.6);
    rumble.attack = 0.004;
    AddTone(out, rumble);
    // Debris and earth coming down: sparse ticks, thinning out.
    const int pieces = 14 + static_cast<int>(18 * size);
    // Size 0.65 makes 14 + 11 = 25 pieces, the fraction being cut off, and size 0.35 makes 20.
    for (int i = 0; i < pieces; ++i) {
        // The power 1.6 crowds the draws towards the start: a draw of 0.5 becomes 0.33 and lands
        // 0.44 s after the blast, not 0.63.
        const double when = at + 0.08 + std::pow(noise.Between(0.0, 1.0), 1.6) * 1.1;
        const double hz = noise.Between(1500, 5000);
        // No piece falls later than 1.18 s after the blast, so the bracket stays positive; the
        // floor of 0.02 below keeps the last ticks from vanishing.
        const auto gain = static_cast<float>(0.25 * (1.2 - (when - at)));
        AddNoise(out,
                 Burst(when, noise.Between(0.002, 0.01), hz, hz, std::max(0.02f, 0.7f * gain),
                       NoiseBurst::band, 1.5),
                 noise);
    }
}

void AddStep(Mono& out, double at, float gain, bool forest, Noise& noise) {
    AddNoise(out, Burst(at, 0.02, 260, 140, 0.9f * gain, NoiseBurst::low, 0.9), noise);
    // Grit under the boot: a few grains close together.
    for (int grain = 0; grain < 3; ++grain) {
        // Each grain has its own pitch and starts up to 10 ms after its 8 ms slot, so the three do
        // not tick evenly and can even change places.
        const double hz = noise.Between(1400, 3400);
        AddNoise(out,
                 Burst(at + 0.008 * grain + noise.Between(0.0, 0.01), 0.012, hz, hz, 0.35f * gain),
                 noise);
    }
    if (forest) {
        // Leaves brushed aside, now and then a twig.
        NoiseBurst leaves = Burst(at - 0.03, 0.07, 5200, 3800, 0.45f * gain, NoiseBurst::high, 0.5);
        // The rustle starts 0.03 s before the footfall and takes as long to rise, so it is fullest
        // as the foot lands.
        leaves.attack = 0.03;
        AddNoise(out, leaves, noise);
        if (noise.Between(0.0, 1.0) < 0.35) {
            // Click and tone share one time, so they are heard as a single snap.
            const double snap = at + noise.Between(0.02, 0.08);
            AddNoise(out, Burst(snap, 0.004, 2600, 2600, 0.8f * gain, NoiseBurst::band, 2.0),
                     noise);
            AddTone(out, Sine(snap, 0.012, 1900, 1500, 0.25f * gain));
        }
    }
}

// The last step of each recipe here: the mono mix goes into a stereo buffer of the same rate and
// length, is placed, and only then gets the room, so the room works on the placed sound. The false
// says that the sound does not wrap round as a looping track does.
SynthSound Finish(const Mono& sound, const Placement& where, const Room& room) {
    SynthSound out = StereoSilence(sound.rate, sound.Seconds());
    Place(out, sound, where);
    AddRoom(out, room, false);
    return out;
}

// ---- Moving ---------------------------------------------------------------------------------

namespace {

SynthSound Squad(int rate, int variant, bool forest) {
    Noise noise = Seeded(forest ? 2 : 1, variant);
    Mono m(rate, 1.9);
    // Three soldiers trotting, each with his own stride.
    for (int soldier = 0; soldier < 3; ++soldier) {
        const double stride = noise.Between(0.26, 0.32);
        // Strides of 0.24 to 0.34 s from a start of 0.02 to 0.15 s give each soldier five to seven
        // steps. Starting none after 1.55 s leaves the last one time to die away in the 1.9 s
        // buffer.
        for (double t = noise.Between(0.02, 0.15); t < 1.55;
             t += stride + noise.Between(-0.02, 0.02)) {
            AddStep(m, t, static_cast<float>(noise.Between(0.5, 1.0)), forest, noise);
        }
    }
    // Kit rattling on their backs.
    for (int i = 0; i < 6; ++i) {
        AddMetal(m, noise.Between(0.1, 1.5), noise.Between(2200, 3600), 0.03, 0.05f, noise);
    }
    FadeEdges(m, 0.05, 0.3);
    return Finish(m, {0.3 * Side(variant), -0.3 * Side(variant), 0.0004, 1.0f},
                  {forest ? 0.3 : 0.5, 0.5, forest ? 0.08f : 0.12f});
}

// The callers fill this by position, so the fields cannot be reordered without changing them too.
struct Vehicle {
    double fromHz;
    double toHz;
    double brightness;
    double roughness;
    double seconds;
    double treadEvery;  // 0: wheels
    double treadHz;
    float tyres;
};

SynthSound Motor(int rate, int variant, int recipe, const Vehicle& v) {
    Noise noise = Seeded(recipe, variant);
    Mono m(rate, v.seconds);
    const double rev = noise.Between(0.92, 1.1);
    Engine engine{.length = v.seconds,
                  .fromHz = v.fromHz * rev,
                  .toHz = v.toHz * rev,
                  .roughness = v.roughness,
                  .brightness = v.brightness,
                  .fadeIn = 0.25,
                  .fadeOut = v.seconds * 0.45,
                  .gain = 1.0f};
    AddEngine(m, engine, noise);
    // The exhaust's second cylinder bank, a little apart: the engine beats.
    engine.fromHz *= 1.5;
    engine.toHz *= 1.5;
    engine.gain = 0.35f;
    AddEngine(m, engine, noise);
    if (v.tyres > 0.0f) {
        AddNoise(m, Wash(0.1, v.seconds - 0.1, 0.4, 500, 700, v.tyres, NoiseBurst::low), noise);
    }
    if (v.treadEvery > 0.0) {
        // Track links clanking over the sprockets, louder as it gets going.
        for (double t = 0.2; t < v.seconds - 0.3; t += v.treadEvery * noise.Between(0.85, 1.15)) {
            // Rises in a straight line and then holds: 0.06 at 0.3 s, 0.12 from 0.6 s on.
            const auto gain = static_cast<float>(0.12 * std::min(1.0, t / 0.6));
            // A dull knock of steel on steel, not a bell: a narrow band of noise and one partial.
            const double hz = v.treadHz * noise.Between(0.9, 1.1);
            AddNoise(m, Burst(t, 0.012, hz, hz, 2.5f * gain, NoiseBurst::band, 3.0), noise);
            AddTone(m, Sine(t, 0.035, hz * 0.5, hz * 0.5, gain));
        }
    }
    FadeEdges(m, 0.05, 0.4);
    return Finish(m, {-0.4 * Side(variant), 0.4 * Side(variant), 0.0003, 1.0f}, {0.4, 0.5, 0.1f});
}

}  // namespace

SynthSound InfantryMoving(int rate, int variant) {
    return Squad(rate, variant, false);
}

SynthSound InfantryMovingForest(int rate, int variant) {
    return Squad(rate, variant, true);
}

SynthSound LrvMoving(int rate, int variant) {
    return Motor(rate, variant, 3, {32, 58, 900, 0.06, 2.0, 0.0, 0, 0.25f});
}

SynthSound ApcMoving(int rate, int variant) {
    return Motor(rate, variant, 4, {22, 38, 520, 0.1, 2.3, 0.16, 1300, 0.15f});
}

SynthSound TankMoving(int rate, int variant) {
    // No rolling noise, but the closest treads and the lowest and roughest engine of the three.
    return Motor(rate, variant, 5, {15, 26, 330, 0.14, 2.6, 0.1, 950, 0.0f});
}

SynthSound JetMoving(int rate, int variant) {
    Noise noise = Seeded(6, variant);
    const double seconds = 2.8;
    Mono m(rate, seconds);
    // The roar passing over: its colour falls as it goes (the pitch of a thing leaving drops).
    AddNoise(m, Wash(0, seconds, 1.0, 6000, 1300, 0.9f, NoiseBurst::low, 0.8), noise);
    AddNoise(m, Wash(0, seconds, 1.2, 300, 200, 0.7f, NoiseBurst::low), noise);
    Tone whine = Sine(0, 1000, 3400, 2300, 0.05f, seconds);
    whine.attack = 1.0;
    // Tau 1000 leaves the tone level, so the attack, the length and the edge fades do the shaping.
    whine.length = seconds;
    whine.harmonics = 2;
    AddTone(m, whine);
    FadeEdges(m, 0.2, 1.0);
    return Finish(m, {-0.8 * Side(variant), 0.8 * Side(variant), 0.0006, 1.0f}, {0.6, 0.3, 0.12f});
}

SynthSound PropPlaneMoving(int rate, int variant) {
    Noise noise = Seeded(7, variant);
    const double seconds = 2.4;
    Mono m(rate, seconds);
    const double hz = 92 * noise.Between(0.95, 1.05);
    const Engine prop{.length = seconds,
                      .fromHz = hz,
                      .toHz = hz * 0.84,  // passing by
                      .roughness = 0.02,
                      .brightness = 1400,
                      .fadeIn = 0.8,
                      .fadeOut = 1.0,
                      .gain = 1.0f};
    AddEngine(m, prop, noise);
    AddNoise(m, Wash(0, seconds, 0.9, 1200, 800, 0.25f), noise);
    FadeEdges(m, 0.1, 0.5);
    return Finish(m, {-0.7 * Side(variant), 0.7 * Side(variant), 0.0005, 1.0f}, {0.6, 0.3, 0.1f});
}

SynthSound BomberMoving(int rate, int variant) {
    Noise noise = Seeded(8, variant);
    const double seconds = 3.2;
    Mono m(rate, seconds);
    // Four engines never quite in step: the slow beat of a heavy bomber.
    for (const double hz : {61.0, 62.3, 63.9, 60.4}) {
        // Two engines beat at the difference of their rates: 61.0 and 62.3 Hz give 1.3 beats a
        // second. The draw of up to 3 percent, close to 2 Hz, changes these differences in each
        // variant. At gain 0.45 four unrelated waves add up to about 0.9, near the 1.0 of a single
        // engine elsewhere.
        const double firing = hz * noise.Between(0.97, 1.03);
        const Engine e{.length = seconds,
                       .fromHz = firing,
                       .toHz = firing * 0.93,
                       .roughness = 0.015,
                       .brightness = 650,
                       .fadeIn = 1.2,
                       .fadeOut = 1.2,
                       .gain = 0.45f};
        AddEngine(m, e, noise);
    }
    AddNoise(m, Wash(0, seconds, 1.2, 400, 300, 0.35f, NoiseBurst::low), noise);
    FadeEdges(m, 0.1, 0.5);
    return Finish(m, {-0.5 * Side(variant), 0.5 * Side(variant), 0.0005, 1.0f}, {0.6, 0.4, 0.12f});
}

SynthSound ChopperMoving(int rate, int variant) {
    Noise noise = Seeded(9, variant);
    const double seconds = 2.5;
    Mono m(rate, seconds);
    // Drawn once, so the rotor keeps an even beat of 0.167 to 0.192 s through the whole sound.
    const double beat = 1.0 / noise.Between(5.2, 6.0);
    for (double t = 0.0; t < seconds - 0.2; t += beat) {
        // Two ramps multiplied: the chop comes in at 0.25, is full from 0.6 to 1.6 s, then sinks
        // to about 0.22 by 2.3 s.
        const auto gain =
            static_cast<float>(std::min(1.0, (t + 0.2) / 0.8) * std::min(1.0, (seconds - t) / 0.9));
        // The blade's chop: a low thud and the slap of the air.
        NoiseBurst chop = Burst(t, 0.05, 420, 260, 1.0f * gain, NoiseBurst::low, 1.2);
        chop.attack = 0.012;
        AddNoise(m, chop, noise);
        AddNoise(m, Burst(t + 0.005, 0.015, 1600, 1200, 0.25f * gain), noise);
    }
    Tone turbine = Sine(0, 1000, 1800, 1750, 0.015f, seconds);
    turbine.attack = 0.6;
    turbine.length = seconds;
    AddTone(m, turbine);
    FadeEdges(m, 0.1, 0.6);
    return Finish(m, {-0.5 * Side(variant), 0.4 * Side(variant), 0.0004, 1.0f}, {0.5, 0.4, 0.1f});
}

SynthSound ShipMoving(int rate, int variant) {
    Noise noise = Seeded(10, variant);
    const double seconds = 3.2;
    Mono m(rate, seconds);
    const double hz = 11 * noise.Between(0.9, 1.1);
    const Engine diesel{.length = seconds,
                        .fromHz = hz,
                        .toHz = hz * 1.3,
                        .roughness = 0.05,
                        .brightness = 220,
                        .fadeIn = 0.8,
                        .fadeOut = 1.2,
                        .gain = 1.0f};
    AddEngine(m, diesel, noise);
    // The bow pushing water aside, in slow swells.
    for (double t = 0.0; t < seconds - 0.6; t += noise.Between(0.5, 0.8)) {
        NoiseBurst swell = Burst(t, 0.35, 900, 500, 0.45f, NoiseBurst::low, 0.6, 0.6);
        swell.attack = 0.25;
        AddNoise(m, swell, noise);
        NoiseBurst spray = Burst(t + 0.2, 0.2, 2600, 1800, 0.05f, NoiseBurst::band, 0.8);
        spray.attack = 0.1;
        AddNoise(m, spray, noise);
    }
    FadeEdges(m, 0.2, 0.8);
    return Finish(m, {-0.3 * Side(variant), 0.3 * Side(variant), 0.0006, 1.0f}, {0.7, 0.5, 0.15f});
}

SynthSound HovercraftMoving(int rate, int variant) {
    Noise noise = Seeded(11, variant);
    const double seconds = 2.6;
    Mono m(rate, seconds);
    AddNoise(m, Wash(0, seconds, 0.6, 550, 750, 0.8f, NoiseBurst::band, 1.2), noise);
    const double hz = 95 * noise.Between(0.95, 1.05);
    const Engine fan{.length = seconds,
                     .fromHz = hz,
                     .toHz = hz * 1.15,
                     .roughness = 0.02,
                     .brightness = 1700,
                     .fadeIn = 0.6,
                     .fadeOut = 0.9,
                     .gain = 0.7f};
    AddEngine(m, fan, noise);
    // A faint high layer joins after 0.3 s; its length is cut by as much so that it ends with the
    // buffer.
    AddNoise(m, Wash(0.3, seconds - 0.3, 0.7, 3500, 3000, 0.06f, NoiseBurst::band, 0.7), noise);
    FadeEdges(m, 0.1, 0.6);
    return Finish(m, {-0.4 * Side(variant), 0.4 * Side(variant), 0.0005, 1.0f}, {0.5, 0.4, 0.1f});
}

// ---- Fighting -------------------------------------------------------------------------------

SynthSound InfantryFire(int rate, int variant) {
    Noise noise = Seeded(20, variant);
    Mono m(rate, 1.4);
    // A few aimed rounds, not quite together: a squad firing.
    const int rounds = 3 + variant % 3;
    double t = 0.0;
    for (int i = 0; i < rounds; ++i) {
        AddShot(m, t, {noise.Between(0.18, 0.28), noise.Between(0.9, 1.1)}, noise);
        t += noise.Between(0.09, 0.18);
    }
    // The order matters: the overlapping shots are summed, then saturated together, and the fade
    // comes last so that saturation does not lift the tail again. The fade-in is 0 because the
    // first shot starts at 0 and would lose its attack.
    Saturate(m, 1.6f);
    FadeEdges(m, 0.0, 0.3);
    return Finish(m, {0.2 * Side(variant), 0.1 * Side(variant), 0.0003, 1.0f}, {0.8, 0.5, 0.2f});
}

SynthSound AntiTankFire(int rate, int variant) {
    Noise noise = Seeded(21, variant);
    Mono m(rate, 1.3);
    AddShot(m, 0.0, {0.45, 0.8}, noise);
    // The rocket's hiss rising as it leaves the tube.
    NoiseBurst hiss = Burst(0.01, 0.28, 600, 2800, 0.7f, NoiseBurst::band, 0.9, 0.35);
    hiss.attack = 0.04;
    AddNoise(m, hiss, noise);
    Saturate(m, 1.5f);
    FadeEdges(m, 0.0, 0.3);
    return Finish(m, {0.1 * Side(variant), 0.5 * Side(variant), 0.0003, 1.0f}, {0.7, 0.5, 0.2f});
}

SynthSound MachineGunFire(int rate, int variant) {
    Noise noise = Seeded(22, variant);
    Mono m(rate, 1.4);
    // A longer burst is also a slower one. The last round starts near 0.48 s in variant 0 and near
    // 1.12 s in variant 3; variant 5 would need 1.67 s, more than the 1.4 s buffer holds.
    const int rounds = 8 + variant * 2;
    const double every = 0.068 + 0.006 * variant;
    for (int i = 0; i < rounds; ++i) {
        AddShot(m, i * every + noise.Between(0.0, 0.006),
                {0.16, (i % 2 == 0 ? 1.0 : 0.93) * noise.Between(0.97, 1.03)}, noise);
    }
    Saturate(m, 1.8f);
    FadeEdges(m, 0.0, 0.3);
    return Finish(m, {0.15 * Side(variant), 0.15 * Side(variant), 0.0003, 1.0f}, {0.7, 0.5, 0.18f});
}

SynthSound CannonFire(int rate, int variant) {
    Noise noise = Seeded(23, variant);
    Mono m(rate, 2.0);
    AddShot(m, 0.0, {1.0, noise.Between(0.9, 1.1)}, noise);
    // Runs under AddShot's own thump and outlasts it: tau 0.4 against 0.21.
    AddTone(m, Sine(0.0, 0.4, 75, 32, 0.9f, 0.4));
    Saturate(m, 2.2f);
    FadeEdges(m, 0.0, 0.5);
    return Finish(m, {0.1 * Side(variant), 0.1 * Side(variant), 0.0005, 1.0f}, {0.9, 0.5, 0.3f});
}

SynthSound RocketLaunch(int rate, int variant) {
    Noise noise = Seeded(24, variant);
    Mono m(rate, 2.1);
    // A salvo: rocket after rocket leaving the rails.
    for (int i = 0; i < 6; ++i) {
        // The index multiplies a fresh draw instead of adding up gaps, so the first rocket leaves
        // at 0, the sixth between 0.5 and 0.75 s, and late ones may bunch together or change
        // places.
        const double at = i * noise.Between(0.1, 0.15);
        AddShot(m, at, {0.3, 0.7}, noise);
        NoiseBurst hiss = Burst(at, 0.3, 900, 3200, 0.55f, NoiseBurst::band, 0.8, 0.4);
        hiss.attack = 0.03;
        AddNoise(m, hiss, noise);
    }
    Saturate(m, 1.5f);
    FadeEdges(m, 0.0, 0.5);
    return Finish(m, {-0.2 * Side(variant), 0.5 * Side(variant), 0.0005, 1.0f}, {0.8, 0.5, 0.22f});
}

SynthSound BombRelease(int rate, int variant) {
    Noise noise = Seeded(25, variant);
    Mono m(rate, 1.3);
    // The whistle of a falling bomb, down and down.
    Tone whistle = Sine(0.0, 1000, 1900 - 150 * variant, 520, 0.5f, 1.05);
    // The starting pitch above drops by 150 Hz a variant and must stay over 520 for the whistle to
    // fall; variant 9 would still start at 550.
    whistle.attack = 0.2;
    whistle.length = 1.15;
    whistle.harmonics = 2;
    whistle.vibratoHz = 6.5;
    whistle.vibratoDepth = 0.006;
    AddTone(m, whistle);
    AddNoise(m, Wash(0.0, 1.15, 0.3, 2500, 900, 0.2f), noise);
    FadeEdges(m, 0.0, 0.15);
    return Finish(m, {0.3 * Side(variant), 0.0, 0.0004, 1.0f}, {0.5, 0.4, 0.12f});
}

SynthSound DivingPlane(int rate, int variant) {
    Noise noise = Seeded(26, variant);
    const double seconds = 1.6;
    Mono m(rate, seconds);
    // The dive siren winding up as the plane drops on its target.
    Tone siren = Sine(0.0, 1000, 380, 1150, 0.35f, 1.3);
    siren.attack = 0.3;
    siren.length = seconds;
    siren.harmonics = 6;
    siren.rolloff = 1.4;
    siren.vibratoHz = 11;
    siren.vibratoDepth = 0.01;
    AddTone(m, siren);
    Engine engine{.length = seconds,
                  .fromHz = 70,
                  .toHz = 125,
                  .roughness = 0.02,
                  .brightness = 1200,
                  .fadeIn = 0.3,
                  .fadeOut = 0.3,
                  .gain = 0.7f};
    AddEngine(m, engine, noise);
    FadeEdges(m, 0.05, 0.3);
    // No Side here, so each variant is placed alike; since the siren draws no noise either, the
    // engine alone tells variants apart.
    return Finish(m, {-0.6, 0.3, 0.0005, 1.0f}, {0.6, 0.4, 0.15f});
}

SynthSound ShipCannonFire(int rate, int variant) {
    Noise noise = Seeded(27, variant);
    Mono m(rate, 2.6);
    // A salvo of two heavy guns, rolling out over the water.
    for (int gun = 0; gun < 2; ++gun) {
        // The first gun fires at 0 whatever is drawn, the second 0.14 to 0.22 s later. At pitch
        // 0.7 AddShot's body falls from 980 to 84 Hz.
        const double at = gun * noise.Between(0.14, 0.22);
        AddShot(m, at, {1.0, 0.7}, noise);
        AddTone(m, Sine(at, 0.55, 55, 24, 0.9f, 0.5));
    }
    Saturate(m, 2.2f);
    FadeEdges(m, 0.0, 0.6);
    return Finish(m, {0.2 * Side(variant), -0.1 * Side(variant), 0.0007, 1.0f}, {1.0, 0.6, 0.32f});
}

SynthSound AntiAircraftFire(int rate, int variant) {
    Noise noise = Seeded(28, variant);
    Mono m(rate, 1.5);
    // An autocannon pumping shells upward, each with a hard, ringing edge.
    for (int i = 0; i < 5 + variant; ++i) {
        // Eight shells a second; the jitter of up to 10 ms does not build up, since the time comes
        // from the index.
        const double at = i * 0.125 + noise.Between(0.0, 0.01);
        AddShot(m, at, {0.42, 1.05}, noise);
        AddMetal(m, at, noise.Between(380, 440), 0.06, 0.12f, noise);
    }
    Saturate(m, 1.7f);
    FadeEdges(m, 0.0, 0.3);
    return Finish(m, {0.1 * Side(variant), 0.2 * Side(variant), 0.0004, 1.0f}, {0.8, 0.5, 0.2f});
}

SynthSound Explosion(int rate, int variant) {
    Noise noise = Seeded(29, variant);
    Mono m(rate, 2.3);
    // Later variants are bigger, 0.65, 0.75, 0.85 and so on, and the odd ones add a small second
    // blast.
    AddBlast(m, 0.0, 0.65 + 0.1 * variant, noise);
    if (variant % 2 == 1) {
        AddBlast(m, noise.Between(0.12, 0.25), 0.35, noise);  // a second charge goes up
    }
    Saturate(m, 2.0f);
    FadeEdges(m, 0.0, 0.5);
    return Finish(m, {0.25 * Side(variant), 0.15 * Side(variant), 0.0006, 1.0f}, {0.9, 0.5, 0.25f});
}

SynthSound AircraftExplosion(int rate, int variant) {
    Noise noise = Seeded(30, variant);
    Mono m(rate, 2.6);
    AddBlast(m, 0.0, 0.8, noise);
    // Airframe torn apart: metal shrieks and pieces falling away.
    for (int i = 0; i < 8; ++i) {
        AddMetal(m, noise.Between(0.02, 0.7), noise.Between(300, 900), 0.15, 0.12f, noise);
    }
    Tone fall = Sine(0.25, 1000, 900, 260, 0.12f, 1.6);
    fall.attack = 0.1;
    // Ends at 2.05 s, just after the final fade sets in at 2.0 s.
    fall.length = 1.8;
    fall.harmonics = 3;
    AddTone(m, fall);
    Saturate(m, 1.8f);
    FadeEdges(m, 0.0, 0.6);
    return Finish(m, {-0.3, 0.3, 0.0006, 1.0f}, {0.9, 0.5, 0.25f});
}

SynthSound CruiseMissileLaunch(int rate, int variant) {
    Noise noise = Seeded(31, variant);
    const double seconds = 2.4;
    Mono m(rate, seconds);
    AddBlast(m, 0.0, 0.3, noise);
    // The booster's long roar, climbing and leaving.
    AddNoise(m, Wash(0.02, 2.2, 0.08, 700, 2400, 0.9f, NoiseBurst::band, 0.6), noise);
    Engine booster{.length = 2.2,
                   .fromHz = 35,
                   .toHz = 60,
                   .roughness = 0.3,
                   .brightness = 600,
                   .fadeIn = 0.05,
                   .fadeOut = 1.4,
                   .gain = 0.6f};
    // The fade-out takes 1.4 of the 2.2 s, so the booster spends most of its length going away.
    AddEngine(m, booster, noise);
    Saturate(m, 1.6f);
    FadeEdges(m, 0.0, 0.8);
    return Finish(m, {0.0, 0.7, 0.0006, 1.0f}, {0.9, 0.5, 0.22f});
}

}  // namespace hexfront::recipes
