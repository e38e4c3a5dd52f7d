#pragma once
// The battlefield as a list of sprites: the view state of the board's cells, bases, markers,
// units and effects turned into what the app draws this frame. Nothing here changes the board;
// the list is made anew each frame from what the rules and the animations left in the views.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/board_registry.h"
#include "platform/tween.h"
#include "presentation/status_displays.h"
#include "presentation/world_pictures.h"
#include "presentation/world_sprite.h"

namespace hexfront {

// A pooled effect as it shows now (an explosion, a missile, a blood puddle): its pool number,
// where it is, and the drawing order of the cell it plays on.
struct EffectView {
    int effectNumber = 0;
    Vec2 position;
    int order = 0;
    bool shown = false;
    float alpha = 1.0f;
    float scale = 1.0f;
    bool flipX = false;
    int frame = 0;  // which of the pool's frames it shows
};

// The rules speak of heights and offsets on the board (hill raise, effect heights, number
// rises) in the design's units, a hundredth of a cell's width.
inline constexpr float kDesignUnitsPerCell = 100.0f;

// A floating number as it shows now: its text is written with the glyph pictures.
struct NumberView {
    std::string_view text;
    Vec2 position;
    Color colour;
    float alpha = 1.0f;
    float scale = 1.0f;
    int order = 0;
};

// The shimmer over a water cell: a second water picture fading over the cell's own.
struct WaterOverlayView {
    const WalkableCell* cell = nullptr;
    int picture = 0;
    float alpha = 0.0f;
};

// What a unit's animations show this frame beyond its view state.
struct UnitAnimation {
    std::optional<Vec2> position;  // while it glides between cells
    // The frame each infantry figure plays; nothing shows the figure at rest.
    std::array<std::optional<FigureFrame>, 3> figures{};
    bool muzzle = false;              // the gun's flash
    bool dust = false;                // a vehicle on the move
    std::optional<PictureId> repair;  // the engineer's sparks
};

// The screen's animations, for the world builder to draw over the view state.
class WorldAnimations {
  public:
    virtual ~WorldAnimations() = default;
    // The unit's animation this frame, or null when it shows as its view state says.
    virtual const UnitAnimation* Of(const UnitCharacter& unit) const = 0;

    DisplayRules displays;
    double time = 0.0;  // seconds, for the looping smoke and capture pictures
    std::span<const NumberView> numbers;
    std::span<const WaterOverlayView> water;
};

// A cell washed over with a colour (the threat overlay, an enemy unit's reach); the colour's
// alpha is how strongly.
struct CellTint {
    HexPoint point;
    Color tint;
};

// A picture of a unit drawn for the screen alone, where no unit of the board stands now (the
// hot-seat briefing's replay of another player's move or fight): a unit of that kind, owner and
// facing, `progress` of the way from one cell to the next, without status displays, with a
// damage number rising over it when `hit` is not empty.
struct UnitGhost {
    int unitId = 0;
    int owner = 0;
    HexPoint from;
    HexPoint to;
    float progress = 0.0f;
    bool facesLeft = false;
    float alpha = 1.0f;
    std::string hit;
    float hitRise = 0.0f;  // 0 as the number appears, 1 when it is gone
};

// What the world's look depends on beyond the board.
struct WorldLook {
    float unitScale = 1.0f;  // the unit-size option: 0.8, 1 or 1.2
    Vec3 unitOffset;         // where a unit stands from its cell's centre
    // The owner colours by player number (index 0 is the neutral owner's, never drawn) when a
    // palette replaces them; empty draws the colours the board gave its units and bases.
    std::vector<Color> ownerColours;
    std::span<const CellTint> cellTints;
    std::span<const UnitGhost> ghosts;  // drawn over the board's units
};

// The owner colours of a palette by player number: each player's colour number looked up in
// the palette. With the usual colours, the board's own.
std::vector<Color> OwnerColoursOf(const BoardRegistry& board, PlayerPalette palette);
// The colour the owner of a unit or base is drawn in: the look's, else `kept`, the one its view
// holds.
Color DrawnOwnerColour(const WorldLook& look, int owner, Color kept);

// Drawing offsets of the layers the cell's own offsets leave open, and of what is drawn on and
// around a unit, from the drawing order of its cell.
inline constexpr int kWaterOrderOffset = -2000;
inline constexpr int kWaterOverlayOrderOffset = -1999;
inline constexpr int kTileOrderOffset = -1;
inline constexpr int kGridOrderOffset = 2;
inline constexpr int kSelectionRingOrderOffset = -4;
inline constexpr int kDamageSmokeOrderOffset = 15;  // over the last band of infantry figures
inline constexpr int kCapturingOrderOffset = 16;
inline constexpr int kMuzzleOrderOffset = 2;  // the flash over the gun
// The overlays' shade lies with the move and target markers, under trees and units.
inline constexpr int kCellTintOrderOffset = kPossibleMoveOrderOffset;

// Appends the board's sprites to `out` in a fixed order (cells in numbering order, each cell's
// layers back to front; bases, spawners, start positions and units in list order; then the
// effects), each numbered by its place in `out`; the app sorts them by layer and order.
// With `animations`, units glide, fire and show their status displays, and the numbers float.
void BuildWorldSprites(const BoardRegistry& board, std::span<const EffectView> effects,
                       const WorldPictures& pictures, const WorldLook& look,
                       std::vector<WorldSprite>& out, const WorldAnimations* animations = nullptr);

// Where a unit stands on a cell, in world units: the cell's centre, the unit offset and, for a
// ground unit on a hill, the hill's raise, the last two in the design's units.
Vec2 DrawnStandingPosition(const BoardRegistry& board, const UnitCharacter& unit, HexPoint point,
                           Vec3 unitOffset);
// How many world units one design unit is on that board.
float WorldPerDesignUnit(const BoardRegistry& board);
// Whether the current side sees the cell: what plays on a cell under the fog is not drawn.
bool IsCellSeen(const BoardRegistry& board, HexPoint point);

}  // namespace hexfront
