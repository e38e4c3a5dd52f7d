#pragma once
// The minimap: the whole board small in a corner of the match, as the side playing sees it. Each
// cell shows its terrain (darker where the side does not see), a base as a hexagon in its owner's
// colour, a unit as a dot in its owner's colour; a frame shows what the camera shows, and a press
// or a drag on it sends the camera there.
//
// What it shows comes only from what the board shows the side playing: a unit only while the
// board draws it, and one of the other side only on a cell the side sees (the side's own and its
// allies' units wherever they stand); a base's owner only while the base is in sight or on the
// side (a base under the fog shows as a base, owner unknown).
//
// The picture is one raster as large as the minimap is on screen, made anew only when what a
// cell shows has changed (a unit moved, the fog moved, a base changed hands) or the screen or
// the board did; the app uploads it as one texture.

#include <cstdint>
#include <optional>
#include <vector>

#include "model/board_registry.h"
#include "presentation/camera.h"

namespace hexfront {

// A colour of the minimap, 8 bits a channel; alpha 0 is nothing.
struct MinimapColour {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
    constexpr bool operator==(const MinimapColour&) const = default;
    constexpr bool IsNothing() const { return a == 0; }
};

MinimapColour ToMinimapColour(Color colour);

// The colours that are not an owner's.
inline constexpr MinimapColour kMinimapOutline{0x1c, 0x1f, 0x18, 0xff};
inline constexpr MinimapColour kMinimapNeutralBase{0xf4, 0xec, 0xd0, 0xff};
inline constexpr MinimapColour kMinimapUnknownBase{0xb3, 0xb0, 0xa8, 0xff};
inline constexpr MinimapColour kMinimapCameraFrame{0xf4, 0xec, 0xd0, 0xff};

// What one cell shows on the minimap.
struct MinimapCell {
    MinimapColour ground;  // nothing for a hole
    MinimapColour base;    // nothing where no base shows
    MinimapColour unit;    // nothing where no unit shows
    constexpr bool operator==(const MinimapCell&) const = default;
};

// The terrain of a cell as the minimap paints it, in sight or under the fog.
MinimapColour MinimapGroundOf(const WalkableCell& cell, bool seen);

// Screen pixels, from the top-left corner, y down.
struct MinimapRect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;
    constexpr bool operator==(const MinimapRect&) const = default;
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
};

// A rectangle of the raster's pixels.
struct MinimapPixels {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    constexpr bool operator==(const MinimapPixels&) const = default;
};

// The raster: rows top to bottom, RGBA with alpha premultiplied.
struct MinimapPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    std::uint64_t version = 0;  // grows each time the pixels change
    MinimapPixels
        changed;  // the pixels the last version changed; outside them it is the one before
};

// What the app draws of the minimap in a frame; nothing when `picture` is null.
struct MinimapDrawing {
    const MinimapPicture* picture = nullptr;
    MinimapRect area;         // where the raster lies
    MinimapRect cameraFrame;  // what the camera shows, cut to the area
    float frameThickness = 1.0f;
};

// The minimap's share of the screen's height, and its distance from the screen's edges.
inline constexpr float kMinimapHeightShare = 0.27f;
inline constexpr float kMinimapMarginShare = 0.015f;

class Minimap {
  public:
    // Reads what the board shows now for a screen of that size, in its bottom-right corner above
    // the `clearBelow` pixels the screen's buttons take there: the raster is laid out again when
    // the board, the screen or that room changed, and painted again when a cell shows something
    // else.
    void Refresh(const BoardRegistry& board, Vec2 screen, float clearBelow = 0.0f);
    // Forgets the board it read: the next Refresh starts afresh.
    void Forget();

    // Where the minimap lies on screen; empty before the first Refresh or on a board without
    // cells.
    MinimapRect Area() const { return area_; }
    bool Covers(Vec2 screenPoint) const { return HasBoard() && area_.Contains(screenPoint); }
    // The world point under a screen point, held to the board's box, for the camera to go to.
    Vec2 WorldAt(Vec2 screenPoint) const;
    // The cell under a screen point, if one is there.
    std::optional<HexPoint> CellAt(Vec2 screenPoint) const;
    // What the camera shows (a camera over a screen of that size), in screen pixels cut to the
    // minimap.
    MinimapRect CameraFrame(const Camera& camera, Vec2 screen) const;

    // What each cell shows, in the board's cell order; and one cell by its point.
    const std::vector<MinimapCell>& cells() const { return cells_; }
    MinimapCell CellShowing(HexPoint p) const;
    const MinimapPicture& picture() const { return picture_; }

  private:
    bool HasBoard() const { return !pixelCells_.empty(); }
    bool SameBoard(const BoardRegistry& board, Vec2 screen, float clearBelow) const;
    void LayOut(const BoardRegistry& board, Vec2 screen, float clearBelow);
    void ReadCells(const BoardRegistry& board, std::vector<MinimapCell>& out);
    // Paints those pixels again from what the cells show.
    void Paint(MinimapPixels part);
    void PaintPixel(std::size_t pixel);
    Vec2 ToScreen(Vec2 world) const;

    // The board and screen the layout was made for.
    const BoardRegistry* board_ = nullptr;
    const WalkableCell* firstCell_ = nullptr;
    std::size_t cellCount_ = 0;
    HexLayout layout_;
    Vec2 screen_;
    float clearBelow_ = 0.0f;
    HexBoardShape shape_;

    MinimapRect area_;
    Vec2 worldLow_;   // the board's box in world units: lower left
    Vec2 worldHigh_;  // and upper right
    float pixelsPerWorld_ = 1.0f;
    Vec2 rasterOffset_;  // where the board's box starts within the raster
    // For each raster pixel: the cell under it (-1 for none) and how far from the cell's centre
    // it lies, in steps (see Paint).
    std::vector<std::int32_t> pixelCells_;
    std::vector<std::uint8_t> pixelRings_;

    std::vector<MinimapCell> cells_;
    std::vector<MinimapCell> reading_;
    std::vector<std::uint8_t> seen_;  // per cell, whether the side sees it this frame
    MinimapPicture picture_;
};

}  // namespace hexfront
