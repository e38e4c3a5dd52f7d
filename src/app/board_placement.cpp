#include "app/board_placement.h"

#include <algorithm>
#include <cmath>

namespace hexfront {
namespace {

const float kSqrt3 = std::sqrt(3.0f);

}  // namespace

Vec2 BoardPlacement::ScreenCentre(HexPoint p) const {
    const Vec2 world = layout.ToWorld(p);
    return {centre.x + world.x, centre.y - world.y};
}

std::array<Vec2, 6> BoardPlacement::ScreenCorners(HexPoint p) const {
    const Vec2 c = ScreenCentre(p);
    const float halfWidth = cellRadius * kSqrt3 * 0.5f;
    const float half = cellRadius * 0.5f;
    return {Vec2{c.x, c.y - cellRadius},       Vec2{c.x + halfWidth, c.y - half},
            Vec2{c.x + halfWidth, c.y + half}, Vec2{c.x, c.y + cellRadius},
            Vec2{c.x - halfWidth, c.y + half}, Vec2{c.x - halfWidth, c.y - half}};
}

BoardPlacement FitBoard(int side, SpriteRect area) {
    const float s = static_cast<float>(std::max(side, 1));
    // A pointy-top cell of radius r is sqrt(3) r wide and 2 r tall; rows overlap by a quarter.
    // The widest row holds 2s - 1 cells; the rows span 1.5 (2s - 2) r + 2 r from top to bottom.
    const float byWidth = area.w / ((2.0f * s - 1.0f) * kSqrt3);
    const float byHeight = area.h / (3.0f * (s - 1.0f) + 2.0f);
    const float radius = std::max(0.0f, std::min(byWidth, byHeight));
    BoardPlacement placement;
    placement.cellRadius = radius;
    placement.layout.cellWidth = radius * kSqrt3;
    placement.layout.cellHeight = radius * 2.0f;
    placement.centre = {area.x + area.w * 0.5f, area.y + area.h * 0.5f};
    return placement;
}

}  // namespace hexfront
