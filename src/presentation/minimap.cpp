#include "presentation/minimap.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <type_traits>

namespace hexfront {

static_assert(std::has_unique_object_representations_v<MinimapCell>,
              "the minimap compares its cells as bytes");

namespace {

// The terrain's tones (assets/ART.md) by ground type (grassland, desert, fallout): open ground
// the mid tone, a hill the dark one, a forest a deep green (an olive grey on fallout).
struct GroundTones {
    MinimapColour open;
    MinimapColour hill;
    MinimapColour forest;
};
constexpr GroundTones kGroundTones[] = {
    {{0x86, 0xa1, 0x52, 0xff}, {0x6a, 0x84, 0x40, 0xff}, {0x4f, 0x6a, 0x3e, 0xff}},
    {{0xd4, 0xb9, 0x7c, 0xff}, {0xb8, 0x9c, 0x60, 0xff}, {0x4f, 0x6a, 0x3e, 0xff}},
    {{0x8a, 0x84, 0x66, 0xff}, {0x6c, 0x67, 0x4f, 0xff}, {0x55, 0x52, 0x3e, 0xff}},
};
constexpr MinimapColour kWater{0x3f, 0x77, 0xa3, 0xff};
constexpr MinimapColour kRoad{0xb7, 0xa5, 0x82, 0xff};
constexpr MinimapColour kRock{0x8c, 0x89, 0x80, 0xff};
// Terrain out of sight keeps this share of its light (in 256ths), as the board's fog shades it.
constexpr unsigned kFogLight = 141;

// A pixel's distance from its cell's centre, in steps of the hexagon's radius: the unit's dot,
// the dot's rim, the base's body, the base's rim.
enum Ring : std::uint8_t { kDot = 0, kDotRim = 1, kBaseBody = 2, kBaseRim = 3 };

// Where the rings end (as shares of the radius) when a cell is large enough on screen to show
// them; on a smaller cell the unit's dot covers most of it and the base has no rim.
struct RingLimits {
    float dot;
    float dotRim;
    float baseBody;
};
constexpr RingLimits kLargeCellRings{0.42f, 0.6f, 0.8f};
constexpr RingLimits kSmallCellRings{0.62f, 0.62f, 2.0f};
constexpr float kLargeCellPixels = 7.0f;

MinimapColour Shaded(MinimapColour c, unsigned light) {
    const auto channel = [light](std::uint8_t v) {
        return static_cast<std::uint8_t>((v * light + 128) / 256);
    };
    return {channel(c.r), channel(c.g), channel(c.b), c.a};
}

std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

MinimapColour Opaque(Color c) {
    return ToMinimapColour({c.r, c.g, c.b, 1.0f});
}

// The side playing: the current human and his allies (a player without a team has none).
bool OnSidePlaying(const BoardRegistry& board, int owner) {
    return owner != 0 && (owner == board.currentHumanPlayerIndexTurn ||
                          board.OwnerIsAllyOf(board.currentHumanPlayerIndexTurn, owner));
}

}  // namespace

MinimapColour ToMinimapColour(Color colour) {
    return {ToByte(colour.r), ToByte(colour.g), ToByte(colour.b), ToByte(colour.a)};
}

MinimapColour MinimapGroundOf(const WalkableCell& cell, bool seen) {
    if (!cell.IsPartOfMap) {
        return {};
    }
    const int type = cell.typeOfGroundTerrain;
    const GroundTones& tones =
        kGroundTones[type >= 0 && type < static_cast<int>(std::size(kGroundTones)) ? type : 0];
    MinimapColour colour = tones.open;
    if (cell.hasBridge) {
        colour = kRoad;
    } else if (cell.hasRiver) {
        colour = kWater;
    } else if (cell.isMountain) {
        colour = kRock;
    } else if (cell.hasForest) {
        colour = tones.forest;
    } else if (cell.hasHill) {
        colour = tones.hill;
    } else if (cell.hasRoad) {
        colour = kRoad;
    }
    return seen ? colour : Shaded(colour, kFogLight);
}

void Minimap::Forget() {
    board_ = nullptr;
    firstCell_ = nullptr;
    cellCount_ = 0;
    pixelCells_.clear();
    pixelRings_.clear();
    cells_.clear();
    area_ = {};
    picture_.width = picture_.height = 0;
    picture_.rgba.clear();
    ++picture_.version;
}

bool Minimap::SameBoard(const BoardRegistry& board, Vec2 screen, float clearBelow) const {
    return board_ == &board && cellCount_ == board.grid.size() &&
           firstCell_ == (board.grid.empty() ? nullptr : board.grid.front().get()) &&
           layout_.cellWidth == board.layout.cellWidth &&
           layout_.cellHeight == board.layout.cellHeight && layout_.origin == board.layout.origin &&
           screen_ == screen && clearBelow_ == clearBelow;
}

void Minimap::Refresh(const BoardRegistry& board, Vec2 screen, float clearBelow) {
    if (!SameBoard(board, screen, clearBelow)) {
        Forget();
        LayOut(board, screen, clearBelow);
    }
    if (!HasBoard()) {
        return;
    }
    ReadCells(board, reading_);
    // The cells are plain bytes: the whole board compares at once.
    if (reading_.size() == cells_.size() &&
        std::memcmp(reading_.data(), cells_.data(), cells_.size() * sizeof(MinimapCell)) == 0) {
        return;
    }
    if (reading_.size() != cells_.size()) {
        cells_.swap(reading_);
        Paint({0, 0, picture_.width, picture_.height});
        return;
    }
    // Only the pixels around the cells that changed are painted again (a unit's step changes
    // two cells).
    const float reach = board.layout.cellHeight * pixelsPerWorld_ / 2 + 1;
    float x0 = std::numeric_limits<float>::max();
    float y0 = x0;
    float x1 = std::numeric_limits<float>::lowest();
    float y1 = x1;
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        if (reading_[i] == cells_[i]) {
            continue;
        }
        cells_[i] = reading_[i];
        const Vec2 at = ToScreen(board.layout.ToWorld(shape_.PointAt(static_cast<int>(i))));
        x0 = std::min(x0, at.x - area_.x - reach);
        y0 = std::min(y0, at.y - area_.y - reach);
        x1 = std::max(x1, at.x - area_.x + reach);
        y1 = std::max(y1, at.y - area_.y + reach);
    }
    if (x0 > x1) {
        return;  // nothing changed
    }
    const int left = std::max(0, static_cast<int>(std::floor(x0)));
    const int top = std::max(0, static_cast<int>(std::floor(y0)));
    const int right = std::min(picture_.width, static_cast<int>(std::ceil(x1)) + 1);
    const int bottom = std::min(picture_.height, static_cast<int>(std::ceil(y1)) + 1);
    Paint({left, top, right - left, bottom - top});
}

void Minimap::LayOut(const BoardRegistry& board, Vec2 screen, float clearBelow) {
    board_ = &board;
    firstCell_ = board.grid.empty() ? nullptr : board.grid.front().get();
    cellCount_ = board.grid.size();
    layout_ = board.layout;
    screen_ = screen;
    clearBelow_ = clearBelow;
    shape_ = board.shape;
    const HexLayout& layout = board.layout;
    Vec2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 high{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const auto& cell : board.grid) {
        const Vec2 at = layout.ToWorld(cell->myPoint);
        low = {std::min(low.x, at.x), std::min(low.y, at.y)};
        high = {std::max(high.x, at.x), std::max(high.y, at.y)};
    }
    if (low.x > high.x || screen.x <= 0.0f || screen.y <= 0.0f) {
        return;  // nothing to show
    }
    worldLow_ = {low.x - layout.cellWidth / 2, low.y - layout.cellHeight / 2};
    worldHigh_ = {high.x + layout.cellWidth / 2, high.y + layout.cellHeight / 2};
    const float worldW = worldHigh_.x - worldLow_.x;
    const float worldH = worldHigh_.y - worldLow_.y;
    // The longer side of the board's box takes the minimap's size; the box keeps its shape.
    const float side = std::floor(screen.y * kMinimapHeightShare);
    const float margin = std::round(screen.y * kMinimapMarginShare);
    pixelsPerWorld_ = side / std::max(worldW, worldH);
    const float w = std::max(1.0f, std::round(worldW * pixelsPerWorld_));
    const float h = std::max(1.0f, std::round(worldH * pixelsPerWorld_));
    // Bottom right, over the buttons there.
    area_ = {screen.x - margin - w, screen.y - std::max(0.0f, clearBelow) - margin - h, w, h};
    rasterOffset_ = {(w - worldW * pixelsPerWorld_) / 2, (h - worldH * pixelsPerWorld_) / 2};

    picture_.width = static_cast<int>(w);
    picture_.height = static_cast<int>(h);
    const std::size_t pixels = static_cast<std::size_t>(picture_.width) * picture_.height;
    picture_.rgba.assign(pixels * 4, 0);
    pixelCells_.assign(pixels, -1);
    pixelRings_.assign(pixels, kBaseRim);
    const RingLimits rings =
        layout.cellWidth * pixelsPerWorld_ >= kLargeCellPixels ? kLargeCellRings : kSmallCellRings;
    const float halfW = layout.cellWidth / 2;
    const float radius = layout.cellHeight / 2;
    for (int py = 0; py < picture_.height; ++py) {
        for (int px = 0; px < picture_.width; ++px) {
            const Vec2 world{
                worldLow_.x + (static_cast<float>(px) + 0.5f - rasterOffset_.x) / pixelsPerWorld_,
                worldHigh_.y - (static_cast<float>(py) + 0.5f - rasterOffset_.y) / pixelsPerWorld_};
            const HexPoint point = layout.FromWorld(world);
            const int index = shape_.IndexOf(point);
            if (index < 0) {
                continue;
            }
            const std::size_t at = static_cast<std::size_t>(py) * picture_.width + px;
            pixelCells_[at] = index;
            // The hexagon's own measure: 1 on its edges, 0 at its centre.
            const Vec2 centre = layout.ToWorld(point);
            const float dx = std::abs(world.x - centre.x);
            const float dy = std::abs(world.y - centre.y);
            const float d = std::max(dx / halfW, dy / radius + dx / (2 * halfW));
            pixelRings_[at] = d < rings.dot        ? kDot
                              : d < rings.dotRim   ? kDotRim
                              : d < rings.baseBody ? kBaseBody
                                                   : kBaseRim;
        }
    }
}

void Minimap::ReadCells(const BoardRegistry& board, std::vector<MinimapCell>& out) {
    out.resize(board.grid.size());
    seen_.resize(board.grid.size());
    for (std::size_t i = 0; i < board.grid.size(); ++i) {
        const WalkableCell& cell = *board.grid[i];
        seen_[i] = cell.view.fogTint == Color{};
        out[i] = {MinimapGroundOf(cell, seen_[i] != 0), {}, {}};
    }
    const auto indexOf = [&](HexPoint p) { return board.shape.IndexOf(p); };
    const auto cellOf = [&](int index) -> MinimapCell* {
        return index < 0 ? nullptr : &out[static_cast<std::size_t>(index)];
    };
    const auto seen = [&](int index) {
        return index >= 0 && seen_[static_cast<std::size_t>(index)];
    };
    for (const auto& base : board.listOfLocations) {
        const int index = indexOf(base->myPoint);
        MinimapCell* cell = cellOf(index);
        if (cell == nullptr || cell->ground.IsNothing()) {
            continue;
        }
        // The owner shows while the side sees the base: its own and its allies' always, any
        // other while it is drawn in sight. Under the fog only the base itself is known.
        const bool ownSide = OnSidePlaying(board, base->belongToPlayer);
        const bool inSight = base->view.pictureTint == Color{} && seen(index);
        if (!ownSide && !inSight) {
            cell->base = kMinimapUnknownBase;
        } else if (base->view.ownerTintShown && base->belongToPlayer != 0) {
            cell->base = Opaque(base->view.ownerTint);
        } else {
            cell->base = kMinimapNeutralBase;
        }
    }
    for (const auto& unit : board.listOfUnitsCharacters) {
        // Only a unit the board draws (not destroyed, carried, hidden by the fog or not yet
        // arrived), and of the other side only one on a cell in sight.
        if (!unit->view.spriteGroupShown || !unit->isUnitGroupActive || unit->isBeingTransported) {
            continue;
        }
        const bool ownSide = OnSidePlaying(board, unit->belongToPlayer);
        const int index = indexOf(unit->myPoint);
        MinimapCell* cell = cellOf(index);
        if ((!ownSide && !seen(index)) || cell == nullptr || !cell->unit.IsNothing()) {
            continue;  // in the fog, off the board, or a second unit on the cell
        }
        cell->unit = Opaque(unit->view.tint);
    }
}

void Minimap::Paint(MinimapPixels part) {
    for (int y = part.y; y < part.y + part.h; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * picture_.width;
        const std::size_t first = row + static_cast<std::size_t>(part.x);
        for (std::size_t i = first; i < first + static_cast<std::size_t>(part.w); ++i) {
            PaintPixel(i);
        }
    }
    picture_.changed = part;
    ++picture_.version;
}

void Minimap::PaintPixel(std::size_t i) {
    const std::int32_t index = pixelCells_[i];
    MinimapColour c;
    if (index >= 0) {
        const MinimapCell& cell = cells_[static_cast<std::size_t>(index)];
        const std::uint8_t ring = pixelRings_[i];
        if (!cell.unit.IsNothing() && ring == kDot) {
            c = cell.unit;
        } else if (!cell.unit.IsNothing() && ring == kDotRim) {
            c = kMinimapOutline;
        } else if (!cell.base.IsNothing()) {
            c = ring == kBaseRim ? kMinimapOutline : cell.base;
        } else {
            c = cell.ground;
        }
    }
    // Every colour is opaque or nothing, so premultiplying changes none.
    std::uint8_t* out = &picture_.rgba[i * 4];
    out[0] = c.r;
    out[1] = c.g;
    out[2] = c.b;
    out[3] = c.a;
}

Vec2 Minimap::ToScreen(Vec2 world) const {
    return {area_.x + rasterOffset_.x + (world.x - worldLow_.x) * pixelsPerWorld_,
            area_.y + rasterOffset_.y + (worldHigh_.y - world.y) * pixelsPerWorld_};
}

Vec2 Minimap::WorldAt(Vec2 screenPoint) const {
    if (!HasBoard()) {
        return {};
    }
    const Vec2 world{worldLow_.x + (screenPoint.x - area_.x - rasterOffset_.x) / pixelsPerWorld_,
                     worldHigh_.y - (screenPoint.y - area_.y - rasterOffset_.y) / pixelsPerWorld_};
    return {std::clamp(world.x, worldLow_.x, worldHigh_.x),
            std::clamp(world.y, worldLow_.y, worldHigh_.y)};
}

std::optional<HexPoint> Minimap::CellAt(Vec2 screenPoint) const {
    if (!Covers(screenPoint)) {
        return std::nullopt;
    }
    const auto px = static_cast<std::size_t>(screenPoint.x - area_.x);
    const auto py = static_cast<std::size_t>(screenPoint.y - area_.y);
    const std::int32_t index =
        pixelCells_[std::min(py, static_cast<std::size_t>(picture_.height) - 1) * picture_.width +
                    std::min(px, static_cast<std::size_t>(picture_.width) - 1)];
    if (index < 0) {
        return std::nullopt;
    }
    return shape_.PointAt(index);
}

MinimapRect Minimap::CameraFrame(const Camera& camera, Vec2 screen) const {
    if (!HasBoard() || screen.y <= 0.0f) {
        return {};
    }
    const float halfH = camera.orthographicSize;
    const float halfW = halfH * screen.x / screen.y;
    const Vec2 topLeft = ToScreen({camera.position.x - halfW, camera.position.y + halfH});
    const Vec2 bottomRight = ToScreen({camera.position.x + halfW, camera.position.y - halfH});
    const float x0 = std::clamp(topLeft.x, area_.x, area_.x + area_.w);
    const float y0 = std::clamp(topLeft.y, area_.y, area_.y + area_.h);
    const float x1 = std::clamp(bottomRight.x, area_.x, area_.x + area_.w);
    const float y1 = std::clamp(bottomRight.y, area_.y, area_.y + area_.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

MinimapCell Minimap::CellShowing(HexPoint p) const {
    const int index = shape_.IndexOf(p);
    if (index < 0 || static_cast<std::size_t>(index) >= cells_.size()) {
        return {};
    }
    return cells_[static_cast<std::size_t>(index)];
}

}  // namespace hexfront
