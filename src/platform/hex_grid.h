#pragma once
// The hexagonal board's geometry: axial points, the hexagon of a side with its cell numbering,
// neighbours, distances, the pointy-top world layout, range search, A* and lines of cells.
// Nothing here knows about terrain: callers pass accessibility and cost as callables.

#include <algorithm>
#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <queue>
#include <vector>

namespace hexfront {

// Axial coordinate of a cell; y grows upward on screen.
struct HexPoint {
    int x = 0;
    int y = 0;

    constexpr HexPoint() = default;
    constexpr HexPoint(int px, int py) : x(px), y(py) {}
    constexpr auto operator<=>(const HexPoint&) const = default;
    constexpr HexPoint operator+(HexPoint o) const { return {x + o.x, y + o.y}; }
    constexpr HexPoint operator-(HexPoint o) const { return {x - o.x, y - o.y}; }
};

// The fixed neighbour order used everywhere in the game: East, NorthEast, NorthWest, West,
// SouthWest, SouthEast.
inline constexpr std::array<HexPoint, 6> kHexDirections = {HexPoint{1, 0},  HexPoint{0, 1},
                                                           HexPoint{-1, 1}, HexPoint{-1, 0},
                                                           HexPoint{0, -1}, HexPoint{1, -1}};

constexpr int HexDistance(HexPoint a, HexPoint b) {
    const int dx = a.x - b.x;
    const int dy = a.y - b.y;
    const int dz = dx + dy;
    return ((dx < 0 ? -dx : dx) + (dy < 0 ? -dy : dy) + (dz < 0 ? -dz : dz)) / 2;
}

// Up to six neighbours, in the fixed order, without allocation.
struct HexNeighbours {
    std::array<HexPoint, 6> points{};
    int count = 0;
    const HexPoint* begin() const { return points.data(); }
    const HexPoint* end() const { return points.data() + count; }
    int size() const { return count; }
    HexPoint operator[](int i) const { return points[static_cast<std::size_t>(i)]; }
};

// The hexagon of side s: every point with |x|, |y|, |x + y| <= s - 1. Cells are numbered row by
// row from the bottom row (y = 1 - s) to the top row, left to right within a row.
class HexBoardShape {
  public:
    explicit HexBoardShape(int side = 1);

    int Side() const { return side_; }
    int CellCount() const { return static_cast<int>(points_.size()); }
    static int CellCountForSide(int side) { return 3 * side * (side - 1) + 1; }

    // Inline: every path search and occupancy question asks these for each cell it looks at.
    bool Contains(HexPoint p) const {
        const int r = side_ - 1;
        return std::abs(p.x) <= r && std::abs(p.y) <= r && std::abs(p.x + p.y) <= r;
    }
    // Number of the cell at p, or -1 when p lies outside the hexagon.
    int IndexOf(HexPoint p) const {
        return Contains(p) ? RowStart(p.y) + (p.x - RowMinX(p.y)) : -1;
    }
    HexPoint PointAt(int index) const { return points_[static_cast<std::size_t>(index)]; }
    // Every point in numbering order.
    const std::vector<HexPoint>& Points() const { return points_; }
    HexNeighbours Neighbours(HexPoint p) const;
    // The outer ring (distance s - 1 from the centre), in numbering order; on a side-1 board it is
    // the one cell.
    std::vector<int> BorderIndices() const;

    // First cell number and length of row y (1 - s <= y <= s - 1).
    int RowStart(int y) const { return rowStart_[static_cast<std::size_t>(y + side_ - 1)]; }
    int RowLength(int y) const;
    int RowMinX(int y) const { return std::max(1 - side_, 1 - side_ - y); }

  private:
    int side_;
    std::vector<HexPoint> points_;
    std::vector<int> rowStart_;
};

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
    constexpr bool operator==(const Vec2&) const = default;
};

// Pointy-top layout: the centre of (x, y) lies at ((x + y / 2) * W, 0.75 * y * H) + origin, with
// the world's y axis pointing up like the board's.
struct HexLayout {
    float cellWidth = 1.0f;
    float cellHeight = 1.0f;
    Vec2 origin{};

    Vec2 ToWorld(HexPoint p) const;
    // The cell whose hexagon contains the world position (cube rounding).
    HexPoint FromWorld(Vec2 world) const;
};

// The n + 1 cells on the straight segment between the centres of a and b (n = distance), from a
// to b, each a neighbour of the one before. Points exactly on a border between two cells are
// nudged the same tiny way every time, so a line and its walk are stable.
std::vector<HexPoint> LineOfCells(HexPoint a, HexPoint b);

struct RangeEntry {
    HexPoint point;
    int cost = 0;
};

namespace detail {
struct OpenEntry {
    int priority;
    std::uint32_t order;  // insertion order breaks ties, so results never depend on the heap
    int index;
    bool operator>(const OpenEntry& o) const {
        return priority != o.priority ? priority > o.priority : order > o.order;
    }
};
using OpenQueue = std::priority_queue<OpenEntry, std::vector<OpenEntry>, std::greater<OpenEntry>>;
}  // namespace detail

// Every point whose cheapest total entry cost from start, through accessible cells only, is at
// most budget: the start first (cost 0, never tested), then the others in the order they are
// settled, with non-decreasing cost. stepCost(from, to) is the integer cost of entering `to`.
template <typename Accessible, typename StepCost>
std::vector<RangeEntry> RangeSearch(const HexBoardShape& shape, HexPoint start, int budget,
                                    Accessible&& accessible, StepCost&& stepCost) {
    std::vector<RangeEntry> result;
    const int startIndex = shape.IndexOf(start);
    if (startIndex < 0 || budget < 0) {
        return result;
    }
    std::vector<int> best(static_cast<std::size_t>(shape.CellCount()), -1);
    std::vector<bool> settled(best.size(), false);
    detail::OpenQueue open;
    std::uint32_t order = 0;
    best[static_cast<std::size_t>(startIndex)] = 0;
    open.push({0, order++, startIndex});
    while (!open.empty()) {
        const detail::OpenEntry top = open.top();
        open.pop();
        const auto at = static_cast<std::size_t>(top.index);
        if (settled[at] || top.priority != best[at]) {
            continue;
        }
        settled[at] = true;
        const HexPoint here = shape.PointAt(top.index);
        result.push_back({here, top.priority});
        for (const HexPoint next : shape.Neighbours(here)) {
            const int ni = shape.IndexOf(next);
            const auto nat = static_cast<std::size_t>(ni);
            if (settled[nat] || !accessible(next)) {
                continue;
            }
            const int cost = top.priority + stepCost(here, next);
            if (cost <= budget && (best[nat] < 0 || cost < best[nat])) {
                best[nat] = cost;
                open.push({cost, order++, ni});
            }
        }
    }
    return result;
}

// The cheapest path from start to goal (both included) through accessible cells, with the hex
// distance as heuristic (every step must cost at least 1). Nothing when the goal cannot be
// reached; the start is never tested; start == goal gives that single point.
template <typename Accessible, typename StepCost>
std::optional<std::vector<HexPoint>> FindPath(const HexBoardShape& shape, HexPoint start,
                                              HexPoint goal, Accessible&& accessible,
                                              StepCost&& stepCost) {
    const int startIndex = shape.IndexOf(start);
    const int goalIndex = shape.IndexOf(goal);
    if (startIndex < 0 || goalIndex < 0) {
        return std::nullopt;
    }
    if (startIndex == goalIndex) {
        return std::vector<HexPoint>{start};
    }
    const auto n = static_cast<std::size_t>(shape.CellCount());
    std::vector<int> best(n, -1);
    std::vector<int> cameFrom(n, -1);
    std::vector<bool> closed(n, false);
    detail::OpenQueue open;
    std::uint32_t order = 0;
    best[static_cast<std::size_t>(startIndex)] = 0;
    open.push({HexDistance(start, goal), order++, startIndex});
    while (!open.empty()) {
        const detail::OpenEntry top = open.top();
        open.pop();
        const auto at = static_cast<std::size_t>(top.index);
        if (closed[at]) {
            continue;
        }
        closed[at] = true;
        if (top.index == goalIndex) {
            std::vector<HexPoint> path;
            for (int i = goalIndex; i >= 0; i = cameFrom[static_cast<std::size_t>(i)]) {
                path.push_back(shape.PointAt(i));
            }
            return std::vector<HexPoint>(path.rbegin(), path.rend());
        }
        const HexPoint here = shape.PointAt(top.index);
        for (const HexPoint next : shape.Neighbours(here)) {
            const int ni = shape.IndexOf(next);
            const auto nat = static_cast<std::size_t>(ni);
            if (closed[nat] || !accessible(next)) {
                continue;
            }
            const int cost = best[at] + stepCost(here, next);
            if (best[nat] < 0 || cost < best[nat]) {
                best[nat] = cost;
                cameFrom[nat] = top.index;
                open.push({cost + HexDistance(next, goal), order++, ni});
            }
        }
    }
    return std::nullopt;
}

}  // namespace hexfront
