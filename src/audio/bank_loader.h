#pragma once
// Makes the sound bank ready off the main thread: each take is found in the folder the build
// rendered it into, or made again in memory when its file is missing or damaged (a program run
// from somewhere the build did not put its sounds). Takes on disk stay there until they play, and
// music is streamed, so the bank costs next to no memory however many sounds it holds.

#include <atomic>
#include <filesystem>
#include <functional>
#include <vector>

#include "audio/playback.h"
#include "audio/sound_bank.h"

namespace hexfront {

// One take of an effect: a file of ours, read each time it plays, or the take made in memory.
struct EffectTake {
    std::filesystem::path file;
    Take made;
};

struct LoadedSound {
    const SoundEntry* entry = nullptr;
    std::vector<EffectTake> takes;       // effects
    std::filesystem::path musicFile;     // music on disk, streamed as it plays ...
    std::vector<std::uint8_t> musicWav;  // ... or made in memory when the file is missing
};

// Hands over each sound as soon as it is ready, in the bank's order (the front end's first).
// Returns early when `stop` is set. Counts the takes made again instead of read in `rendered`.
void LoadBank(const std::filesystem::path& folder, const std::atomic<bool>& stop,
              const std::function<void(LoadedSound)>& ready, int& rendered);

Take ToTake(const SynthSound& sound);
// The samples of the take: read from its file into `scratch`, or the take made in memory. Empty
// when the file has gone or been damaged since the bank was loaded.
const Take& TakeToPlay(const EffectTake& take, Take& scratch);
// Reads a WAV file of ours; an empty sound when it is missing or not one of ours.
SynthSound ReadWavFile(const std::filesystem::path& file);
// Whether the file starts like a WAV of ours (16-bit PCM), without reading it whole.
bool LooksLikeOurWav(const std::filesystem::path& file);

}  // namespace hexfront
