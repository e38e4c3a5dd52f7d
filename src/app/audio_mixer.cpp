/*
 * Plays the bank's effects and music through SDL2_mixer, keeping a volume for each sound even when
 * there is no device. Open starts a worker that fills ready_ under mutex_; Play looks a sound up
 * there and hands it to a mixer channel or to the single music stream. A track asked for while
 * another sounds waits in nextMusic_ until Update, called once a frame, finds the music silent and
 * starts it. Samples must outlive the mixer's use of them, so a chunk or stream is freed before
 * its bytes are cleared or replaced.
 */
#include "app/audio_mixer.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "platform/log.h"

namespace hexfront {
namespace {

// Enough for a busy turn: several units firing, explosions, the radio, an engine or two.
constexpr int kChannels = 24;
// How long a sound stopped early or a track replaced takes to fall silent, instead of a click.
constexpr int kSoftStopMs = 40;

// Turns a 0 to 1 volume into the mixer's integer scale, whose maximum is 128: 0.5 gives 64, and
// anything above 1 still gives 128.
int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// ALSA writes to stderr on its own while SDL looks for a sound card; a machine without one is no
// problem of the player's, so those lines wait for --verbose like the rest.
void LogAlsa(const char* /*file*/, int /*line*/, const char* /*function*/, int /*err*/,
             const char* format, ...) {
    // A longer message is cut to 511 characters and still ends in a null.
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    Log::Debug(std::string("ALSA: ") + text);
}

}  // namespace

// Gives each sound of the bank an entry at full volume. SetVolume changes existing entries but
// adds none, so these are the names it accepts.
AudioMixer::AudioMixer() : cosmetic_(0x736f756e64ULL) {
    for (const SoundEntry& entry : AllSounds()) {
        volumes_[std::string(entry.name)] = 1.0f;
    }
}

std::filesystem::path SoundFolder(const std::filesystem::path& assetsRoot) {
    // Installed, the rendered sounds stand beside the assets (share/hexfront/sounds); in a build
    // folder, beside the program that the build rendered them for.
    std::error_code error;
    // A root of share/hexfront/assets gives share/hexfront/sounds. The error code overload below
    // makes an unreadable path count as absent instead of throwing.
    const std::filesystem::path installed = assetsRoot.parent_path() / "sounds";
    if (std::filesystem::is_directory(installed, error)) {
        return installed;
    }
    // SDL hands over a string the caller must free, or null when it cannot tell; the current
    // directory then stands in.
    char* base = SDL_GetBasePath();
    std::filesystem::path folder = base != nullptr ? std::filesystem::path(base) : ".";
    SDL_free(base);
    return folder / "sounds";
}

// Tries once: tried_ is set before anything can fail, so a second call does nothing, whether the
// first worked or not. Each failure undoes the steps before it and leaves open_ false, which the
// other methods check before they touch the mixer.
void AudioMixer::Open(const std::filesystem::path& soundFolder) {
    if (tried_) {
        return;
    }
    tried_ = true;
    // Set before the audio subsystem starts, because the search for a card is what produces these
    // messages.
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
    // The device may run at another rate or channel count than the one asked for, so the real
    // values are read back.
    int frequency = 44100;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    if (format != AUDIO_S16SYS) {
        // Our takes are 16-bit; a device that insists on another format plays nothing of ours.
        Log::Info("No sound, playing silent: the sound device does not take 16-bit samples");
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // Resample needs both values: raw samples handed to the mixer are played as they are, with no
    // conversion.
    rate_ = frequency;
    deviceChannels_ = std::max(1, channels);
    Mix_AllocateChannels(kChannels);
    // An index in channels_ is also the mixer's channel number, so both counts must stay equal.
    channels_.resize(kChannels);
    open_ = true;
    // The folder is copied into the thread, as the caller's path may be gone before the thread
    // reads it. The thread also uses this object, so the destructor has to join it.
    loader_ = std::thread([this, folder = soundFolder] {
        const auto began = std::chrono::steady_clock::now();
        int rendered = 0;
        LoadBank(
            folder, stopLoading_,
            [this](LoadedSound sound) {
                // The lock covers one insertion, not the loading, so Play never waits for a whole
                // file to be read. A map keeps its entries in place as others are added, which
                // lets nextMusic_ point into ready_.
                const std::lock_guard lock(mutex_);
                ready_[std::string(sound.entry->name)] = std::move(sound);
            },
            rendered);
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now() - began)
                            .count();
        if (stopLoading_) {
            return;
        }
        if (rendered > 0) {
            Log::Warning(std::to_string(rendered) +
                         " sounds made again in memory: " + folder.string() + " lacks them");
        }
        Log::Debug("Sounds ready after " + std::to_string(ms) + " ms");
    });
}

// The worker is stopped and joined first, since it writes to members that are about to go.
// Playback halts next, then the chunks and the stream are freed, and only then does the device
// close.
AudioMixer::~AudioMixer() {
    stopLoading_ = true;
    if (loader_.joinable()) {
        loader_.join();
    }
    if (!open_) {
        return;
    }
    Mix_HaltChannel(-1);
    ReleaseMusic();
    for (Channel& channel : channels_) {
        Release(channel);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Frees the chunk before the samples it points to. The mixer does not own samples given to it raw,
// so pcm has to be cleared separately. The channel's name and gain remain.
void AudioMixer::Release(Channel& channel) {
    if (channel.chunk != nullptr) {
        Mix_FreeChunk(channel.chunk);
        channel.chunk = nullptr;
    }
    channel.pcm.clear();
}

// The stream may still be reading musicBytes_, so it is halted and freed before the bytes are
// cleared. With music_ empty, no name matches a loaded track any more.
void AudioMixer::ReleaseMusic() {
    Mix_HaltMusic();
    if (musicStream_ != nullptr) {
        Mix_FreeMusic(musicStream_);
        musicStream_ = nullptr;
    }
    musicBytes_.clear();
    music_.clear();
}

// A channel keeps its sound's name after the sound ends, so the name alone does not prove that it
// is playing.
bool AudioMixer::ChannelPlays(std::size_t index, std::string_view sound) const {
    return channels_[index].sound == sound && Mix_Playing(static_cast<int>(index)) != 0;
}

// An unknown name is logged even when the game runs silent. The lock is held until the sound has
// been handed over, because the helpers read the entry in ready_; they must not lock mutex_
// themselves, as it is not recursive.
void AudioMixer::Play(std::string_view sound, bool loop) {
    const SoundEntry* entry = FindSound(sound);
    if (entry == nullptr) {
        Log::Error("There is no sound \"" + std::string(sound) + "\"");
        return;
    }
    if (!open_) {
        return;
    }
    const std::lock_guard lock(mutex_);
    const auto found = ready_.find(sound);
    if (found == ready_.end()) {
        Log::Debug("The sound \"" + std::string(sound) + "\" is not ready yet");
        return;
    }
    if (entry->music) {
        PlayMusic(found->second, loop);
    } else {
        PlayEffect(found->second, loop);
    }
}

// Counts the copies already sounding, gets a channel, then picks and resamples a take into that
// channel's own buffer. The caller holds mutex_, and a set without takes plays nothing.
void AudioMixer::PlayEffect(const LoadedSound& sound, bool loop) {
    if (sound.takes.empty()) {
        return;
    }
    std::vector<ChannelUse> uses(channels_.size());
    int alreadyPlaying = 0;
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        uses[i] = {channels_[i].sound, Mix_Playing(static_cast<int>(i)) != 0};
        alreadyPlaying += uses[i].playing && uses[i].sound == sound.entry->name ? 1 : 0;
    }
    const std::optional<std::size_t> index = ChooseChannel(uses, sound.entry->name);
    if (!index) {
        return;  // already sounding as often as the mix can take
    }
    const int number = static_cast<int>(*index);
    Channel& channel = channels_[*index];
    // The old chunk points into pcm, so it goes before pcm is replaced; freeing it also silences
    // the channel if it was still sounding.
    Release(channel);
    const auto last = lastTake_.find(sound.entry->name);
    // The last pick is passed along, with -1 standing for a sound not played before.
    const int pick = PickTake(cosmetic_, static_cast<int>(sound.takes.size()),
                              last != lastTake_.end() ? last->second : -1);
    lastTake_[std::string(sound.entry->name)] = pick;
    // Declared outside the call because the take returned may refer to it, and it is read until
    // the resampling is done.
    Take scratch;
    const Take& take = TakeToPlay(sound.takes[static_cast<std::size_t>(pick)], scratch);
    // A loop keeps its pitch, so it joins itself; a single play varies a little.
    const PlayVariation variation = loop ? PlayVariation{} : DrawVariation(cosmetic_);
    if (take.stereo.empty()) {
        Log::Debug("The sound \"" + std::string(sound.entry->name) +
                   "\" has lost its file since the start: " +
                   sound.takes[static_cast<std::size_t>(pick)].file.string());
        return;
    }
    // The samples are kept in the channel because the chunk made next only points at them. Its
    // length is in bytes: 88200 samples of 16 bits make 176400.
    channel.pcm = Resample(take, rate_, deviceChannels_, variation.pitch);
    channel.chunk =
        Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(channel.pcm.data()),
                          static_cast<Uint32>(channel.pcm.size() * sizeof(std::int16_t)));
    if (channel.chunk == nullptr) {
        Log::Error("The sound \"" + std::string(sound.entry->name) +
                   "\" cannot be played: " + Mix_GetError());
        return;
    }
    channel.sound = std::string(sound.entry->name);
    // Kept so that SetVolume can apply it again to a sound in progress. A volume of 0.5 with a
    // gain of 0.5 gives 0.25, or 32 of 128.
    channel.gain = variation.gain * CrowdGain(alreadyPlaying) * kMixHeadroom;
    // Set before playing, or the sound would begin at the level the channel's last user left.
    Mix_Volume(number, MixVolume(Volume(channel.sound) * channel.gain));
    Mix_PlayChannel(number, channel.chunk, loop ? -1 : 0);
}

// Starts the track at once when the music is silent; otherwise fades out what sounds and leaves
// the start to Update. The latest request wins: with A sounding, asking for B and then C within
// the fade starts only C.
void AudioMixer::PlayMusic(const LoadedSound& sound, bool loop) {
    if (musicStream_ != nullptr && Mix_PlayingMusic() != 0) {
        // A fade already under way, from Stop or an earlier request, is left to finish rather than
        // begun again.
        if (Mix_FadingMusic() != MIX_FADING_OUT) {
            Mix_FadeOutMusic(kSoftStopMs);
        }
        nextMusic_ = &sound;
        nextLoops_ = loop;
        return;
    }
    StartMusic(sound, loop);
}

// Needs mutex_ held, as both callers do. The waiting request is cleared before loading, so a track
// that fails to load is not tried again every frame.
void AudioMixer::StartMusic(const LoadedSound& sound, bool loop) {
    nextMusic_ = nullptr;
    ReleaseMusic();
    if (!sound.musicFile.empty()) {
        musicStream_ = Mix_LoadMUS(sound.musicFile.string().c_str());
    } else if (!sound.musicWav.empty()) {
        // The stream reads this copy for as long as the track plays, because SDL_RWFromConstMem
        // does not copy the bytes. The final 1 in the load call makes the mixer close the stream.
        musicBytes_ = sound.musicWav;
        SDL_RWops* stream =
            SDL_RWFromConstMem(musicBytes_.data(), static_cast<int>(musicBytes_.size()));
        musicStream_ = stream != nullptr ? Mix_LoadMUSType_RW(stream, MUS_WAV, 1) : nullptr;
    }
    if (musicStream_ == nullptr) {
        Log::Error("The music \"" + std::string(sound.entry->name) +
                   "\" cannot be played: " + Mix_GetError());
        return;
    }
    music_ = std::string(sound.entry->name);
    Mix_VolumeMusic(MixVolume(Volume(music_)));
    // For music a single play is 1, where the effects' call takes 0 extra repeats.
    Mix_PlayMusic(musicStream_, loop ? -1 : 1);
}

void AudioMixer::Update() {
    if (!open_) {
        return;
    }
    // A sound that has finished lets go of its samples at once, so the memory a busy turn takes
    // is that of what sounds now, not of everything played since the start.
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        if (channels_[i].chunk != nullptr && Mix_Playing(static_cast<int>(i)) == 0) {
            Release(channels_[i]);
        }
    }
    if (nextMusic_ != nullptr && Mix_PlayingMusic() == 0) {
        // The waiting track lives in ready_, which the loader may still be filling.
        const std::lock_guard lock(mutex_);
        StartMusic(*nextMusic_, nextLoops_);
    }
}

// Drops a waiting track, fades the loaded one, or fades every channel playing the effect. Dropping
// a waiting track leaves the fade of the one before it running, so both end in silence.
void AudioMixer::Stop(std::string_view sound) {
    if (!open_) {
        return;
    }
    if (nextMusic_ != nullptr && nextMusic_->entry->name == sound) {
        nextMusic_ = nullptr;
        return;
    }
    if (!music_.empty() && music_ == sound) {
        Mix_FadeOutMusic(kSoftStopMs);
        return;
    }
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        if (ChannelPlays(i, sound)) {
            Mix_FadeOutChannel(static_cast<int>(i), kSoftStopMs);
        }
    }
}

// The value is stored even without a device, and later plays read it. Sounds in progress change at
// once, effects with their own gain multiplied in.
void AudioMixer::SetVolume(std::string_view sound, float volume) {
    const auto found = volumes_.find(sound);
    if (found == volumes_.end()) {
        return;
    }
    found->second = std::clamp(volume, 0.0f, 1.0f);
    if (!open_) {
        return;
    }
    // While another track waits, the outgoing one keeps its level through the fade; StartMusic
    // reads the stored value for the new one.
    if (music_ == sound && nextMusic_ == nullptr) {
        Mix_VolumeMusic(MixVolume(found->second));
    }
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        if (channels_[i].sound == sound) {
            Mix_Volume(static_cast<int>(i), MixVolume(found->second * channels_[i].gain));
        }
    }
}

float AudioMixer::Volume(std::string_view sound) const {
    const auto found = volumes_.find(sound);
    return found != volumes_.end() ? found->second : 0.0f;
}

// The waiting track is checked first, so during a change of music the new track counts as playing
// and the old one does not. A sound stopped without a successor still counts until its fade ends.
bool AudioMixer::IsPlaying(std::string_view sound) const {
    if (!open_) {
        return false;
    }
    if (nextMusic_ != nullptr) {
        if (nextMusic_->entry->name == sound) {
            return true;  // about to start
        }
        if (music_ == sound) {
            return false;  // fading out for the next
        }
    }
    if (!music_.empty() && music_ == sound) {
        return Mix_PlayingMusic() != 0;
    }
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        if (ChannelPlays(i, sound)) {
            return true;
        }
    }
    return false;
}

void AudioMixer::SetGroupVolume(VolumeGroup group, float volume) {
    for (const SoundEntry& entry : AllSounds()) {
        if (entry.group == group) {
            SetVolume(entry.name, volume);
        }
    }
}

}  // namespace hexfront
