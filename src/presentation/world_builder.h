#pragma once
// The battlefield as a list of sprites: the view state of the board's cells, bases, markers,
// units and effects turned into what the app draws this frame. Nothing here changes the board;
// the list is made anew each frame from what the rules and the animations left in the views.

#include <span>
#include <vector>

#include "model/board_registry.h"
#include "platform/tween.h"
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
};

// What the world's look depends on beyond the board.
struct WorldLook {
    float unitScale = 1.0f;  // the unit-size option: 0.8, 1 or 1.2
    Vec3 unitOffset;         // where a unit stands from its cell's centre
};

// Drawing offsets of the layers the cell's own offsets leave open, and of what is drawn on and
// around a unit, from the drawing order of its cell.
inline constexpr int kWaterOrderOffset = -2000;
inline constexpr int kTileOrderOffset = -1;
inline constexpr int kGridOrderOffset = 2;
inline constexpr int kSelectionRingOrderOffset = -4;
inline constexpr int kDamageSmokeOrderOffset = 15;  // over the last band of infantry figures
inline constexpr int kCapturingOrderOffset = 16;

// Appends the board's sprites to `out` in a fixed order (cells in numbering order, each cell's
// layers back to front; bases, spawners, start positions and units in list order; then the
// effects), each numbered by its place in `out`; the app sorts them by layer and order.
void BuildWorldSprites(const BoardRegistry& board, std::span<const EffectView> effects,
                       const WorldPictures& pictures, const WorldLook& look,
                       std::vector<WorldSprite>& out);

}  // namespace hexfront
