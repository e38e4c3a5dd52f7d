#pragma once
// Whole numbers typed on the command line: all of the text, within bounds, or nothing.

#include <charconv>
#include <optional>
#include <string_view>

namespace hexfront::maptool {

template <typename T>
std::optional<T> ParseNumber(std::string_view text, T least, T most) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < least ||
        value > most) {
        return std::nullopt;
    }
    return value;
}

}  // namespace hexfront::maptool
