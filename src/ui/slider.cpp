/*
 * Turns presses, drags and the left and right keys into a value between two limits. They all end
 * in SetValue, which drops repeats and tells onValueChanged. While pressed_ is set, onChangeEnded
 * waits for EndPress, so a long drag reports its end once, and not at all if it returns to the
 * starting value.
 */
#include "ui/slider.h"

#include <algorithm>
#include <cmath>

#include "ui/theme.h"
#include "ui/widgets.h"

namespace hexfront {

Slider::Slider(std::string elementName, float min, float max, float value)
    : Element(std::move(elementName)),
      min_(std::min(min, max)),
      max_(std::max(min, max)),
      value_(min_) {
    size = {Theme{}.controlHeight * 6.0f, Theme{}.controlHeight * 0.7f};
    // value_ already holds the lower limit, which stays if the given value is not finite.
    SetValue(value, false);
}

float Slider::NormalizedValue() const {
    return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f;
}

void Slider::SetValue(float value, bool notify) {
    if (!std::isfinite(value)) {
        return;
    }
    value = std::clamp(value, min_, max_);
    if (wholeNumbers) {
        value = std::round(value);
    }
    if (value == value_) {
        return;
    }
    value_ = value;
    if (!notify) {
        return;
    }
    if (onValueChanged) {
        onValueChanged(value_);
    }
    // A press ends its change when it lets go.
    if (!pressed_ && onChangeEnded) {
        onChangeEnded(value_);
    }
}

void Slider::OnPointerDown(Vec2 screen) {
    pressed_ = true;
    // Has to be taken before SetFromScreen moves the value, or a plain click would look like no
    // change.
    valueAtPress_ = value_;
    SetFromScreen(screen);
}

void Slider::EndPress() {
    if (!pressed_) {
        return;
    }
    // Cleared before the listener runs, so being hidden after the release does not end the same
    // press twice.
    pressed_ = false;
    if (value_ != valueAtPress_ && onChangeEnded) {
        onChangeEnded(value_);
    }
}

void Slider::SetLimits(float min, float max) {
    min_ = std::min(min, max);
    max_ = std::max(min, max);
    SetValue(value_, false);
}

// Half a knob is kept free at each end so the knob stays inside the slider. At 200 wide with a
// knob of 20, the track starts 10 in and is 180 wide, and a press at 100 gives (100 - 10) / 180 =
// 0.5.
UiRect Slider::Track() const {
    const UiRect r = ScreenRect();
    const float knob = std::min(r.h, theme().knobSize * PixelScale().y);
    return {r.x + knob * 0.5f, r.y, std::max(0.0f, r.w - knob), r.h};
}

void Slider::SetFromScreen(Vec2 screen) {
    const UiRect track = Track();
    const float t = track.w > 0.0f ? std::clamp((screen.x - track.x) / track.w, 0.0f, 1.0f) : 0.0f;
    SetValue(min_ + t * (max_ - min_));
}

// Both keys are taken even at a limit, so they do not move the focus off the slider.
bool Slider::OnKey(const KeyEvent& event) {
    if (event.key != UiKey::Left && event.key != UiKey::Right) {
        return false;
    }
    const float step = keyStep > 0.0f ? keyStep : wholeNumbers ? 1.0f : (max_ - min_) / 20.0f;
    SetValue(value_ + (event.key == UiKey::Right ? step : -step));
    return true;
}

void Slider::Draw(DrawList& out) const {
    const Theme& t = theme();
    const UiRect r = ScreenRect();
    const UiRect track = Track();
    const float thick = std::min(r.h, t.trackThickness * PixelScale().y);
    const float y = r.y + (r.h - thick) * 0.5f;
    const float border = t.borderWidth * PixelScale().x * 0.5f;
    const BoxLook& look = t.Button(State());
    DrawBox(out, *this, {r.x, y, r.w, thick}, Faded(t.trackEmpty), Faded(look.border), border);
    const float knobX = track.x + track.w * NormalizedValue();
    DrawBox(out, *this, {r.x, y, knobX - r.x, thick},
            Faded(IsEnabled() ? t.trackFilled : look.fill), Color{0, 0, 0, 0}, 0.0f);
    const float knob = std::min(r.h, t.knobSize * PixelScale().y);
    DrawBox(out, *this, {knobX - knob * 0.5f, r.y + (r.h - knob) * 0.5f, knob, knob},
            Faded(IsEnabled() ? t.knob : look.fill), Faded(look.border), border);
    DrawFocus(out, *this, t);
}

}  // namespace hexfront
