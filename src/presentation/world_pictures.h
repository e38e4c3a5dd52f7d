#pragma once
// The pictures of the battlefield by what they show: the cell layers of each ground type, the
// bases, the units' sprite groups, the markers and the pooled effects. Each is a picture file of
// the assets ("world/ground/desert_2.svg"); the set interns every name once when it is made, in
// one fixed order, so two sets made from empty tables give every picture the same id.

#include <array>
#include <optional>
#include <vector>

#include "model/location.h"
#include "model/walkable_cell.h"
#include "presentation/picture_table.h"

namespace hexfront {

inline constexpr int kGroundTypes = 3;
inline constexpr int kRoadPictures = 64;  // one per set of branches toward the six neighbours
inline constexpr int kEffectPictures = 12;

struct WorldPictures {
    explicit WorldPictures(PictureTable& table);

    std::array<std::array<PictureId, kGroundPicturesPerType>, kGroundTypes> ground{};
    std::array<std::array<PictureId, kHillPicturesPerType>, kGroundTypes> hill{};
    std::array<PictureId, kMountainPictures> mountain{};
    std::array<PictureId, kForestPictures> forest{};
    std::array<PictureId, kWaterPictures> water{};
    std::array<PictureId, kGroundDeformationPictures> groundDeformation{};
    std::array<PictureId, kCraterPictures> crater{};
    std::array<PictureId, kRoadPictures> road{};
    PictureId tile = 0;
    PictureId grid = 0;
    PictureId roadCrack = 0;
    PictureId bridge = 0;
    PictureId possibleMove = 0;
    PictureId possibleTarget = 0;
    PictureId possibleRepair = 0;
    PictureId radarDetection = 0;
    // Bases by type (a city by its variant, see Base).
    std::array<PictureId, 6> base{};
    std::array<PictureId, kCityPictures> city{};
    PictureId baseOwnerTint = 0;
    PictureId spawner = 0;
    PictureId startPosition = 0;
    // Units: the sprite group of every kind (by `UNIT_ID`, none for ids without a group), and
    // what is drawn around them.
    std::vector<std::optional<PictureId>> unitGroup;
    PictureId selectionRing = 0;
    PictureId damageSmoke = 0;
    PictureId heavyDamageSmoke = 0;
    PictureId capturing = 0;
    std::array<PictureId, kEffectPictures> effect{};

    std::optional<PictureId> UnitGroup(int unitId) const;
    // The picture of a base; nothing for a type or variant without one.
    std::optional<PictureId> Base(const LocationPicture& picture) const;
};

}  // namespace hexfront
