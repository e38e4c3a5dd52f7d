/*
 * Moves values over time by running one coroutine per tween. StartTween stops an older tween on
 * the same value address, lists the new one under its object and starts RunTween, which each frame
 * turns the scheduler's clock into an eased fraction and hands it to apply. The RunningEntry in
 * the coroutine's frame takes the tween off the list when that frame is destroyed, whether it
 * finished or was stopped. Cancelling therefore only stops tasks, and the value stays where the
 * last apply left it.
 */
#include "platform/tween.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace hexfront {

struct TweenTarget::State {
    struct Running {
        const void* value = nullptr;
        // Tells apart two entries with the same value, as when a tween is replaced from its own
        // apply and lingers until its next wait.
        std::uint64_t serial = 0;
        TaskHandle task;
    };
    std::vector<Running> running;
    std::uint64_t nextSerial = 0;
};

struct TweenAccess {
    using State = TweenTarget::State;
    static const std::shared_ptr<TweenTarget::State>& StateOf(const TweenTarget& target) {
        return target.state_;
    }
    static std::shared_ptr<TweenTarget::State> Acquire(TweenTarget& target) {
        if (!target.state_) {
            target.state_ = std::make_shared<TweenTarget::State>();
        }
        return target.state_;
    }
};

namespace {

using State = TweenAccess::State;

// Lives in the tween's frame: takes the tween off its object's list however the tween ends, and
// tells the tween whether its object still exists.
class RunningEntry {
  public:
    RunningEntry(std::weak_ptr<State> state, std::uint64_t serial)
        : state_(std::move(state)), serial_(serial) {}
    RunningEntry(RunningEntry&&) noexcept = default;
    RunningEntry(const RunningEntry&) = delete;
    RunningEntry& operator=(const RunningEntry&) = delete;
    RunningEntry& operator=(RunningEntry&&) = delete;
    ~RunningEntry() {
        if (const std::shared_ptr<State> state = state_.lock()) {
            std::erase_if(state->running,
                          [this](const State::Running& r) { return r.serial == serial_; });
        }
    }

    bool TargetAlive() const { return !state_.expired(); }

  private:
    // Weak, so that a running tween does not keep its object's list alive and expiry can signal
    // the object's end.
    std::weak_ptr<State> state_;
    std::uint64_t serial_;
};

// Eases in over the first half and out over the second with the power n.
float InOut(float t, float n) {
    // With n = 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875; the halves meet at 0.5.
    return t < 0.5f ? std::pow(2.0f * t, n) / 2.0f : 1.0f - std::pow(2.0f - 2.0f * t, n) / 2.0f;
}

constexpr float kHalfPi = std::numbers::pi_v<float> / 2.0f;

// Runs `timing.legs` legs (until stopped for 0); odd legs run the way back.
Task RunTween(Scheduler& scheduler, RunningEntry entry, detail::TweenTiming timing,
              std::function<void(float)> apply) {
    const double start = scheduler.Now();
    std::int64_t ticks = 0;
    while (true) {
        // The wait comes first, so Start returns before any apply; the first change shows on the
        // next Tick.
        co_await NextFrame();
        if (!entry.TargetAlive()) {
            co_return;
        }
        ++ticks;
        std::int64_t legsDone = ticks;  // instant: every tick ends a leg
        double phase = 0.0;
        if (!scheduler.InstantWaits() && timing.seconds > 0.0) {
            // Measured from the start each time, so overrun carries into the next leg. With 0.5 s
            // legs, 1.2 s elapsed gives 2 legs done and phase 0.4. The tolerance can end a leg
            // slightly early, which makes the phase negative, hence the clamp.
            const double elapsed = scheduler.Now() - start;
            legsDone =
                static_cast<std::int64_t>(std::floor((elapsed + kTimeTolerance) / timing.seconds));
            phase = std::clamp(
                (elapsed - static_cast<double>(legsDone) * timing.seconds) / timing.seconds, 0.0,
                1.0);
        }
        // Several legs can pass in one long frame, hence >=. The last value is set outright: 1
        // after an odd number of legs, 0 after an even one.
        if (timing.legs > 0 && legsDone >= timing.legs) {
            apply(timing.legs % 2 == 1 ? 1.0f : 0.0f);
            co_return;
        }
        const float eased = ApplyEase(timing.ease, static_cast<float>(phase));
        // Leg 1 runs back: at phase 0.25 QuadIn gives 0.0625, so apply gets 0.9375.
        apply(legsDone % 2 == 0 ? eased : 1.0f - eased);
    }
}

// One row per ease, in the order of the enumeration.
constexpr std::array<float (*)(float), 13> kEases = {
    [](float t) { return t; },                                             // Linear
    [](float t) { return t * t; },                                         // QuadIn
    [](float t) { return 1.0f - (1.0f - t) * (1.0f - t); },                // QuadOut
    [](float t) { return InOut(t, 2.0f); },                                // QuadInOut
    [](float t) { return t * t * t; },                                     // CubicIn
    [](float t) { return 1.0f - std::pow(1.0f - t, 3.0f); },               // CubicOut
    [](float t) { return InOut(t, 3.0f); },                                // CubicInOut
    [](float t) { return t * t * t * t; },                                 // QuartIn
    [](float t) { return 1.0f - std::pow(1.0f - t, 4.0f); },               // QuartOut
    [](float t) { return InOut(t, 4.0f); },                                // QuartInOut
    [](float t) { return 1.0f - std::cos(t * kHalfPi); },                  // SineIn
    [](float t) { return std::sin(t * kHalfPi); },                         // SineOut
    [](float t) { return (1.0f - std::cos(2.0f * kHalfPi * t)) / 2.0f; },  // SineInOut
};

}  // namespace

float Lerp(float from, float to, float t) {
    // For finite values, weighting both ends gives exactly `to` at t = 1, which from + (to - from)
    // * t can miss by rounding. t is not clamped.
    return from * (1.0f - t) + to * t;
}
Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)};
}
Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t), Lerp(from.z, to.z, t)};
}

float ApplyEase(Ease ease, float t) {
    const float clamped = std::clamp(t, 0.0f, 1.0f);
    // The ends are exact whatever rounding the formula does on the way.
    if (clamped <= 0.0f || clamped >= 1.0f) {
        return clamped;
    }
    return kEases[static_cast<std::size_t>(ease)](clamped);
}

// The four weights add up to 1: at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
Vec3 BezierPoint(const CubicBezier& path, float t) {
    const float u = 1.0f - t;
    const float a = u * u * u;
    const float b = 3.0f * u * u * t;
    const float c = 3.0f * u * t * t;
    const float d = t * t * t;
    return {a * path.start.x + b * path.control1.x + c * path.control2.x + d * path.end.x,
            a * path.start.y + b * path.control1.y + c * path.control2.y + d * path.end.y,
            a * path.start.z + b * path.control1.z + c * path.control2.z + d * path.end.z};
}

// The derivative of BezierPoint by t, not normalized. It is zero at t = 0 when control1 equals
// start.
Vec3 BezierTangent(const CubicBezier& path, float t) {
    const float u = 1.0f - t;
    const float a = 3.0f * u * u;
    const float b = 6.0f * u * t;
    const float c = 3.0f * t * t;
    const auto axis = [&](float s, float c1, float c2, float e) {
        return a * (c1 - s) + b * (c2 - c1) + c * (e - c2);
    };
    return {axis(path.start.x, path.control1.x, path.control2.x, path.end.x),
            axis(path.start.y, path.control1.y, path.control2.y, path.end.y),
            axis(path.start.z, path.control1.z, path.control2.z, path.end.z)};
}

TweenTarget::~TweenTarget() {
    CancelTweens(*this);
}

bool IsTweening(const TweenTarget& target) {
    const auto& state = TweenAccess::StateOf(target);
    return state && !state->running.empty();
}

void CancelTweens(TweenTarget& target) {
    const auto& state = TweenAccess::StateOf(target);
    if (!state) {
        return;
    }
    // Copied first, because stopping a task destroys its RunningEntry, which erases from the list
    // being read.
    std::vector<TaskHandle> tasks;
    for (const State::Running& running : state->running) {
        tasks.push_back(running.task);
    }
    for (const TaskHandle& task : tasks) {
        task.Stop();
    }
}

TaskHandle detail::StartTween(Scheduler& scheduler, TweenTarget& target, const void* value,
                              TweenTiming timing, std::function<void(float)> apply) {
    const std::shared_ptr<State> state = TweenAccess::Acquire(target);
    std::vector<TaskHandle> replaced;
    for (const State::Running& running : state->running) {
        if (running.value == value) {
            replaced.push_back(running.task);
        }
    }
    for (const TaskHandle& task : replaced) {
        task.Stop();
    }
    const std::uint64_t serial = ++state->nextSerial;
    // Listed before Start with an empty handle, which the loop below fills in. If Start refuses
    // the task, its RunningEntry has already erased this entry and the loop matches nothing.
    state->running.push_back({value, serial, {}});
    const TaskHandle task =
        scheduler.Start(RunTween(scheduler, RunningEntry(state, serial), timing, std::move(apply)));
    for (State::Running& running : state->running) {
        if (running.serial == serial) {
            running.task = task;
        }
    }
    return task;
}

TaskHandle TweenAlongPath(Scheduler& scheduler, TweenTarget& target, Vec3& position,
                          const CubicBezier& path, double seconds, Ease ease,
                          float* headingDegrees) {
    // The position's address is the key, so a new path for it replaces the old one. The single leg
    // ends exactly at path.end. The path is copied, but position and headingDegrees are kept as
    // pointers and must outlive the tween.
    return detail::StartTween(scheduler, target, &position, {seconds, ease, 1},
                              [position = &position, path, heading = headingDegrees](float s) {
                                  *position = BezierPoint(path, s);
                                  if (heading) {
                                      // The heading follows x and y only: a tangent along (0, 1)
                                      // gives 90 degrees.
                                      const Vec3 along = BezierTangent(path, s);
                                      // At a cusp the path has no direction: keep the last heading.
                                      if (along.x != 0.0f || along.y != 0.0f) {
                                          *heading = std::atan2(along.y, along.x) * 180.0f /
                                                     std::numbers::pi_v<float>;
                                      }
                                  }
                              });
}

}  // namespace hexfront
