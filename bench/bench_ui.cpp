// Cost of the interface's answer to one pointer event, and of a whole frame of it, on trees of
// 455 and 4,550 elements: framed panels of buttons, each button with its text.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/task.h"
#include "ui/interface.h"
#include "ui/text_layout.h"
#include "ui/widgets.h"

namespace hexfront {
namespace {

class HalfWidthMeasurer final : public TextMeasurer {
  public:
    float MeasureWidth(std::string_view text, float pixelSize) const override {
        return static_cast<float>(text.size()) * pixelSize * 0.5f;
    }
    float LineHeight(float pixelSize) const override { return pixelSize; }
};

constexpr int kButtonsPerPanel = 45;

// Panels of 45 buttons (a button and its label are two elements): 455 elements in 5 panels,
// 4,550 in 50.
struct Screen {
    explicit Screen(int elements) {
        ui.SetScreenSize(1920.0f, 1080.0f);
        const int panels = elements / (1 + 2 * kButtonsPerPanel);
        for (int p = 0; p < panels; ++p) {
            Panel& panel = ui.root().Add<Panel>("panel" + std::to_string(p));
            panel.anchorMin = panel.anchorMax = panel.pivot = {0.0f, 0.0f};
            panel.position = {static_cast<float>(p % 10) * 190.0f,
                              static_cast<float>(p / 10) * 20.0f};
            panel.size = {180.0f, 1000.0f};
            for (int b = 0; b < kButtonsPerPanel; ++b) {
                Button& button = panel.Add<Button>("button" + std::to_string(b), "Button text");
                button.anchorMin = button.anchorMax = button.pivot = {0.0f, 0.0f};
                button.position = {10.0f, 10.0f + static_cast<float>(b) * 21.0f};
                button.size = {160.0f, 20.0f};
            }
        }
        ui.LateUpdate();
    }

    Scheduler scheduler;
    HalfWidthMeasurer measurer;
    Interface ui{scheduler, measurer};
};

// The mouse moving between two buttons: what every event of a busy frame costs.
void BM_PointerMoveEvent(benchmark::State& state) {
    Screen screen(static_cast<int>(state.range(0)));
    const Vec2 points[] = {{40.0f, 25.0f}, {40.0f, 46.0f}};
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(screen.ui.Handle(PointerMoveEvent{kMousePointer, points[i]}));
        i ^= 1;
    }
}
BENCHMARK(BM_PointerMoveEvent)->Arg(455)->Arg(4550)->Unit(benchmark::kMicrosecond);

// What an event used to pay before it could start: the whole tree laid out again.
void BM_FullLayout(benchmark::State& state) {
    Screen screen(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        screen.ui.Layout();
    }
}
BENCHMARK(BM_FullLayout)->Arg(455)->Arg(4550)->Unit(benchmark::kMicrosecond);

// What an event pays now when nothing changed: the placements compared with the last layout.
void BM_UnchangedLayoutCheck(benchmark::State& state) {
    Screen screen(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(screen.ui.LayoutIfChanged());
    }
}
BENCHMARK(BM_UnchangedLayoutCheck)->Arg(455)->Arg(4550)->Unit(benchmark::kMicrosecond);

// Finding the element under the pointer, which every pointer event does.
void BM_HitTest(benchmark::State& state) {
    Screen screen(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(screen.ui.HitTest({40.0f, 25.0f}));
    }
}
BENCHMARK(BM_HitTest)->Arg(455)->Arg(4550)->Unit(benchmark::kMicrosecond);

// A frame in which nothing in the interface changed: its after-frame work and its draw list.
void BM_UnchangedFrame(benchmark::State& state) {
    Screen screen(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        screen.ui.LateUpdate();
        benchmark::DoNotOptimize(screen.ui.BuildDrawList());
    }
}
BENCHMARK(BM_UnchangedFrame)->Arg(455)->Arg(4550)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hexfront
