#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Errors.hpp"
#include "platform/display/text/Glyph.hpp"

namespace platform::display::text {

class TrueTypeError : public core::Error {
  public:
    using core::Error::Error;
    std::string name() const override { return "TrueTypeError"; }
};

class TrueTypeGlyphSet;
struct FreeTypeFace;  // the FreeType face and the bytes it reads from

// One TrueType face (FreeType). Glyph sets are made per whole pixel size and weight and kept;
// bold is drawn by emboldening the outlines.
class TrueTypeFont : public Font {
  public:
    // Throws TrueTypeError when the file cannot be read or is no font.
    static std::shared_ptr<TrueTypeFont> fromFile(const std::string& path);
    static std::shared_ptr<TrueTypeFont> fromBytes(std::vector<unsigned char> bytes);

    explicit TrueTypeFont(std::shared_ptr<FreeTypeFace> face);

    std::string familyName() const;
    bool hasGlyph(char32_t c) const;

    std::shared_ptr<GlyphSource> glyphsFor(float size, bool bold) override;
    std::shared_ptr<TrueTypeGlyphSet> glyphSet(int pixelSize, bool bold);

  private:
    std::shared_ptr<FreeTypeFace> face_;
    std::map<std::pair<int, bool>, std::shared_ptr<TrueTypeGlyphSet>> sets_;
};

// Glyphs of one face at one pixel size, rasterised into pages on first use (shelf packing,
// 1 pixel of padding around each glyph).
class TrueTypeGlyphSet : public GlyphSource {
  public:
    static constexpr int kMaxPixelSize = 256;

    TrueTypeGlyphSet(std::shared_ptr<FreeTypeFace> face, int pixelSize, bool bold);

    float size() const override { return static_cast<float>(pixelSize_); }
    float lineHeight() const override { return lineHeight_; }
    float baseline() const override { return ascender_; }
    const Glyph* glyph(char32_t c) override;
    float kerning(char32_t first, char32_t second) const override;
    int pageCount() const override { return static_cast<int>(pages_.size()); }
    const GlyphPage* pagePixels(int page) const override;
    std::uint64_t revision() const override { return revision_; }

    bool bold() const { return bold_; }
    int pageSize() const { return pageSize_; }

  private:
    bool rasterise(char32_t c, Glyph& out);
    void select() const;

    std::shared_ptr<FreeTypeFace> face_;
    int pixelSize_;
    bool bold_;
    float lineHeight_ = 0;
    float ascender_ = 0;
    int pageSize_;
    std::vector<GlyphPage> pages_;
    int shelfX_ = 0, shelfY_ = 0, shelfH_ = 0;
    std::unordered_map<char32_t, std::unique_ptr<Glyph>> glyphs_;  // null: no glyph
    std::uint64_t revision_ = 0;
};

}  // namespace platform::display::text
