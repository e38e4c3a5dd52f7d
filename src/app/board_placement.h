#pragma once
// Where the hexagonal board sits on screen: the pointy-top layout of the board's geometry,
// scaled so the whole hexagon fits an area and centred in it. The board's y axis points up, the
// screen's down, so the top row of cells is drawn at the top.

#include <array>

#include "app/sprite_batch.h"
#include "platform/hex_grid.h"

namespace hexfront {

struct BoardPlacement {
    HexLayout layout;
    // Distance from a cell's centre to each of its six corners, in window units.
    float cellRadius = 0.0f;
    // Screen position of the board's centre cell (0, 0).
    Vec2 centre;

    Vec2 ScreenCentre(HexPoint p) const;
    // The six corners of a cell on screen, clockwise from the top.
    std::array<Vec2, 6> ScreenCorners(HexPoint p) const;
};

// The largest placement of a board of the given side that fits inside area.
BoardPlacement FitBoard(int side, SpriteRect area);

}  // namespace hexfront
