/*
 * Drives coroutine tasks with frames fed by hand and checks when they resume, in what order, and
 * what is destroyed when they stop. Start runs a task at once up to its first wait; after that a
 * Tick, or the end or stop of a task it awaits, moves it on, so the tests can foretell the exact
 * frame. The tasks report through references to the test's locals: a log of strings, a count of
 * live frames or the frame number of a resume. Later groups cover owners, stops from inside a
 * task, the scheduler's destruction and instant waits.
 */
#include "platform/task.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/log.h"

namespace hexfront {
namespace {

// Counts live frames through a local whose destructor runs when the frame goes.
struct FrameCounter {
    // Runs when the coroutine body reaches it, not when the coroutine is called, so a task that
    // was never started is not counted.
    explicit FrameCounter(int& live) : live_(live) { ++live_; }
    ~FrameCounter() { --live_; }
    // A copy would not raise the count but would still lower it, and one frame would be subtracted
    // twice.
    FrameCounter(const FrameCounter&) = delete;
    FrameCounter& operator=(const FrameCounter&) = delete;
    int& live_;
};

// The name is taken by value because the frame outlives the caller's expression, and a reference
// to a temporary would dangle after the wait. The log is a reference, so it must outlive the
// running task.
Task Seconds(double seconds, std::vector<std::string>& log, std::string name) {
    log.push_back(name + " start");
    co_await WaitSeconds(seconds);
    log.push_back(name + " end");
}

// The caller makes the wait, so one coroutine serves seconds, frames and conditions alike. The
// tests preset the result to -1, which means not resumed yet; the frame number stored already
// includes the tick that is running.
Task MarkAfterWait(detail::WaitAwaiter wait, int& resumedAtFrame, const Scheduler& scheduler) {
    co_await std::move(wait);
    resumedAtFrame = static_cast<int>(scheduler.FrameCount());
}

// --- when each kind of wait resumes -------------------------------------------------------------

TEST(TaskTiming, StartRunsTheTaskAtOnceUpToItsFirstWait) {
    Scheduler scheduler;
    std::vector<std::string> log;
    const TaskHandle task = scheduler.Start(Seconds(0.1, log, "a"));
    EXPECT_EQ(log, std::vector<std::string>{"a start"});
    EXPECT_FALSE(task.IsDone());
    EXPECT_EQ(scheduler.RunningCount(), 1u);
}

TEST(TaskTiming, WaitSecondsResumesOnTheFirstFrameAtOrAfterItsMoment) {
    struct Case {
        double seconds;
        double dt;
        int framesBeforeStart;
        int expectedFrames;
    };
    // expectedFrames counts the ticks after the start: 0.2 s in sixtieths is 12, and a zero or
    // negative wait still lasts one tick. The case with 36000 earlier frames puts the clock near
    // 600 s, where the sum of many steps carries more rounding error.
    const Case cases[] = {
        {0.1, 1.0 / 60.0, 0, 6},  // six sixtieths make 0.1 although the doubles fall short
        {0.1, static_cast<float>(1.0 / 60.0), 0, 6},  // a frame time handed over as a float
        {0.1, 1.0 / 30.0, 0, 3},
        {0.2, 1.0 / 60.0, 0, 12},
        {0.1, 1.0 / 60.0, 36000, 6},  // after ten minutes of play
        {1.0, 1.0 / 60.0, 0, 60},
        {0.1, 0.03, 0, 4},  // 0.09 is short of it, 0.12 is the first at or after
        {0.0, 1.0 / 60.0, 0, 1},
        {-1.0, 1.0 / 60.0, 0, 1},
    };
    for (const Case& c : cases) {
        Scheduler scheduler;
        scheduler.RunFrames(c.framesBeforeStart, c.dt);
        int resumed = -1;
        scheduler.Start(MarkAfterWait(WaitSeconds(c.seconds), resumed, scheduler));
        // Stops one tick short, so the -1 below proves that the wait does not end early, and the
        // single tick after it proves that it does not end late. With one expected frame, no tick
        // runs here.
        scheduler.RunFrames(c.expectedFrames - 1, c.dt);
        EXPECT_EQ(resumed, -1) << c.seconds << " s at dt " << c.dt;
        scheduler.Tick(c.dt);
        EXPECT_EQ(resumed, c.framesBeforeStart + c.expectedFrames)
            << c.seconds << " s at dt " << c.dt;
    }
}

TEST(TaskTiming, NextFrameResumesOnTheNextTickEvenWhenStartedDuringATick) {
    Scheduler scheduler;
    int first = -1;
    int second = -1;
    scheduler.Start(MarkAfterWait(NextFrame(), first, scheduler));
    scheduler.Tick(0.0);  // a frame with no time still counts as a frame
    EXPECT_EQ(first, 1);

    // A task started by a task in tick 2 runs at once and waits for tick 3.
    scheduler.Start([](Scheduler& s, int& out) -> Task {
        // The lambda gets its references as parameters, which the coroutine frame keeps. Captures
        // would stay in the lambda object, which is gone when this statement ends, while the task
        // still waits.
        co_await NextFrame();
        s.Start(MarkAfterWait(NextFrame(), out, s));
    }(scheduler, second));
    scheduler.Tick(Scheduler::kFixedStep);
    EXPECT_EQ(second, -1);
    scheduler.Tick(Scheduler::kFixedStep);
    EXPECT_EQ(second, 3);
}

TEST(TaskTiming, WaitUntilResumesOnTheFirstTickThatFindsItTrue) {
    Scheduler scheduler;
    bool canPassToTheNextUnit = false;
    int tests = 0;
    int resumed = -1;
    scheduler.Start(MarkAfterWait(WaitUntil([&] {
                                      // Counts the calls, to show one test of the condition per
                                      // tick while the task waits.
                                      ++tests;
                                      return canPassToTheNextUnit;
                                  }),
                                  resumed, scheduler));
    EXPECT_EQ(tests, 0);  // not tested in the frame it was made in
    scheduler.RunFrames(3);
    EXPECT_EQ(tests, 3);
    EXPECT_EQ(resumed, -1);
    canPassToTheNextUnit = true;
    scheduler.Tick(Scheduler::kFixedStep);
    EXPECT_EQ(resumed, 4);
    scheduler.RunFrames(2);
    EXPECT_EQ(tests, 4);  // never tested again

    // Already true: it still lasts until the next tick, so a loop on it cannot spin.
    int again = -1;
    scheduler.Start(MarkAfterWait(WaitUntil([] { return true; }), again, scheduler));
    EXPECT_EQ(again, -1);
    scheduler.Tick(Scheduler::kFixedStep);
    // Six ticks had passed when this task started: three, then one, then two.
    EXPECT_EQ(again, 7);
}

TEST(TaskTiming, FrameTimesAreClampedIntoTheVirtualClock) {
    struct Case {
        double dt;
        double advance;
    };
    const Case cases[] = {
        {1.0 / 60.0, 1.0 / 60.0},
        {30.0, Scheduler::kMaxFrameStep},  // back from a debugger pause
        {-0.5, 0.0},
        {std::numeric_limits<double>::quiet_NaN(), 0.0},
        {std::numeric_limits<double>::infinity(), Scheduler::kMaxFrameStep},
    };
    // A fresh scheduler for each case makes Now equal to the one clamped step. The frame is
    // counted even when its time is cut to zero.
    for (const Case& c : cases) {
        Scheduler scheduler;
        scheduler.Tick(c.dt);
        EXPECT_DOUBLE_EQ(scheduler.Now(), c.advance) << c.dt;
        EXPECT_DOUBLE_EQ(scheduler.DeltaTime(), c.advance) << c.dt;
        EXPECT_EQ(scheduler.FrameCount(), 1u);
    }
}

TEST(TaskTiming, RunUntilCountsTheTicksItTook) {
    Scheduler scheduler;
    std::vector<std::string> log;
    const TaskHandle task = scheduler.Start(Seconds(0.5, log, "a"));
    const auto done = [&] { return task.IsDone(); };
    // Half a second in steps of 0.1 needs five ticks. The limit of three is used up first and
    // gives no value, the next call needs the remaining two, and the last gives 0 because the
    // condition is tested before any tick.
    EXPECT_EQ(scheduler.RunUntil(done, 3, 0.1), std::nullopt);
    EXPECT_EQ(scheduler.FrameCount(), 3u);
    EXPECT_EQ(scheduler.RunUntil(done, 10, 0.1), 2);
    EXPECT_EQ(scheduler.RunUntil(done, 10, 0.1), 0);
    EXPECT_EQ(scheduler.FrameCount(), 5u);
}

// --- tasks that await tasks ---------------------------------------------------------------------

Task Step(std::vector<std::string>& log, std::string name, int frames) {
    log.push_back(name + " start");
    // With zero frames the body ends without a wait, which makes the instant child of Parent.
    for (int i = 0; i < frames; ++i) {
        co_await NextFrame();
    }
    log.push_back(name + " end");
}

Task Parent(std::vector<std::string>& log, int& live) {
    FrameCounter counter(live);
    log.push_back("parent start");
    co_await Step(log, "instant child", 0);
    log.push_back("after instant child");
    // Making the task does not run it; the child starts at the co_await below.
    Task later = Step(log, "child", 2);
    co_await later;
    log.push_back("parent end");
}

TEST(TaskChildren, AParentResumesTheMomentItsChildEnds) {
    Scheduler scheduler;
    std::vector<std::string> log;
    int live = 0;
    const TaskHandle parent = scheduler.Start(Parent(log, live));
    // A child that ends at once costs its parent no frame.
    EXPECT_EQ(log,
              (std::vector<std::string>{"parent start", "instant child start", "instant child end",
                                        "after instant child", "child start"}));
    scheduler.Tick(Scheduler::kFixedStep);
    EXPECT_FALSE(parent.IsDone());
    scheduler.Tick(Scheduler::kFixedStep);
    EXPECT_EQ(log.back(), "parent end");  // the same tick as the child's end
    EXPECT_TRUE(parent.IsDone());
    EXPECT_EQ(live, 0);
    EXPECT_EQ(scheduler.RunningCount(), 0u);
}

Task Grandparent(std::vector<std::string>& log) {
    co_await [](std::vector<std::string>& out) -> Task {
        co_await Step(out, "grandchild", 1);
        // Counts from the tick in which the grandchild ended: tick 1 plus three ticks for 0.05 s
        // gives the 4 that the test expects.
        co_await WaitSeconds(0.05);
        out.push_back("child end");
    }(log);
    log.push_back("grandparent end");
}

TEST(TaskChildren, ChildrenNestAndKeepTheirOwnWaits) {
    Scheduler scheduler;
    std::vector<std::string> log;
    const TaskHandle task = scheduler.Start(Grandparent(log));
    EXPECT_EQ(scheduler.RunUntil([&] { return task.IsDone(); }, 100), 4);  // 1 frame + 0.05 s
    EXPECT_EQ(log, (std::vector<std::string>{"grandchild start", "grandchild end", "child end",
                                             "grandparent end"}));
}

// The handle is taken by value, so the waiting frame has its own and does not depend on the
// caller's variable.
Task AwaitHandle(TaskHandle other, std::vector<std::string>& log, std::string name) {
    co_await other;
    log.push_back(name + " saw the end");
}

TEST(TaskChildren, AwaitingAHandleResumesRightAfterThatTaskWhateverTheStartOrder) {
    Scheduler scheduler;
    std::vector<std::string> log;
    TaskHandle walk;
    // The waiter starts before the task it waits for, and one after it.
    const TaskHandle early =
        scheduler.Start([](const TaskHandle* target, std::vector<std::string>& out) -> Task {
            // The handle behind the pointer is still empty when this task starts. Waiting a frame
            // lets the test assign it before it is read.
            co_await NextFrame();
            co_await *target;
            out.push_back("early saw the end");
        }(&walk, log));
    walk = scheduler.Start(Seconds(0.05, log, "walk"));
    scheduler.Start(AwaitHandle(walk, log, "late"));
    scheduler.Start(Seconds(0.05, log, "other"));
    // The early task starts first but begins to wait for the walk only in tick 1, after the late
    // one, and so logs second. Both log ahead of "other end", which is due in the same tick,
    // because the end of the walk resumes its waiters before the scheduler goes on to the next
    // task.
    scheduler.RunFrames(3);
    // Waiters resume in the order they began to wait.
    EXPECT_EQ(log,
              (std::vector<std::string>{"walk start", "other start", "walk end", "late saw the end",
                                        "early saw the end", "other end"}));
    // A handle that is done, or refers to nothing, is no wait at all.
    scheduler.Start(AwaitHandle(walk, log, "done"));
    scheduler.Start(AwaitHandle(TaskHandle(), log, "empty"));
    EXPECT_EQ(log.back(), "empty saw the end");
    EXPECT_TRUE(early.IsDone());
}

// --- stopping -----------------------------------------------------------------------------------

Task Forever(int& live, int& ticks) {
    FrameCounter counter(live);
    // The loop has no exit, so the count can fall only when a stop destroys the suspended frame.
    while (true) {
        co_await NextFrame();
        ++ticks;
    }
}

Task ParentOfForever(int& live, int& ticks, std::vector<std::string>& log) {
    FrameCounter counter(live);
    co_await Forever(live, ticks);
    // The child never ends by itself, so this entry in the log would mean that stopping had woken
    // the parent.
    log.push_back("parent resumed");
}

TEST(TaskStopping, StoppingDestroysTheFrameAndTheChildItAwaits) {
    Scheduler scheduler;
    int live = 0;
    int ticks = 0;
    std::vector<std::string> log;
    const TaskHandle parent = scheduler.Start(ParentOfForever(live, ticks, log));
    const TaskHandle watcher = scheduler.Start(AwaitHandle(parent, log, "watcher"));
    scheduler.RunFrames(2);
    EXPECT_EQ(live, 2);
    EXPECT_EQ(ticks, 2);

    // A stop from outside acts before it returns: both frames are destroyed and the watcher
    // resumes without a tick.
    parent.Stop();
    EXPECT_TRUE(parent.IsDone());
    EXPECT_EQ(live, 0);  // child and parent frames are gone
    EXPECT_EQ(log, std::vector<std::string>{"watcher saw the end"});
    scheduler.RunFrames(2);
    EXPECT_EQ(ticks, 2);
    EXPECT_TRUE(watcher.IsDone());
    parent.Stop();  // stopping an ended task does nothing
    EXPECT_EQ(scheduler.RunningCount(), 0u);
}

TEST(TaskStopping, StopOwnerStopsOnlyThatOwnersTasks) {
    Scheduler scheduler;
    int live = 0;
    int ticks = 0;
    // Owners are told apart by address, so it does not matter that both of these hold 0.
    const int board = 0;
    const int unit = 0;
    scheduler.Start(Forever(live, ticks), &board);
    scheduler.Start(Forever(live, ticks), &board);
    const TaskHandle unitTask = scheduler.Start(Forever(live, ticks), &unit);
    const TaskHandle loose = scheduler.Start(Forever(live, ticks));
    scheduler.StopOwner(nullptr);  // no owner is not an owner
    EXPECT_EQ(live, 4);
    scheduler.StopOwner(&board);
    EXPECT_EQ(live, 2);
    EXPECT_FALSE(unitTask.IsDone());
    // Takes the unit's task and the one without an owner alike.
    scheduler.StopAll();
    EXPECT_EQ(live, 0);
    EXPECT_TRUE(loose.IsDone());
}

Task StopsItself(Scheduler& scheduler, const TaskHandle* self, std::vector<std::string>& log) {
    co_await NextFrame();
    // A frame cannot be destroyed while its own code runs, so the stop has to wait: the entry
    // below is still logged, and the next co_await does not come back.
    scheduler.Stop(*self);
    log.push_back("runs on to its wait");
    co_await NextFrame();
    log.push_back("never");
}

Task StopsAnother(const TaskHandle* other, std::vector<std::string>& log) {
    co_await NextFrame();
    other->Stop();
    log.push_back("stopped the other");
}

TEST(TaskStopping, AStopFromInsideTakesEffectAtTheNextWait) {
    Scheduler scheduler;
    std::vector<std::string> log;
    TaskHandle self;
    // The task gets the address of a handle that is assigned only when Start returns. It reads the
    // handle after its first wait, when the assignment is done; the victim below relies on the
    // same order.
    self = scheduler.Start(StopsItself(scheduler, &self, log));
    TaskHandle victim;
    scheduler.Start(StopsAnother(&victim, log));
    victim = scheduler.Start(Seconds(1.0, log, "victim"));
    scheduler.RunFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"victim start", "runs on to its wait",
                                             "stopped the other"}));
    EXPECT_TRUE(self.IsDone());
    EXPECT_TRUE(victim.IsDone());
}

TEST(TaskStopping, AConditionMayStopItsOwnTask) {
    Scheduler scheduler;
    int live = 0;
    TaskHandle task;
    task = scheduler.Start([](const TaskHandle* self, int& counter) -> Task {
        FrameCounter frame(counter);
        co_await WaitUntil([self] {
            // The stop must win over the true returned right after it, although it is made while
            // the scheduler is testing this very condition.
            self->Stop();
            return true;
        });
        ADD_FAILURE() << "resumed after stopping itself";
    }(&task, live));
    scheduler.Tick(Scheduler::kFixedStep);
    EXPECT_TRUE(task.IsDone());
    EXPECT_EQ(live, 0);
}

Task StartsOnTheWayOut(Scheduler& scheduler, int& live, int& ticks) {
    // When the scheduler goes, this frame's destructor tries to start another task.
    struct OnDestroy {
        Scheduler& s;
        int& l;
        int& t;
        // Runs while the scheduler is being destroyed, since this frame is still waiting then. The
        // test expects live to end at 0, so no task started from here may be left over.
        ~OnDestroy() { s.Start(Forever(l, t)); }
    } onDestroy{scheduler, live, ticks};
    co_await NextFrame();
    co_await NextFrame();
}

TEST(TaskStopping, TheSchedulerDestroysWhatIsLeftAndOutlivesNoHandle) {
    int live = 0;
    int ticks = 0;
    // Declared outside the block so that the handle outlives the scheduler.
    TaskHandle kept;
    {
        Scheduler scheduler;
        kept = scheduler.Start(Forever(live, ticks));
        scheduler.Start(StartsOnTheWayOut(scheduler, live, ticks));
        Task neverStarted = Forever(live, ticks);  // a task that never ran has no live locals
        // Only the kept task is counted: the second one has no counter among its locals and the
        // third has not run.
        EXPECT_EQ(live, 1);
    }
    EXPECT_EQ(live, 0);
    EXPECT_TRUE(kept.IsDone());
    kept.Stop();  // the scheduler is gone; the handle still answers
}

// A board's turn that waits for a walk and then goes on with the board.
Task TurnAfterWalk(TaskHandle walk, std::vector<std::string>* board, Scheduler& scheduler,
                   int& live, int& ticks) {
    co_await walk;
    // Writes through a plain pointer, so resuming after the board is gone would touch freed
    // memory.
    board->push_back("turn went on");
    scheduler.Start(Forever(live, ticks));
}

TEST(TaskStopping, TasksStoppedTogetherDoNotWakeEachOther) {
    // Deleting a board stops its walk and the turn waiting for it: the turn must not run on
    // (and start more work) between the two stops. A watcher of another owner still resumes.
    int live = 0;
    int ticks = 0;
    const int board = 0;
    std::vector<std::string> log;
    {
        Scheduler scheduler;
        const TaskHandle walk = scheduler.Start(Forever(live, ticks), &board);
        scheduler.Start(TurnAfterWalk(walk, &log, scheduler, live, ticks), &board);
        scheduler.Start(AwaitHandle(walk, log, "panel"));
        scheduler.RunFrames(1);
        scheduler.StopOwner(&board);
        // The panel's task has no owner and so is not part of this stop; it resumes as usual. Had
        // the turn run on, its entry would stand in the log and the task it starts would leave
        // live at 1.
        EXPECT_EQ(log, std::vector<std::string>{"panel saw the end"});
        EXPECT_EQ(live, 0);
        EXPECT_EQ(scheduler.RunningCount(), 0u);
    }

    // The same when the scheduler goes first: nothing runs on into a board already gone.
    auto gone = std::make_unique<std::vector<std::string>>();
    {
        Scheduler scheduler;
        const TaskHandle walk = scheduler.Start(Forever(live, ticks));
        scheduler.Start(TurnAfterWalk(walk, gone.get(), scheduler, live, ticks));
        scheduler.RunFrames(1);
        // Frees the vector while both tasks still wait. The scheduler's destructor then runs at
        // the closing brace, and a turn woken by the end of the walk would write into freed
        // memory.
        gone.reset();
    }
    EXPECT_EQ(live, 0);
}

// --- the simulation's instant waits
// ---------------------------------------------------------------

Task Sequence(std::vector<std::string>& log) {
    log.push_back("unit 1");
    co_await WaitSeconds(0.1);
    log.push_back("unit 2");
    co_await WaitSeconds(30.0);
    log.push_back("next turn");
}

TEST(TaskInstantWaits, EveryWaitSecondsEndsOnTheNextTickAndOrderIsKept) {
    Scheduler scheduler;
    scheduler.SetInstantWaits(true);
    std::vector<std::string> log;
    const TaskHandle turn = scheduler.Start(Sequence(log));
    const TaskHandle other = scheduler.Start(Seconds(5.0, log, "other"));
    // One tick takes a task over one wait only: the sequence passes its 0.1 s and halts at its 30
    // s until the second tick. The other task's 5 s end in this tick too, after "unit 2", because
    // the sequence was started first.
    scheduler.Tick(0.0);
    EXPECT_EQ(log, (std::vector<std::string>{"unit 1", "other start", "unit 2", "other end"}));
    scheduler.Tick(0.0);
    EXPECT_TRUE(turn.IsDone());
    EXPECT_EQ(log.back(), "next turn");
    EXPECT_DOUBLE_EQ(scheduler.Now(), 0.0);  // no virtual time had to pass

    // Waits for frames and conditions keep their meaning.
    bool flag = false;
    int resumed = -1;
    scheduler.Start(MarkAfterWait(WaitUntil([&] { return flag; }), resumed, scheduler));
    scheduler.RunFrames(3, 0.0);
    EXPECT_EQ(resumed, -1);
    flag = true;
    scheduler.Tick(0.0);
    // Two ticks came before this task, three found the flag false and the sixth found it true.
    // Ticks without time count like others.
    EXPECT_EQ(resumed, 6);
}

// --- many tasks ---------------------------------------------------------------------------------

Task Numbered(int n, std::vector<int>& order) {
    // The remainder gives seven deadlines from 0 to 0.06 s, so 700 tasks fall into groups of 100.
    // Number 8, for example, waits 0.01 s together with 1 and 15.
    co_await WaitSeconds(0.01 * (n % 7));
    order.push_back(n);
}

TEST(TaskMany, HundredsOfTasksEndInDeadlineThenStartOrder) {
    Scheduler scheduler;
    std::vector<int> order;
    for (int n = 0; n < 700; ++n) {
        scheduler.Start(Numbered(n, order));
    }
    EXPECT_EQ(scheduler.RunningCount(), 700u);
    scheduler.RunFrames(1, 0.0);
    ASSERT_EQ(order.size(), 100u);  // the zero waits: next tick
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(order[static_cast<std::size_t>(i)], 7 * i);
    }
    // Brings the clock to 0.01 and ends the group 1, 8, 15 and so on up to 1 + 7 * 99 = 694, in
    // the order they were started.
    scheduler.RunFrames(1, 0.01);
    EXPECT_EQ(order.size(), 200u);
    EXPECT_EQ(order[100], 1);
    EXPECT_EQ(order[199], 694);
    // Five more steps reach 0.06, the last deadline.
    scheduler.RunFrames(5, 0.01);
    EXPECT_EQ(order.size(), 700u);
    EXPECT_EQ(scheduler.RunningCount(), 0u);
}

TEST(TaskMisuse, TickFromInsideATaskIsIgnoredAndLogged) {
    std::vector<std::string> errors;
    const Log::Sink previous = Log::SetSink([&](LogLevel level, std::string_view message) {
        // Other levels are left out, so the count at the end covers errors alone.
        if (level == LogLevel::Error) {
            errors.emplace_back(message);
        }
    });
    Scheduler scheduler;
    scheduler.Start([](Scheduler& s) -> Task {
        co_await NextFrame();
        s.Tick(1.0);
    }(scheduler));
    scheduler.Tick(0.1);
    // Restored before the checks, because the sink refers to the local vector.
    Log::SetSink(previous);
    // Only the outer tick counted: had the inner one run, there would be two frames and a clock
    // beyond 0.1.
    EXPECT_EQ(scheduler.FrameCount(), 1u);
    EXPECT_DOUBLE_EQ(scheduler.Now(), 0.1);
    EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
}  // namespace hexfront
