// Cost of the per-frame work every animation and turn rides on: ticking many waiting tasks,
// starting and ending tasks, and gliding many sprites at once.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/task.h"
#include "platform/tween.h"

namespace hexfront {
namespace {

Task WaitForever(const bool& release) {
    co_await WaitUntil([&release] { return release; });
}

Task Seconds(double seconds) {
    co_await WaitSeconds(seconds);
}

// A frame of a busy board: this many tasks waiting on conditions and timers that do not end.
void BM_TickWithWaitingTasks(benchmark::State& state) {
    Scheduler scheduler;
    const bool release = false;
    for (int i = 0; i < state.range(0); ++i) {
        if (i % 2 == 0) {
            scheduler.Start(WaitForever(release));
        } else {
            scheduler.Start(Seconds(1e9));
        }
    }
    for (auto _ : state) {
        scheduler.Tick(Scheduler::kFixedStep);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TickWithWaitingTasks)->Arg(100)->Arg(1000);

// A task's whole life: started, one frame, ended and cleaned away.
void BM_StartAndEndTasks(benchmark::State& state) {
    Scheduler scheduler;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            scheduler.Start(Seconds(0.0));
        }
        scheduler.Tick(Scheduler::kFixedStep);
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_StartAndEndTasks);

struct Sprite {
    Vec3 position;
    TweenTarget tween;
};

// Every unit of a large board gliding one cell in 0.2 s.
void BM_GlideManySprites(benchmark::State& state) {
    Scheduler scheduler;
    std::vector<Sprite> sprites(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        for (Sprite& sprite : sprites) {
            TweenTo(scheduler, sprite.tween, sprite.position, Vec3{1.0f, 1.0f, 0.0f}, 0.2);
        }
        scheduler.RunFrames(12);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_GlideManySprites)->Arg(300);

}  // namespace
}  // namespace hexfront
