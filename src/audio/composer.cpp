/*
 * Composes a track from its number and renders it to stereo. The number picks a style, which holds
 * the plan, the instruments and the room; a seeded noise then draws two themes, and the form is
 * walked section by section, adding notes and drum hits to one score at a running beat. Only
 * afterwards does the score become sound: beats turn into seconds, notes are played part by part,
 * drums are mixed in, and the room comes last. The plan can be had without composing, and its
 * length must agree with the beats the sections use up.
 */
#include "audio/composer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "audio/instruments.h"

namespace hexfront {
namespace {

constexpr std::array<int, 7> kMajor{0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kMinor{0, 2, 3, 5, 7, 8, 10};

enum class Groove { none, march, drive, toms, heroic };

struct Style {
    TrackPlan plan;
    Groove groove = Groove::none;
    Instrument lead;
    Instrument counter;
    Instrument pad;
    Instrument bass;
    Instrument arp;
    bool arpeggio = false;
    Room room;
};

// Chord roots as scale degrees, one a bar. Phrases of A and B end on the dominant (4), so the
// next section comes home; the close ends on the tonic.
using Progression = std::array<int, 8>;
constexpr Progression kMinorA[] = {
    {0, 5, 2, 6, 0, 5, 3, 4}, {0, 6, 5, 4, 0, 6, 3, 4}, {0, 3, 0, 4, 5, 3, 4, 4}};
constexpr Progression kMinorB[] = {
    {3, 3, 0, 0, 5, 6, 4, 4}, {5, 6, 0, 0, 3, 4, 4, 4}, {2, 6, 0, 5, 3, 0, 4, 4}};
constexpr Progression kMajorA[] = {
    {0, 4, 5, 3, 0, 4, 3, 4}, {0, 5, 3, 4, 0, 5, 1, 4}, {0, 3, 4, 0, 5, 3, 1, 4}};
constexpr Progression kMajorB[] = {
    {3, 4, 2, 5, 3, 4, 4, 4}, {5, 3, 0, 4, 5, 3, 1, 4}, {1, 4, 0, 5, 3, 4, 4, 4}};
constexpr Progression kBridge = {4, 4, 5, 5, 3, 3, 4, 4};
constexpr Progression kIntro = {0, 0, 5, 4, 0, 0, 5, 4};
constexpr Progression kOutro = {3, 4, 0, 0, 0, 0, 0, 0};

// One-bar rhythms, in beats; a motif takes one and a shape of steps.
using Rhythm = std::vector<double>;
const std::vector<Rhythm>& Rhythms() {
    // Every row adds up to 4 beats, which PlayMotifBar relies on to fill its bar. The lengths are
    // multiples of a quarter, so summing them is exact.
    static const std::vector<Rhythm> rhythms = {
        {1, 1, 1, 1},     {1.5, 0.5, 1, 1}, {0.5, 0.5, 1, 2},           {0.75, 0.25, 0.75, 0.25, 2},
        {1, 0.5, 0.5, 2}, {2, 1, 1},        {0.5, 0.5, 0.5, 0.5, 1, 1}, {1.5, 0.5, 2},
    };
    return rhythms;
}

struct Motif {
    Rhythm rhythm;
    // As long as rhythm. The first entry is not added to the first note, which starts where the
    // caller says.
    std::vector<int> steps;  // scale steps between notes
};

struct Note {
    double beat;  // from the start of the track
    double beats;
    double midi;
    float velocity;
};

// One list per part, so that each can be played with its own instrument. Entries stand in the
// order they were composed, and drum hits are not sorted by time.
struct Score {
    std::vector<Note> lead, counter, pad, bass, arp;
    struct Hit {
        double beat;
        Drum drum;
        float velocity;
        double pitch;
    };
    std::vector<Hit> drums;
};

Instrument Make(const std::array<float, 8>& harmonics, Envelope envelope, float gain, float pan,
                double vibrato = 0.0, double detune = 0.0) {
    Instrument in;
    in.harmonics = harmonics;
    in.envelope = envelope;
    in.gain = gain;
    in.pan = pan;
    in.vibrato = vibrato;
    in.detune = detune;
    return in;
}

// Any number other than 0 to 3 gets the last style, so there is no failing input. The plan's
// values are given by position: name, tempo, tonic, minor, loops, form, bars in a section and bars
// in the intro.
Style StyleOf(int number) {
    using S = Section;
    Style s;
    const Envelope padEnvelope{0.6, 0.5, 0.8, 0.9};
    const Envelope bassEnvelope{0.01, 0.25, 0.55, 0.15};
    const Envelope pluck{0.004, 0.25, 0.15, 0.2};
    switch (number) {
        case 0:  // the setup screens: unhurried, open, looping
            // There is no intro or outro to mark the seam of the loop, and with the groove left at
            // none no drums either. The 16 bars at 72 beats a minute take 53.3 s.
            s.plan = {"Briefing Room", 72, 65, false, true, {S::themeA, S::themeB}, 8, 0};
            s.lead = Make(kFlute, {0.06, 0.3, 0.7, 0.5}, 0.17f, 0.1f, 0.005);
            s.counter = Make(kStrings, padEnvelope, 0.06f, -0.3f, 0.0, 0.004);
            s.pad = Make(kStrings, padEnvelope, 0.05f, 0.0f, 0.0, 0.004);
            s.bass = Make(kPluck, {0.01, 0.5, 0.4, 0.4}, 0.2f, 0.0f);
            s.arp = Make(kPluck, pluck, 0.07f, 0.4f);
            s.arpeggio = true;
            s.room = {0.8, 0.5, 0.3f};
            break;
        case 1:  // a march into battle
            s.plan = {"Forward March",
                      112,
                      62,
                      true,
                      false,
                      {S::intro, S::themeA, S::themeA, S::themeB, S::themeA, S::bridge, S::themeB,
                       S::themeA, S::outro},
                      8,
                      4};
            s.groove = Groove::march;
            s.lead = Make(kBrass, {0.03, 0.15, 0.7, 0.2}, 0.15f, 0.15f, 0.004, 0.003);
            s.counter = Make(kReed, {0.05, 0.2, 0.7, 0.3}, 0.09f, -0.35f, 0.003);
            s.pad = Make(kStrings, padEnvelope, 0.045f, 0.0f, 0.0, 0.004);
            s.bass = Make(kBrass, bassEnvelope, 0.17f, 0.0f);
            s.room = {0.7, 0.4, 0.22f};
            break;
        case 2:  // steel and engines: fast and driving
            s.plan = {"Armoured Column",
                      128,
                      64,
                      true,
                      false,
                      {S::intro, S::themeA, S::themeB, S::themeA, S::bridge, S::themeA, S::themeB,
                       S::themeB, S::themeA, S::themeA, S::outro},
                      8,
                      4};
            s.groove = Groove::drive;
            s.lead = Make(kReed, {0.01, 0.2, 0.6, 0.15}, 0.14f, -0.1f, 0.003, 0.004);
            s.counter = Make(kBrass, {0.04, 0.2, 0.7, 0.2}, 0.08f, 0.35f);
            s.pad = Make(kStrings, padEnvelope, 0.04f, 0.0f, 0.0, 0.005);
            s.bass = Make(kReed, {0.005, 0.12, 0.5, 0.08}, 0.2f, 0.0f);
            s.arp = Make(kPluck, pluck, 0.07f, 0.35f);
            s.arpeggio = true;
            s.room = {0.5, 0.5, 0.18f};
            break;
        case 3:  // the night before: slow, dark, watchful
            s.plan = {"Night Watch",
                      84,
                      60,
                      true,
                      false,
                      {S::intro, S::themeA, S::themeB, S::themeA, S::bridge, S::themeA, S::outro},
                      8,
                      4};
            s.groove = Groove::toms;
            s.lead = Make(kFlute, {0.08, 0.3, 0.75, 0.4}, 0.16f, 0.2f, 0.006);
            s.counter = Make(kStrings, padEnvelope, 0.07f, -0.3f, 0.003, 0.004);
            s.pad = Make(kStrings, padEnvelope, 0.05f, 0.0f, 0.0, 0.005);
            s.bass = Make(kStrings, {0.08, 0.3, 0.7, 0.4}, 0.16f, 0.0f);
            s.arp = Make(kPluck, pluck, 0.06f, -0.4f);
            s.arpeggio = true;
            s.room = {0.9, 0.5, 0.32f};
            break;
        default:  // open country, heroic, in a major key
            s.plan = {"Open Field",
                      100,
                      67,
                      false,
                      false,
                      {S::intro, S::themeA, S::themeA, S::themeB, S::bridge, S::themeA, S::themeB,
                       S::themeA, S::outro},
                      8,
                      4};
            s.groove = Groove::heroic;
            s.lead = Make(kBrass, {0.04, 0.2, 0.75, 0.25}, 0.14f, 0.1f, 0.004, 0.003);
            s.counter = Make(kStrings, {0.1, 0.3, 0.8, 0.4}, 0.08f, -0.3f, 0.004, 0.004);
            s.pad = Make(kStrings, padEnvelope, 0.045f, 0.0f, 0.0, 0.004);
            s.bass = Make(kStrings, bassEnvelope, 0.18f, 0.0f);
            s.room = {0.8, 0.4, 0.25f};
            break;
    }
    return s;
}

// C++ keeps the sign in a remainder, so -3 % 7 is -3; adding 7 and reducing again gives 4.
int Mod7(int degree) {
    return ((degree % 7) + 7) % 7;
}

// A scale degree (any octave) as a MIDI note; over a dominant in minor the leading note rises.
double ToMidi(const TrackPlan& plan, int degree, int chordRoot) {
    const auto& scale = plan.minor ? kMinor : kMajor;
    // Taking Mod7 off first makes the division exact, so degrees below the tonic land in the right
    // octave: -3 gives (-3 - 4) / 7 = -1. In minor with tonic 62, degree 9 is 3 + 12 semitones up,
    // note 77.
    const int octave = (degree - Mod7(degree)) / 7;
    int semis = scale[static_cast<std::size_t>(Mod7(degree))] + 12 * octave;
    if (plan.minor && Mod7(chordRoot) == 4 && Mod7(degree) == 6) {
        // Over chord 4, degree 6 becomes 11 semitones instead of 10, one below the next tonic.
        semis += 1;
    }
    return plan.tonic + semis;
}

bool IsChordTone(int degree, int root) {
    const int d = Mod7(degree - root);
    return d == 0 || d == 2 || d == 4;
}

// Looks down before up, so a tie goes to the lower tone: over root 0, degree 3 becomes 2, while 6
// becomes 7. Chord tones are at most three steps apart, so the answer lies within one step and the
// last line is not reached.
int NearestChordTone(int degree, int root) {
    for (int away = 0; away < 4; ++away) {
        if (IsChordTone(degree - away, root)) {
            return degree - away;
        }
        if (IsChordTone(degree + away, root)) {
            return degree + away;
        }
    }
    return degree;
}

Motif MakeMotif(Noise& noise) {
    Motif m;
    // The 0.01 keeps the cast index below the size: with 8 rhythms the largest draw, 7.99, gives
    // 7.
    m.rhythm = Rhythms()[static_cast<std::size_t>(noise.Between(0.0, Rhythms().size() - 0.01))];
    for (std::size_t i = 0; i < m.rhythm.size(); ++i) {
        // Mostly steps, now and then a leap of a third or a fourth.
        const double r = noise.Between(0.0, 1.0);
        const int size = r < 0.6 ? 1 : r < 0.85 ? 2 : 3;
        m.steps.push_back(noise.Between(0.0, 1.0) < 0.5 ? -size : size);
    }
    return m;
}

// Plays one bar of a motif from `degree`, snapping strong and long notes to the chord.
int PlayMotifBar(const Motif& motif, int degree, int root, double barBeat, float velocity, int low,
                 int high, std::vector<Note>& out, const TrackPlan& plan) {
    double beat = 0.0;
    for (std::size_t i = 0; i < motif.rhythm.size(); ++i) {
        if (i > 0) {
            degree += motif.steps[i];
        }
        if (degree < low || degree > high) {
            // The step was already added, so taking it off twice goes as far the other way: from
            // 14, a step of 2 with high at 15 gives 16, then 12.
            degree -= 2 * motif.steps[i];  // turn back inside the register
        }
        const double length = motif.rhythm[i];
        // Beats are sums of quarters, so comparing with == is exact. Snapping follows the register
        // test, so a note can end up one step outside low or high, and the next step starts from
        // the snapped degree.
        if (beat == 0.0 || beat == 2.0 || length >= 1.5) {
            degree = NearestChordTone(degree, root);
        }
        const float accent = beat == 0.0 ? 1.0f : 0.85f;
        out.push_back({barBeat + beat, length, ToMidi(plan, degree, root), velocity * accent});
        beat += length;
    }
    // Handed back so that the next bar can carry on from the last note.
    return degree;
}

// The last bar of a phrase: a long note on the chord's root (home) or its fifth (half close).
void PlayCadence(int& degree, int root, bool home, double barBeat, float velocity,
                 std::vector<Note>& out, const TrackPlan& plan) {
    // The fifth is four scale steps above the root: for chord 4 the target is 8.
    const int target = home ? root : root + 4;
    int best = target;
    // Moves the target by whole octaves to the one nearest the tune. From degree 12 towards root 0
    // the choices include 7 and 14, and 14 wins, being 2 steps away against 5.
    for (int octave = -14; octave <= 14; octave += 7) {
        if (std::abs(target + octave - degree) < std::abs(best - degree)) {
            best = target + octave;
        }
    }
    degree = best;
    out.push_back({barBeat, 1.0, ToMidi(plan, degree + 1, root), velocity * 0.85f});
    out.push_back({barBeat + 1.0, 3.0, ToMidi(plan, degree, root), velocity});
}

struct Theme {
    Motif first;
    Motif second;
    Progression chords;
    int start = 9;  // first note, a scale degree
};

void Accompany(const Style& style, const Progression& chords, int bars, double firstBeat,
               float velocity, bool withArp, Score& score) {
    const TrackPlan& plan = style.plan;
    for (int bar = 0; bar < bars; ++bar) {
        const int root = chords[static_cast<std::size_t>(bar % 8)];
        const double at = firstBeat + 4.0 * bar;
        // Degrees 5 and 6 drop an octave, so the pad stays between -2 and 4: the chord on 4 turns
        // from 4, 6, 8 into 4, -1, 1.
        for (const int tone : {root, root + 2, root + 4}) {
            // Each chord tone in the octave around the tonic: close voicing, small moves.
            const int d = Mod7(tone) >= 5 ? Mod7(tone) - 7 : Mod7(tone);
            score.pad.push_back({at, 4.0, ToMidi(plan, d, root), velocity});
        }
        // The root goes two octaves down; its fifth is four steps higher, hence the -10.
        const double bassNote = ToMidi(plan, Mod7(root) - 14, root);
        const double fifth = ToMidi(plan, Mod7(root) - 10, root);
        switch (style.groove) {
            case Groove::drive:
                for (int eighth = 0; eighth < 8; ++eighth) {
                    score.bass.push_back({at + 0.5 * eighth, 0.45,
                                          eighth == 6 ? bassNote + 12 : bassNote, velocity});
                }
                break;
            case Groove::heroic:
                score.bass.push_back({at, 1.5, bassNote, velocity});
                score.bass.push_back({at + 1.5, 1.0, fifth, velocity * 0.8f});
                score.bass.push_back({at + 2.5, 1.5, bassNote + 12, velocity * 0.9f});
                break;
            case Groove::toms:
                score.bass.push_back({at, 4.0, bassNote, velocity});
                break;
            default:
                score.bass.push_back({at, 2.0, bassNote, velocity});
                score.bass.push_back({at + 2.0, 2.0, fifth, velocity * 0.85f});
                break;
        }
        // Both must agree: the section decides when the arpeggio plays, the style whether it has
        // one.
        if (withArp && style.arpeggio) {
            const int pattern[] = {0, 2, 4, 7, 9, 7, 4, 2};
            for (int eighth = 0; eighth < 8; ++eighth) {
                score.arp.push_back({at + 0.5 * eighth, 0.5,
                                     ToMidi(plan, Mod7(root) + pattern[eighth], root),
                                     velocity * (eighth % 2 == 0 ? 1.0f : 0.7f)});
            }
        }
    }
}

// Writes one bar at a time. phraseEnd marks the last bar of each four for a fill, and build asks
// for the fill in each bar. The drive pattern has no fill, and none adds no hits.
void Drums(Groove groove, int bars, double firstBeat, float velocity, bool build, double tonicHz,
           Score& score) {
    using D = Drum;
    for (int bar = 0; bar < bars; ++bar) {
        const double at = firstBeat + 4.0 * bar;
        const bool phraseEnd = bar % 4 == 3;
        auto hit = [&](double beat, D drum, float v, double pitch = 0.0) {
            score.drums.push_back({at + beat, drum, v * velocity, pitch});
        };
        switch (groove) {
            case Groove::march:
                hit(0, D::kick, 0.8f);
                hit(2, D::kick, 0.7f);
                hit(1, D::snare, 0.7f);
                hit(3, D::snare, 0.7f);
                hit(3.5, D::snare, 0.35f);
                if (phraseEnd || build) {
                    // Eight sixteenth notes over beats 2 to 3.75, rising from 0.3 to about 0.56,
                    // on top of the plain snare hits.
                    for (double b = 2.0; b < 4.0; b += 0.25) {
                        hit(b, D::snare, 0.3f + 0.15f * static_cast<float>(b - 2.0));
                    }
                }
                break;
            case Groove::drive:
                hit(0, D::kick, 0.9f);
                hit(1.5, D::kick, 0.6f);
                hit(2.5, D::kick, 0.7f);
                hit(1, D::snare, 0.8f);
                hit(3, D::snare, 0.8f);
                for (int eighth = 0; eighth < 8; ++eighth) {
                    hit(0.5 * eighth, D::hat, eighth % 2 == 0 ? 0.5f : 0.3f);
                }
                break;
            case Groove::toms:
                // Pitches are built on half of tonicHz: 1.5 is the fifth above, 1.33 close to the
                // fourth.
                hit(0, D::tom, 0.8f, tonicHz / 2);
                hit(2.5, D::tom, 0.5f, tonicHz / 2 * 1.5);
                if (phraseEnd || build) {
                    hit(3.0, D::tom, 0.6f, tonicHz / 2 * 1.33);
                    hit(3.5, D::tom, 0.7f, tonicHz / 2);
                }
                break;
            case Groove::heroic:
                hit(0, D::timpani, 0.8f, tonicHz / 2);
                hit(2, D::timpani, 0.6f, tonicHz / 2 * 1.5);
                hit(1, D::snare, 0.4f);
                hit(3, D::snare, 0.4f);
                if (phraseEnd || build) {
                    // Steps of 0.125 add up exactly, so the roll has eight hits, growing from 0.3
                    // to 0.65.
                    for (double b = 3.0; b < 4.0; b += 0.125) {
                        hit(b, D::timpani, 0.3f + 0.4f * static_cast<float>(b - 3.0),
                            tonicHz / 2 * 1.5);
                    }
                }
                break;
            case Groove::none:
                break;
        }
    }
}

Score Compose(const Style& style, int number) {
    const TrackPlan& plan = style.plan;
    // Seeded by the track number alone, so a track is composed the same each time. The draws for
    // the two themes run in a fixed order, and moving one changes those that follow.
    Noise noise(static_cast<std::uint32_t>(1000 + number * 37));
    auto pick = [&noise](const Progression* list) {
        // Cut down to 0, 1 or 2, since each list passed in holds three progressions.
        return list[static_cast<std::size_t>(noise.Between(0.0, 2.99))];
    };
    // The tune sits in the octave above the tonic, or the one below in the higher keys, so it
    // never turns shrill.
    const int lift = ToMidi(plan, 9, 0) > 80 ? 0 : 7;
    Theme a{MakeMotif(noise), MakeMotif(noise), pick(plan.minor ? kMinorA : kMajorA), 2 + lift};
    Theme b{MakeMotif(noise), MakeMotif(noise), pick(plan.minor ? kMinorB : kMajorB), 4 + lift};
    Score score;
    double beat = 0.0;
    const double tonicHz = MidiToHz(plan.tonic - 12);
    const int bars = plan.barsPerSection;
    int appearancesOfA = 0;
    for (std::size_t i = 0; i < plan.form.size(); ++i) {
        const Section section = plan.form[i];
        // The size test comes first, so form[i + 1] is not read past the end.
        const bool last = i + 1 == plan.form.size() || plan.form[i + 1] == Section::outro;
        switch (section) {
            case Section::intro:
                Accompany(style, kIntro, plan.introBars, beat, 0.6f, true, score);
                Drums(style.groove, plan.introBars, beat, 0.5f, false, tonicHz, score);
                beat += 4.0 * plan.introBars;
                break;
            case Section::themeA:
            case Section::themeB: {
                const bool isA = section == Section::themeA;
                const Theme& theme = isA ? a : b;
                // Counts the earlier times A was played, so 0 marks the first. B is always 1,
                // which gives it the counter line and the arpeggio at once.
                const int again = isA ? appearancesOfA++ : 1;
                // A grows by 0.05 each time, from 0.8 to 0.85 and on, and goes to 1.0 when it is
                // the last section before the outro.
                const float velocity = isA ? (last ? 1.0f : 0.8f + 0.05f * again) : 0.9f;
                int degree = theme.start;
                // An index rather than an iterator, because the list may move in memory as notes
                // are added.
                const std::size_t firstNote = score.lead.size();
                // Two phrases of four bars: statement, sequence, answer, close; the first
                // closes on the dominant, the second comes home.
                for (int phrase = 0; phrase < bars / 4; ++phrase) {
                    // Only whole phrases are played, so a section needs a multiple of 4 bars, or
                    // the backing would run on without a tune.
                    const bool home = phrase == bars / 4 - 1;
                    for (int bar = 0; bar < 3; ++bar) {
                        const int index = phrase * 4 + bar;
                        const int root = theme.chords[static_cast<std::size_t>(index % 8)];
                        const Motif& motif = bar == 2 ? theme.second : theme.first;
                        // Bar 0 starts each phrase on the same degree, bar 1 repeats the motif
                        // from a step above where bar 0 ended, and bar 2 takes the second motif on
                        // from the last degree.
                        const int from = bar == 0 ? theme.start : degree + (bar == 1 ? 1 : 0);
                        degree = PlayMotifBar(motif, from, root, beat + 4.0 * index, velocity,
                                              theme.start - 5, theme.start + 6, score.lead, plan);
                    }
                    const int index = phrase * 4 + 3;
                    PlayCadence(degree, home ? 0 : 4, home, beat + 4.0 * index, velocity,
                                score.lead, plan);
                }
                if (isA && last && again > 0) {
                    // The last time round the whole band plays the tune: the counter doubles it
                    // an octave down.
                    for (std::size_t n = firstNote; n < score.lead.size(); ++n) {
                        Note low = score.lead[n];
                        low.midi -= 12;
                        score.counter.push_back(low);
                    }
                } else if (again > 0 || !isA) {
                    // From the second time on, a counter line holds the chords' thirds.
                    for (int bar = 0; bar < bars; ++bar) {
                        const int root = theme.chords[static_cast<std::size_t>(bar % 8)];
                        score.counter.push_back(
                            {beat + 4.0 * bar, 4.0, ToMidi(plan, Mod7(root + 2), root), velocity});
                    }
                }
                Accompany(style, theme.chords, bars, beat, velocity, again > 0 || !isA, score);
                Drums(style.groove, bars, beat, velocity, false, tonicHz, score);
                beat += 4.0 * bars;
                break;
            }
            case Section::bridge:
                // No tune: the counter line climbs over a dominant pedal, the drums build.
                for (int bar = 0; bar < bars; ++bar) {
                    const int root = kBridge[static_cast<std::size_t>(bar % 8)];
                    // Integer division gives a scale step up every two bars: with lift 7, degrees
                    // 7, 7, 8, 8 and so on up to 10.
                    score.counter.push_back(
                        {beat + 4.0 * bar, 4.0, ToMidi(plan, lift + bar / 2, root), 0.9f});
                }
                Accompany(style, kBridge, bars, beat, 0.75f, true, score);
                Drums(style.groove, bars, beat, 0.8f, true, tonicHz, score);
                beat += 4.0 * bars;
                break;
            case Section::outro:
                Accompany(style, kOutro, 2, beat, 0.8f, true, score);
                score.lead.push_back({beat + 4.0, 6.0, ToMidi(plan, lift, 0), 0.9f});
                score.counter.push_back({beat + 4.0, 6.0, ToMidi(plan, 4, 0), 0.9f});
                score.pad.push_back({beat + 8.0, 4.0, ToMidi(plan, 0, 0), 0.8f});
                score.bass.push_back({beat + 8.0, 4.0, ToMidi(plan, -14, 0), 0.8f});
                score.drums.push_back({beat + 4.0, Drum::cymbal, 0.8f, 0.0});
                score.drums.push_back({beat + 4.0, Drum::kick, 0.8f, 0.0});
                // Three bars; Bars counts the same three, and the buffer's length depends on the
                // two agreeing.
                beat += 12.0;
                break;
        }
    }
    return score;
}

}  // namespace

int TrackPlan::Bars() const {
    int bars = 0;
    for (const Section section : form) {
        // Must match what Compose adds to the beat for each section. The march has 4 intro bars,
        // seven sections of 8 and 3 closing bars, 63 in all.
        bars += section == Section::intro   ? introBars
                : section == Section::outro ? 3
                                            : barsPerSection;
    }
    return bars;
}

double TrackPlan::Seconds() const {
    // A track that ends gets 3 s for the last notes to die away; a loop must have none, or there
    // would be a gap at the seam.
    return Bars() * BarSeconds() + (loops ? 0.0 : 3.0);
}

TrackPlan PlanTrack(int number) {
    return StyleOf(number).plan;
}

SynthSound ComposeTrack(int number, int rate) {
    const Style style = StyleOf(number);
    const TrackPlan& plan = style.plan;
    const Score score = Compose(style, number);
    const double beat = 60.0 / plan.bpm;
    const bool wrap = plan.loops;
    SynthSound out = StereoSilence(rate, plan.Seconds());
    auto play = [&](const std::vector<Note>& notes, const Instrument& instrument, double legato) {
        for (const Note& n : notes) {
            // Legato shortens the held time but not the start, so notes stay in time: a 1-beat
            // lead note at 112 beats a minute is held for 0.49 s of its 0.54.
            PlayNote(out, instrument, n.beat * beat, n.beats * beat * legato, n.midi, n.velocity,
                     wrap);
        }
    };
    play(score.lead, style.lead, 0.92);
    play(score.counter, style.counter, 0.98);
    play(score.pad, style.pad, 0.98);
    play(score.bass, style.bass, 0.9);
    play(score.arp, style.arp, 0.9);
    Mono drums(rate, plan.Seconds());
    // Separate from the noise in Compose, so the draws for drum sounds cannot change the tune.
    Noise noise(static_cast<std::uint32_t>(number + 5));
    for (const Score::Hit& hit : score.drums) {
        HitDrum(drums, hit.drum, hit.beat * beat, hit.velocity, noise, hit.pitch);
    }
    MixDrums(out, drums, 0.55f, 0.05f, wrap);
    // Comes last so that the instruments and the drums share the same room.
    AddRoom(out, style.room, wrap);
    return out;
}

}  // namespace hexfront
