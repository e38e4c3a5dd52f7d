#pragma once
// The game's one loop of resumable work. Each frame the app calls `scheduler.Tick(dt)`; long
// sequential work (a turn, a walk, building a board over three frames) is a coroutine `Task`
// that waits with `co_await WaitSeconds(s)`, `co_await NextFrame()`, `co_await WaitUntil(cond)`,
// `co_await ChildTask()` or `co_await handle`. Tasks interleave only at their waits: one thread,
// no locks.
//
// When things run:
// - `Start` runs the task at once, synchronously, up to its first wait (or to its end). A task
//   started from inside another task runs the same way, before the starter continues.
// - A wait on seconds, one frame or a condition always lasts at least until the next Tick, never
//   the tick it was made in. `NextFrame` resumes on the next Tick. `WaitSeconds(s)` resumes on the
//   first Tick whose clock has reached the moment of the wait plus s (zero or less: the next
//   Tick). `WaitUntil(cond)` tests cond on every Tick from the next one on and resumes on the
//   first that finds it true.
// - Awaiting a task lasts exactly as long as that task: the awaiting task resumes the moment the
//   other one ends (or is stopped), in the same tick, and does not suspend at all when it has
//   already ended. A child `Task` awaited directly runs at once inside its parent and belongs to
//   it: stopping the parent destroys the child as well.
// - Within a Tick, due tasks resume in the order they were started.
//
// The clock is virtual. `Tick(dt)` advances it by the frame time it is given, clamped to
// `kMaxFrameStep` (after a debugger pause or a dragged window the game moves on by one long frame,
// not by the minutes that passed). Tests step it with `RunFrames` and `RunUntil`; a simulation
// runs `RunUntil` at a fixed step as fast as the machine allows, or switches on instant waits so
// that every `WaitSeconds` ends on the next Tick and no virtual time has to pass at all.
//
// Write tasks as functions or member functions taking what they need as parameters. A lambda
// coroutine must not capture anything: its captures live in the lambda object, which is gone by
// the time the task resumes.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace hexfront {

class Scheduler;
using TaskId = std::uint64_t;

// Waits compare virtual times with this much slack, so that six frames of 1/60 s make 0.1 s
// although the sum of the six doubles falls a hair short of it.
inline constexpr double kTimeTolerance = 1e-6;

namespace detail {

struct TaskRecord;

// What a task's handles share with the scheduler; outlives both.
struct TaskState {
    Scheduler* scheduler = nullptr;  // null once the task has ended
    TaskId id = 0;
    bool done = false;
    std::vector<TaskId> waiters;  // tasks awaiting this one through a handle
};

enum class WaitKind { None, Frame, Seconds, Condition, Task };

struct Wait {
    WaitKind kind = WaitKind::None;
    double seconds = 0.0;
    std::function<bool()> condition;
    std::shared_ptr<TaskState> task;
};

struct WaitAwaiter;
struct ChildAwaiter;

}  // namespace detail

// A coroutine of the game. Created suspended; it runs when started on a scheduler or awaited by a
// running task. Destroying a Task that never ran destroys its frame unrun.
class [[nodiscard]] Task {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    Task(Task&& other) noexcept;
    Task& operator=(Task&& other) noexcept;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task();

    detail::ChildAwaiter operator co_await() & noexcept;
    detail::ChildAwaiter operator co_await() && noexcept;

  private:
    friend class Scheduler;
    explicit Task(Handle handle) : handle_(handle) {}
    Handle handle_;
};

struct Task::promise_type {
    Scheduler* scheduler = nullptr;
    detail::TaskRecord* record = nullptr;  // the started task this coroutine runs under
    std::coroutine_handle<> continuation;  // the parent, for an awaited child

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle self) const noexcept;
        void await_resume() const noexcept {}
    };

    Task get_return_object() noexcept { return Task(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    // The game logic does not throw; an exception escaping a task is a bug.
    [[noreturn]] void unhandled_exception() const noexcept;
};

// Refers to a started task; cheap to copy. A default handle refers to no task and counts as done.
// Safe to keep after the task ended or the scheduler is gone.
class TaskHandle {
  public:
    TaskHandle() = default;

    bool IsDone() const { return !state_ || state_->done; }
    // Stops the task (see Scheduler::Stop); nothing happens when it has ended.
    void Stop() const;
    TaskId Id() const { return state_ ? state_->id : 0; }
    bool operator==(const TaskHandle& other) const { return state_ == other.state_; }

    // Waits for the task to end; no wait at all when it already has.
    detail::WaitAwaiter operator co_await() const;

  private:
    friend class Scheduler;
    explicit TaskHandle(std::shared_ptr<detail::TaskState> state) : state_(std::move(state)) {}
    std::shared_ptr<detail::TaskState> state_;
};

namespace detail {

struct WaitAwaiter {
    Wait wait;
    bool await_ready() const noexcept {
        return wait.kind == WaitKind::Task && (!wait.task || wait.task->done);
    }
    void await_suspend(Task::Handle self);
    void await_resume() const noexcept {}
};

struct ChildAwaiter {
    Task::Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(Task::Handle parent) const noexcept;
    void await_resume() const noexcept {}
};

}  // namespace detail

[[nodiscard]] detail::WaitAwaiter WaitSeconds(double seconds);
[[nodiscard]] detail::WaitAwaiter NextFrame();
[[nodiscard]] detail::WaitAwaiter WaitUntil(std::function<bool()> condition);

class Scheduler {
  public:
    // The longest frame the clock accepts; longer frame times count as this long, negative ones
    // and NaN as no time.
    static constexpr double kMaxFrameStep = 0.25;
    // The frame the tests and the simulation step by unless told otherwise.
    static constexpr double kFixedStep = 1.0 / 60.0;

    Scheduler();
    // Destroys every task that has not ended, in start order.
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Runs the task at once up to its first wait. `owner` groups tasks for StopOwner (a board, a
    // unit); null for none.
    TaskHandle Start(Task task, const void* owner = nullptr);

    // Advances the clock by dt (clamped) and resumes every task whose wait is over. Calling Tick
    // from inside a task is a mistake and is ignored with an error in the log.
    void Tick(double dt);
    void RunFrames(int frames, double dt = kFixedStep);
    // Ticks until `done` holds, at most maxFrames times; gives the number of ticks it took (0 when
    // it held already), or nothing when it never held.
    std::optional<int> RunUntil(const std::function<bool()>& done, int maxFrames,
                                double dt = kFixedStep);

    // Stopping destroys the task's coroutine frame and those of the children it awaits; it never
    // resumes again, and tasks awaiting it resume as for an ended task, except those stopped in
    // the same StopOwner, StopAll or scheduler teardown, which never run again. A task stopped
    // while it is running (it stopped itself, or a task it started stopped it) runs on to its next
    // wait and is destroyed there.
    void Stop(const TaskHandle& task);
    void StopOwner(const void* owner);
    void StopAll();

    double Now() const { return now_; }
    // The clamped frame time of the last Tick, for work that moves by a step each frame.
    double DeltaTime() const { return deltaTime_; }
    std::uint64_t FrameCount() const { return frame_; }
    // Tasks started and not yet ended.
    std::size_t RunningCount() const;

    void SetInstantWaits(bool instant) { instantWaits_ = instant; }
    bool InstantWaits() const { return instantWaits_; }

  private:
    friend struct detail::WaitAwaiter;

    void Suspend(detail::TaskRecord& record, std::coroutine_handle<> leaf, detail::Wait wait);
    void Resume(detail::TaskRecord& record);
    void Retire(detail::TaskRecord& record);
    void StopWhere(const std::function<bool(const detail::TaskRecord&)>& which);
    bool IsDue(detail::TaskRecord& record);
    detail::TaskRecord* Find(TaskId id);
    void Compact();

    std::vector<std::unique_ptr<detail::TaskRecord>> records_;  // in start order, so by id
    TaskId nextId_ = 1;
    double now_ = 0.0;
    double deltaTime_ = 0.0;
    std::uint64_t frame_ = 0;
    bool instantWaits_ = false;
    bool ticking_ = false;
    bool shuttingDown_ = false;
    int depth_ = 0;  // nested resumes and retirements; records are compacted only at depth 0
};

}  // namespace hexfront
