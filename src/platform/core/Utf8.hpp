#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::core {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// One code point read at pos. A malformed or overlong sequence, a surrogate or a value past
// U+10FFFF is invalid: it reads as U+FFFD over the bytes it spans (at least one).
struct Utf8Char {
    char32_t codePoint = 0;
    std::size_t length = 0;
    bool valid = false;
};
Utf8Char readUtf8(std::string_view text, std::size_t pos);

void appendUtf8(std::string& out, char32_t codePoint);

// Valid text comes back unchanged; every malformed sequence becomes U+FFFD.
std::string repairUtf8(std::string_view text);
bool isValidUtf8(std::string_view text);

}  // namespace platform::core
