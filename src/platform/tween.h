#pragma once
// Tweens: move, scale and fade the view state of an object (a position, a scale, an alpha or a
// colour held as plain data by the presentation) over a number of seconds with an ease, back and
// forth in a ping-pong loop, or along a cubic Bezier path.
//
// Every tween is a task on the scheduler, so it runs on the game's virtual clock: a test steps
// frames and asks `IsTweening(view.tween)`, and a task can `co_await` the handle a tween returns
// (the walking task glides each step for 0.2 s that way). The tween reads the value it starts from
// when it is started and first writes on the next Tick; at its end it writes the exact end value.
// With the scheduler's instant waits on, a tween ends on the next Tick.
//
// An object that is tweened holds a `TweenTarget` beside the values it lets tween. Destroying the
// object (and with it the target) or calling `CancelTweens` stops its tweens at once, so no tween
// ever writes into a destroyed object. A new tween of a value replaces the one still running on
// that value; tweens of different values of one object run side by side.

#include <functional>
#include <memory>
#include <type_traits>

#include "platform/hex_grid.h"
#include "platform/task.h"

namespace hexfront {

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    constexpr bool operator==(const Vec3&) const = default;
};

// Any value with a Lerp overload beside its type can be tweened (a colour of the layers above
// gives its own); Lerp is exact at t = 0 and t = 1.
float Lerp(float from, float to, float t);
Vec2 Lerp(Vec2 from, Vec2 to, float t);
Vec3 Lerp(Vec3 from, Vec3 to, float t);

enum class Ease {
    Linear,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    QuartIn,
    QuartOut,
    QuartInOut,
    SineIn,
    SineOut,
    SineInOut,
};

// The eased progress for a linear progress t; t is clamped to [0, 1], and every ease maps 0 to 0
// and 1 to 1.
float ApplyEase(Ease ease, float t);

struct CubicBezier {
    Vec3 start;
    Vec3 control1;
    Vec3 control2;
    Vec3 end;
};

Vec3 BezierPoint(const CubicBezier& path, float t);
// The derivative along the path (not normalised).
Vec3 BezierTangent(const CubicBezier& path, float t);

class TweenTarget {
  public:
    TweenTarget() = default;
    // A copy is another object: it starts with no tweens, and assigning keeps the target's own.
    TweenTarget(const TweenTarget&) noexcept {}
    TweenTarget& operator=(const TweenTarget&) noexcept { return *this; }
    ~TweenTarget();

  private:
    friend struct TweenAccess;
    struct State;
    std::shared_ptr<State> state_;  // made on the first tween
};

bool IsTweening(const TweenTarget& target);
// Stops every tween of the object; the values keep what they last showed.
void CancelTweens(TweenTarget& target);

// Pass to PingPong for a loop that runs until stopped.
inline constexpr int kLoopForever = 0;

namespace detail {

struct TweenTiming {
    double seconds = 0.0;
    Ease ease = Ease::Linear;
    int legs = 1;  // one way is a leg, a ping-pong cycle two; 0 runs until stopped
};

// Starts the tween of the value at `value`; `apply(s)` shows it at progress s along its way.
TaskHandle StartTween(Scheduler& scheduler, TweenTarget& target, const void* value,
                      TweenTiming timing, std::function<void(float)> apply);

}  // namespace detail

// Tweens `value`, a member of the object that holds `target`, from what it is now to `to`.
template <typename T>
TaskHandle TweenTo(Scheduler& scheduler, TweenTarget& target, T& value, std::type_identity_t<T> to,
                   double seconds, Ease ease = Ease::Linear) {
    return detail::StartTween(scheduler, target, &value, {seconds, ease, 1},
                              [v = &value, from = value, to](float s) { *v = Lerp(from, to, s); });
}

// From what the value is now to `to` and back, each way taking `seconds`; `cycles` round trips,
// after which it rests at its start, or on until stopped.
template <typename T>
TaskHandle PingPong(Scheduler& scheduler, TweenTarget& target, T& value, std::type_identity_t<T> to,
                    double seconds, Ease ease = Ease::Linear, int cycles = kLoopForever) {
    const int legs = cycles > 0 ? 2 * cycles : 0;
    return detail::StartTween(scheduler, target, &value, {seconds, ease, legs},
                              [v = &value, from = value, to](float s) { *v = Lerp(from, to, s); });
}

// Moves `position` along the path. When `headingDegrees` is given, it is turned each frame to face
// along the path in the screen plane (degrees counter-clockwise from +x).
TaskHandle TweenAlongPath(Scheduler& scheduler, TweenTarget& target, Vec3& position,
                          const CubicBezier& path, double seconds, Ease ease = Ease::Linear,
                          float* headingDegrees = nullptr);

}  // namespace hexfront
