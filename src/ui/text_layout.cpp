#include "ui/text_layout.h"

#include <algorithm>

namespace hexfront {
namespace {

// Bytes in the sequence that starts with `lead`, or 0 when it cannot start one.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        return 2;
    }
    if ((lead & 0xF0) == 0xE0) {
        return 3;
    }
    if ((lead & 0xF8) == 0xF0) {
        return 4;
    }
    return 0;
}

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Length of the well-formed sequence at pos, or 1 for a broken one.
std::size_t CharBytes(std::string_view text, std::size_t pos) {
    const std::size_t n = SequenceLength(static_cast<unsigned char>(text[pos]));
    if (n == 0 || pos + n > text.size()) {
        return 1;
    }
    for (std::size_t i = 1; i < n; ++i) {
        if (!IsContinuation(static_cast<unsigned char>(text[pos + i]))) {
            return 1;
        }
    }
    return n;
}

// Scripts written without spaces: a line may break between any two of their characters.
bool BreaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x2FFFF);
}

// Chinese and Japanese never start a line with closing punctuation, a small kana or the
// prolonged sound mark, and never end one with an opening bracket.
bool MayNotStartALine(char32_t c) {
    constexpr std::u32string_view kClosing =
        U"。、，．！？：；）」』】〕〉》〗〙〟’”・ー～ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ"
        U"％］｝";
    return kClosing.find(c) != std::u32string_view::npos;
}

bool MayNotEndALine(char32_t c) {
    constexpr std::u32string_view kOpening = U"「『（【〔〈《〖〘〝‘“（［｛";
    return kOpening.find(c) != std::u32string_view::npos;
}

std::string_view TrimRight(std::string_view s) {
    while (!s.empty() && s.back() == ' ') {
        s.remove_suffix(1);
    }
    return s;
}

std::string_view TrimLeft(std::string_view s) {
    while (!s.empty() && s.front() == ' ') {
        s.remove_prefix(1);
    }
    return s;
}

// Pieces after each of which a line may break: a word with the spaces after it, or one
// character of a script without spaces.
std::vector<std::string_view> BreakPieces(std::string_view paragraph) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    std::size_t pos = 0;
    while (pos < paragraph.size()) {
        const std::size_t next = Utf8Next(paragraph, pos);
        const char32_t c = Utf8Decode(paragraph, pos);
        const bool nextHeld =
            next < paragraph.size() && MayNotStartALine(Utf8Decode(paragraph, next));
        const bool endsHere =
            !nextHeld && !MayNotEndALine(c) &&
            (BreaksAnywhere(c) ||
             (c == U' ' && (next >= paragraph.size() || paragraph[next] != ' ')) ||
             (next < paragraph.size() && BreaksAnywhere(Utf8Decode(paragraph, next)) && c != U' '));
        if (endsHere) {
            // Keep the spaces after a wide character with it.
            std::size_t end = next;
            while (BreaksAnywhere(c) && end < paragraph.size() && paragraph[end] == ' ') {
                ++end;
            }
            pieces.push_back(paragraph.substr(start, end - start));
            start = end;
            pos = end;
        } else {
            pos = next;
        }
    }
    if (start < paragraph.size()) {
        pieces.push_back(paragraph.substr(start));
    }
    return pieces;
}

void WrapParagraph(const TextMeasurer& m, std::string_view paragraph, float size, float maxWidth,
                   std::vector<std::string>& lines) {
    std::string line;
    auto fits = [&](std::string_view s) { return m.MeasureWidth(TrimRight(s), size) <= maxWidth; };
    for (std::string_view piece : BreakPieces(paragraph)) {
        if (fits(line + std::string(piece))) {
            line += piece;
            continue;
        }
        if (!line.empty()) {
            lines.emplace_back(TrimRight(line));
            line.clear();
            piece = TrimLeft(piece);
        }
        if (fits(piece)) {
            line = piece;
            continue;
        }
        // A word wider than a whole line: cut it between characters, at least one per line.
        std::size_t pos = 0;
        while (pos < piece.size()) {
            const std::size_t next = Utf8Next(piece, pos);
            const std::string candidate = line + std::string(piece.substr(pos, next - pos));
            if (!line.empty() && !fits(candidate)) {
                lines.emplace_back(TrimRight(line));
                line.clear();
                continue;
            }
            line = candidate;
            pos = next;
        }
    }
    lines.emplace_back(TrimRight(line));
}

}  // namespace

std::size_t Utf8Length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); pos = Utf8Next(text, pos)) {
        ++count;
    }
    return count;
}

std::size_t Utf8Next(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) {
        return text.size();
    }
    return pos + CharBytes(text, pos);
}

std::size_t Utf8Previous(std::string_view text, std::size_t pos) {
    pos = std::min(pos, text.size());
    if (pos == 0) {
        return 0;
    }
    // Step back over at most three continuation bytes, then check that the sequence found
    // really ends at pos; otherwise the byte before pos stands alone.
    std::size_t start = pos - 1;
    while (start > 0 && pos - start < 4 &&
           IsContinuation(static_cast<unsigned char>(text[start]))) {
        --start;
    }
    return start + CharBytes(text, start) == pos ? start : pos - 1;
}

std::size_t Utf8Offset(std::string_view text, std::size_t index) {
    std::size_t pos = 0;
    for (std::size_t i = 0; i < index && pos < text.size(); ++i) {
        pos = Utf8Next(text, pos);
    }
    return pos;
}

char32_t Utf8Decode(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) {
        return 0;
    }
    const std::size_t n = CharBytes(text, pos);
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (n == 1) {
        return lead < 0x80 ? static_cast<char32_t>(lead) : U'\uFFFD';
    }
    static constexpr unsigned char kLeadMask[5] = {0, 0, 0x1F, 0x0F, 0x07};
    char32_t c = lead & kLeadMask[n];
    for (std::size_t i = 1; i < n; ++i) {
        c = (c << 6) | (static_cast<unsigned char>(text[pos + i]) & 0x3F);
    }
    return c;
}

std::string SingleLine(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 0x20 && c != 0x7F) {
            out.push_back(ch);
        }
    }
    return out;
}

std::vector<std::string> WrapText(const TextMeasurer& measurer, std::string_view text,
                                  float pixelSize, float maxWidth) {
    std::vector<std::string> lines;
    if (text.empty()) {
        return lines;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        std::string_view paragraph = text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!paragraph.empty() && paragraph.back() == '\r') {
            paragraph.remove_suffix(1);
        }
        WrapParagraph(measurer, paragraph, pixelSize, maxWidth, lines);
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    return lines;
}

float WidestLine(const TextMeasurer& measurer, const std::vector<std::string>& lines,
                 float pixelSize) {
    float widest = 0.0f;
    for (const std::string& line : lines) {
        widest = std::max(widest, measurer.MeasureWidth(line, pixelSize));
    }
    return widest;
}

}  // namespace hexfront
