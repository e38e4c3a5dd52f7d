/*
 * Chooses volume groups and runs the fades as tasks that move a sound's volume once per frame.
 * Each step is computed from the frame time, and the current volume is read back from the audio
 * every time, so a fade continues from whatever volume it finds.
 */
#include "frontend/sound_fades.h"

#include <string>

namespace hexfront {

VolumeGroup GroupOfSound(std::string_view sound) {
    return sound == kThemeSound ? VolumeGroup::Music : VolumeGroup::Effects;
}

VolumeGroup GroupOfSoundClass(int soundClass) {
    switch (soundClass) {
        case 3:
            return VolumeGroup::Music;
        case 2:
            return VolumeGroup::Ambient;
        default:
            return VolumeGroup::Effects;
    }
}

namespace {

// A zero or negative duration fades in one frame.
float StepOf(const Scheduler& scheduler, float reference, double seconds) {
    if (seconds <= 0.0) {
        return reference;
    }
    // With reference 0.8, a duration of 2 and a frame time of 0.05, the step is 0.02, so a full
    // fade takes about 40 frames.
    return static_cast<float>(static_cast<double>(reference) * scheduler.DeltaTime() / seconds);
}

// With a reference of 0 the loop is skipped, and the sound plays on at volume 0.
Task FadeIn(Scheduler* scheduler, AudioPlayback* audio, std::string sound, double seconds,
            float reference, bool loop) {
    audio->SetVolume(sound, 0.0f);
    audio->Play(sound, loop);
    while (audio->Volume(sound) < reference) {
        co_await NextFrame();
        const float next = audio->Volume(sound) + StepOf(*scheduler, reference, seconds);
        audio->SetVolume(sound, next < reference ? next : reference);
    }
    audio->SetVolume(sound, reference);
}

// Starting at half the reference takes half the duration, because the step depends on the
// reference and not on the starting volume.
Task FadeOut(Scheduler* scheduler, AudioPlayback* audio, std::string sound, double seconds,
             float reference) {
    while (audio->Volume(sound) > 0.0f) {
        co_await NextFrame();
        // A silent reference would never get anywhere: step by the whole volume instead.
        const float step =
            reference > 0.0f ? StepOf(*scheduler, reference, seconds) : audio->Volume(sound);
        const float next = audio->Volume(sound) - step;
        audio->SetVolume(sound, next > 0.0f ? next : 0.0f);
    }
    audio->SetVolume(sound, 0.0f);
    audio->Stop(sound);
}

}  // namespace

Task FadeInSound(Scheduler& scheduler, AudioPlayback& audio, std::string_view sound, double seconds,
                 float reference, bool loop) {
    // The name is copied into a string because the viewed characters may be gone when the task
    // resumes; the scheduler and audio must outlive the task.
    return FadeIn(&scheduler, &audio, std::string(sound), seconds, reference, loop);
}

Task FadeOutSound(Scheduler& scheduler, AudioPlayback& audio, std::string_view sound,
                  double seconds, float reference) {
    return FadeOut(&scheduler, &audio, std::string(sound), seconds, reference);
}

}  // namespace hexfront
