/*
 * Turns UTF-8 bytes into code points in one forward pass and never fails: input it cannot decode
 * yields U+FFFD and the pass goes on.
 */
#include "platform/display/text/Utf8.hpp"

namespace platform::display::text {

std::u32string decodeUtf8(std::string_view text) {
    constexpr char32_t kReplacement = 0xFFFD;
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        auto b = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t cp = 0;
        char32_t min = 0;
        if (b < 0x80) {
            out += b;
            ++i;
            continue;
        } else if ((b & 0xE0) == 0xC0) {
            extra = 1, cp = b & 0x1F, min = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2, cp = b & 0x0F, min = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3, cp = b & 0x07, min = 0x10000;
        } else {
            out += kReplacement;
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        for (int k = 0; k < extra; ++k, ++j) {
            if (j >= text.size() || (static_cast<unsigned char>(text[j]) & 0xC0) != 0x80)
                break;
            cp = (cp << 6) | (static_cast<unsigned char>(text[j]) & 0x3F);
        }
        // Turns down short sequences, values below the minimum for their length, surrogates and
        // values past the Unicode range. C0 80 decodes to 0, below 0x80, so it is overlong.
        if (j - i != static_cast<std::size_t>(extra) + 1 || cp < min || cp > 0x10FFFF ||
            (cp >= 0xD800 && cp <= 0xDFFF)) {
            out += kReplacement;
            // Resumes at the byte that broke the sequence: E2 82 41 gives one U+FFFD, then 'A'.
            i = j > i + 1 ? j : i + 1;
            continue;
        }
        out += cp;
        i = j;
    }
    return out;
}

}  // namespace platform::display::text
