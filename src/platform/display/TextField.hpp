#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/DisplayObject.hpp"
#include "platform/display/text/TextLayout.hpp"

namespace platform::display {

// A box of text in a registered font (bitmap fonts, "mini") or a device font (TrueType). Its
// width and height are the box, not a scale; with auto-size the box follows the text. The
// layout is made when something asks for it (textBounds, size, drawing) after a change.
class TextField : public DisplayObject {
  public:
    TextField(float width, float height, std::string text = {}, std::string fontName = "Open Sans",
              float fontSize = 12, std::uint32_t color = 0x000000, bool bold = false);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const std::string& fontName() const { return fontName_; }
    void setFontName(std::string name);
    float fontSize() const { return format_.size; }
    void setFontSize(float size);
    // 0xRRGGBB
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t rgb) {
        color_ = rgb & 0xFFFFFF;
        markChanged();
    }
    bool bold() const { return format_.bold; }
    void setBold(bool on);
    text::HAlign hAlign() const { return format_.hAlign; }
    void setHAlign(text::HAlign a);
    text::VAlign vAlign() const { return format_.vAlign; }
    void setVAlign(text::VAlign a);
    text::AutoSize autoSize() const { return format_.autoSize; }
    void setAutoSize(text::AutoSize a);
    bool autoScale() const { return format_.autoScale; }
    void setAutoScale(bool on);
    bool wordWrap() const { return format_.wordWrap; }
    void setWordWrap(bool on);
    bool kerning() const { return format_.kerning; }
    void setKerning(bool on);

    // The box in the parent's space (scaled like any object); setting sets the box.
    void setWidth(float w) override;
    void setHeight(float h) override;
    // The box in local units.
    float boxWidth() const;
    float boxHeight() const;

    // The laid-out text in local units.
    Rect textBounds() const;
    // The size actually used (smaller after auto-scale).
    float usedFontSize() const;
    int numLines() const;
    const text::TextLayout& layout() const;

    Rect getBounds(const DisplayObject* targetSpace) const override;
    void render(RenderSupport& support, float parentAlpha) override;

  private:
    void invalidate() {
        dirty_ = true;
        markChanged();
    }

    std::string text_;
    std::string fontName_;
    text::TextFormat format_;
    std::uint32_t color_;
    mutable text::TextLayout layout_;
    mutable bool dirty_ = true;
    mutable std::uint64_t fontsGeneration_ = 0;
};

}  // namespace platform::display
