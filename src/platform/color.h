#pragma once
// A colour with alpha, each channel 0 to 1: unit and base tints, cell fog, interface colours.

namespace hexfront {

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
    constexpr bool operator==(const Color&) const = default;
};

// Channel by channel, exact at t = 0 and t = 1, so tweens can fade colours.
Color Lerp(Color from, Color to, float t);

}  // namespace hexfront
