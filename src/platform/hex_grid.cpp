#include "platform/hex_grid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace hexfront {

HexBoardShape::HexBoardShape(int side) : side_(std::max(side, 1)) {
    const int s = side_;
    points_.reserve(static_cast<std::size_t>(CellCountForSide(s)));
    rowStart_.reserve(static_cast<std::size_t>(2 * s - 1));
    for (int y = 1 - s; y <= s - 1; ++y) {
        rowStart_.push_back(static_cast<int>(points_.size()));
        for (int x = std::max(1 - s, 1 - s - y); x <= std::min(s - 1, s - 1 - y); ++x) {
            points_.emplace_back(x, y);
        }
    }
}

int HexBoardShape::RowLength(int y) const {
    return 2 * side_ - 1 - std::abs(y);
}

HexNeighbours HexBoardShape::Neighbours(HexPoint p) const {
    HexNeighbours result;
    for (const HexPoint d : kHexDirections) {
        const HexPoint n = p + d;
        if (Contains(n)) {
            result.points[static_cast<std::size_t>(result.count++)] = n;
        }
    }
    return result;
}

std::vector<int> HexBoardShape::BorderIndices() const {
    std::vector<int> result;
    const HexPoint centre{0, 0};
    for (int i = 0; i < CellCount(); ++i) {
        if (HexDistance(points_[static_cast<std::size_t>(i)], centre) == side_ - 1) {
            result.push_back(i);
        }
    }
    return result;
}

Vec2 HexLayout::ToWorld(HexPoint p) const {
    return {(static_cast<float>(p.x) + static_cast<float>(p.y) / 2.0f) * cellWidth + origin.x,
            0.75f * static_cast<float>(p.y) * cellHeight + origin.y};
}

namespace {

// Rounds fractional axial coordinates to the cell that contains them.
HexPoint CubeRound(double fx, double fy) {
    const double fz = -fx - fy;
    double rx = std::round(fx);
    double ry = std::round(fy);
    const double rz = std::round(fz);
    const double dx = std::abs(rx - fx);
    const double dy = std::abs(ry - fy);
    const double dz = std::abs(rz - fz);
    if (dx > dy && dx > dz) {
        rx = -ry - rz;
    } else if (dy > dz) {
        ry = -rx - rz;
    }
    return {static_cast<int>(rx), static_cast<int>(ry)};
}

}  // namespace

HexPoint HexLayout::FromWorld(Vec2 world) const {
    // The layout maps axial (x, y) to (W * (x + y / 2), 0.75 * H * y). For a regular pointy-top
    // hexagon 0.75 * H = sqrt(3) / 2 * W, so the inverse is exact for well-proportioned cells and a
    // close approximation otherwise.
    const double wy =
        static_cast<double>(world.y - origin.y) / (0.75 * static_cast<double>(cellHeight));
    const double wx =
        static_cast<double>(world.x - origin.x) / static_cast<double>(cellWidth) - wy / 2.0;
    return CubeRound(wx, wy);
}

std::vector<HexPoint> LineOfCells(HexPoint a, HexPoint b) {
    const int n = HexDistance(a, b);
    std::vector<HexPoint> result;
    result.reserve(static_cast<std::size_t>(n) + 1);
    if (n == 0) {
        result.push_back(a);
        return result;
    }
    // Sample in cube coordinates with a fixed tiny nudge, so points on a border between two cells
    // always fall the same way.
    constexpr double kNudgeX = 1e-6;
    constexpr double kNudgeY = 2e-6;
    const double ax = a.x + kNudgeX;
    const double ay = a.y + kNudgeY;
    const double bx = b.x + kNudgeX;
    const double by = b.y + kNudgeY;
    for (int i = 0; i <= n; ++i) {
        const double t = static_cast<double>(i) / n;
        result.push_back(CubeRound(ax + (bx - ax) * t, ay + (by - ay) * t));
    }
    return result;
}

}  // namespace hexfront
