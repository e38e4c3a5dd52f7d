#include "platform/safe_text.h"

#include <cstdint>

namespace hexfront {
namespace {

// The length of the valid UTF-8 sequence that starts text, or 0 when it starts with a byte
// that begins none (overlong forms, surrogates and values above U+10FFFF are invalid too).
std::size_t ValidSequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t first = byte(0);
    std::size_t length = 0;
    std::uint8_t least = 0x80;  // the second byte's range, narrowed for the edge lead bytes
    std::uint8_t most = 0xBF;
    if (first < 0x80) {
        return 1;
    } else if (first >= 0xC2 && first <= 0xDF) {
        length = 2;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3;
        least = first == 0xE0 ? 0xA0 : 0x80;
        most = first == 0xED ? 0x9F : 0xBF;
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4;
        least = first == 0xF0 ? 0x90 : 0x80;
        most = first == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < least || byte(1) > most) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) {
            return 0;
        }
    }
    return length;
}

void AppendEscapedByte(std::string& out, std::uint8_t value) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    out += "\\x";
    out += kDigits[value >> 4];
    out += kDigits[value & 0xF];
}

}  // namespace

std::string EscapedText(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    while (!bytes.empty()) {
        const std::size_t length = ValidSequenceLength(bytes);
        const auto first = static_cast<std::uint8_t>(bytes.front());
        if (length == 0 || (length == 1 && ((first < 0x20 && first != '\t') || first == 0x7F))) {
            AppendEscapedByte(out, first);
            bytes.remove_prefix(1);
            continue;
        }
        out.append(bytes.substr(0, length));
        bytes.remove_prefix(length);
    }
    return out;
}

std::string QuotedText(std::string_view bytes) {
    return "\"" + EscapedText(bytes) + "\"";
}

}  // namespace hexfront
