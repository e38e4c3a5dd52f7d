#pragma once
// The map camera of a match: a target the player moves with the keys, a drag of the mouse or a
// swipe of the finger, kept near the board by the bounds rule, with a zoom eased toward the
// wheel's or the pinch's target; `SmoothFollow2D` brings the camera itself after the target.
// Everything here is in the design's units (a hundredth of a cell); `View` gives the camera the
// app draws with, in world units, and the turn sequencer speaks world units too.

#include "platform/hex_grid.h"
#include "presentation/camera.h"
#include "turns/turn_sequencer.h"

namespace hexfront {

// Damps the camera's x and y toward `target` each frame, keeping its own z (the critically
// damped spring: no overshoot, a settle of about `smoothTime`).
class SmoothFollow2D {
  public:
    Vec2 target;
    Vec2 position;
    float smoothTime = 0.15f;

    void Update(double seconds);
    // Puts the camera on the target at once, with no motion left over.
    void Snap();

  private:
    Vec2 velocity_;
};

class CameraRTS : public TurnCamera {
  public:
    static constexpr float kDefaultOrthoValue = 800.0f;
    static constexpr float kMinZoom = 150.0f;
    static constexpr float kMaxZoom = 1000.0f;

    SmoothFollow2D follow;
    float speed = 100.0f;  // the keys move the target 8 times this far a second
    float cameraOrthoValue = kDefaultOrthoValue;
    int mapWidth = 1;  // the board's side; the bounds grow with it
    Vec2 boardCentre;  // where the bounds are measured from
    float orthographicSize = kDefaultOrthoValue;
    float targetZoom = kDefaultOrthoValue;
    float minZoom = kMinZoom;
    float maxZoom = kMaxZoom;
    float zoomFactor = 60.0f;
    float zoomLerpSpeed = 10.0f;
    bool isSwipping = false;
    bool isEditingName = false;        // a player name being typed keeps the keys for itself
    float worldPerDesignUnit = 0.01f;  // the cell width over 100

    // One frame: the keys' axes (-1 to 1 each) move the target, the bounds pull it back, the
    // wheel's axis zooms, the size eases toward the zoom's target and the camera follows.
    void Update(double seconds, Vec2 keyAxes, float wheel = 0.0f);
    // A drag or a swipe by that much (design units, y up) carries the board with the finger: the
    // target and the camera move together, so the board never lags behind the pointer. The end
    // of it clears the swipe.
    void Drag(Vec2 delta);
    void EndDrag();
    // A step of the keys: the target and the camera move by that much at once.
    void MoveBy(Vec2 delta);
    // One step of the zoom's ease toward its target, on its own (a wheel notch answers at once).
    void EaseZoom(double seconds);
    // A wheel step or a pinch: positive deltas zoom in, within the limits.
    void HandleZoom(float delta);
    // The bounds of the target's x and y at the current size, from the board's centre.
    float BoundX() const;
    float BoundY() const;

    // The camera the app draws with.
    Camera View() const;

    // The turn sequencer sends the camera to a player's stored place or start position, in world
    // units raised by its camera raise in the design's units.
    void SetCameraTarget(Vec3 position) override;
    Vec3 CameraPosition() const override;

  private:
    void ApplyBounds();
};

}  // namespace hexfront
