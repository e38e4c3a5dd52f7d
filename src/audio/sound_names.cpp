/*
 * Turns battle events, selections, unit kinds and factions into the names that sounds are looked
 * up by, mostly through small constant tables searched from the top. A battle or selection sound
 * with no row comes back as an empty view, a unit kind with no moving set as nullopt.
 * AllRequestedSoundNames walks the same tables, so a row added to one of them shows up in its list
 * with no further change.
 */
#include "audio/sound_names.h"

#include <algorithm>
#include <vector>

#include "match/recruit_panels.h"

namespace hexfront {
namespace {

struct BattleSoundName {
    BattleSound sound;
    std::string_view name;
};

// An enumerator and its name can differ, as explosion and explosionSounds do, so the text comes
// from this table and not from the enumerator.
constexpr BattleSoundName kBattleSounds[] = {
    {BattleSound::infantryFire, "infantryFire"},
    {BattleSound::antiTankFire, "antiTankFire"},
    {BattleSound::machineGunFire, "machineGunFire"},
    {BattleSound::cannonFire, "cannonFire"},
    {BattleSound::rocketLaunch, "rocketLaunch"},
    {BattleSound::bombRelease, "bombRelease"},
    {BattleSound::divingPlane, "divingPlane"},
    {BattleSound::shipCannonFire, "shipCannonFire"},
    {BattleSound::antiAircraftFire, "antiAircraftFire"},
    {BattleSound::explosion, "explosionSounds"},
    {BattleSound::aircraftExplosion, "aircraftExplosion"},
    {BattleSound::cruiseMissileLaunch, "cruiseMissileLaunch"},
    {BattleSound::restockAmmo, "restockAmmo"},
    {BattleSound::refuel, "refuel"},
    {BattleSound::radioReinforcementsArrived, "RadioReinforcementsArrivedSound"},
};

struct SelectionSoundName {
    SelectionSound sound;
    std::string_view name;
};

constexpr SelectionSoundName kSelectionSounds[] = {
    {SelectionSound::selectInfantry, "selectInfantry"},
    {SelectionSound::selectCarSmall, "selectCarSmall"},
    {SelectionSound::selectCarMedium, "selectCarMedium"},
    {SelectionSound::selectTank, "selectTank"},
    {SelectionSound::selectPlane, "selectPlane"},
};

// The moving sets by kind; infantry has one for open ground and one for forest.
struct MovingSet {
    UnitRole role;
    std::string_view openGround;
    std::string_view forest;
};

// Both columns are filled in each row, so a lookup needs no fallback; outside the infantry rows
// they hold the same name. Kinds may share a set: mlrs moves with the apc sounds and aa with the
// tank sounds.
constexpr MovingSet kMovingSets[] = {
    {UnitRole::infantryGunner, "infantryMovingNormalSounds", "infantryMovingForestNormalSounds"},
    {UnitRole::infantryAT, "infantryMovingNormalSounds", "infantryMovingForestNormalSounds"},
    {UnitRole::infantryElite, "infantryMovingNormalSounds", "infantryMovingForestNormalSounds"},
    {UnitRole::infantryEngineer, "infantryMovingNormalSounds", "infantryMovingForestNormalSounds"},
    {UnitRole::lrv, "lrv_moveSounds", "lrv_moveSounds"},
    {UnitRole::apc, "apc_moveSounds", "apc_moveSounds"},
    {UnitRole::mlrs, "apc_moveSounds", "apc_moveSounds"},
    {UnitRole::aa, "tank_moveSounds", "tank_moveSounds"},
    {UnitRole::tank, "tank_moveSounds", "tank_moveSounds"},
    {UnitRole::fighter, "jetFighter_moveSounds", "jetFighter_moveSounds"},
    {UnitRole::attackPlane, "attackPlane_moveSounds", "attackPlane_moveSounds"},
    {UnitRole::diveBomber, "attackPlane_moveSounds", "attackPlane_moveSounds"},
    {UnitRole::bomber, "bomber_moveSounds", "bomber_moveSounds"},
    {UnitRole::airTransport, "attackChopper_moveSounds", "attackChopper_moveSounds"},
    {UnitRole::aircraftCarrier, "shipMoveSounds", "shipMoveSounds"},
    {UnitRole::battleship, "shipMoveSounds", "shipMoveSounds"},
    {UnitRole::submarine, "shipMoveSounds", "shipMoveSounds"},
    {UnitRole::destroyer, "shipMoveSounds", "shipMoveSounds"},
    {UnitRole::landerTransport, "hovercraftMoveSounds", "hovercraftMoveSounds"},
};

constexpr std::string_view kMatchTracks[] = {"matchTrack1", "matchTrack2", "matchTrack3",
                                             "matchTrack4"};

}  // namespace

std::string_view SoundNameOf(BattleSound sound) {
    for (const BattleSoundName& row : kBattleSounds) {
        if (row.sound == sound) {
            return row.name;
        }
    }
    // An empty view stands for a sound without a row, so callers can test for it with empty().
    return {};
}

std::string_view SoundNameOf(SelectionSound sound) {
    for (const SelectionSoundName& row : kSelectionSounds) {
        if (row.sound == sound) {
            return row.name;
        }
    }
    return {};
}

std::optional<std::string_view> MovingSoundSetOf(UnitRole role, MovingSound terrain) {
    for (const MovingSet& row : kMovingSets) {
        if (row.role == role) {
            // Only forest picks the second column; any other terrain value gets the open ground
            // set. For infantryAT in forest that is infantryMovingForestNormalSounds, while a tank
            // gets tank_moveSounds either way.
            return terrain == MovingSound::forest ? row.forest : row.openGround;
        }
    }
    return std::nullopt;
}

// The recruit panels play them, so the names live with the panels.
std::string_view RecruitSoundOf(TypeOfUnit type) {
    return RecruitSoundName(type);
}

std::string_view VictoryFanfareOf(Faction faction) {
    switch (faction) {
        case Faction::USA:
            return "americanFanfare";
        case Faction::Soviet:
            return "sovietFanfare";
        // Germany has no case of its own and lands here, as would a faction added later, so the
        // result is never empty.
        default:
            return "germanFanfare";
    }
}

std::span<const std::string_view> MatchTrackNames() {
    return kMatchTracks;
}

std::span<const std::string_view> AllRequestedSoundNames() {
    // Built on the first call and then kept; the language runs this initialiser once even when
    // several threads call. The vector is const, so the returned span stays valid.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> all = {
            kClickSoundName,  kNotAvailableSoundName, kOutOfAmmoSoundName, kRadarDetectionSoundName,
            kRepairSoundName, kIntroSoundName,        kThemeTrackName,     kRelaxedIntroTrackName,
        };
        for (const BattleSoundName& row : kBattleSounds) {
            all.push_back(row.name);
        }
        for (const SelectionSoundName& row : kSelectionSounds) {
            all.push_back(row.name);
        }
        for (const MovingSet& row : kMovingSets) {
            all.push_back(row.openGround);
            all.push_back(row.forest);
        }
        // The classes are listed by hand, as are the factions below: a new one has to be added
        // here or its sound stays out of the list.
        for (const TypeOfUnit type :
             {TypeOfUnit::heavyArmor, TypeOfUnit::lightArmor, TypeOfUnit::infantry,
              TypeOfUnit::aircraft, TypeOfUnit::naval}) {
            all.push_back(RecruitSoundOf(type));
        }
        for (const Faction faction : {Faction::Germany, Faction::USA, Faction::Soviet}) {
            all.push_back(VictoryFanfareOf(faction));
        }
        all.insert(all.end(), std::begin(kMatchTracks), std::end(kMatchTracks));
        // Shared sets were pushed once per row, so the four infantry rows alone add the same two
        // names four times. unique drops only neighbouring equals, so the sort must come first,
        // and erase then cuts off the leftover tail.
        std::sort(all.begin(), all.end());
        all.erase(std::unique(all.begin(), all.end()), all.end());
        return all;
    }();
    return names;
}

}  // namespace hexfront
