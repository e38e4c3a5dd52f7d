#pragma once
// One picture of the battlefield as the app draws it: which picture, where in the world, in which
// drawing order, tinted, mirrored, scaled and faded. Presentation builds the frame's list of
// these from the view state of the board; the app sorts it and draws it under the interface.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/color.h"
#include "platform/hex_grid.h"
#include "presentation/picture_table.h"

namespace hexfront {

// The sorting layers of the board, back to front: every cell layer draws under every base, every
// base under every unit, and the effects over them all. Drawing orders compare within a layer.
enum class WorldLayer : std::uint8_t { cells = 0, bases = 1, units = 2, effects = 3 };

struct WorldSprite {
    PictureId picture = 0;
    Vec2 position;  // the picture's centre, world units (y up, like the board)
    Vec2 size;      // world units at scale 1
    WorldLayer layer = WorldLayer::cells;
    std::int32_t order = 0;  // drawing order within the layer: higher draws later, in front
    // The sprite's place in the list as it was built. Equal orders draw in this order, so two
    // sprites of one order never swap from one frame to the next.
    std::uint32_t sequence = 0;
    Color tint;  // multiplies the picture; the owner colour, the fog's shade
    float alpha = 1.0f;
    float scale = 1.0f;
    bool flipX = false;  // mirrored about its vertical axis (a unit facing left)
};

// What the sprites are sorted by: layer, then order, then sequence. Sequences past 2^24 share
// their low bits, which only matters for lists far beyond any board.
std::uint64_t SortKey(const WorldSprite& sprite);

// One sprite of a list in drawing order: its key and where it is in the list. Sorting these
// small entries costs about half of sorting the sprites themselves.
struct DrawingEntry {
    std::uint64_t key = 0;
    std::uint32_t index = 0;
};

// The sprites' indices back to front, into `order` (which is reused from frame to frame).
void DrawingOrder(std::span<const WorldSprite> sprites, std::vector<DrawingEntry>& order);

}  // namespace hexfront
