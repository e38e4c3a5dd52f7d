#pragma once
// Which sounds each volume slider governs, and the number shown beside a slider.

#include <string_view>

#include "match/settings/display_audio.h"

namespace hexfront {

enum class GameSound {
    click,
    notAvailable,
    radar,
    unitFiring,     // every firing sound of every unit kind
    unitExplosion,  // every explosion of every unit kind
    unitEngine,     // every engine sound of every unit kind
    refuel,
    restock,
    outOfAmmunition,
    victoryFanfare,  // the three fanfares
    recruit,         // the three recruit sounds
    infantrySelected,
    smallCarSelected,
    mediumCarSelected,
    tankSelected,
    planeSelected,
    reinforcementsRadio,
    relaxedIntroTrack,
    matchTrack,  // every track played during a match
    menuTheme,
};

VolumeGroup VolumeGroupOf(GameSound sound);

// The slider's label: the volume x 100 cut to a whole number, as the player reads the value
// (0.29 shows 29 and 0.999 shows 99, whatever binary rounding did to them).
int VolumeLabel(float volume);

}  // namespace hexfront
