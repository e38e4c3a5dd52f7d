#pragma once
// The pictures of the battlefield by what they show: the cell layers of each ground type, the
// bases, the units' sprite groups, the markers and the pooled effects. Each is a picture file of
// the battlefield art ("battlefield/Ground_Desert2.svg"); the set interns every name once when it
// is made, in one fixed order, so two sets made from empty tables give every picture the same id.

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/location.h"
#include "model/walkable_cell.h"
#include "platform/hex_grid.h"
#include "presentation/picture_table.h"
#include "presentation/player_palettes.h"

namespace hexfront {

inline constexpr int kGroundTypes = 3;
inline constexpr int kRoadPictures = 64;  // one per set of branches toward the six neighbours
inline constexpr int kEffectPictures = 12;
inline constexpr int kStartPositionPictures = 8;
inline constexpr int kVeterancyPictures = 5;
// Shadows, a vehicle's base sprite and its dust draw just under its body.
inline constexpr int kShadowOrderOffset = -1;
// The glyphs of the numbers drawn over units: the ten digits, then plus and minus.
inline constexpr int kGlyphPictures = 12;
inline constexpr int kPlusGlyph = 10;
inline constexpr int kMinusGlyph = 11;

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

// One frame of an infantry figure's animation: the figure and its owner layer.
struct FigureFrame {
    PictureId body = 0;
    PictureId owner = 0;
};

// The pictures a vehicle, aircraft or ship shows beside its body: the gun's flash while it
// fires, the dust while it drives.
struct UnitExtras {
    std::optional<PictureId> muzzle;
    std::optional<PictureId> dust;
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
    // Every frame of each pooled effect, in playing order (the first is `effect`).
    std::array<std::vector<PictureId>, kEffectPictures> effectFrames{};
    std::vector<PictureId> smokeFrames;
    std::vector<PictureId> heavySmokeFrames;
    std::vector<PictureId> capturingFrames;
    std::vector<PictureId> repairFrames;
    // The status displays over a unit, and the glyphs their numbers are written with.
    PictureId healthDisplay = 0;
    PictureId movesDisplay = 0;
    PictureId transportDisplay = 0;
    PictureId fuelWarning = 0;
    PictureId ammoWarning = 0;
    std::array<PictureId, kVeterancyPictures> veterancy{};
    std::array<PictureId, kGlyphPictures> glyph{};
    // By `UNIT_ID`, like `unitGroup`.
    std::vector<UnitExtras> unitExtras;
    // The frames of every infantry animation state by its name ("usa_infantry_at_run").
    std::map<std::string, std::vector<FigureFrame>, std::less<>> figureFrames;
    // A plain white hex, tinted over the cells the threat overlay and an enemy's reach mark.
    PictureId cellShade = 0;
    // The player symbols, in the order of PlayerSymbol.
    std::array<PictureId, kPlayerSymbolCount> playerSymbol{};

    // The frames of a figure state; empty for a state without pictures.
    std::span<const FigureFrame> FigureFrames(std::string_view state) const;
    const UnitExtras* Extras(int unitId) const;
    // The glyph of a digit or sign; nothing for any other character.
    std::optional<PictureId> Glyph(char c) const;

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
    // The symbol of player number 1 to 8; nothing for the neutral owner.
    std::optional<PictureId> Symbol(int playerNumber) const;
};

}  // namespace hexfront
