#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/display/text/Glyph.hpp"

namespace platform::display::text {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };
// Which sides of the box follow the text instead of holding it.
enum class AutoSize { None, Horizontal, Vertical, Both };

struct TextFormat {
    float size = 12;
    bool bold = false;
    float width = 100;  // the box; a side that auto-sizes ignores its value
    float height = 100;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    AutoSize autoSize = AutoSize::None;
    // Shrinks the size until the text fits the box without breaking a word (fixed boxes only).
    bool autoScale = false;
    bool wordWrap = true;
    bool kerning = true;
    float leading = 0;  // extra space between lines
};

struct PlacedGlyph {
    char32_t id = 0;
    int page = 0;
    GlyphRect source;  // on the page, in page pixels
    GlyphRect dest;    // in the box
    int line = 0;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;      // only glyphs with ink; spaces take room but no quad
    std::shared_ptr<GlyphSource> source;  // pages of the glyphs
    GlyphRect textBounds;  // the laid-out lines in the box: widest line by the lines' height
    float width = 0;       // the box after auto-size
    float height = 0;
    float size = 0;          // the font size used (smaller than asked after auto-scale)
    int lineCount = 0;       // lines shown
    bool truncated = false;  // lines dropped because the box is too low
};

// Lays out UTF-8 text: "\n", "\r" and "\r\n" break lines; with word wrap and a fixed width, lines
// break after the last space that fits, a word wider than the box breaks between characters.
// Characters the font lacks are skipped. A fixed height keeps the first line and every further
// line that fits completely.
TextLayout layoutText(Font& font, std::string_view text, const TextFormat& format);

}  // namespace platform::display::text
