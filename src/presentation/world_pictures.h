#pragma once
// The pictures of the battlefield by what they show: the cell layers of each ground type, the
// bases, the units' sprite groups, the markers and the pooled effects. Each is a picture file of
// the battlefield art ("battlefield/Ground_Desert2.svg"); the set interns every name once when it
// is made, in one fixed order, so two sets made from empty tables give every picture the same id.

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "model/location.h"
#include "model/walkable_cell.h"
#include "platform/hex_grid.h"
#include "presentation/picture_table.h"

namespace hexfront {

inline constexpr int kGroundTypes = 3;
inline constexpr int kRoadPictures = 64;  // one per set of branches toward the six neighbours
inline constexpr int kEffectPictures = 12;
inline constexpr int kStartPositionPictures = 8;

struct BasePictures {
    PictureId picture = 0;
    PictureId owner = 0;  // white where the owner's colour shows, multiplied by it
};

// One picture of a unit's group, placed in the unit's box: the box is as wide as a cell and
// square, centred where the unit stands. Infantry figures are drawn at half the box.
struct UnitPart {
    PictureId picture = 0;
    Vec2 offset;          // of the part's centre from the box's centre, in cell widths (y up)
    float size = 1.0f;    // in cell widths
    int orderOffset = 0;  // from the unit's drawing order
    bool owner = false;   // the owner layer, multiplied by the owner's colour
};

struct WorldPictures {
    explicit WorldPictures(PictureTable& table);

    std::array<std::array<PictureId, kGroundPicturesPerType>, kGroundTypes> ground{};
    std::array<std::array<PictureId, kHillPicturesPerType>, kGroundTypes> hill{};
    std::array<PictureId, kMountainPictures> mountain{};
    std::array<PictureId, kForestPictures> forest{};
    std::array<PictureId, kWaterPictures> water{};
    std::array<PictureId, kGroundDeformationPictures> groundDeformation{};
    std::array<PictureId, kCraterPictures> crater{};
    std::array<PictureId, kRoadPictures> road{};    // by the road's branches, one bit a direction
    std::array<PictureId, kRoadPictures> bridge{};  // the deck under a road of those branches
    PictureId tile = 0;
    PictureId grid = 0;
    PictureId possibleMove = 0;
    PictureId possibleTarget = 0;
    PictureId possibleRepair = 0;
    PictureId radarDetection = 0;
    // Bases by type (a city by its variant, see Base), each with its owner layer.
    std::array<BasePictures, 6> base{};
    std::array<BasePictures, kCityPictures> city{};
    PictureId spawner = 0;
    std::array<PictureId, kStartPositionPictures> startPosition{};  // by position number - 1
    // Units: the parts of every kind's sprite group (by `UNIT_ID`, empty for ids without a
    // group), and what is drawn around them.
    std::vector<std::vector<UnitPart>> unitGroup;
    PictureId selectionRing = 0;
    PictureId damageSmoke = 0;
    PictureId heavyDamageSmoke = 0;
    PictureId capturing = 0;
    std::array<PictureId, kEffectPictures> effect{};

    // The parts of a kind's group, back to front; none for a kind without a group.
    std::span<const UnitPart> UnitParts(int unitId) const;
    // The group's first owner layer, in the owner's colour (a vehicle's, aircraft's or ship's
    // draws at the unit's own order); nothing for a kind without a group.
    std::optional<PictureId> UnitGroup(int unitId) const;
    // The pictures of a base, with its owner layer; nothing for a type or variant without one.
    const BasePictures* BaseLayers(const LocationPicture& picture) const;
    // The picture of a base itself.
    std::optional<PictureId> Base(const LocationPicture& picture) const;
    std::optional<PictureId> StartPosition(int positionNumber) const;
};

}  // namespace hexfront
