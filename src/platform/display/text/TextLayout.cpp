/*
 * Turns UTF-8 text into positioned glyph rectangles inside a box. The text is decoded once, then
 * arranged into lines with pen positions starting at 0; auto-scale may repeat that at smaller
 * sizes. Only then are lines dropped to suit a fixed height, the box size settled and the
 * alignment offsets added. Arranged lines point to glyphs owned by the source they were built
 * from, so lines and source must be replaced together.
 */
#include "platform/display/text/TextLayout.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/display/text/Utf8.hpp"

namespace platform::display::text {

namespace {

struct Item {
    char32_t c;
    const Glyph* glyph;
    float x;  // pen position
};

struct Line {
    std::vector<Item> items;
    float width = 0;  // up to the end of the last non-space character
};

struct Arranged {
    std::vector<Line> lines;
    float maxWidth = 0;
    bool brokeWord = false;
};

bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000 || c == 0xA0;
}

// Scans from the back, so trailing spaces do not shift centred or right-aligned text; a line of
// spaces alone measures 0.
float lineWidth(const std::vector<Item>& items, float scale) {
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!isSpace(it->c))
            return it->x + it->glyph->xAdvance * scale;
    }
    return 0;
}

// Breaks the text into lines at the given scale; limit is the wrap width (infinite: no wrap).
Arranged arrange(GlyphSource& src, const std::u32string& text, float scale, float limit,
                 bool kerning) {
    Arranged out;
    Line line;
    float pen = 0;
    char32_t prev = 0;
    // Clearing prev keeps kerning from reaching across a line break.
    auto finish = [&] {
        line.width = lineWidth(line.items, scale);
        out.maxWidth = std::max(out.maxWidth, line.width);
        out.lines.push_back(std::move(line));
        line = Line{};
        pen = 0;
        prev = 0;
    };
    // Moves items [from, end) onto a fresh line, dropping leading spaces.
    auto wrapFrom = [&](std::size_t from) {
        std::vector<Item> rest(line.items.begin() + static_cast<std::ptrdiff_t>(from),
                               line.items.end());
        line.items.resize(from);
        finish();
        std::size_t skip = 0;
        while (skip < rest.size() && isSpace(rest[skip].c))
            ++skip;
        // Pen positions are rebuilt from 0, because the old ones counted from the start of the
        // line just closed.
        for (std::size_t i = skip; i < rest.size(); ++i) {
            if (kerning && prev)
                pen += src.kerning(prev, rest[i].c) * scale;
            line.items.push_back({rest[i].c, rest[i].glyph, pen});
            pen += rest[i].glyph->xAdvance * scale;
            prev = rest[i].c;
        }
    };

    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c == U'\r' || c == U'\n') {
            if (c == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n')
                ++i;
            finish();
            continue;
        }
        const Glyph* g = src.glyph(c);
        // A skipped character leaves prev alone, so its neighbours are kerned as if they stood
        // side by side.
        if (!g)
            continue;
        float x = pen + (kerning && prev ? src.kerning(prev, c) * scale : 0);
        // With limit 30, an advance of 6 at x 28 ends at 34 and wraps. Spaces may hang over the
        // limit, and an empty line takes its first glyph however wide, so wrapping leaves no
        // endless run of empty lines.
        if (!isSpace(c) && x + g->xAdvance * scale > limit && !line.items.empty()) {
            // Break after the last space of the line that has a word before it.
            std::size_t cut = line.items.size();
            // cut ends up just behind the last space: when d overflows in "ab cd", the items are
            // a, b, space, c, so cut is 3 and c moves down with d.
            while (cut > 0 && !isSpace(line.items[cut - 1].c))
                --cut;
            bool wordBefore = false;
            // Breaking after leading spaces alone would leave a blank line, so such a line is
            // broken between characters instead.
            for (std::size_t k = 0; k < cut; ++k)
                wordBefore |= !isSpace(line.items[k].c);
            if (cut > 0 && wordBefore) {
                wrapFrom(cut);
            } else {
                out.brokeWord = true;
                wrapFrom(line.items.size());
            }
            // Wrapping has changed pen and prev, so the position worked out before it no longer
            // holds.
            x = pen + (kerning && prev ? src.kerning(prev, c) * scale : 0);
        }
        line.items.push_back({c, g, x});
        pen = x + g->xAdvance * scale;
        prev = c;
    }
    // Non-empty text gets a closing line even after a final break: "a" plus a newline gives two
    // lines, the second empty. Empty text gives none.
    if (!line.items.empty() || !out.lines.empty() || !text.empty())
        finish();
    return out;
}

bool fixedWidth(AutoSize a) {
    return a == AutoSize::None || a == AutoSize::Vertical;
}
bool fixedHeight(AutoSize a) {
    return a == AutoSize::None || a == AutoSize::Horizontal;
}

// Leading lies only between lines: three lines of height 10 with leading 2 take 3 * 12 - 2 = 34.
float textHeightOf(std::size_t lines, float lineHeight, float leading) {
    return lines == 0 ? 0 : lines * (lineHeight + leading) - leading;
}

}  // namespace

namespace {
float scaleFor(const GlyphSource& src, float size) {
    return src.size() > 0 ? size / src.size() : 1.0f;
}
}  // namespace

TextLayout layoutText(Font& font, std::string_view utf8, const TextFormat& format) {
    const std::u32string text = decodeUtf8(utf8);
    const bool wrapWidth = fixedWidth(format.autoSize) && format.wordWrap;
    const float limit = wrapWidth ? format.width : std::numeric_limits<float>::infinity();

    float size = std::max(format.size, 0.0f);
    // A broken word counts as not fitting, so auto-scale goes on shrinking even when the lines
    // would be low enough. Leading is not scaled with the size.
    auto fits = [&](const Arranged& a, GlyphSource& src, float s) {
        float scale = scaleFor(src, s);
        float h = textHeightOf(a.lines.size(), src.lineHeight() * scale, format.leading);
        return !a.brokeWord && a.maxWidth <= format.width && h <= format.height;
    };

    std::shared_ptr<GlyphSource> src = font.glyphsFor(size, format.bold);
    Arranged arranged = arrange(*src, text, scaleFor(*src, size), limit, format.kerning);
    if (format.autoScale && format.autoSize == AutoSize::None) {
        // Search on the asked size's metrics scaled down, then confirm on the glyphs of the
        // size found (a rasterised font's metrics do not scale exactly).
        std::shared_ptr<GlyphSource> probe = src;
        // Staying on one probe source spares asking the font for a glyph source at each size
        // tried.
        while (size > 1 && !fits(arranged, *probe, size)) {
            size -= 1;
            arranged = arrange(*probe, text, scaleFor(*probe, size), limit, format.kerning);
        }
        for (;;) {
            src = font.glyphsFor(size, format.bold);
            arranged = arrange(*src, text, scaleFor(*src, size), limit, format.kerning);
            if (size <= 1 || fits(arranged, *src, size))
                break;
            size -= 1;
        }
    }

    // The scale can differ from 1 even for a TrueType source, whose size is a whole number: asking
    // 12.4 gives the 12-pixel set and a scale of about 1.033.
    const float scale = scaleFor(*src, size);
    const float lineHeight = src->lineHeight() * scale;
    std::size_t shown = arranged.lines.size();
    TextLayout out;
    if (fixedHeight(format.autoSize)) {
        // With line height 10, leading 2 and box height 30, three lines need 34 and two need 22,
        // so two are shown.
        while (shown > 1 && textHeightOf(shown, lineHeight, format.leading) > format.height) {
            --shown;
        }
        out.truncated = shown < arranged.lines.size();
    }
    float textWidth = 0;
    for (std::size_t i = 0; i < shown; ++i)
        textWidth = std::max(textWidth, arranged.lines[i].width);
    const float textHeight = textHeightOf(shown, lineHeight, format.leading);

    out.source = src;
    out.size = size;
    out.lineCount = static_cast<int>(shown);
    out.width = fixedWidth(format.autoSize) ? format.width : textWidth;
    out.height = fixedHeight(format.autoSize) ? format.height : textHeight;

    float top = 0;
    if (format.vAlign == VAlign::Center)
        top = (out.height - textHeight) / 2;
    if (format.vAlign == VAlign::Bottom)
        top = out.height - textHeight;

    float left = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < shown; ++i) {
        const Line& line = arranged.lines[i];
        float x0 = 0;
        if (format.hAlign == HAlign::Center)
            x0 = (out.width - line.width) / 2;
        if (format.hAlign == HAlign::Right)
            x0 = out.width - line.width;
        left = std::min(left, x0);
        float y0 = top + static_cast<float>(i) * (lineHeight + format.leading);
        for (const Item& item : line.items) {
            const Glyph& g = *item.glyph;
            // Glyphs without ink need no quad; their advance is already part of the later pen
            // positions.
            if (g.source.width <= 0 || g.source.height <= 0)
                continue;
            PlacedGlyph p;
            p.id = g.id;
            p.page = g.page;
            p.source = g.source;
            p.dest = {x0 + item.x + g.xOffset * scale, y0 + g.yOffset * scale,
                      g.source.width * scale, g.source.height * scale};
            p.line = static_cast<int>(i);
            out.glyphs.push_back(p);
        }
    }
    // With no lines left is still infinite, so it is set to where the text would start: the left
    // edge, the middle or the right edge.
    if (shown == 0) {
        left = format.hAlign == HAlign::Left     ? 0
               : format.hAlign == HAlign::Center ? out.width / 2
                                                 : out.width;
    }
    out.textBounds = {left, top, textWidth, textHeight};
    return out;
}

}  // namespace platform::display::text
