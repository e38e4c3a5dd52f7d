/*
 * Feeds made-up finger events with explicit times to TouchGestures and checks the gestures it
 * appends to a list. Stroke plays a whole one-finger touch from press to release, and Count picks
 * one kind out of the result. The two-finger test sends its events by hand, since it needs two
 * finger ids at once.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/touch_gestures.h"

namespace hexfront {
namespace {

// One finger moved in steps of `step` pixels every `dt` seconds.
std::vector<Gesture> Stroke(TouchGestures& touch, int steps, Vec2 step, double dt,
                            bool onInterface = false) {
    std::vector<Gesture> out;
    Vec2 p{500.0f, 500.0f};
    double t = 0.0;
    touch.Down(1, p, t, onInterface);
    for (int i = 0; i < steps; ++i) {
        p = {p.x + step.x, p.y + step.y};
        t += dt;
        touch.Move(1, p, t, out);
    }
    // The finger lifts half a step after its last move, without moving further, so a fast stroke
    // has no pause before its release.
    touch.Up(1, p, t + dt * 0.5, out);
    return out;
}

int Count(const std::vector<Gesture>& gestures, GestureKind kind) {
    int n = 0;
    for (const Gesture& g : gestures) {
        n += g.kind == kind ? 1 : 0;
    }
    return n;
}

TEST(TouchGestures, ASmallWobbleIsAPressNotADrag) {
    TouchGestures touch;
    // The finger ends only 6 pixels across and 3 down from where it began.
    EXPECT_TRUE(Stroke(touch, 3, {2.0f, 1.0f}, 0.016).empty());
}

TEST(TouchGestures, ASlowDragFollowsTheFingerAndEndsWithoutASwipe) {
    TouchGestures touch;
    const std::vector<Gesture> out = Stroke(touch, 20, {4.0f, 0.0f}, 0.05);  // 80 px/s
    EXPECT_EQ(Count(out, GestureKind::Swipe), 0);
    ASSERT_GT(Count(out, GestureKind::Drag), 0);
    float travelled = 0.0f;
    for (const Gesture& g : out) {
        travelled += g.delta.x;
    }
    // 20 steps of 4 pixels make 80, so the small movement made before the drag was recognised must
    // be handed over too.
    EXPECT_FLOAT_EQ(travelled, 80.0f);  // every pixel past the start, none twice
}

TEST(TouchGestures, AFastFlickSwipesInItsDirection) {
    TouchGestures touch;
    const std::vector<Gesture> out = Stroke(touch, 6, {0.0f, -40.0f}, 0.016);  // 2500 px/s up
    ASSERT_EQ(Count(out, GestureKind::Swipe), 1);
    EXPECT_LT(out.back().velocity.y, -TouchGestures::kSwipeSpeed);
}

TEST(TouchGestures, AFingerOnTheInterfaceMakesNoGesture) {
    TouchGestures touch;
    EXPECT_TRUE(Stroke(touch, 6, {0.0f, -40.0f}, 0.016, true).empty());
}

TEST(TouchGestures, TwoFingersPinchByTheChangeOfTheirDistance) {
    TouchGestures touch;
    std::vector<Gesture> out;
    touch.Down(1, {400.0f, 300.0f}, 0.0, false);
    touch.Down(2, {600.0f, 300.0f}, 0.01, false);
    touch.Move(2, {700.0f, 300.0f}, 0.03, out);  // 200 -> 300 apart
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].kind, GestureKind::Pinch);
    EXPECT_FLOAT_EQ(out[0].scale, 1.5f);
    // The pinch is centred between the fingers: (400 + 700) / 2.
    EXPECT_FLOAT_EQ(out[0].position.x, 550.0f);
    out.clear();
    touch.Up(2, {700.0f, 300.0f}, 0.05, out);
    // This covers 100 pixels in 0.02 seconds, quick enough to look like a flick.
    touch.Move(1, {300.0f, 300.0f}, 0.07, out);  // the finger left behind does not fling
    touch.Up(1, {300.0f, 300.0f}, 0.08, out);
    EXPECT_EQ(Count(out, GestureKind::Swipe), 0);
}

}  // namespace
}  // namespace hexfront
