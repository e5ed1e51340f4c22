/*
 * Draws and measures single lines of text with glyph images taken from a TrueType font. Both
 * functions load the font and build a glyph set for the given size on every call, then walk the
 * text adding up glyph advances. They skip missing glyphs in the same way, so a width from
 * textWidth matches how far drawText moves its pen.
 */
#include "TextArt.hpp"

#include <cmath>

#include "platform/display/text/TrueTypeFont.hpp"

namespace assetgen {

namespace fs = std::filesystem;

// Writes text in one line, its box's left edge at x and its baseline at y.
void drawText(Canvas& c, const fs::path& ttf, const std::u32string& text, int size, double x,
              double y, Rgba colour) {
    auto set = platform::display::text::TrueTypeFont::fromFile(ttf.string())->glyphSet(size, false);
    double pen = x;
    const double top = y - set->baseline();
    for (char32_t ch : text) {
        const auto* g = set->glyph(ch);
        // A character without a glyph is left out and takes no width.
        if (!g) {
            continue;
        }
        const auto* page = set->pagePixels(g->page);
        for (int j = 0; page && j < int(g->source.height); ++j) {
            for (int i = 0; i < int(g->source.width); ++i) {
                const auto a = page->alpha[std::size_t((int(g->source.y) + j) * page->width +
                                                       int(g->source.x) + i)];
                // The pen stays fractional and only each glyph's position is rounded, so rounding
                // errors don't add up along the line.
                const int px = int(std::lround(pen + g->xOffset)) + i;
                const int py = int(std::lround(top + g->yOffset)) + j;
                // Skipping zero coverage also keeps the division in mix from dividing by zero.
                if (a == 0 || px < 0 || py < 0 || px >= c.width() || py >= c.height()) {
                    continue;
                }
                // Coverage blended over what is there; over clear pixels the edges stay
                // translucent rather than turning dark.
                const Rgba under = c.get(px, py);
                // Half coverage 128 over an opaque pixel leaves 255 * 127 / 255 = 127 of it, total
                // 255.
                const int below = under.a * (255 - a) / 255;
                const int alpha = a + below;
                const auto mix = [a, below, alpha](std::uint8_t from, std::uint8_t to) {
                    return std::uint8_t((from * below + to * a) / alpha);
                };
                c.set(px, py,
                      {mix(under.r, colour.r), mix(under.g, colour.g), mix(under.b, colour.b),
                       std::uint8_t(alpha)});
            }
        }
        pen += g->xAdvance;
    }
}

// Width of one line of text.
double textWidth(const fs::path& ttf, const std::u32string& text, int size) {
    auto set = platform::display::text::TrueTypeFont::fromFile(ttf.string())->glyphSet(size, false);
    double width = 0;
    for (char32_t ch : text) {
        if (const auto* g = set->glyph(ch)) {
            width += g->xAdvance;
        }
    }
    return width;
}

}  // namespace assetgen
