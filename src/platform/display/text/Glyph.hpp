#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace platform::display::text {

struct GlyphRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

// One glyph of a font at the font's own size: where it sits on its page and how it is placed
// relative to the pen (offsets from the top of the line, in pixels).
struct Glyph {
    char32_t id = 0;
    int page = 0;
    GlyphRect source;
    float xOffset = 0;
    float yOffset = 0;
    float xAdvance = 0;
};

// Glyph coverage of one page: 8-bit alpha, row by row, top row first.
struct GlyphPage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;

    // White pixels with the coverage as straight alpha, RGBA8.
    std::vector<std::uint8_t> rgba() const;
};

// Glyph metrics at one size. A source may rasterise on first use, hence non-const lookups.
class GlyphSource {
  public:
    virtual ~GlyphSource() = default;
    // The size the metrics are given in; layout scales them to the requested size.
    virtual float size() const = 0;
    virtual float lineHeight() const = 0;
    virtual float baseline() const = 0;
    // Null when the font has no glyph for the character.
    virtual const Glyph* glyph(char32_t c) = 0;
    virtual float kerning(char32_t first, char32_t second) const = 0;

    virtual int pageCount() const = 0;
    // Pixels of a page kept in memory (rasterised or built-in fonts); null for fonts whose pages
    // are image files.
    virtual const GlyphPage* pagePixels(int /*page*/) const { return nullptr; }
    // Grows whenever page pixels change, so that uploaded textures can be refreshed.
    virtual std::uint64_t revision() const { return 0; }
};

// A font as text fields use it: a bitmap font gives its one glyph source for every size, a
// TrueType font rasterises a source per pixel size and weight.
class Font {
  public:
    virtual ~Font() = default;
    virtual std::shared_ptr<GlyphSource> glyphsFor(float size, bool bold) = 0;
};

}  // namespace platform::display::text
