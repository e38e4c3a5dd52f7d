/*
 * Runs coroutines in slices on one thread. Start puts a record in records_ and resumes it; a
 * co_await inside hands its wait to Suspend, and control falls back to Resume. Tick later asks
 * IsDue about each record and resumes those whose wait is over, while Retire destroys a finished
 * or stopped frame and wakes whoever awaited it. Since a resumed task can start, stop or wake
 * others, these calls nest: retired records stay in the list with a null root until Compact runs
 * outside all of them.
 */
#include "platform/task.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "platform/log.h"

namespace hexfront {

namespace detail {

// One started task: its outermost coroutine, the innermost one that is suspended (the root or a
// child it awaits) and what that one waits for.
struct TaskRecord {
    std::shared_ptr<TaskState> state;
    Task::Handle root;  // null once retired
    std::coroutine_handle<> leaf;
    const void* owner = nullptr;
    Wait wait;
    std::uint64_t waitFrame = 0;  // the frame the wait was made in
    double deadline = 0.0;
    // Set while the coroutine or its wait condition is on the call stack, when its frame must not
    // be destroyed.
    bool running = false;
    bool stopRequested = false;
};

// A child's promise carries the record of the task it runs under, so a wait deep inside a child
// suspends the whole started task.
void WaitAwaiter::await_suspend(Task::Handle self) {
    Task::promise_type& promise = self.promise();
    promise.scheduler->Suspend(*promise.record, self, std::move(wait));
}

std::coroutine_handle<> ChildAwaiter::await_suspend(Task::Handle parent) const noexcept {
    Task::promise_type& mine = child.promise();
    mine.scheduler = parent.promise().scheduler;
    mine.record = parent.promise().record;
    mine.continuation = parent;
    return child;
}

}  // namespace detail

std::coroutine_handle<> Task::promise_type::FinalAwaiter::await_suspend(
    Handle self) const noexcept {
    // A finished child continues its parent at once; a root has none, and the no-op handle returns
    // control to Resume, which then sees done().
    const std::coroutine_handle<> parent = self.promise().continuation;
    return parent ? parent : std::noop_coroutine();
}

void Task::promise_type::unhandled_exception() const noexcept {
    Log::Error("an exception escaped a game task");
    std::terminate();
}

Task::Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}

Task& Task::operator=(Task&& other) noexcept {
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Task::~Task() {
    if (handle_) {
        handle_.destroy();
    }
}

detail::ChildAwaiter Task::operator co_await() & noexcept {
    return {handle_};
}
detail::ChildAwaiter Task::operator co_await() && noexcept {
    return {handle_};
}

void TaskHandle::Stop() const {
    if (state_ && state_->scheduler) {
        state_->scheduler->Stop(*this);
    }
}

detail::WaitAwaiter TaskHandle::operator co_await() const {
    detail::WaitAwaiter awaiter;
    awaiter.wait.kind = detail::WaitKind::Task;
    awaiter.wait.task = state_;
    return awaiter;
}

detail::WaitAwaiter WaitSeconds(double seconds) {
    detail::WaitAwaiter awaiter;
    awaiter.wait.kind = detail::WaitKind::Seconds;
    awaiter.wait.seconds = seconds;
    return awaiter;
}

detail::WaitAwaiter NextFrame() {
    detail::WaitAwaiter awaiter;
    awaiter.wait.kind = detail::WaitKind::Frame;
    return awaiter;
}

detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    detail::WaitAwaiter awaiter;
    awaiter.wait.kind = detail::WaitKind::Condition;
    awaiter.wait.condition = std::move(condition);
    return awaiter;
}

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() {
    shuttingDown_ = true;
    // A frame's destructors may stop or start other tasks; starts are refused from here on, so
    // this ends.
    while (!records_.empty()) {
        StopAll();
        Compact();
    }
}

TaskHandle Scheduler::Start(Task task, const void* owner) {
    auto state = std::make_shared<detail::TaskState>();
    state->id = nextId_++;
    // An empty or finished task, or a start during teardown, yields a handle that is already done
    // and gets no record.
    if (!task.handle_ || task.handle_.done() || shuttingDown_) {
        state->done = true;
        return TaskHandle(std::move(state));
    }
    state->scheduler = this;
    auto record = std::make_unique<detail::TaskRecord>();
    record->state = state;
    record->root = std::exchange(task.handle_, {});
    record->leaf = record->root;
    record->owner = owner;
    record->root.promise().scheduler = this;
    record->root.promise().record = record.get();
    detail::TaskRecord& started = *record;
    // Ids only grow, so appending keeps the order Find relies on. The unique_ptr keeps `started`
    // valid when nested starts reallocate the vector.
    records_.push_back(std::move(record));
    Resume(started);
    Compact();
    return TaskHandle(std::move(state));
}

void Scheduler::Suspend(detail::TaskRecord& record, std::coroutine_handle<> leaf,
                        detail::Wait wait) {
    record.leaf = leaf;
    // A wait of 0.5 s made in frame 10 at time 2.0 gets the deadline 2.5 and is first tested in
    // frame 11.
    record.waitFrame = frame_;
    if (wait.kind == detail::WaitKind::Seconds) {
        record.deadline = now_ + wait.seconds;
    }
    if (wait.kind == detail::WaitKind::Task) {
        // The id is stored, not a pointer, because the waiter may be gone when this task ends.
        wait.task->waiters.push_back(record.state->id);
    }
    record.wait = std::move(wait);
}

void Scheduler::Resume(detail::TaskRecord& record) {
    // Cleared before resuming, because the coroutine may store its next wait during the call.
    record.wait = {};
    record.running = true;
    ++depth_;
    record.leaf.resume();
    --depth_;
    record.running = false;
    if (record.root.done() || record.stopRequested) {
        Retire(record);
    }
}

void Scheduler::Retire(detail::TaskRecord& record) {
    if (!record.root) {
        return;
    }
    ++depth_;
    // Root, done and scheduler change before the frame is destroyed, so a destructor in it that
    // stops this task finds nothing left to do.
    const Task::Handle root = std::exchange(record.root, {});
    record.leaf = {};
    record.wait = {};
    const std::shared_ptr<detail::TaskState> state = record.state;
    state->done = true;
    state->scheduler = nullptr;
    // Destroying the outermost frame destroys every child frame it awaits with it.
    root.destroy();
    const std::vector<TaskId> waiters = std::exchange(state->waiters, {});
    for (const TaskId id : waiters) {
        // The id may be stale or belong to a task of another scheduler; comparing wait.task with
        // state lets only a real waiter resume.
        detail::TaskRecord* waiter = Find(id);
        // A waiter that is being stopped as well stays put: it must not run on into what is
        // being torn down (or start new work that would outlive the stop).
        if (waiter && waiter->root && !waiter->running && !waiter->stopRequested &&
            waiter->wait.kind == detail::WaitKind::Task && waiter->wait.task == state) {
            Resume(*waiter);
        }
    }
    --depth_;
}

void Scheduler::Stop(const TaskHandle& task) {
    if (!task.state_ || task.state_->scheduler != this) {
        return;
    }
    detail::TaskRecord* record = Find(task.state_->id);
    if (!record || !record->root) {
        return;
    }
    // Its frame is in use further up the stack; Resume or IsDue retires it once control returns
    // there.
    if (record->running) {
        record->stopRequested = true;
        return;
    }
    Retire(*record);
    Compact();
}

void Scheduler::StopWhere(const std::function<bool(const detail::TaskRecord&)>& which) {
    // Handles are gathered first because each Stop can run destructors and compact records_, which
    // would break a loop over it.
    std::vector<TaskHandle> chosen;
    for (const auto& record : records_) {
        if (record->root && which(*record)) {
            record->stopRequested = true;  // all of them are going; none wakes another
            chosen.push_back(TaskHandle(record->state));
        }
    }
    for (const TaskHandle& task : chosen) {
        Stop(task);
    }
}

void Scheduler::StopOwner(const void* owner) {
    if (owner) {
        StopWhere([owner](const detail::TaskRecord& record) { return record.owner == owner; });
    }
}

void Scheduler::StopAll() {
    StopWhere([](const detail::TaskRecord&) { return true; });
}

bool Scheduler::IsDue(detail::TaskRecord& record) {
    // Without the frame test, a task woken by another's end could make a new wait and have it end
    // in the same Tick.
    if (!record.root || record.running || record.waitFrame >= frame_) {
        return false;
    }
    switch (record.wait.kind) {
        case detail::WaitKind::None:
            return false;
        case detail::WaitKind::Frame:
            return true;
        case detail::WaitKind::Seconds:
            return instantWaits_ || now_ >= record.deadline - kTimeTolerance;
        case detail::WaitKind::Condition: {
            // The condition may stop its own task; the stop waits until the test is over.
            record.running = true;
            const bool met = record.wait.condition();
            record.running = false;
            if (record.stopRequested) {
                Retire(record);
                return false;
            }
            return met;
        }
        case detail::WaitKind::Task:
            // Ends of tasks on this scheduler wake their waiters at once; this catches a task
            // that runs on another one.
            return record.wait.task->done;
    }
    return false;
}

void Scheduler::Tick(double dt) {
    if (ticking_ || depth_ > 0) {
        Log::Error("Scheduler::Tick called from inside a task; ignored");
        return;
    }
    // NaN needs its own test, since comparing it with 0 is false, and adding it would spoil now_
    // for good.
    if (std::isnan(dt) || dt < 0.0) {
        dt = 0.0;
    }
    dt = std::min(dt, kMaxFrameStep);
    ++frame_;
    now_ += dt;
    deltaTime_ = dt;
    ticking_ = true;
    // Tasks started during this tick join the end of the list; their waits are not due before
    // the next tick.
    for (std::size_t i = 0; i < records_.size(); ++i) {
        // Indexed afresh each round because a started task can reallocate records_; ticking_ keeps
        // Compact from shifting the indices.
        detail::TaskRecord& record = *records_[i];
        if (IsDue(record)) {
            Resume(record);
        }
    }
    ticking_ = false;
    Compact();
}

void Scheduler::RunFrames(int frames, double dt) {
    for (int i = 0; i < frames; ++i) {
        Tick(dt);
    }
}

// The test comes before each tick and once more after the last: with maxFrames 3, done is asked up
// to four times around three ticks.
std::optional<int> Scheduler::RunUntil(const std::function<bool()>& done, int maxFrames,
                                       double dt) {
    for (int frame = 0;; ++frame) {
        if (done()) {
            return frame;
        }
        if (frame == maxFrames) {
            return std::nullopt;
        }
        Tick(dt);
    }
}

// Retired records are still found until Compact removes them, so callers check root.
detail::TaskRecord* Scheduler::Find(TaskId id) {
    const auto it = std::lower_bound(records_.begin(), records_.end(), id,
                                     [](const std::unique_ptr<detail::TaskRecord>& r, TaskId key) {
                                         return r->state->id < key;
                                     });
    return it != records_.end() && (*it)->state->id == id ? it->get() : nullptr;
}

std::size_t Scheduler::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(records_.begin(), records_.end(),
                      [](const auto& record) { return static_cast<bool>(record->root); }));
}

// Frees the retired records. Waiting until no Tick, Resume or Retire is active keeps the
// references they hold valid.
void Scheduler::Compact() {
    if (ticking_ || depth_ > 0) {
        return;
    }
    std::erase_if(records_, [](const auto& record) { return !record->root; });
}

}  // namespace hexfront
