/*
 * Turns an XML glyph table into a font held in hash maps, then answers glyph, kerning and page
 * lookups from them. Parsing runs from the header to pages, then chars, then kernings, because a
 * char is checked against the page size and page ids read before it. A fault found on the way
 * throws FontFormatError, so the caller gets a finished font or none. Lookups return pointers into
 * the font's own storage, so the font must outlive them.
 */
#include "platform/display/text/BitmapFont.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>

namespace platform::display::text {

namespace {

[[noreturn]] void fail(const std::string& what) {
    throw FontFormatError("bitmap font table: " + what);
}

// Reads an integer attribute; a missing one gives the fallback unless it is required.
long readInt(const pugi::xml_node& node, const char* name, bool required, long fallback,
             const std::string& where) {
    pugi::xml_attribute a = node.attribute(name);
    if (!a) {
        if (required)
            fail(where + ": missing attribute \"" + name + "\"");
        return fallback;
    }
    std::string_view v = a.value();
    while (!v.empty() && v.front() == ' ')
        v.remove_prefix(1);
    while (!v.empty() && v.back() == ' ')
        v.remove_suffix(1);
    long out = 0;
    auto res = std::from_chars(v.data(), v.data() + v.size(), out);
    // The whole value must be used up: in "12px" parsing stops at the p and the value is refused.
    // The limit of one billion either way also keeps sums such as x + w within a 32-bit long.
    if (v.empty() || res.ec != std::errc() || res.ptr != v.data() + v.size() ||
        out < -1000000000L || out > 1000000000L) {
        fail(where + ": attribute \"" + name + "\" is not an integer: \"" + std::string(v) + "\"");
    }
    return out;
}

}  // namespace

BitmapFont::BitmapFont(std::string face, float size, float lineHeight, float baseline)
    : face_(std::move(face)), size_(size), lineHeight_(lineHeight), baseline_(baseline) {}

std::shared_ptr<BitmapFont> BitmapFont::parse(std::string_view xml) {
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed)
        fail(std::string("not well-formed XML: ") + parsed.description());
    pugi::xml_node root = doc.child("font");
    if (!root)
        fail("no <font> root element");
    pugi::xml_node info = root.child("info");
    if (!info)
        fail("no <info> element");
    pugi::xml_node common = root.child("common");
    if (!common)
        fail("no <common> element");

    long lineHeight = readInt(common, "lineHeight", true, 0, "<common>");
    if (lineHeight <= 0)
        fail("<common>: lineHeight must be positive");
    long base = readInt(common, "base", false, lineHeight, "<common>");
    // A negative size means "matching the cell height" in some generators; the size is its value.
    long size = std::labs(readInt(info, "size", false, lineHeight, "<info>"));
    // Layout divides by the font size, so a zero is replaced by the line height, already known to
    // be positive.
    if (size == 0)
        size = lineHeight;

    // glyphsFor calls shared_from_this, which needs the object to be owned by a shared_ptr.
    auto font =
        std::make_shared<BitmapFont>(info.attribute("face").as_string(), static_cast<float>(size),
                                     static_cast<float>(lineHeight), static_cast<float>(base));
    // Zero stands for an undeclared side and turns off the bounds check below for that axis.
    font->pageWidth_ = static_cast<int>(readInt(common, "scaleW", false, 0, "<common>"));
    font->pageHeight_ = static_cast<int>(readInt(common, "scaleH", false, 0, "<common>"));
    if (font->pageWidth_ < 0 || font->pageHeight_ < 0)
        fail("<common>: negative page size");

    std::set<long> pageIds;
    for (pugi::xml_node page : root.child("pages").children("page")) {
        long id = readInt(page, "id", true, 0, "<page>");
        std::string file = page.attribute("file").as_string();
        if (id < 0 || id > 255)
            fail("<page>: id " + std::to_string(id) + " out of range");
        if (!pageIds.insert(id).second)
            fail("<page>: id " + std::to_string(id) + " repeated");
        if (file.empty())
            fail("<page id=\"" + std::to_string(id) + "\">: no file");
        font->pageFiles_.push_back({static_cast<int>(id), std::move(file)});
    }
    if (pageIds.empty())
        fail("no <page> in <pages>");
    // Ids are unique and not negative here, so they fill 0 to n-1 exactly when the largest is n-1:
    // ids 0, 1 and 3 give 3 against 2 and fail.
    if (*pageIds.rbegin() != static_cast<long>(pageIds.size()) - 1) {
        fail("<pages>: page ids must run from 0 without gaps");
    }
    // The table may list pages in any order; after sorting, a page's index in pageFiles_ equals
    // its id.
    std::sort(font->pageFiles_.begin(), font->pageFiles_.end(),
              [](const PageFile& a, const PageFile& b) { return a.id < b.id; });

    for (pugi::xml_node ch : root.child("chars").children("char")) {
        long id = readInt(ch, "id", true, 0, "<char>");
        std::string where = "<char id=\"" + std::to_string(id) + "\">";
        if (id < 0 || id > 0x10FFFF)
            fail(where + ": id is not a code point");
        long x = readInt(ch, "x", false, 0, where);
        long y = readInt(ch, "y", false, 0, where);
        long w = readInt(ch, "width", false, 0, where);
        long h = readInt(ch, "height", false, 0, where);
        long page = readInt(ch, "page", false, 0, where);
        if (x < 0 || y < 0 || w < 0 || h < 0)
            fail(where + ": negative rectangle");
        if (!pageIds.count(page))
            fail(where + ": unknown page " + std::to_string(page));
        // A rectangle may touch the page edge: on a page 256 wide, x 250 passes with width 6 and
        // fails with width 7.
        if ((font->pageWidth_ > 0 && x + w > font->pageWidth_) ||
            (font->pageHeight_ > 0 && y + h > font->pageHeight_)) {
            fail(where + ": rectangle lies outside the page");
        }
        Glyph g;
        g.id = static_cast<char32_t>(id);
        g.page = static_cast<int>(page);
        g.source = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                    static_cast<float>(h)};
        g.xOffset = static_cast<float>(readInt(ch, "xoffset", false, 0, where));
        g.yOffset = static_cast<float>(readInt(ch, "yoffset", false, 0, where));
        g.xAdvance = static_cast<float>(readInt(ch, "xadvance", false, w, where));
        // A repeated id replaces the earlier glyph, as addGlyph assigns by id.
        font->addGlyph(g);
    }

    for (pugi::xml_node k : root.child("kernings").children("kerning")) {
        long first = readInt(k, "first", true, 0, "<kerning>");
        long second = readInt(k, "second", true, 0, "<kerning>");
        long amount = readInt(k, "amount", true, 0, "<kerning>");
        if (first < 0 || first > 0x10FFFF || second < 0 || second > 0x10FFFF) {
            fail("<kerning>: first/second is not a code point");
        }
        font->addKerning(static_cast<char32_t>(first), static_cast<char32_t>(second),
                         static_cast<float>(amount));
    }
    return font;
}

// The order of the pair matters, since pairKey puts first in the upper 32 bits: A then V gives
// 0x4100000056, V then A gives 0x5600000041. Adding the same pair again overwrites its amount.
void BitmapFont::addKerning(char32_t first, char32_t second, float amount) {
    kernings_[pairKey(first, second)] = amount;
}

std::shared_ptr<GlyphSource> BitmapFont::glyphsFor(float, bool) {
    // One set of pictures serves every size; a bitmap font has no separate bold weight.
    return shared_from_this();
}

// The pointer leads into the map's node and stays valid when the map grows; adding the same id
// again changes the glyph behind it.
const Glyph* BitmapFont::glyph(char32_t c) {
    auto it = glyphs_.find(c);
    return it == glyphs_.end() ? nullptr : &it->second;
}

// Uses find rather than indexing, so asking for an unknown pair adds no entry. The amount is in
// the font's own pixels; layout multiplies it by its scale.
float BitmapFont::kerning(char32_t first, char32_t second) const {
    auto it = kernings_.find(pairKey(first, second));
    return it == kernings_.end() ? 0.0f : it->second;
}

int BitmapFont::pageCount() const {
    return static_cast<int>(pixels_.empty() ? pageFiles_.size() : pixels_.size());
}

// The pointer goes into a vector, so a later addPagePixels may invalidate it.
const GlyphPage* BitmapFont::pagePixels(int page) const {
    if (page < 0 || page >= static_cast<int>(pixels_.size()))
        return nullptr;
    return &pixels_[page];
}

}  // namespace platform::display::text
