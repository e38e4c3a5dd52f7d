/*
 * Checks the sound bank and the composer by rendering their sounds and measuring the samples. The
 * names the game asks for are matched against the recipes in both directions, then each effect
 * take is rendered and tested for length, peak, loudness, offset and silent edges. Music is left
 * out of that loop and covered by the composer tests, which look at the plan of a track first and
 * at rendered audio second. Samples are interleaved stereo, so frame f sits at indices 2f and 2f +
 * 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "audio/composer.h"
#include "audio/sound_bank.h"
#include "audio/sound_names.h"
#include "model/unit_catalogue.h"

namespace hexfront {
namespace {

// Averages the squares of both channels over a window given in seconds. The window is cut to what
// the sound still holds. The inner min keeps the unsigned subtraction from wrapping when the start
// lies past the end: with 8000 frames and a start at 9000 it gives 8000 - 8000 = 0, and the result
// is 0.
double Rms(const SynthSound& s, double from, double seconds) {
    const auto first = static_cast<std::size_t>(from * s.sampleRate);
    const auto count = std::min(s.Frames() - std::min(s.Frames(), first),
                                static_cast<std::size_t>(seconds * s.sampleRate));
    double sum = 0.0;
    for (std::size_t f = first; f < first + count; ++f) {
        sum += 0.5 *
               (s.samples[2 * f] * s.samples[2 * f] + s.samples[2 * f + 1] * s.samples[2 * f + 1]);
    }
    return count > 0 ? std::sqrt(sum / static_cast<double>(count)) : 0.0;
}

TEST(SoundBank, EveryNameTheGameAsksForHasARecipeAndEveryRecipeIsAskedFor) {
    std::set<std::string_view> asked(AllRequestedSoundNames().begin(),
                                     AllRequestedSoundNames().end());
    for (const std::string_view name : asked) {
        EXPECT_NE(FindSound(name), nullptr) << name;
    }
    for (const SoundEntry& entry : AllSounds()) {
        EXPECT_TRUE(asked.contains(entry.name)) << entry.name << " is made but never asked for";
    }
    // And the tables behind the names leave nothing out.
    for (int sound = 0; sound <= static_cast<int>(BattleSound::radioReinforcementsArrived);
         ++sound) {
        // The casts walk the enum by number from 0 to its last tested value, so the enumerators
        // must stay contiguous. One added after radioReinforcementsArrived is tested only if the
        // loop bound moves with it.
        EXPECT_NE(FindSound(SoundNameOf(static_cast<BattleSound>(sound))), nullptr) << sound;
    }
    for (int sound = 0; sound <= static_cast<int>(SelectionSound::selectPlane); ++sound) {
        EXPECT_NE(FindSound(SoundNameOf(static_cast<SelectionSound>(sound))), nullptr) << sound;
    }
    for (const UnitKind& kind : AllUnitKinds()) {
        for (const MovingSound terrain : {MovingSound::openGround, MovingSound::forest}) {
            const std::optional<std::string_view> set = MovingSoundSetOf(kind.role, terrain);
            // Artillery is the one role that must have no moving set, and skipping on here keeps
            // the dereference of the optional below from running on an empty value.
            if (kind.role == UnitRole::artillery) {
                EXPECT_FALSE(set.has_value()) << "artillery moves silently";
                continue;
            }
            ASSERT_TRUE(set.has_value()) << kind.id;
            const SoundEntry* entry = FindSound(*set);
            ASSERT_NE(entry, nullptr) << *set;
            EXPECT_GE(entry->variants, 3) << *set << " needs several takes";
        }
    }
    // Spot checks of roles that borrow another's sounds: mlrs moves with the apc set and aa with
    // the tank set.
    EXPECT_EQ(*MovingSoundSetOf(UnitRole::infantryAT, MovingSound::forest),
              "infantryMovingForestNormalSounds");
    EXPECT_EQ(*MovingSoundSetOf(UnitRole::mlrs, MovingSound::openGround), "apc_moveSounds");
    EXPECT_EQ(*MovingSoundSetOf(UnitRole::aa, MovingSound::openGround), "tank_moveSounds");
    EXPECT_EQ(*MovingSoundSetOf(UnitRole::landerTransport, MovingSound::openGround),
              "hovercraftMoveSounds");
    EXPECT_EQ(VictoryFanfareOf(Faction::Soviet), "sovietFanfare");
    EXPECT_EQ(RecruitSoundOf(TypeOfUnit::naval), "recruitMotor");
}

TEST(SoundBank, TheGroupsAreTheSlidersOfTheOptions) {
    for (const std::string_view name :
         {"selectInfantry", "selectCarSmall", "selectCarMedium", "selectTank", "selectPlane",
          "RadioReinforcementsArrivedSound"}) {
        EXPECT_EQ(FindSound(name)->group, VolumeGroup::Ambient) << name;
    }
    for (const SoundEntry& entry : AllSounds()) {
        // This holds in both directions: a music entry must be in the Music group, and nothing
        // else may be in it.
        EXPECT_EQ(entry.group == VolumeGroup::Music, entry.music) << entry.name;
    }
    EXPECT_EQ(FindSound("germanFanfare")->group, VolumeGroup::Effects);
    EXPECT_EQ(FindSound("refuel")->group, VolumeGroup::Effects);
}

// Every take of every effect, as the game will play it.
TEST(SoundBank, EveryEffectIsAudibleWithinItsLengthLevelledCentredNeverClipsAndEdgesAreSilent) {
    for (const SoundEntry& entry : AllSounds()) {
        if (entry.music) {
            continue;
        }
        std::vector<SynthSound> takes;
        for (int variant = 0; variant < entry.variants; ++variant) {
            const std::string what = VariantFileName(entry, variant);
            const SynthSound sound = RenderSound(entry, variant);
            takes.push_back(sound);
            // This has to stop the test on an empty sound, because the mean below divides by the
            // sample count and Frames() - 1 would wrap round to a huge index.
            ASSERT_GT(sound.Frames(), 0u) << what;
            EXPECT_GE(sound.Seconds(), 0.05) << what;
            EXPECT_LE(sound.Seconds(), entry.maxSeconds) << what;
            const float peak = Peak(sound);
            EXPECT_LE(peak, kPeakCeiling + 1e-4f) << what;
            EXPECT_GT(peak, 0.05f) << what;
            // Levelled to its mark, unless the peak ceiling held it back.
            const double lufs = IntegratedLoudness(sound);
            // A peak within 0.01 of the ceiling means the level could not be raised further, so
            // such a take may fall up to 6 below its loudness mark. The others must land within
            // 0.5 of it.
            if (peak < kPeakCeiling - 0.01f) {
                EXPECT_NEAR(lufs, entry.loudness, 0.5) << what;
            } else {
                EXPECT_GT(lufs, entry.loudness - 6.0) << what;
            }
            // Centred on zero: an offset would eat headroom and thump where the sound is cut.
            double sum = 0.0;
            for (const float x : sound.samples) {
                sum += x;
            }
            EXPECT_LT(std::abs(sum / static_cast<double>(sound.samples.size())), 0.002) << what;
            for (const std::size_t f : {std::size_t{0}, sound.Frames() - 1}) {
                EXPECT_LT(std::abs(sound.samples[2 * f]), 1e-3f) << what << " frame " << f;
                EXPECT_LT(std::abs(sound.samples[2 * f + 1]), 1e-3f) << what << " frame " << f;
            }
        }
        // The takes of a set are different takes, not copies.
        for (std::size_t i = 1; i < takes.size(); ++i) {
            EXPECT_NE(takes[i].samples, takes[0].samples) << entry.name << " take " << i + 1;
        }
    }
}

TEST(SoundBank, ASoundIsTheSameEachTimeItIsMade) {
    const SoundEntry& explosion = *FindSound("explosionSounds");
    // Variant 2 is rendered twice and compared sample for sample, so any randomness in a recipe
    // has to come from a repeatable seed and not from state that carries over between renders.
    EXPECT_EQ(RenderSound(explosion, 2).samples, RenderSound(explosion, 2).samples);
}

TEST(SoundBank, TheFanfaresEachHaveTheirOwnCharacter) {
    // Different lengths and different loudness over time: a march, a bugle call, a slow anthem.
    const double german = RenderSound(*FindSound("germanFanfare"), 0).Seconds();
    const double american = RenderSound(*FindSound("americanFanfare"), 0).Seconds();
    const double soviet = RenderSound(*FindSound("sovietFanfare"), 0).Seconds();
    EXPECT_LT(american, german);
    EXPECT_LT(german, soviet);
    for (const double seconds : {german, american, soviet}) {
        EXPECT_GT(seconds, 4.0);
    }
}

TEST(Composer, EachMatchTrackLastsTwoToThreeMinutesWithItsOwnTempoAndKey) {
    std::set<double> tempos;
    std::set<std::pair<int, bool>> keys;
    // Track 0 is the relaxed track that loops, so match tracks start at 1 and track n has its name
    // at index n - 1.
    for (int track = 1; track < kComposedTracks; ++track) {
        const TrackPlan plan = PlanTrack(track);
        EXPECT_GE(plan.Seconds(), 120.0) << plan.title;
        EXPECT_LE(plan.Seconds(), 180.0) << plan.title;
        EXPECT_FALSE(plan.loops) << plan.title;
        tempos.insert(plan.bpm);
        keys.insert({plan.tonic, plan.minor});
        // A form with a return: the A theme comes back after something else.
        const auto firstA = std::find(plan.form.begin(), plan.form.end(), Section::themeA);
        const auto b = std::find(firstA, plan.form.end(), Section::themeB);
        EXPECT_NE(std::find(b, plan.form.end(), Section::themeA), plan.form.end()) << plan.title;
        const SoundEntry* entry = FindSound(MatchTrackNames()[static_cast<std::size_t>(track - 1)]);
        ASSERT_NE(entry, nullptr);
        EXPECT_LE(plan.Seconds(), entry->maxSeconds);
    }
    EXPECT_EQ(tempos.size(), 4u);
    // A key is the tonic together with the mode, so two tracks may share a tonic if one is major
    // and the other minor.
    EXPECT_EQ(keys.size(), 4u);
    EXPECT_TRUE(PlanTrack(0).loops);
    EXPECT_EQ(MatchTrackNames().size(), 4u);
}

// Made at a low rate so the test stays quick; the notes and the form are the same at any rate.
constexpr int kTestRate = 8000;

TEST(Composer, AMatchTrackPlaysAllThroughAndEndsInSilence) {
    const SoundEntry& entry = *FindSound("matchTrack3");
    const SynthSound track = RenderSound(entry, 0, kTestRate);
    EXPECT_NEAR(track.Seconds(), PlanTrack(3).Seconds(), 0.01);
    EXPECT_LE(Peak(track), kPeakCeiling + 1e-4f);
    // The windows of two seconds stop more than five seconds before the end, so the closing bars
    // may fade. In a track of 150 s the last window starts at 142 s and ends at 144 s.
    for (double at = 0.0; at + 4.0 < track.Seconds() - 3.0; at += 2.0) {
        EXPECT_GT(Rms(track, at, 2.0), 0.005) << "silent at " << at << " s";
    }
    EXPECT_LT(Rms(track, track.Seconds() - 0.05, 0.05), 1e-3);
    EXPECT_LT(std::abs(track.samples.back()), 1e-3f);
}

TEST(Composer, TheRelaxedTrackLoopsWithoutASeam) {
    const SynthSound track = RenderSound(*FindSound("relaxedIntro"), 0, kTestRate);
    const std::size_t frames = track.Frames();
    EXPECT_NEAR(track.Seconds(), PlanTrack(0).Seconds(), 0.01);
    float largestStep = 0.0f;
    for (std::size_t f = 1; f < frames; ++f) {
        largestStep =
            std::max(largestStep, std::abs(track.samples[2 * f] - track.samples[2 * f - 2]));
    }
    // Going from the last frame back to the first is treated as one more step of the left channel.
    // It may be no larger than the largest step inside the track, otherwise the loop would click.
    EXPECT_LE(std::abs(track.samples[0] - track.samples[2 * (frames - 1)]), largestStep);
    // It still sounds at the join: the end runs into the start.
    EXPECT_GT(Rms(track, track.Seconds() - 0.5, 0.5), 0.2 * Rms(track, 0.0, 0.5));
}

}  // namespace
}  // namespace hexfront
