#pragma once
// A horizontal slider: press or drag along it to set a value between its limits; the focused
// slider steps with left and right. Listeners hear every movement of a drag, and separately the
// end of each change, for what should happen once rather than at every pixel (a file write).

#include <functional>
#include <string>

#include "ui/element.h"

namespace hexfront {

class Slider : public Element {
  public:
    explicit Slider(std::string elementName, float min = 0.0f, float max = 1.0f,
                    float value = 0.0f);

    // Every change of the value, each movement of a drag included.
    std::function<void(float)> onValueChanged;
    // Once a change is over: when the pointer lets go after a press or drag that moved the value
    // (or the slider is hidden under it), after each key step, and at once for a value set with
    // notice from outside a press.
    std::function<void(float)> onChangeEnded;
    bool wholeNumbers = false;
    // One left or right press moves by this much; 0 for a twentieth of the range (or 1 for
    // whole numbers).
    float keyStep = 0.0f;

    float Value() const { return value_; }
    float Min() const { return min_; }
    float Max() const { return max_; }
    // The value's place between the limits, 0 to 1.
    float NormalizedValue() const;
    // Clamped to the limits (and rounded for whole numbers); listeners hear of a change only
    // when `notify` is set.
    void SetValue(float value, bool notify = true);
    // Limits the wrong way round are swapped.
    void SetLimits(float min, float max);

    bool AcceptsPointer() const override { return true; }
    bool TakesDrag() const override { return true; }
    bool IsFocusable() const override { return true; }
    void OnPointerDown(Vec2 screen) override;
    void OnPointerUp() override { EndPress(); }
    void OnDrag(Vec2 screen) override { SetFromScreen(screen); }
    bool OnKey(const KeyEvent& event) override;
    void OnSubmit() override {}
    void OnHidden() override { EndPress(); }
    void Draw(DrawList& out) const override;

  private:
    void SetFromScreen(Vec2 screen);
    // The press is over: its change has ended, if it made one.
    void EndPress();
    // The span the knob's centre travels, in pixels.
    UiRect Track() const;

    float min_;
    float max_;
    float value_;
    bool pressed_ = false;
    float valueAtPress_ = 0.0f;
};

}  // namespace hexfront
