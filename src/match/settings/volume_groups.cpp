/*
 * Sorts each game sound into the volume group whose slider governs it, and turns a volume into the
 * whole number shown beside a slider. The grouping is a search through a fixed table. The label is
 * built digit by digit from the printed decimal instead of by multiplying the float, and neither
 * function keeps state.
 */
#include "match/settings/volume_groups.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace hexfront {

namespace {

struct SoundGroup {
    GameSound sound;
    VolumeGroup group;
};

constexpr SoundGroup kSoundGroups[] = {
    {GameSound::click, VolumeGroup::Effects},
    {GameSound::notAvailable, VolumeGroup::Effects},
    {GameSound::radar, VolumeGroup::Effects},
    {GameSound::unitFiring, VolumeGroup::Effects},
    {GameSound::unitExplosion, VolumeGroup::Effects},
    {GameSound::unitEngine, VolumeGroup::Effects},
    {GameSound::refuel, VolumeGroup::Effects},
    {GameSound::restock, VolumeGroup::Effects},
    {GameSound::outOfAmmunition, VolumeGroup::Effects},
    {GameSound::victoryFanfare, VolumeGroup::Effects},
    {GameSound::recruit, VolumeGroup::Effects},
    {GameSound::infantrySelected, VolumeGroup::Ambient},
    {GameSound::smallCarSelected, VolumeGroup::Ambient},
    {GameSound::mediumCarSelected, VolumeGroup::Ambient},
    {GameSound::tankSelected, VolumeGroup::Ambient},
    {GameSound::planeSelected, VolumeGroup::Ambient},
    {GameSound::reinforcementsRadio, VolumeGroup::Ambient},
    {GameSound::relaxedIntroTrack, VolumeGroup::Music},
    {GameSound::matchTrack, VolumeGroup::Music},
    {GameSound::menuTheme, VolumeGroup::Music},
};

}  // namespace

VolumeGroup VolumeGroupOf(GameSound sound) {
    // The first matching row wins, so a second row for the same sound would have no effect. A
    // sound without a row counts as Effects, so a new music track needs its own row.
    const auto* found = std::find_if(std::begin(kSoundGroups), std::end(kSoundGroups),
                                     [sound](const SoundGroup& row) { return row.sound == sound; });
    return found != std::end(kSoundGroups) ? found->group : VolumeGroup::Effects;
}

int VolumeLabel(float volume) {
    // NaN and the infinities have no decimal digits to cut.
    if (!std::isfinite(volume)) {
        return 0;
    }
    // Cut the shortest decimal that names this float, so 0.29f (0.28999999165...) reads 29.
    const float bounded = std::clamp(volume, -1.0e6f, 1.0e6f);
    // The bound of one million keeps the label within an int: it gives 100000000.
    char digits[64];
    const auto printed =
        std::to_chars(digits, digits + sizeof digits, bounded, std::chars_format::fixed);
    const std::string_view text(digits, static_cast<std::size_t>(printed.ptr - digits));
    const bool negative = text.starts_with('-');
    int label = 0;
    int fractionDigits = -1;  // -1 while still in the whole part
    for (const char c : text.substr(negative ? 1 : 0)) {
        if (c == '.') {
            fractionDigits = 0;
            continue;
        }
        if (fractionDigits == 2) {
            break;
        }
        label = label * 10 + (c - '0');
        if (fractionDigits >= 0) {
            ++fractionDigits;
        }
    }
    // Fills a short fraction up to two digits: "0.5" leaves 5 and one zero makes 50, while "1"
    // leaves 1 and two zeros make 100.
    for (int missing = fractionDigits < 0 ? 2 : 2 - fractionDigits; missing > 0; --missing) {
        label *= 10;
    }
    return negative ? -label : label;
}

}  // namespace hexfront
