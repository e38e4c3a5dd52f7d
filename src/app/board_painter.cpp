/*
 * Picks a ground colour for each cell when built, then draws the cells in the same order every
 * frame, so fills_[i] belongs to the i-th of the shape's points. The shape is held by reference
 * and must outlive the painter.
 */
#include "app/board_painter.h"

#include <algorithm>

namespace hexfront {
namespace {

constexpr SpriteColour kSand{214, 196, 140, 255};
constexpr SpriteColour kGrass{104, 150, 74, 255};
constexpr SpriteColour kMeadow{132, 168, 86, 255};

std::uint8_t Channel(float value) {
    // Clamped first, since converting a float outside the byte's range is undefined; 255
    // brightened by 1.08 stays 255.
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f));
}

SpriteColour Shade(SpriteColour colour, float factor) {
    return {Channel(colour.r * factor), Channel(colour.g * factor), Channel(colour.b * factor),
            colour.a};
}

}  // namespace

BoardPainter::BoardPainter(const HexBoardShape& shape, GameRandom& cosmetic) : shape_(shape) {
    // On a board of side 10 the shore is at distance 9: those cells are sand, distance 8 mixes
    // sand and meadow, and the rest is grass with some meadow.
    const int shore = shape.Side() - 1;
    fills_.reserve(static_cast<std::size_t>(shape.CellCount()));
    for (const HexPoint p : shape.Points()) {
        const int fromCentre = HexDistance(p, HexPoint{0, 0});
        SpriteColour base = kGrass;
        if (fromCentre >= shore) {
            base = kSand;
        } else if (fromCentre == shore - 1) {
            base = cosmetic.Coin() ? kSand : kMeadow;
        } else if (cosmetic.Range(0, 4) == 0) {
            base = kMeadow;
        }
        fills_.push_back(Shade(base, 0.92f + 0.16f * cosmetic.Value01()));
    }
}

void BoardPainter::Draw(SpriteBatch& batch, const BoardPlacement& placement) const {
    // Scales with the cell but never below one unit: radius 30 gives 2.4, radius 10 gives 1
    // instead of 0.8.
    const float outline = std::max(1.0f, placement.cellRadius * 0.08f);
    const std::vector<HexPoint>& points = shape_.Points();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto corners = placement.ScreenCorners(points[i]);
        batch.FillConvex(corners.data(), static_cast<int>(corners.size()), fills_[i]);
        batch.StrokeConvex(corners.data(), static_cast<int>(corners.size()), outline,
                           Shade(fills_[i], 0.55f));
    }
}

}  // namespace hexfront
