/*
 * Expands a page's coverage to RGBA8 by filling with 255, then overwriting each fourth byte.
 */
#include "platform/display/text/Glyph.hpp"

namespace platform::display::text {

std::vector<std::uint8_t> GlyphPage::rgba() const {
    std::vector<std::uint8_t> out(alpha.size() * 4, 255);
    for (std::size_t i = 0; i < alpha.size(); ++i)
        out[i * 4 + 3] = alpha[i];
    return out;
}

}  // namespace platform::display::text
