/*
 * Keeps a record of each finger on the glass and turns its movement into gestures appended to the
 * caller's list. Down only records; Move emits pinches while two free fingers are down and drags
 * otherwise; Up runs a last Move, forgets the finger and may add a swipe. The fingers share one
 * drag flag and one pinch distance, where a distance above zero means a pinch is under way.
 */
#include "app/touch_gestures.h"

#include <cmath>

namespace hexfront {
namespace {

float Distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

// Takes the two free fingers with the lowest ids, as the map is ordered by id. On false, a may
// still be set while b is null. The pointers lead into fingers_ and end with the erasing of their
// finger.
bool TouchGestures::PinchPair(const Finger*& a, const Finger*& b) const {
    a = nullptr;
    b = nullptr;
    for (const auto& [id, finger] : fingers_) {
        if (finger.onInterface) {
            continue;
        }
        (a == nullptr ? a : b) = &finger;
        if (b != nullptr) {
            return true;
        }
    }
    return false;
}

void TouchGestures::Down(int finger, Vec2 position, double seconds, bool onInterface) {
    fingers_[finger] = Finger{position, position, seconds, {}, onInterface};
    const Finger* a = nullptr;
    const Finger* b = nullptr;
    if (PinchPair(a, b)) {
        // The starting distance, against which the first pinch step is measured.
        pinchDistance_ = Distance(a->last, b->last);
        dragging_ = false;  // a second finger turns a drag into a pinch
    }
}

void TouchGestures::Move(int finger, Vec2 position, double seconds, std::vector<Gesture>& out) {
    const auto found = fingers_.find(finger);
    if (found == fingers_.end() || found->second.onInterface) {
        return;
    }
    Finger& f = found->second;
    const Vec2 delta{position.x - f.last.x, position.y - f.last.y};
    const double dt = seconds - f.lastSeconds;
    // Two events with the same time would divide by zero, so the velocity is left as it was.
    if (dt > 0.0) {
        // Smoothed, so one jittery event does not make a swipe.
        const auto k = static_cast<float>(std::min(1.0, dt / 0.05));
        // After 10 ms k is 0.2, so the velocity goes a fifth of the way to the new reading; after
        // 50 ms or more it takes the reading whole.
        f.velocity = {f.velocity.x + (delta.x / static_cast<float>(dt) - f.velocity.x) * k,
                      f.velocity.y + (delta.y / static_cast<float>(dt) - f.velocity.y) * k};
    }
    f.last = position;
    f.lastSeconds = seconds;

    const Finger* a = nullptr;
    const Finger* b = nullptr;
    if (PinchPair(a, b)) {
        const float distance = Distance(a->last, b->last);
        if (pinchDistance_ > 0.0f && distance > 0.0f) {
            Gesture pinch;
            pinch.kind = GestureKind::Pinch;
            pinch.position = {(a->last.x + b->last.x) * 0.5f, (a->last.y + b->last.y) * 0.5f};
            // The scale is relative to the event before, not to the start of the pinch: distances
            // of 100, 110 and 121 give 1.1 twice.
            pinch.scale = distance / pinchDistance_;
            out.push_back(pinch);
        }
        pinchDistance_ = distance;
        return;
    }
    if (!dragging_ && Distance(f.start, position) < kDragThreshold) {
        return;
    }
    // The first drag carries all the travel since the press, so what is dragged catches up with
    // the finger. Moves to 6 and then 12 pixels give nothing, then a delta of 12; later drags
    // carry just their own step.
    const Vec2 step = dragging_ ? delta : Vec2{position.x - f.start.x, position.y - f.start.y};
    dragging_ = true;
    Gesture drag;
    drag.kind = GestureKind::Drag;
    drag.position = position;
    drag.delta = step;
    out.push_back(drag);
}

void TouchGestures::Up(int finger, Vec2 position, double seconds, std::vector<Gesture>& out) {
    Move(finger, position, seconds, out);
    const auto found = fingers_.find(finger);
    if (found == fingers_.end()) {
        return;
    }
    // Copied, because erasing destroys the record that the swipe test below still needs.
    const Finger f = found->second;
    fingers_.erase(found);
    // Must be read before the reset below, so that a finger lifted from a pinch doesn't end in a
    // swipe.
    const bool wasPinch = pinchDistance_ > 0.0f;
    const Finger* a = nullptr;
    const Finger* b = nullptr;
    if (!PinchPair(a, b)) {
        pinchDistance_ = 0.0f;
    }
    if (f.onInterface || wasPinch) {
        dragging_ = false;
        return;
    }
    // The speed counts both axes: 900 across and 900 down make about 1273, which is a swipe.
    if (dragging_ && std::hypot(f.velocity.x, f.velocity.y) >= kSwipeSpeed) {
        Gesture swipe;
        swipe.kind = GestureKind::Swipe;
        swipe.position = position;
        swipe.velocity = f.velocity;
        out.push_back(swipe);
    }
    dragging_ = false;
}

}  // namespace hexfront
