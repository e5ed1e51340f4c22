/*
 * Lays out a string in a named font and draws its glyphs as textured quads. The setters store a
 * value and call invalidate(); the work waits until a size query, getBounds() or render() calls
 * layout(), which keeps its result for later calls. A new font generation also makes that result
 * stale, so a font change reaches fields whose own settings stayed the same. Colour plays no part
 * in the layout and is read when drawing.
 */
#include "platform/display/TextField.hpp"

#include <cmath>

#include "platform/display/Fonts.hpp"
#include "platform/display/RenderSupport.hpp"

namespace platform::display {

TextField::TextField(float width, float height, std::string text, std::string fontName,
                     float fontSize, std::uint32_t color, bool bold)
    : text_(std::move(text)), fontName_(std::move(fontName)), color_(color & 0xFFFFFF) {
    format_.width = width;
    format_.height = height;
    format_.size = fontSize;
    format_.bold = bold;
}

void TextField::setText(std::string text) {
    if (text == text_)
        return;
    text_ = std::move(text);
    invalidate();
}
void TextField::setFontName(std::string name) {
    fontName_ = std::move(name);
    invalidate();
}
void TextField::setFontSize(float size) {
    format_.size = size;
    invalidate();
}
void TextField::setBold(bool on) {
    format_.bold = on;
    invalidate();
}
void TextField::setHAlign(text::HAlign a) {
    format_.hAlign = a;
    invalidate();
}
void TextField::setVAlign(text::VAlign a) {
    format_.vAlign = a;
    invalidate();
}
void TextField::setAutoSize(text::AutoSize a) {
    format_.autoSize = a;
    invalidate();
}
void TextField::setAutoScale(bool on) {
    format_.autoScale = on;
    invalidate();
}
void TextField::setWordWrap(bool on) {
    format_.wordWrap = on;
    invalidate();
}
void TextField::setKerning(bool on) {
    format_.kerning = on;
    invalidate();
}

// With scaleX 2 or -2, a width of 200 is stored as 100; with scale 0 the value is stored
// undivided. The scale is read only now, so a later change of scale leaves the stored width alone.
void TextField::setWidth(float w) {
    // The box is in local units; the value is in the parent's.
    format_.width = scaleX() != 0 ? w / std::abs(scaleX()) : w;
    invalidate();
}

void TextField::setHeight(float h) {
    format_.height = scaleY() != 0 ? h / std::abs(scaleY()) : h;
    invalidate();
}

// The reference points at layout_, which a later call may rewrite in place.
const text::TextLayout& TextField::layout() const {
    if (dirty_ || fontsGeneration_ != Fonts::generation()) {
        // Stored before find(), so that if the lookup itself raised the generation, the next call
        // would lay out again.
        fontsGeneration_ = Fonts::generation();
        auto font = Fonts::find(fontName_);
        if (font) {
            layout_ = text::layoutText(*font, text_, format_);
        } else {
            // Without the font the box keeps its set size but has no glyphs, so render() draws
            // nothing. dirty_ is cleared all the same: the lookup is repeated only after an
            // invalidation or a new font generation.
            layout_ = {};
            layout_.width = format_.width;
            layout_.height = format_.height;
            layout_.size = format_.size;
        }
        dirty_ = false;
    }
    return layout_;
}

float TextField::boxWidth() const {
    return layout().width;
}
float TextField::boxHeight() const {
    return layout().height;
}

Rect TextField::textBounds() const {
    const auto& b = layout().textBounds;
    return {b.x, b.y, b.width, b.height};
}

float TextField::usedFontSize() const {
    return layout().size;
}
int TextField::numLines() const {
    return layout().lineCount;
}

Rect TextField::getBounds(const DisplayObject* targetSpace) const {
    const auto& l = layout();
    return gpu::transformedBounds(getTransformationMatrix(targetSpace), {0, 0, l.width, l.height});
}

void TextField::render(RenderSupport& support, float parentAlpha) {
    const auto& l = layout();
    if (l.glyphs.empty() || !l.source)
        return;
    float a = parentAlpha * alpha();
    std::uint8_t r = std::uint8_t((color_ >> 16) & 0xFF), g = std::uint8_t((color_ >> 8) & 0xFF),
                 b = std::uint8_t(color_ & 0xFF);
    int page = -1;
    std::shared_ptr<Texture> pageTexture;
    for (const auto& glyph : l.glyphs) {
        // The texture is fetched only where the page changes: glyphs on pages 0, 0, 1 make two
        // fetches. A null result is kept too, and the glyphs of that run are skipped.
        if (glyph.page != page) {
            page = glyph.page;
            pageTexture = Fonts::pageTexture(*l.source, page, support.painter());
        }
        if (!pageTexture)
            continue;
        const float pw = pageTexture->contentWidth(), ph = pageTexture->contentHeight();
        const auto& s = glyph.source;
        const auto& d = glyph.dest;
        gpu::Vertex v[4];
        const float xs[4] = {d.x, d.x + d.width, d.x, d.x + d.width};
        const float ys[4] = {d.y, d.y, d.y + d.height, d.y + d.height};
        const float us[4] = {s.x, s.x + s.width, s.x, s.x + s.width};
        const float vs[4] = {s.y, s.y, s.y + s.height, s.y + s.height};
        for (int i = 0; i < 4; ++i) {
            v[i].x = xs[i];
            v[i].y = ys[i];
            // Glyph sources are in page pixels: x = 64 on a page 256 wide gives 0.25, which
            // rootUv() then maps.
            Point uv = pageTexture->rootUv(us[i] / pw, vs[i] / ph);
            v[i].u = uv.x;
            v[i].v = uv.y;
            v[i].r = r;
            v[i].g = g;
            v[i].b = b;
            // At full vertex alpha the plain colour equals its premultiplied form, which addQuad()
            // expects; the field's own alpha goes in separately.
            v[i].a = 255;
        }
        support.addQuad(v, a, pageTexture->source(), true);
    }
}

}  // namespace platform::display
