#pragma once
// Our composer: each track is a style (tempo, key, instruments, groove) and a form of sections
// (an introduction, themes A and B, a bridge, a close). A theme is built from motifs over a chord
// progression: a motif is stated, answered and varied, phrases end on the dominant and then come
// home. The track's number seeds every choice, so a track sounds the same each time it is made.

#include <string_view>
#include <vector>

#include "audio/dsp.h"

namespace hexfront {

enum class Section { intro, themeA, themeB, bridge, outro };

struct TrackPlan {
    std::string_view title;
    double bpm = 100.0;
    int tonic = 62;  // the key's root, as a MIDI note
    bool minor = true;
    bool loops = false;
    std::vector<Section> form;
    int barsPerSection = 8;
    int introBars = 4;

    double BarSeconds() const { return 4.0 * 60.0 / bpm; }
    int Bars() const;
    // The length of the track; a track that ends gets a few seconds for its last chord to ring.
    double Seconds() const;
};

// Track 0 is the relaxed track of the setup screens (it loops); 1 to 4 are the match tracks.
inline constexpr int kComposedTracks = 5;
TrackPlan PlanTrack(int number);
SynthSound ComposeTrack(int number, int sampleRate);

}  // namespace hexfront
