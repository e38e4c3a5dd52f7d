#pragma once
// A fixed-advance text measurer and a small interface fixture for the interface tests.

#include <gtest/gtest.h>

#include <string_view>

#include "platform/task.h"
#include "ui/interface.h"
#include "ui/text_layout.h"

namespace hexfront::testing {

// Every character is half the pixel size wide, a Chinese or Japanese one the full size; lines
// are the pixel size apart. Simple enough to work widths out by hand.
class FixedAdvanceMeasurer : public TextMeasurer {
  public:
    float MeasureWidth(std::string_view text, float pixelSize) const override {
        float width = 0.0f;
        for (std::size_t pos = 0; pos < text.size(); pos = Utf8Next(text, pos)) {
            width += Utf8Decode(text, pos) >= 0x2E80 ? pixelSize : pixelSize * 0.5f;
        }
        return width;
    }
    float LineHeight(float pixelSize) const override { return pixelSize; }
};

// A 1920 x 1080 screen at interface scale 1, so units and pixels agree unless a test says
// otherwise.
class UiTest : public ::testing::Test {
  protected:
    UiTest() { ui.SetScreenSize(1920.0f, 1080.0f); }

    // A fixed-size element placed by its top-left corner.
    template <typename T = Element>
    T& AddAt(Element& parent, std::string name, float x, float y, float w, float h) {
        T& e = parent.Add<T>(std::move(name));
        e.anchorMin = e.anchorMax = {0.0f, 0.0f};
        e.pivot = {0.0f, 0.0f};
        e.position = {x, y};
        e.size = {w, h};
        return e;
    }

    void Click(Vec2 p, int pointer = kMousePointer) {
        ui.PointerMove(pointer, p);
        ui.PointerDown(pointer, p);
        ui.PointerUp(pointer, p);
    }

    Scheduler scheduler;
    FixedAdvanceMeasurer measurer;
    Interface ui{scheduler, measurer};
};

}  // namespace hexfront::testing
