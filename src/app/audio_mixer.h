#pragma once
// Sound through SDL2_mixer: each of the front end's sounds has a channel of its own, a volume and
// a playing state. The sounds come from our synthesiser. The device is opened after the first
// frame is on screen (finding no sound card can take a tenth of a second), and the theme, the
// longest sound, is made on a worker thread meanwhile and played as music: a 16-bit WAV in memory
// at half the device's rate that the mixer converts as it plays, a few MB instead of tens.
// Without a sound device the game runs silent (the log says so) and every sound reports itself
// stopped.

#include <SDL_mixer.h>

#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace hexfront {

class AudioMixer {
  public:
    AudioMixer() = default;
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // Opens the sound device; until then sounds keep their volumes but play nothing.
    void Open();
    bool IsOpen() const { return open_; }
    void Play(std::string_view sound, bool loop);
    void Stop(std::string_view sound);
    void SetVolume(std::string_view sound, float volume);
    float Volume(std::string_view sound) const;
    bool IsPlaying(std::string_view sound) const;

  private:
    struct Track {
        int channel = -1;
        float volume = 1.0f;
        std::vector<std::int16_t> pcm;
        Mix_Chunk* chunk = nullptr;
    };
    Track* Find(std::string_view sound);
    const Track* Find(std::string_view sound) const;
    Mix_Chunk* ChunkOf(std::string_view sound, Track& track);
    Mix_Music* Theme();

    bool open_ = false;
    int rate_ = 44100;
    std::map<std::string, Track, std::less<>> tracks_;
    std::future<std::vector<std::uint8_t>> themeWav_;
    std::vector<std::uint8_t> themeBytes_;  // the music reads them while it plays
    Mix_Music* theme_ = nullptr;
};

}  // namespace hexfront
