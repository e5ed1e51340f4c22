/*
 * Decodes, encodes, checks and repairs UTF-8 one code point at a time. readUtf8 judges a sequence
 * and reports how many bytes it covers; isValidUtf8 and repairUtf8 step by that length, which is
 * at least one, so repairing gets past malformed input.
 */
#include "platform/core/Utf8.hpp"

namespace platform::core {

// pos must lie inside text: the first byte is read without a check.
Utf8Char readUtf8(std::string_view text, std::size_t pos) {
    const auto b = static_cast<unsigned char>(text[pos]);
    if (b < 0x80)
        return {b, 1, true};
    int extra = 0;
    char32_t cp = 0;
    char32_t min = 0;
    // The lead byte gives the count of continuation bytes, the top bits of the value and the
    // smallest value that needs this length. For C3 A9 that is 3, then (3 << 6) | 0x29 = 0xE9.
    if ((b & 0xE0) == 0xC0) {
        extra = 1, cp = b & 0x1F, min = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
        extra = 2, cp = b & 0x0F, min = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
        extra = 3, cp = b & 0x07, min = 0x10000;
    } else {
        return {kReplacementCharacter, 1, false};
    }
    std::size_t end = pos + 1;
    for (int k = 0; k < extra; ++k, ++end) {
        if (end >= text.size() || (static_cast<unsigned char>(text[end]) & 0xC0) != 0x80)
            break;
        cp = (cp << 6) | (static_cast<unsigned char>(text[end]) & 0x3F);
    }
    // The min test catches overlong forms: C0 80 decodes to 0, below 0x80. E2 82 followed by 'A'
    // covers two bytes, so the 'A' is read next on its own.
    if (end - pos != static_cast<std::size_t>(extra) + 1 || cp < min || cp > 0x10FFFF ||
        (cp >= 0xD800 && cp <= 0xDFFF)) {
        return {kReplacementCharacter, end - pos, false};
    }
    return {cp, end - pos, true};
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool isValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const Utf8Char c = readUtf8(text, i);
        if (!c.valid)
            return false;
        i += c.length;
    }
    return true;
}

std::string repairUtf8(std::string_view text) {
    std::string out;
    // Only a first guess: one malformed byte grows to the three bytes of U+FFFD.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const Utf8Char c = readUtf8(text, i);
        if (c.valid)
            out.append(text.substr(i, c.length));
        else
            appendUtf8(out, kReplacementCharacter);
        i += c.length;
    }
    return out;
}

}  // namespace platform::core
