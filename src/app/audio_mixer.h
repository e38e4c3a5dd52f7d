#pragma once
// Sound through SDL2_mixer. Every sound of the bank has a volume (its group's slider sets it, a
// fade moves it) and a playing state. Effects play on a pool of channels, at most a few of one
// sound at once, each take picked and varied a little with the cosmetic random source; music
// streams, one track at a time: a new track waits for the last one to fade out (a cut clicks).
//
// The sounds were rendered at build time into "sounds/" beside the program; a worker thread
// reads them after the first frame is on screen (finding no sound card can take a tenth of a
// second), and makes any missing take again in memory. A sound asked for before it is ready is
// skipped. Without a sound device the game runs silent (the log says so) and every sound
// reports itself stopped.

#include <SDL_mixer.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "audio/bank_loader.h"
#include "match/settings/display_audio.h"
#include "platform/random.h"

namespace hexfront {

// Where the game's rendered sounds are: beside the assets once installed, else beside the program.
std::filesystem::path SoundFolder(const std::filesystem::path& assetsRoot);

class AudioMixer {
  public:
    AudioMixer();
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // Opens the sound device and makes the bank in `soundFolder` ready, off the main thread; until
    // then sounds keep their volumes but play nothing.
    void Open(const std::filesystem::path& soundFolder);
    bool IsOpen() const { return open_; }
    void Play(std::string_view sound, bool loop);
    void Stop(std::string_view sound);
    void SetVolume(std::string_view sound, float volume);
    float Volume(std::string_view sound) const;
    bool IsPlaying(std::string_view sound) const;
    // Sets the volume of every sound of the group.
    void SetGroupVolume(VolumeGroup group, float volume);
    // Once a frame: finished sounds let go of their samples, and a track asked for while another
    // was still sounding starts when that one has faded out.
    void Update();

  private:
    struct Channel {
        std::string sound;
        float gain = 1.0f;  // this play's variation, crowding and headroom
        std::vector<std::int16_t> pcm;
        Mix_Chunk* chunk = nullptr;
    };
    void PlayEffect(const LoadedSound& sound, bool loop);
    void PlayMusic(const LoadedSound& sound, bool loop);
    void StartMusic(const LoadedSound& sound, bool loop);
    void Release(Channel& channel);
    void ReleaseMusic();
    bool ChannelPlays(std::size_t index, std::string_view sound) const;

    bool open_ = false;
    bool tried_ = false;
    int rate_ = 44100;
    int deviceChannels_ = 2;
    std::map<std::string, float, std::less<>> volumes_;
    std::vector<Channel> channels_;
    std::map<std::string, int, std::less<>> lastTake_;  // of each set, so it is not repeated
    GameRandom cosmetic_;

    // Filled by the loader, read by the main thread.
    mutable std::mutex mutex_;
    std::map<std::string, LoadedSound, std::less<>> ready_;
    std::atomic<bool> stopLoading_{false};
    std::thread loader_;

    std::string music_;                       // the track now loaded
    const LoadedSound* nextMusic_ = nullptr;  // waiting for the one before to fade out
    bool nextLoops_ = false;
    Mix_Music* musicStream_ = nullptr;
    std::vector<std::uint8_t> musicBytes_;  // a track made in memory, read while it plays
};

}  // namespace hexfront
