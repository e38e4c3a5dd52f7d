/*
 * Keeps the constant table of sounds and turns a row of it into finished audio. A caller finds a
 * row by name or walks the table, then asks for a take: the row's recipe makes the samples at the
 * chosen rate, sounds that don't loop get their low end and edges treated, and levelling comes
 * last. The table lasts as long as the program, so the row pointers and spans handed out stay
 * valid.
 */
#include "audio/sound_bank.h"

#include <algorithm>

#include "audio/composer.h"
#include "audio/front_sounds.h"
#include "audio/recipes.h"

namespace hexfront {
namespace {

using VG = VolumeGroup;
namespace r = recipes;

// Fits a generator that takes only a rate into the two-argument shape of SoundEntry::make. The
// take number is dropped, so rows made this way keep to one variant: more would only repeat the
// same call.
template <SynthSound (*Make)(int)>
SynthSound Single(int rate, int) {
    return Make(rate);
}

// A plain function pointer can't carry the track number, so it is tied in at compile time:
// Composed<3> calls ComposeTrack(3, rate).
template <int Track>
SynthSound Composed(int rate, int) {
    return ComposeTrack(Track, rate);
}

// Levels: the battle's effects sit together at -18 LUFS; footsteps, clicks and answers a little
// under them so they never cover a fight; the fanfares stand out; the selection voices and the
// radio (ambient) and the music sit lower, as a bed under the effects.
constexpr SoundEntry kSounds[] = {
    // Answers and the front end.
    {"click", VG::Effects, 1, 0.15, -24, Single<SynthesizeClick>},
    {"notAvailable", VG::Effects, 1, 0.6, -21, Single<SynthesizeDenied>},
    {"outOfAmmo", VG::Effects, 1, 0.7, -21, r::OutOfAmmo},
    {"radarDetection", VG::Effects, 1, 1.5, -21, r::RadarDetection},
    {"intro", VG::Effects, 1, 4.0, -18, Single<SynthesizeIntro>},
    // Moving sets.
    {"infantryMovingNormalSounds", VG::Effects, 4, 2.0, -22, r::InfantryMoving},
    {"infantryMovingForestNormalSounds", VG::Effects, 4, 2.0, -22, r::InfantryMovingForest},
    {"lrv_moveSounds", VG::Effects, 3, 2.2, -20, r::LrvMoving},
    {"apc_moveSounds", VG::Effects, 3, 2.5, -20, r::ApcMoving},
    {"tank_moveSounds", VG::Effects, 3, 2.8, -19, r::TankMoving},
    {"jetFighter_moveSounds", VG::Effects, 3, 3.0, -19, r::JetMoving},
    {"attackPlane_moveSounds", VG::Effects, 3, 2.6, -19, r::PropPlaneMoving},
    {"bomber_moveSounds", VG::Effects, 3, 3.4, -19, r::BomberMoving},
    {"attackChopper_moveSounds", VG::Effects, 3, 2.7, -19, r::ChopperMoving},
    {"shipMoveSounds", VG::Effects, 3, 3.4, -20, r::ShipMoving},
    {"hovercraftMoveSounds", VG::Effects, 3, 2.8, -20, r::HovercraftMoving},
    // Firing, by weapon.
    {"infantryFire", VG::Effects, 3, 1.5, -18, r::InfantryFire},
    {"antiTankFire", VG::Effects, 2, 1.4, -18, r::AntiTankFire},
    {"machineGunFire", VG::Effects, 3, 1.5, -18, r::MachineGunFire},
    {"cannonFire", VG::Effects, 3, 2.1, -17, r::CannonFire},
    {"rocketLaunch", VG::Effects, 2, 2.2, -17, r::RocketLaunch},
    {"bombRelease", VG::Effects, 2, 1.4, -19, r::BombRelease},
    {"divingPlane", VG::Effects, 1, 1.7, -18, r::DivingPlane},
    {"shipCannonFire", VG::Effects, 2, 2.7, -17, r::ShipCannonFire},
    {"antiAircraftFire", VG::Effects, 2, 1.6, -18, r::AntiAircraftFire},
    // Hits.
    {"explosionSounds", VG::Effects, 4, 2.4, -16, r::Explosion},
    {"aircraftExplosion", VG::Effects, 1, 2.7, -16, r::AircraftExplosion},
    {"cruiseMissileLaunch", VG::Effects, 1, 2.5, -17, r::CruiseMissileLaunch},
    // Supply and recruits.
    {"restockAmmo", VG::Effects, 1, 1.5, -20, r::RestockAmmo},
    {"refuel", VG::Effects, 1, 1.9, -20, r::Refuel},
    {"repair", VG::Effects, 1, 1.7, -20, r::Repair},
    {"recruitInfantry", VG::Effects, 1, 1.6, -19, r::RecruitInfantry},
    {"recruitMotor", VG::Effects, 1, 2.1, -19, r::RecruitMotor},
    {"recruitAircraft", VG::Effects, 1, 2.1, -19, r::RecruitAircraft},
    // Victory.
    {"germanFanfare", VG::Effects, 1, 8.0, -16, r::GermanFanfare},
    {"americanFanfare", VG::Effects, 1, 8.0, -16, r::AmericanFanfare},
    {"sovietFanfare", VG::Effects, 1, 8.0, -16, r::SovietFanfare},
    // Ambient: the units answering when selected, and the radio.
    {"selectInfantry", VG::Ambient, 2, 0.9, -22, r::SelectInfantry},
    {"selectCarSmall", VG::Ambient, 2, 1.1, -22, r::SelectCarSmall},
    {"selectCarMedium", VG::Ambient, 2, 1.2, -22, r::SelectCarMedium},
    {"selectTank", VG::Ambient, 2, 1.2, -22, r::SelectTank},
    {"selectPlane", VG::Ambient, 2, 1.3, -22, r::SelectPlane},
    {"RadioReinforcementsArrivedSound", VG::Ambient, 1, 2.4, -20, r::RadioReinforcements},
    // Music.
    {"theme", VG::Music, 1, 40.0, -20, Single<SynthesizeTheme>, true, true},
    {"relaxedIntro", VG::Music, 1, 60.0, -21, Composed<0>, true, true},
    {"matchTrack1", VG::Music, 1, 180.0, -20, Composed<1>, true, false},
    {"matchTrack2", VG::Music, 1, 180.0, -20, Composed<2>, true, false},
    {"matchTrack3", VG::Music, 1, 180.0, -20, Composed<3>, true, false},
    {"matchTrack4", VG::Music, 1, 180.0, -20, Composed<4>, true, false},
};

}  // namespace

std::span<const SoundEntry> AllSounds() {
    return kSounds;
}

// Matches the whole name, case included, and gives null for a name with no row, so callers must
// check the result before using it.
const SoundEntry* FindSound(std::string_view name) {
    const auto* found = std::find_if(std::begin(kSounds), std::end(kSounds),
                                     [name](const SoundEntry& e) { return e.name == name; });
    return found != std::end(kSounds) ? found : nullptr;
}

int RenderRate(const SoundEntry& entry) {
    return entry.music ? 22050 : 32000;
}

SynthSound RenderSound(const SoundEntry& entry, int variant, int rate) {
    // Takes count from 0, and an index outside the set is pulled to its nearest end: with 3 takes,
    // 7 becomes 2 and -1 becomes 0. The clamp needs variants to be at least 1, and the row must
    // have a recipe, as the field defaults to null.
    SynthSound sound = entry.make(rate, std::clamp(variant, 0, entry.variants - 1));
    // A loop's end has to run on into its start, so its samples skip this step; altered ends could
    // be heard at each repeat.
    if (!entry.loops) {
        RemoveRumble(sound, 25.0);
        CleanEdges(sound, 0.002, entry.music ? 2.0 : 0.02);
    }
    // Levelling follows the other steps because they change the signal, and a loudness set before
    // them might no longer hold.
    LevelTo(sound, entry.loudness, kPeakCeiling);
    return sound;
}

SynthSound RenderSound(const SoundEntry& entry, int variant) {
    return RenderSound(entry, variant, RenderRate(entry));
}

std::string VariantFileName(const SoundEntry& entry, int variant) {
    // A single sound ignores the index. For a set the index isn't clamped as it is in RenderSound,
    // so it must lie within 0 to variants - 1 to name a real take.
    if (entry.variants <= 1) {
        return std::string(entry.name) + ".wav";
    }
    return std::string(entry.name) + "_" + std::to_string(variant + 1) + ".wav";
}

}  // namespace hexfront
