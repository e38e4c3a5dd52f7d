/*
 * Runs the fade tasks on a scheduler that the tests step frame by frame, and reads volume and play
 * state back from a recording platform. Nothing advances between RunFrames calls, so the volume
 * halfway through a fade can be checked exactly. The last test covers the mapping from sound class
 * numbers to volume groups.
 */
#include <gtest/gtest.h>

#include "frontend/sound_fades.h"
#include "frontend_test_support.h"

namespace hexfront {
namespace {

using testing::RecordingPlatform;

TEST(SoundFades, FadingInClimbsByAStepAFrameAndEndsExactlyAtTheReference) {
    Scheduler scheduler;
    RecordingPlatform audio;
    const TaskHandle fade =
        scheduler.Start(FadeInSound(scheduler, audio, kThemeSound, 1.0, 0.4f, true));
    EXPECT_TRUE(audio.IsPlaying(kThemeSound));
    EXPECT_FLOAT_EQ(audio.Volume(kThemeSound), 0.0f);
    // Half of a one-second fade at 60 frames a second: 30/60 of 0.4 is 0.2.
    scheduler.RunFrames(30);
    EXPECT_NEAR(audio.Volume(kThemeSound), 0.2f, 1e-4f);
    // Makes 61 frames, one past the sixty steps, so the task has surely ended.
    scheduler.RunFrames(31);
    EXPECT_TRUE(fade.IsDone());
    EXPECT_EQ(audio.Volume(kThemeSound), 0.4f);
}

TEST(SoundFades, FadingOutStopsTheSoundAtSilence) {
    Scheduler scheduler;
    RecordingPlatform audio;
    audio.Play(kThemeSound, true);
    audio.SetVolume(kThemeSound, 0.5f);
    const TaskHandle fade = scheduler.Start(FadeOutSound(scheduler, audio, kThemeSound, 0.5, 0.5f));
    // Half a second is 30 frames, so 15 leave half of 0.5.
    scheduler.RunFrames(15);
    EXPECT_NEAR(audio.Volume(kThemeSound), 0.25f, 1e-4f);
    EXPECT_TRUE(audio.IsPlaying(kThemeSound));
    scheduler.RunFrames(16);
    EXPECT_TRUE(fade.IsDone());
    EXPECT_EQ(audio.Volume(kThemeSound), 0.0f);
    EXPECT_FALSE(audio.IsPlaying(kThemeSound));
}

TEST(SoundFades, ASilentSettingStillEnds) {
    Scheduler scheduler;
    RecordingPlatform audio;
    audio.Play(kThemeSound, true);
    audio.SetVolume(kThemeSound, 0.3f);
    const TaskHandle out = scheduler.Start(FadeOutSound(scheduler, audio, kThemeSound, 2.0, 0.0f));
    const TaskHandle in =
        scheduler.Start(FadeInSound(scheduler, audio, kClickSound, 2.0, 0.0f, false));
    // Two seconds would take 120 frames; with a zero reference both tasks must end within two.
    scheduler.RunFrames(2);
    EXPECT_TRUE(out.IsDone());
    EXPECT_TRUE(in.IsDone());
    EXPECT_FALSE(audio.IsPlaying(kThemeSound));
}

TEST(SoundFades, TheDesignsSoundClassesMapToTheVolumeGroups) {
    EXPECT_EQ(GroupOfSoundClass(3), VolumeGroup::Music);
    EXPECT_EQ(GroupOfSoundClass(2), VolumeGroup::Ambient);
    EXPECT_EQ(GroupOfSoundClass(1), VolumeGroup::Effects);
    EXPECT_EQ(GroupOfSoundClass(7), VolumeGroup::Effects);
}

}  // namespace
}  // namespace hexfront
