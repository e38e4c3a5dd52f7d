#pragma once
// The front end's sounds: a soft click, a low "denied" buzz, a short rising chord for the logo,
// and the main menu's calm theme with a melody over chords that loops without a seam.

#include "audio/dsp.h"

namespace hexfront {

SynthSound SynthesizeClick(int sampleRate);
SynthSound SynthesizeDenied(int sampleRate);
SynthSound SynthesizeIntro(int sampleRate);
// 32 seconds that join end to start: the reverberation and the last notes' tails wrap round.
SynthSound SynthesizeTheme(int sampleRate);

}  // namespace hexfront
