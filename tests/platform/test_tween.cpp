/*
 * Steps a Scheduler by hand and checks what tweens have written into plain fields at chosen
 * frames. TweenTo, PingPong or TweenAlongPath starts a tween from a TweenTarget and a reference to
 * the value; the scheduler's frames advance it, and IsTweening, the TaskHandle and the value
 * itself show how far it has come. A default frame is 1/60 s, so durations translate into frame
 * counts: 0.2 s is 12 frames. The later tests end tweens early, by taking over a value, stopping,
 * cancelling, or destroying the object or the scheduler.
 */
#include "platform/tween.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace hexfront {
namespace {

// A colour of a layer above, tweened through the Lerp beside it.
struct Tint {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    bool operator==(const Tint&) const = default;
};
// Inside this unnamed namespace the plain name Lerp finds this overload first and hides the float
// one, so the channel calls need the hexfront:: prefix.
Tint Lerp(Tint from, Tint to, float t) {
    return {hexfront::Lerp(from.r, to.r, t), hexfront::Lerp(from.g, to.g, t),
            hexfront::Lerp(from.b, to.b, t)};
}

// What presentation code keeps for a sprite: plain data and the target its tweens are tied to.
struct View {
    Vec3 position;
    float scale = 1.0f;
    float alpha = 1.0f;
    Tint tint;
    float heading = 0.0f;
    // Declared last and so destroyed first, while the fields its tweens write to still exist.
    TweenTarget tween;
};

// Kept by hand: an ease left out here is not covered by the range and direction test below.
constexpr Ease kAllEases[] = {
    Ease::Linear,   Ease::QuadIn,     Ease::QuadOut,   Ease::QuadInOut, Ease::CubicIn,
    Ease::CubicOut, Ease::CubicInOut, Ease::QuartIn,   Ease::QuartOut,  Ease::QuartInOut,
    Ease::SineIn,   Ease::SineOut,    Ease::SineInOut,
};

// --- eases --------------------------------------------------------------------------------------

TEST(TweenEase, EveryEaseRunsFromZeroToOneWithoutTurningBack) {
    for (const Ease ease : kAllEases) {
        const int e = static_cast<int>(ease);
        // Exact on purpose: the tween tests below expect a finished value to equal its target
        // without a tolerance.
        EXPECT_EQ(ApplyEase(ease, 0.0f), 0.0f) << e;
        EXPECT_EQ(ApplyEase(ease, 1.0f), 1.0f) << e;
        EXPECT_EQ(ApplyEase(ease, -0.5f), 0.0f) << e;  // clamped
        EXPECT_EQ(ApplyEase(ease, 7.0f), 1.0f) << e;
        // Starting from zero makes the first comparison also reject a value below the range; i =
        // 200 lands on t = 1.
        float previous = 0.0f;
        for (int i = 1; i <= 200; ++i) {
            const float value = ApplyEase(ease, static_cast<float>(i) / 200.0f);
            EXPECT_GE(value, previous) << e << " at " << i;
            EXPECT_LE(value, 1.0f) << e << " at " << i;
            previous = value;
        }
    }
}

TEST(TweenEase, QuarticEasesHaveTheirShape) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The quartic values follow from t^4: in at 0.5 gives 0.0625 and out gives 1 - 0.0625. In-out
    // uses 8 t^4 up to the middle, so 0.25 gives 8 * 0.00390625 = 0.03125, and 0.75 mirrors it as
    // 1 - 0.03125. QuadInOut at 0.25 is 2 * 0.0625, and SineOut at 0.5 is sin(45 degrees).
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},       {Ease::QuartIn, 0.5f, 0.0625f},
        {Ease::QuartOut, 0.5f, 0.9375f},  {Ease::QuartInOut, 0.25f, 0.03125f},
        {Ease::QuartInOut, 0.5f, 0.5f},   {Ease::QuartInOut, 0.75f, 0.96875f},
        {Ease::QuadInOut, 0.25f, 0.125f}, {Ease::SineOut, 0.5f, 0.70710677f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ApplyEase(c.ease, c.t), c.expected, 1e-6f)
            << static_cast<int>(c.ease) << " at " << c.t;
    }
}

// --- moving, scaling and fading -----------------------------------------------------------------

TEST(TweenTo, AGlideOfATwoTenthsSecondEndsOnItsTwelfthFrameAtTheExactEnd) {
    Scheduler scheduler;
    View unit;
    unit.position = {1.0f, 2.0f, 0.0f};
    const Vec3 cell{4.0f, -1.0f, 0.5f};
    EXPECT_FALSE(IsTweening(unit.tween));
    const TaskHandle glide = TweenTo(scheduler, unit.tween, unit.position, cell, 0.2);
    EXPECT_TRUE(IsTweening(unit.tween));
    EXPECT_EQ(unit.position, (Vec3{1.0f, 2.0f, 0.0f}));  // first written on the next tick

    scheduler.RunFrames(6);
    // x runs from 1 to 4 and y from 2 to -1, which puts the middle at 2.5 and 0.5.
    EXPECT_NEAR(unit.position.x, 2.5f, 1e-5f);  // linear: half way at half time
    EXPECT_NEAR(unit.position.y, 0.5f, 1e-5f);
    // Eleven frames in all, one short of the end, so the next single tick has to be the one that
    // finishes.
    scheduler.RunFrames(5);
    EXPECT_TRUE(IsTweening(unit.tween));
    EXPECT_FALSE(glide.IsDone());
    scheduler.Tick(Scheduler::kFixedStep);
    EXPECT_FALSE(IsTweening(unit.tween));
    EXPECT_TRUE(glide.IsDone());
    EXPECT_EQ(unit.position, cell);
}

TEST(TweenTo, ScaleFadeAndTintRunSideBySideWithTheirEases) {
    Scheduler scheduler;
    View panel;
    panel.scale = 0.0f;
    // Three tweens share one target without disturbing each other, because each writes a different
    // field.
    TweenTo(scheduler, panel.tween, panel.scale, 1.0f, 0.2, Ease::QuartOut);
    TweenTo(scheduler, panel.tween, panel.alpha, 0.0f, 0.4, Ease::QuartIn);
    TweenTo(scheduler, panel.tween, panel.tint, Tint{1.0f, 0.0f, 0.0f}, 0.4);
    // 0.2 s: the whole of the scale's time but half of the fade's and the tint's. The target
    // therefore still counts as tweening although one of its tweens has ended.
    scheduler.RunFrames(12);
    EXPECT_EQ(panel.scale, 1.0f);
    EXPECT_NEAR(panel.alpha, 1.0f - 0.0625f, 1e-5f);  // quartic in, half way
    EXPECT_NEAR(panel.tint.g, 0.5f, 1e-5f);
    EXPECT_TRUE(IsTweening(panel.tween));
    scheduler.RunFrames(12);
    EXPECT_EQ(panel.alpha, 0.0f);
    EXPECT_EQ(panel.tint, (Tint{1.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(IsTweening(panel.tween));
}

TEST(TweenTo, ANewTweenOfAValueTakesOverFromTheRunningOne) {
    Scheduler scheduler;
    View panel;
    panel.scale = 0.0f;
    const TaskHandle open = TweenTo(scheduler, panel.tween, panel.scale, 1.0f, 0.2);
    scheduler.RunFrames(6);
    const float halfOpen = panel.scale;
    const TaskHandle close = TweenTo(scheduler, panel.tween, panel.scale, 0.0f, 0.2);
    // The replaced tween is done as soon as the new one starts, with no tick in between; otherwise
    // two tweens would write the same field.
    EXPECT_TRUE(open.IsDone());
    scheduler.RunFrames(6);
    // The closing starts at about 0.5, not at 1, and still takes its full 0.2 s, so six frames
    // bring it to about 0.25.
    EXPECT_NEAR(panel.scale, halfOpen / 2.0f, 1e-5f);  // from where the opening left it
    scheduler.RunFrames(6);
    EXPECT_EQ(panel.scale, 0.0f);
    EXPECT_TRUE(close.IsDone());
    EXPECT_FALSE(IsTweening(panel.tween));
}

// The cells are taken by value because the coroutine outlives the call: a reference to the
// caller's braced list would dangle after the first suspension. The scheduler, unit and frames are
// references and must outlive the task.
Task Walk(Scheduler& scheduler, View& unit, std::vector<Vec3> cells, std::vector<int>& frames) {
    for (const Vec3& cell : cells) {
        co_await TweenTo(scheduler, unit.tween, unit.position, cell, 0.2);
        frames.push_back(static_cast<int>(scheduler.FrameCount()));
    }
}

TEST(TweenTo, AWalkAwaitsEachStepsGlide) {
    Scheduler scheduler;
    View unit;
    std::vector<int> frames;
    const TaskHandle walk =
        scheduler.Start(Walk(scheduler, unit, {{1, 0, 0}, {2, 0, 0}, {2, 1, 0}}, frames));
    // Three glides of 12 frames with none lost between them: the next glide starts within the
    // frame that ended the last, hence 12, 24 and 36.
    EXPECT_EQ(scheduler.RunUntil([&] { return walk.IsDone(); }, 100), 36);
    EXPECT_EQ(frames, (std::vector<int>{12, 24, 36}));
    EXPECT_EQ(unit.position, (Vec3{2, 1, 0}));
}

TEST(TweenTo, InstantWaitsEndATweenOnTheNextTick) {
    Scheduler scheduler;
    scheduler.SetInstantWaits(true);
    View unit;
    std::vector<int> frames;
    scheduler.Start(Walk(scheduler, unit, {{1, 0, 0}, {2, 0, 0}}, frames));
    scheduler.RunFrames(2, 0.0);
    // One frame for each glide instead of twelve, and the position still lands on the cell rather
    // than being skipped.
    EXPECT_EQ(frames, (std::vector<int>{1, 2}));
    EXPECT_EQ(unit.position, (Vec3{2, 0, 0}));
}

// --- ping-pong ----------------------------------------------------------------------------------

TEST(TweenPingPong, GoesThereAndBackUntilStopped) {
    Scheduler scheduler;
    View text;
    text.alpha = 0.0f;
    // The duration is that of one leg, so 0.1 s is 6 frames out and 6 back. With no loop count
    // given it runs until it is stopped.
    const TaskHandle pulse = PingPong(scheduler, text.tween, text.alpha, 1.0f, 0.1);
    struct Sample {
        int frames;  // after this many more 1/60 s frames
        float alpha;
    };
    // The counts add up to frames 3, 6, 9, 12, 15 and 75. The last 60 frames are five whole cycles
    // of 12, so the value is back at 0.5; a drift building up over the cycles would show there.
    const Sample samples[] = {{3, 0.5f}, {3, 1.0f}, {3, 0.5f}, {3, 0.0f}, {3, 0.5f}, {60, 0.5f}};
    for (const Sample& s : samples) {
        scheduler.RunFrames(s.frames);
        EXPECT_NEAR(text.alpha, s.alpha, 1e-4f) << "at frame " << scheduler.FrameCount();
    }
    EXPECT_TRUE(IsTweening(text.tween));
    pulse.Stop();
    EXPECT_FALSE(IsTweening(text.tween));
    scheduler.RunFrames(3);
    EXPECT_NEAR(text.alpha, 0.5f, 1e-4f);  // stays where it was stopped
}

TEST(TweenPingPong, ACountedLoopRestsAtItsStart) {
    Scheduler scheduler;
    View shadow;
    shadow.alpha = 0.2f;
    // Flash once: to opaque in 0.2 s and back.
    const TaskHandle flash =
        PingPong(scheduler, shadow.tween, shadow.alpha, 1.0f, 0.2, Ease::Linear, 1);
    scheduler.RunFrames(12);
    EXPECT_EQ(shadow.alpha, 1.0f);
    // One loop is both legs, 24 frames. This stops at frame 23 to show that the handle is not done
    // before the way back is complete.
    scheduler.RunFrames(11);
    EXPECT_FALSE(flash.IsDone());
    scheduler.Tick(Scheduler::kFixedStep);
    EXPECT_TRUE(flash.IsDone());
    EXPECT_EQ(shadow.alpha, 0.2f);
}

// --- Bezier paths -------------------------------------------------------------------------------

TEST(TweenPath, TheCurvePassesItsEndsAndItsMidpoint) {
    const CubicBezier arc{{0, 0, 0}, {4, 3, 0}, {0, 3, 0}, {4, 0, 2}};
    EXPECT_EQ(BezierPoint(arc, 0.0f), arc.start);
    EXPECT_EQ(BezierPoint(arc, 1.0f), arc.end);
    const Vec3 mid = BezierPoint(arc, 0.5f);  // (start + 3 c1 + 3 c2 + end) / 8
    // x is (0 + 12 + 0 + 4) / 8 = 2, y is (0 + 9 + 9 + 0) / 8 = 2.25 and z is 2 / 8 = 0.25.
    EXPECT_NEAR(mid.x, 2.0f, 1e-6f);
    EXPECT_NEAR(mid.y, 2.25f, 1e-6f);
    EXPECT_NEAR(mid.z, 0.25f, 1e-6f);
    // The tangent is not normalised: at the start it is 3 (c1 - start), here (12, 9, 0).
    const Vec3 leaving = BezierTangent(arc, 0.0f);  // leaves towards the first control point
    EXPECT_NEAR(leaving.x, 12.0f, 1e-5f);
    EXPECT_NEAR(leaving.y, 9.0f, 1e-5f);
}

TEST(TweenPath, AMissileFliesThePathFacingAlongIt) {
    Scheduler scheduler;
    View missile;
    // Each control point raised above an end, as the arc of a shot from left to right.
    const CubicBezier arc{{0, 0, 0}, {0, 5, 0}, {10, 5, 0}, {10, 0, 0}};
    missile.position = arc.start;
    TweenAlongPath(scheduler, missile.tween, missile.position, arc, 0.3, Ease::Linear,
                   &missile.heading);
    scheduler.RunFrames(1);
    // The curve leaves straight up, at 90 degrees, and bends over at once, so after one of the 18
    // frames the heading lies strictly between level and vertical.
    EXPECT_GT(missile.heading, 0.0f);  // climbing
    EXPECT_LT(missile.heading, 90.0f);
    scheduler.RunFrames(8);  // half way: at the top, flying level
    EXPECT_NEAR(missile.position.y, 3.75f, 1e-4f);
    EXPECT_NEAR(missile.heading, 0.0f, 1e-3f);
    scheduler.RunFrames(9);
    EXPECT_EQ(missile.position, arc.end);
    EXPECT_LT(missile.heading, 0.0f);  // diving at the end
    EXPECT_FALSE(IsTweening(missile.tween));
}

// --- the object's lifetime ----------------------------------------------------------------------

TEST(TweenTarget, DestroyingTheObjectStopsItsTweens) {
    Scheduler scheduler;
    auto unit = std::make_unique<View>();
    const TaskHandle glide = TweenTo(scheduler, unit->tween, unit->position, Vec3{5, 5, 0}, 0.2);
    const TaskHandle pulse = PingPong(scheduler, unit->tween, unit->alpha, 0.0f, 0.5);
    scheduler.RunFrames(3);
    unit.reset();  // a tween writing on would show under AddressSanitizer
    // Both handles are done before another frame runs; the frames after that give a leftover tween
    // the chance to write.
    EXPECT_TRUE(glide.IsDone());
    EXPECT_TRUE(pulse.IsDone());
    scheduler.RunFrames(30);
    EXPECT_EQ(scheduler.RunningCount(), 0u);
}

TEST(TweenTarget, CancelStopsEveryTweenOfTheObjectAndNoOther) {
    Scheduler scheduler;
    View a;
    View b;
    TweenTo(scheduler, a.tween, a.scale, 2.0f, 0.2);
    TweenTo(scheduler, a.tween, a.alpha, 0.0f, 0.2);
    TweenTo(scheduler, b.tween, b.scale, 2.0f, 0.2);
    scheduler.RunFrames(6);
    CancelTweens(a.tween);
    EXPECT_FALSE(IsTweening(a.tween));
    EXPECT_TRUE(IsTweening(b.tween));
    scheduler.RunFrames(6);
    // Half of the way from 1 to 2, where the cancel found it; b goes on to its end over the same
    // frames.
    EXPECT_NEAR(a.scale, 1.5f, 1e-5f);  // keeps what it last showed
    EXPECT_EQ(b.scale, 2.0f);
    CancelTweens(a.tween);  // nothing left to cancel
}

TEST(TweenTarget, ACopyIsAnotherObjectAndTheTweensStayWithTheOriginal) {
    Scheduler scheduler;
    std::vector<View> views(1);
    TweenTo(scheduler, views[0].tween, views[0].scale, 3.0f, 0.2);
    View copy = views[0];
    EXPECT_TRUE(IsTweening(views[0].tween));
    EXPECT_FALSE(IsTweening(copy.tween));
    // Growing the list moves the views; the old storage goes and its tweens with it.
    views.resize(50);
    // The view now at index 0 is a new object, and like the copy it did not take the tweens along.
    EXPECT_FALSE(IsTweening(views[0].tween));
    scheduler.RunFrames(12);
    // Copied before the first tick, so it holds the starting scale, and no tween writes to it
    // afterwards.
    EXPECT_EQ(copy.scale, 1.0f);
    EXPECT_EQ(scheduler.RunningCount(), 0u);
}

TEST(TweenTarget, AnObjectMayOutliveItsScheduler) {
    View unit;
    {
        Scheduler scheduler;
        TweenTo(scheduler, unit.tween, unit.scale, 2.0f, 1.0);
        scheduler.RunFrames(3);
    }
    // The scheduler went away 3 frames into a tween of 60. The target has to report itself idle,
    // and cancelling must find nothing to do, without reaching for the scheduler.
    EXPECT_FALSE(IsTweening(unit.tween));
    CancelTweens(unit.tween);
}

}  // namespace
}  // namespace hexfront
