/*
 * Steers a match's camera by moving a target and letting a damped spring bring the position after
 * it. Keys move the target alone, so the camera glides, while a drag shifts target and position
 * together. Each frame the target is pulled toward the bounds, the size eases toward its zoom
 * target, and the spring steps last. State stays in design units and is scaled on the way out.
 */
#include "presentation/camera_rts.h"

#include <algorithm>
#include <cmath>

namespace hexfront {
namespace {

// How far past the board's centre the target may go, per cell of the board's side.
constexpr float kBoundPerSideX = 130.0f;
constexpr float kBoundPerSideY = 120.0f;
constexpr float kKeySpeedFactor = 8.0f;

// One axis of the critically damped spring toward `target`.
float Damp(float current, float target, float& velocity, float smoothTime, float dt) {
    const float omega = 2.0f / std::max(smoothTime, 1e-4f);
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float next = target + (change + temp) * decay;
    // Never past the target.
    if ((target - current > 0.0f) == (next > target)) {
        // Going from 0 toward 10, a step to 10.5 makes both sides true, so it is pinned to 10 and
        // the leftover velocity dropped.
        next = target;
        velocity = 0.0f;
    }
    return next;
}

// Half the way back to the nearer bound when the value lies past it.
float PullInside(float value, float low, float high) {
    if (value > high) {
        // With a high bound of 100, 140 becomes 120, then 110 on the next call, so a target
        // outside eases back over several frames.
        return value - (value - high) / 2.0f;
    }
    if (value < low) {
        return value + (low - value) / 2.0f;
    }
    return value;
}

}  // namespace

void SmoothFollow2D::Update(double seconds) {
    const float dt = static_cast<float>(seconds);
    if (dt <= 0.0f) {
        return;
    }
    position.x = Damp(position.x, target.x, velocity_.x, smoothTime, dt);
    position.y = Damp(position.y, target.y, velocity_.y, smoothTime, dt);
}

void SmoothFollow2D::Snap() {
    position = target;
    velocity_ = {};
}

void CameraRTS::Update(double seconds, Vec2 keyAxes, float wheel) {
    const float dt = static_cast<float>(seconds);
    if (!isEditingName) {
        follow.target.x += keyAxes.x * speed * kKeySpeedFactor * dt;
        follow.target.y += keyAxes.y * speed * kKeySpeedFactor * dt;
    }
    // Runs before the zoom eases, so the bounds use the size left by the previous frame.
    ApplyBounds();
    if (wheel != 0.0f) {
        HandleZoom(wheel);
    }
    EaseZoom(seconds);
    follow.Update(seconds);
}

void CameraRTS::EaseZoom(double seconds) {
    const float t = std::clamp(static_cast<float>(seconds) * zoomLerpSpeed, 0.0f, 1.0f);
    orthographicSize += (targetZoom - orthographicSize) * t;
}

void CameraRTS::Drag(Vec2 delta) {
    MoveBy({-delta.x, -delta.y});
    isSwipping = true;
}

void CameraRTS::MoveBy(Vec2 delta) {
    follow.target.x += delta.x;
    follow.target.y += delta.y;
    follow.position.x += delta.x;
    follow.position.y += delta.y;
}

void CameraRTS::EndDrag() {
    isSwipping = false;
}

void CameraRTS::HandleZoom(float delta) {
    targetZoom = std::clamp(targetZoom - zoomFactor * delta, minZoom, maxZoom);
}

float CameraRTS::BoundX() const {
    // Zooming out narrows the range: a side of 10 with the default ortho value allows 1300 at size
    // 800 but 1100 at size 1000.
    return cameraOrthoValue - orthographicSize + kBoundPerSideX * static_cast<float>(mapWidth);
}

float CameraRTS::BoundY() const {
    return cameraOrthoValue - orthographicSize + kBoundPerSideY * static_cast<float>(mapWidth);
}

void CameraRTS::ApplyBounds() {
    // Zoomed far out the two bounds cross; the board's centre is then the only place left.
    const float bx = std::max(BoundX(), 0.0f);
    // A side of 1 at size 1000 gives 800 - 1000 + 120 = -80, which becomes 0.
    const float by = std::max(BoundY(), 0.0f);
    follow.target.x = PullInside(follow.target.x, boardCentre.x - bx, boardCentre.x + bx);
    follow.target.y = PullInside(follow.target.y, boardCentre.y - by, boardCentre.y + by);
}

Camera CameraRTS::View() const {
    Camera camera;
    camera.position = {follow.position.x * worldPerDesignUnit,
                       follow.position.y * worldPerDesignUnit};
    camera.orthographicSize = orthographicSize * worldPerDesignUnit;
    camera.targetZoom = targetZoom * worldPerDesignUnit;
    return camera;
}

void CameraRTS::SetCameraTarget(Vec3 position) {
    // The raise arrives in design units inside a world-unit position, so it is taken off before
    // the division and put back after; dividing it too would enlarge it a hundredfold at the
    // default scale. Only the target is set, so the camera glides there over later updates.
    follow.target = {position.x / worldPerDesignUnit,
                     (position.y - kCameraRaise) / worldPerDesignUnit + kCameraRaise};
}

Vec3 CameraRTS::CameraPosition() const {
    return {follow.position.x * worldPerDesignUnit, follow.position.y * worldPerDesignUnit, 0.0f};
}

}  // namespace hexfront
