#include "app/audio_mixer.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "app/sound_synth.h"
#include "frontend/front_platform.h"
#include "platform/log.h"

namespace hexfront {
namespace {

int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// ALSA writes to stderr on its own while SDL looks for a sound card; a machine without one is no
// problem of the player's, so those lines wait for --verbose like the rest.
void LogAlsa(const char* /*file*/, int /*line*/, const char* /*function*/, int /*err*/,
             const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    Log::Debug(std::string("ALSA: ") + text);
}

}  // namespace

void AudioMixer::Open() {
    if (open_ || !tracks_.empty()) {
        return;  // opened, or tried already
    }
    int channel = 0;
    for (const std::string_view name : kFrontendSounds) {
        tracks_[std::string(name)].channel = name == kThemeSound ? -1 : channel++;
    }
    snd_lib_error_set_handler(LogAlsa);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("No sound, playing silent: ") + SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Info(std::string("No sound, playing silent: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    int frequency = 44100;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    rate_ = frequency;
    Mix_AllocateChannels(channel);
    open_ = true;
    themeWav_ = std::async(std::launch::async, [rate = std::max(11025, rate_ / 2)] {
        return ToWav16(SynthesizeTheme(rate));
    });
}

AudioMixer::~AudioMixer() {
    if (themeWav_.valid()) {
        themeWav_.wait();
    }
    if (!open_) {
        return;
    }
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (theme_ != nullptr) {
        Mix_FreeMusic(theme_);
    }
    for (auto& [name, track] : tracks_) {
        if (track.chunk != nullptr) {
            Mix_FreeChunk(track.chunk);
        }
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Music* AudioMixer::Theme() {
    if (theme_ == nullptr && themeWav_.valid()) {
        // Made long before the menu asks for it; if not, this waits for it once.
        themeBytes_ = themeWav_.get();
        SDL_RWops* stream =
            SDL_RWFromConstMem(themeBytes_.data(), static_cast<int>(themeBytes_.size()));
        theme_ = stream != nullptr ? Mix_LoadMUSType_RW(stream, MUS_WAV, 1) : nullptr;
        if (theme_ == nullptr) {
            Log::Error(std::string("The theme cannot be played: ") + Mix_GetError());
        }
    }
    return theme_;
}

AudioMixer::Track* AudioMixer::Find(std::string_view sound) {
    const auto found = tracks_.find(sound);
    return found == tracks_.end() ? nullptr : &found->second;
}

const AudioMixer::Track* AudioMixer::Find(std::string_view sound) const {
    const auto found = tracks_.find(sound);
    return found == tracks_.end() ? nullptr : &found->second;
}

Mix_Chunk* AudioMixer::ChunkOf(std::string_view sound, Track& track) {
    if (track.chunk != nullptr) {
        return track.chunk;
    }
    track.pcm = ToPcm16(SynthesizeSound(sound, rate_));
    if (track.pcm.empty()) {
        return nullptr;
    }
    track.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(track.pcm.data()),
                                    static_cast<Uint32>(track.pcm.size() * sizeof(std::int16_t)));
    if (track.chunk == nullptr) {
        Log::Error("The sound \"" + std::string(sound) + "\" cannot be played: " + Mix_GetError());
    }
    return track.chunk;
}

void AudioMixer::Play(std::string_view sound, bool loop) {
    Track* track = Find(sound);
    if (track == nullptr) {
        Log::Error("There is no sound \"" + std::string(sound) + "\"");
        return;
    }
    if (!open_) {
        return;
    }
    if (track->channel < 0) {
        if (Mix_Music* music = Theme()) {
            Mix_VolumeMusic(MixVolume(track->volume));
            Mix_PlayMusic(music, loop ? -1 : 1);
        }
        return;
    }
    Mix_Chunk* chunk = ChunkOf(sound, *track);
    if (chunk == nullptr) {
        return;
    }
    Mix_Volume(track->channel, MixVolume(track->volume));
    Mix_PlayChannel(track->channel, chunk, loop ? -1 : 0);
}

void AudioMixer::Stop(std::string_view sound) {
    if (Track* track = Find(sound)) {
        if (open_ && track->channel < 0) {
            Mix_HaltMusic();
        } else if (open_) {
            Mix_HaltChannel(track->channel);
        }
    }
}

void AudioMixer::SetVolume(std::string_view sound, float volume) {
    if (Track* track = Find(sound)) {
        track->volume = std::clamp(volume, 0.0f, 1.0f);
        if (open_ && track->channel < 0) {
            Mix_VolumeMusic(MixVolume(track->volume));
        } else if (open_) {
            Mix_Volume(track->channel, MixVolume(track->volume));
        }
    }
}

float AudioMixer::Volume(std::string_view sound) const {
    const Track* track = Find(sound);
    return track != nullptr ? track->volume : 0.0f;
}

bool AudioMixer::IsPlaying(std::string_view sound) const {
    const Track* track = Find(sound);
    if (track == nullptr || !open_) {
        return false;
    }
    return track->channel < 0 ? Mix_PlayingMusic() != 0 : Mix_Playing(track->channel) != 0;
}

}  // namespace hexfront
