#pragma once
// The sound bank: one row per sound the game can play, with its volume group, how many takes
// it has, how long it may last and how loud it is levelled, and the recipe that makes it. A set
// ("tank_moveSounds") is one row with several takes; the player picks one each time.

#include <span>
#include <string>
#include <string_view>

#include "audio/dsp.h"
#include "match/settings/display_audio.h"

namespace hexfront {

struct SoundEntry {
    std::string_view name;
    VolumeGroup group = VolumeGroup::Effects;
    int variants = 1;
    double maxSeconds = 2.0;
    double loudness = -18.0;  // LUFS the takes are levelled to
    SynthSound (*make)(int rate, int variant) = nullptr;
    bool music = false;
    bool loops = false;
};

std::span<const SoundEntry> AllSounds();
const SoundEntry* FindSound(std::string_view name);

// Effects are made at 32 kHz, music (long, soft, streamed) at 22.05 kHz.
int RenderRate(const SoundEntry& entry);
// Makes one take, levelled and with clean edges (a loop keeps its seam instead).
SynthSound RenderSound(const SoundEntry& entry, int variant, int rate);
SynthSound RenderSound(const SoundEntry& entry, int variant);
// "tank_moveSounds_2.wav" for the second take of a set, "refuel.wav" for a single sound.
std::string VariantFileName(const SoundEntry& entry, int variant);

// No take may come closer to full scale than this.
inline constexpr float kPeakCeiling = 0.89f;  // -1 dBFS

}  // namespace hexfront
