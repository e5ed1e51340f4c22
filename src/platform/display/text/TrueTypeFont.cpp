/*
 * Loads a font through FreeType and rasterises its glyphs on demand into alpha pages. A font keeps
 * one glyph set per pixel size and weight, and a set keeps each glyph it has looked up. The sets
 * share a single face, whose current size and glyph slot are mutable state, so a set selects its
 * own size before loading or kerning. There is no locking here, so calls on one font must not
 * overlap.
 */
#include "platform/display/text/TrueTypeFont.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace platform::display::text {

namespace {

// The weak pointer lets faces share one library without keeping it alive: it is closed with its
// last owner, and a later call starts a new one.
std::shared_ptr<FT_LibraryRec_> library() {
    static std::weak_ptr<FT_LibraryRec_> shared;
    if (auto lib = shared.lock())
        return lib;
    FT_Library raw = nullptr;
    if (FT_Init_FreeType(&raw) != 0)
        throw TrueTypeError("FreeType could not be initialised");
    std::shared_ptr<FT_LibraryRec_> lib(raw, [](FT_Library l) { FT_Done_FreeType(l); });
    shared = lib;
    return lib;
}

}  // namespace

// The destructor body runs before the members are destroyed, so the face is closed while its
// library and bytes still exist.
struct FreeTypeFace {
    std::shared_ptr<FT_LibraryRec_> lib;
    std::vector<unsigned char> bytes;  // FreeType reads from these for the face's lifetime
    FT_Face face = nullptr;
    ~FreeTypeFace() {
        if (face)
            FT_Done_Face(face);
    }
};

TrueTypeFont::TrueTypeFont(std::shared_ptr<FreeTypeFace> face) : face_(std::move(face)) {}

std::shared_ptr<TrueTypeFont> TrueTypeFont::fromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw TrueTypeError("cannot read font file \"" + path + "\"");
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
    try {
        return fromBytes(std::move(bytes));
    } catch (const TrueTypeError& e) {
        throw TrueTypeError(std::string(e.what()) + ": \"" + path + "\"");
    }
}

std::shared_ptr<TrueTypeFont> TrueTypeFont::fromBytes(std::vector<unsigned char> bytes) {
    auto face = std::make_shared<FreeTypeFace>();
    face->lib = library();
    face->bytes = std::move(bytes);
    if (face->bytes.empty() ||
        FT_New_Memory_Face(face->lib.get(), face->bytes.data(),
                           static_cast<FT_Long>(face->bytes.size()), 0, &face->face) != 0) {
        // A null face tells the destructor that there is nothing to close.
        face->face = nullptr;
        throw TrueTypeError("not a font FreeType can read");
    }
    if (!FT_IS_SCALABLE(face->face))
        throw TrueTypeError("font has no scalable outlines");
    return std::make_shared<TrueTypeFont>(std::move(face));
}

std::string TrueTypeFont::familyName() const {
    return face_->face->family_name ? face_->face->family_name : "";
}

bool TrueTypeFont::hasGlyph(char32_t c) const {
    return FT_Get_Char_Index(face_->face, c) != 0;
}

std::shared_ptr<GlyphSource> TrueTypeFont::glyphsFor(float size, bool bold) {
    return glyphSet(static_cast<int>(std::lround(size)), bold);
}

std::shared_ptr<TrueTypeGlyphSet> TrueTypeFont::glyphSet(int pixelSize, bool bold) {
    // Clamping before the lookup makes sizes beyond the range share a set: 300 and 256 both use
    // the key 256.
    pixelSize = std::clamp(pixelSize, 1, TrueTypeGlyphSet::kMaxPixelSize);
    auto& slot = sets_[{pixelSize, bold}];
    if (!slot)
        slot = std::make_shared<TrueTypeGlyphSet>(face_, pixelSize, bold);
    return slot;
}

TrueTypeGlyphSet::TrueTypeGlyphSet(std::shared_ptr<FreeTypeFace> face, int pixelSize, bool bold)
    : face_(std::move(face)),
      pixelSize_(std::clamp(pixelSize, 1, kMaxPixelSize)),
      bold_(bold),
      pageSize_(pixelSize_ <= 32   ? 256
                : pixelSize_ <= 96 ? 512
                                   : 1024) {
    select();
    // FreeType gives these metrics in 1/64 pixel, so an ascender of 832 is 13 pixels. They belong
    // to the face's current size, hence select() first.
    const FT_Size_Metrics& m = face_->face->size->metrics;
    ascender_ = static_cast<float>(m.ascender) / 64.0f;
    lineHeight_ = static_cast<float>(m.height) / 64.0f;
}

void TrueTypeGlyphSet::select() const {
    // Sets share the face; each sets its size before use.
    FT_Set_Pixel_Sizes(face_->face, 0, static_cast<FT_UInt>(pixelSize_));
}

// Failures are stored as null, so a missing character is not tried again. Each glyph has its own
// allocation, so returned pointers survive growth of the map.
const Glyph* TrueTypeGlyphSet::glyph(char32_t c) {
    auto it = glyphs_.find(c);
    if (it != glyphs_.end())
        return it->second.get();
    auto g = std::make_unique<Glyph>();
    if (!rasterise(c, *g))
        g.reset();
    return (glyphs_[c] = std::move(g)).get();
}

bool TrueTypeGlyphSet::rasterise(char32_t c, Glyph& out) {
    FT_Face face = face_->face;
    FT_UInt index = FT_Get_Char_Index(face, c);
    if (index == 0)
        return false;
    select();
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP) != 0)
        return false;
    FT_GlyphSlot slot = face->glyph;
    FT_Pos extra = 0;
    if (bold_ && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        // The product is the em size in 1/64 pixel, so at 48 pixels the strength is 3072 / 24 =
        // 128, or 2 pixels. Emboldening must come before rendering, which turns the outline into a
        // bitmap.
        FT_Pos strength = FT_MulFix(face->units_per_EM, face->size->metrics.y_scale) / 24;
        FT_Outline_Embolden(&slot->outline, strength);
        extra = strength;
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0)
        return false;
    const FT_Bitmap& bm = slot->bitmap;
    int w = static_cast<int>(bm.width);
    int h = static_cast<int>(bm.rows);

    out.id = c;
    out.xOffset = static_cast<float>(slot->bitmap_left);
    // bitmap_top counts upwards from the baseline, while yOffset counts down from the line top:
    // ascender 12 and top 9 give 3.
    out.yOffset = ascender_ - static_cast<float>(slot->bitmap_top);
    out.xAdvance = static_cast<float>(slot->advance.x + extra) / 64.0f;
    // A blank glyph such as a space succeeds with its advance but takes no room on a page.
    if (w == 0 || h == 0)
        return true;
    // Larger bitmaps are cropped, so that a glyph with its padding fits on an empty page.
    w = std::min(w, pageSize_ - 2);
    h = std::min(h, pageSize_ - 2);

    // On a 256-pixel page with shelfX_ at 250, width 5 still fits and width 6 opens a new shelf.
    // This comes before the page check because it moves shelfY_ down.
    if (shelfX_ + w + 1 > pageSize_) {
        shelfX_ = 0;
        shelfY_ += shelfH_ + 1;
        shelfH_ = 0;
    }
    if (pages_.empty() || shelfY_ + h + 1 > pageSize_) {
        GlyphPage page;
        page.width = page.height = pageSize_;
        page.alpha.assign(static_cast<std::size_t>(pageSize_) * pageSize_, 0);
        pages_.push_back(std::move(page));
        shelfX_ = shelfY_ = shelfH_ = 0;
    }
    GlyphPage& page = pages_.back();
    int x0 = shelfX_ + 1;
    int y0 = shelfY_ + 1;
    for (int row = 0; row < h; ++row) {
        // Rows are pitch bytes apart, which can be more than the width.
        const unsigned char* src = bm.buffer + static_cast<std::ptrdiff_t>(row) * bm.pitch;
        std::copy(src, src + w, page.alpha.begin() + (y0 + row) * pageSize_ + x0);
    }
    shelfX_ += w + 1;
    shelfH_ = std::max(shelfH_, h);
    ++revision_;

    out.page = static_cast<int>(pages_.size()) - 1;
    out.source = {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(w),
                  static_cast<float>(h)};
    return true;
}

// FreeType scales the distance to the face's current size, so this set's size is selected first.
// Fonts without kerning data and failed lookups give 0.
float TrueTypeGlyphSet::kerning(char32_t first, char32_t second) const {
    FT_Face face = face_->face;
    if (!FT_HAS_KERNING(face))
        return 0;
    select();
    FT_Vector k{};
    if (FT_Get_Kerning(face, FT_Get_Char_Index(face, first), FT_Get_Char_Index(face, second),
                       FT_KERNING_DEFAULT, &k) != 0) {
        return 0;
    }
    return static_cast<float>(k.x) / 64.0f;
}

// A new page may move the vector's contents, so do not keep this pointer across a call to glyph().
const GlyphPage* TrueTypeGlyphSet::pagePixels(int page) const {
    if (page < 0 || page >= static_cast<int>(pages_.size()))
        return nullptr;
    return &pages_[page];
}

}  // namespace platform::display::text
