#pragma once
// Text measurement and line breaking. The app measures with the real font; the interface only
// asks for widths, so layout (wrapping, drop-down widths, tooltip sizes) needs no window.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace hexfront {

class TextMeasurer {
  public:
    virtual ~TextMeasurer() = default;
    // Width in pixels of one line of UTF-8 text drawn at `pixelSize`.
    virtual float MeasureWidth(std::string_view text, float pixelSize) const = 0;
    // Distance in pixels between two lines' baselines at `pixelSize`.
    virtual float LineHeight(float pixelSize) const = 0;
};

// UTF-8 helpers. Broken sequences count as one character per byte, so a damaged name never
// loops or reads past its end.
std::size_t Utf8Length(std::string_view text);
// Byte offset of the character before / after `pos` (clamped to the text).
std::size_t Utf8Previous(std::string_view text, std::size_t pos);
std::size_t Utf8Next(std::string_view text, std::size_t pos);
// Byte offset of the `index`-th character (the end for an index past it).
std::size_t Utf8Offset(std::string_view text, std::size_t index);
// The code point starting at `pos`; U+FFFD for a broken sequence.
char32_t Utf8Decode(std::string_view text, std::size_t pos);
// The text without control characters (line breaks, tabs, escapes): one line, safe to show.
std::string SingleLine(std::string_view text);

// Breaks text into lines no wider than maxWidth pixels: at spaces, at line breaks, and between any
// two characters of Chinese or Japanese, which do not use spaces, except before closing
// punctuation ("。", "、", a closing bracket, the long vowel mark) and after an opening bracket,
// which stay with their neighbour. A word wider than a line is cut between characters. An empty
// text gives no lines.
std::vector<std::string> WrapText(const TextMeasurer& measurer, std::string_view text,
                                  float pixelSize, float maxWidth);

// The widest line in pixels.
float WidestLine(const TextMeasurer& measurer, const std::vector<std::string>& lines,
                 float pixelSize);

}  // namespace hexfront
