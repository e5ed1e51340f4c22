#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Errors.hpp"
#include "platform/display/text/Glyph.hpp"

namespace platform::display::text {

// A glyph table that cannot be used; the message names the element and attribute at fault.
class FontFormatError : public core::Error {
  public:
    using core::Error::Error;
    std::string name() const override { return "FontFormatError"; }
};

// A font of pre-rendered glyphs: the XML glyph table (font/info/common/pages/chars/kernings) plus
// its page pictures, or pages built in memory. One size; layout scales it.
class BitmapFont : public Font,
                   public GlyphSource,
                   public std::enable_shared_from_this<BitmapFont> {
  public:
    struct PageFile {
        int id = 0;
        std::string file;
    };

    // Throws FontFormatError.
    static std::shared_ptr<BitmapFont> parse(std::string_view xml);

    BitmapFont(std::string face, float size, float lineHeight, float baseline);

    const std::string& face() const { return face_; }
    const std::vector<PageFile>& pageFiles() const { return pageFiles_; }
    // Page size declared by the table (0 when not given).
    int pageWidth() const { return pageWidth_; }
    int pageHeight() const { return pageHeight_; }
    std::size_t glyphCount() const { return glyphs_.size(); }

    void addGlyph(const Glyph& glyph) { glyphs_[glyph.id] = glyph; }
    void addKerning(char32_t first, char32_t second, float amount);
    // Pages held in memory (a built-in font) instead of page files.
    void addPagePixels(GlyphPage page) { pixels_.push_back(std::move(page)); }

    // Font
    std::shared_ptr<GlyphSource> glyphsFor(float size, bool bold) override;

    // GlyphSource
    float size() const override { return size_; }
    float lineHeight() const override { return lineHeight_; }
    float baseline() const override { return baseline_; }
    const Glyph* glyph(char32_t c) override;
    float kerning(char32_t first, char32_t second) const override;
    int pageCount() const override;
    const GlyphPage* pagePixels(int page) const override;

  private:
    static std::uint64_t pairKey(char32_t a, char32_t b) {
        return (static_cast<std::uint64_t>(a) << 32) | b;
    }

    std::string face_;
    float size_;
    float lineHeight_;
    float baseline_;
    int pageWidth_ = 0;
    int pageHeight_ = 0;
    std::vector<PageFile> pageFiles_;
    std::vector<GlyphPage> pixels_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unordered_map<std::uint64_t, float> kernings_;
};

}  // namespace platform::display::text
