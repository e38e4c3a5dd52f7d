/*
 * Maps points between world and screen around the camera's position, both ways through one
 * pixels-per-unit scale, and eases the zoom that sets this scale.
 */
#include "presentation/camera.h"

#include <algorithm>

namespace hexfront {

float Camera::PixelsPerUnit(Vec2 screen) const {
    // A 600-pixel-high screen at size 200 gives 1.5 pixels per unit.
    return orthographicSize > 0.0f ? screen.y / (2.0f * orthographicSize) : 1.0f;
}

Vec2 Camera::WorldToScreen(Vec2 world, Vec2 screen) const {
    const float k = PixelsPerUnit(screen);
    return {screen.x * 0.5f + (world.x - position.x) * k,
            screen.y * 0.5f - (world.y - position.y) * k};
}

Vec2 Camera::ScreenToWorld(Vec2 point, Vec2 screen) const {
    const float k = PixelsPerUnit(screen);
    return {position.x + (point.x - screen.x * 0.5f) / k,
            position.y - (point.y - screen.y * 0.5f) / k};
}

void Camera::HandleZoom(float delta) {
    targetZoom = std::clamp(targetZoom - kZoomFactor * delta, kMinZoom, kMaxZoom);
}

void Camera::Update(double seconds) {
    // At lerp speed 10, a frame of 0.1 seconds or more lands exactly on the target.
    const float t = std::clamp(static_cast<float>(seconds) * kZoomLerpSpeed, 0.0f, 1.0f);
    orthographicSize += (targetZoom - orthographicSize) * t;
}

}  // namespace hexfront
