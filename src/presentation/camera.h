#pragma once
// The map camera: the world point at the middle of the screen and the orthographic size (half
// the screen's height in world units), with the zoom that eases the size toward its target.
// Screen points are pixels from the top-left corner, y down; the world's y points up.

#include "platform/hex_grid.h"

namespace hexfront {

class Camera {
  public:
    static constexpr float kDefaultZoom = 200.0f;
    static constexpr float kZoomFactor = 3.0f;
    static constexpr float kZoomLerpSpeed = 10.0f;
    static constexpr float kMinZoom = 150.0f;
    static constexpr float kMaxZoom = 1000.0f;

    Vec2 position;
    float orthographicSize = kDefaultZoom;
    float targetZoom = kDefaultZoom;

    // Screen pixels per world unit on a screen of that size.
    float PixelsPerUnit(Vec2 screen) const;
    Vec2 WorldToScreen(Vec2 world, Vec2 screen) const;
    Vec2 ScreenToWorld(Vec2 point, Vec2 screen) const;

    // A wheel notch or a pinch: positive deltas zoom in (a smaller size), within the limits.
    void HandleZoom(float delta);
    // One frame: the size moves toward the target by frame time x the lerp speed, at most all
    // the way.
    void Update(double seconds);
};

}  // namespace hexfront
