/*
 * Checks the playback helpers that stand between a request for a sound and the samples a device
 * gets: choosing a channel, varying pitch and level, picking a take, lowering the gain of a crowd
 * and resampling. Each is called directly with plain values, so no audio device is opened. The
 * random helpers draw from a generator with a fixed seed, which makes their runs repeatable. The
 * remaining checks compare results with hand-worked indices, gains and frame counts.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "audio/playback.h"

namespace hexfront {
namespace {

TEST(Playback, ANewSoundTakesAFreeChannelButNeverAFourthOfItsKindNorCutsAnother) {
    std::vector<ChannelUse> channels = {
        {"cannonFire", true}, {"refuel", true}, {"", false}, {"click", true}};
    EXPECT_EQ(ChooseChannel(channels, "cannonFire"), 2u);
    channels[2] = {"refuel", true};
    EXPECT_FALSE(ChooseChannel(channels, "cannonFire").has_value());  // all busy
    // Index 3 is free, yet cannonFire is refused because three of it already play; the next
    // request, for another sound, gets that same channel.
    channels = {{"cannonFire", true}, {"cannonFire", true}, {"cannonFire", true}, {"", false}};
    EXPECT_FALSE(ChooseChannel(channels, "cannonFire").has_value());
    EXPECT_EQ(ChooseChannel(channels, "explosionSounds"), 3u);
    // A channel that finished no longer counts against its sound.
    channels[0].playing = false;
    EXPECT_EQ(ChooseChannel(channels, "cannonFire"), 0u);
    EXPECT_FALSE(ChooseChannel({}, "click").has_value());
}

TEST(Playback, EachPlayVariesALittleInPitchAndLevelButNeverGetsLouder) {
    GameRandom cosmetic(7);
    std::set<double> pitches;
    for (int i = 0; i < 200; ++i) {
        const PlayVariation v = DrawVariation(cosmetic);
        EXPECT_GE(v.pitch, 0.979);
        EXPECT_LE(v.pitch, 1.021);
        EXPECT_LE(v.gain, 1.0f);
        EXPECT_GE(v.gain, 0.84f);
        pitches.insert(v.pitch);
    }
    EXPECT_GT(pitches.size(), 150u);
}

TEST(Playback, ASetNeverPlaysTheSameTakeTwiceRunningYetPlaysThemAll) {
    GameRandom cosmetic(11);
    std::set<int> played;
    int last = -1;
    for (int i = 0; i < 100; ++i) {
        // The -1 in the first round stands for no previous take, so it excludes none of 0 to 3.
        const int take = PickTake(cosmetic, 4, last);
        ASSERT_GE(take, 0);
        ASSERT_LT(take, 4);
        EXPECT_NE(take, last);
        played.insert(take);
        last = take;
    }
    EXPECT_EQ(played.size(), 4u);
    EXPECT_EQ(PickTake(cosmetic, 1, 0), 0);  // a single sound is itself every time
    EXPECT_EQ(PickTake(cosmetic, 2, 0), 1);
    EXPECT_EQ(PickTake(cosmetic, 2, 1), 0);
}

TEST(Playback, AVolleyOfOneSoundStaysUnderFullScale) {
    // Three plays of a take that peaks at the bank's ceiling, started together, still fit.
    float sum = 0.0f;
    for (int playing = 0; playing < kMaxSameSound; ++playing) {
        // CrowdGain takes the number of the same sound already playing, so the first play passes 0
        // and keeps its full level.
        sum += 0.89f * CrowdGain(playing) * kMixHeadroom;
    }
    EXPECT_LT(sum, 1.0f);
    EXPECT_FLOAT_EQ(CrowdGain(0), 1.0f);
    EXPECT_LT(CrowdGain(2), CrowdGain(1));
}

TEST(Playback, ResamplingFitsTheDeviceAndThePitch) {
    Take take;
    take.rate = 32000;
    for (int f = 0; f < 3200; ++f) {
        take.stereo.push_back(static_cast<std::int16_t>(f));
        take.stereo.push_back(static_cast<std::int16_t>(-f));
    }
    struct Case {
        int rate;
        int channels;
        double pitch;
        std::size_t frames;
    };
    // The take lasts 3200 / 32000 = 0.1 s, so 44100 Hz needs about 4410 frames, and pitch 2.0
    // halves 3200 to 1600. The tolerance of two frames leaves room for rounding at the end.
    for (const Case& c : {Case{32000, 2, 1.0, 3200}, Case{48000, 2, 1.0, 4799},
                          Case{32000, 2, 2.0, 1600}, Case{44100, 1, 1.0, 4410}}) {
        const std::vector<std::int16_t> out = Resample(take, c.rate, c.channels, c.pitch);
        const std::size_t frames = out.size() / static_cast<std::size_t>(c.channels);
        EXPECT_NEAR(static_cast<double>(frames), static_cast<double>(c.frames), 2.0) << c.rate;
    }
    const std::vector<std::int16_t> same = Resample(take, 32000, 2, 1.0);
    EXPECT_EQ(same, take.stereo);
    const std::vector<std::int16_t> mono = Resample(take, 32000, 1, 1.0);
    EXPECT_EQ(mono[100], 0);  // left and right cancel
    EXPECT_TRUE(Resample(Take{}, 44100, 2, 1.0).empty());
}

}  // namespace
}  // namespace hexfront
