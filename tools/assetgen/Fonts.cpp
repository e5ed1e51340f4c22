/*
 * Packs the glyphs of a TrueType font into one 512 px page and writes it as a PNG with an XML
 * table of glyph positions and kerning. Glyphs are placed row by row in the order of charset(),
 * and the XML is put together last because it states the counts before the records. writeLobby
 * reads the regular font's PNG and XML, so writeBitmapFonts has to run before it.
 */
#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Assetgen.hpp"
#include "Canvas.hpp"
#include "platform/display/text/TrueTypeFont.hpp"

namespace assetgen {

namespace {

using platform::display::text::Glyph;
using platform::display::text::TrueTypeFont;

// Gives 200 characters, none of them twice: a repeated one would be packed and listed again.
std::u32string charset() {
    std::u32string s;
    for (char32_t c = 32; c < 127; ++c)
        s += c;
    s += U"ÄÖÜäöüß€©®°±×÷éèêàâçñ¡¿";
    // After the others, so that their places on the page stay: the rest of Spanish, and Greek
    // with its accents and quotes, for the lobby's culture texts.
    s += U"áíóúÁÉÍÓÚÑ΄‘’";
    for (char32_t c = 0x386; c <= 0x3CE; ++c) {
        // U+038B, U+038D and U+03A2 are unassigned, and U+0387 is a middle dot, not a letter.
        if (c != 0x387 && c != 0x38B && c != 0x38D && c != 0x3A2)
            s += c;
    }
    return s;
}

}  // namespace

// Renders one face at one size into a single page and writes "<name>.png" and "<name>.xml".
void writeFont(const std::filesystem::path& out, const std::filesystem::path& ttf,
               const std::string& name, int size) {
    auto font = TrueTypeFont::fromFile(ttf.string());
    auto set = font->glyphSet(size, false);
    const int page = 512;
    Canvas canvas(page, page);
    std::ostringstream chars;
    int count = 0;
    int x = 1, y = 1, shelf = 0;
    for (char32_t c : charset()) {
        const Glyph* g = set->glyph(c);
        // A character without a glyph gets no record and is not counted.
        if (!g)
            continue;
        int w = static_cast<int>(g->source.width), h = static_cast<int>(g->source.height);
        // Keeps one pixel free beside each glyph. At x = 480 a glyph 32 wide would need 513 and
        // starts a new row, while one 31 wide still fits.
        if (x + w + 1 > page) {
            x = 1;
            y += shelf + 1;
            shelf = 0;
        }
        if (y + h + 1 > page)
            throw std::runtime_error("font page too small for " + name);
        if (w > 0 && h > 0) {
            const auto* src = set->pagePixels(g->page);
            for (int j = 0; j < h; ++j) {
                for (int i = 0; i < w; ++i) {
                    // Finds the pixel in the glyph set's own page, which is stored row by row.
                    // Only its alpha is taken; the colour is plain white.
                    auto a = src->alpha[(static_cast<int>(g->source.y) + j) * src->width +
                                        static_cast<int>(g->source.x) + i];
                    canvas.set(x + i, y + j, {255, 255, 255, a});
                }
            }
        }
        // An empty glyph still gets a record, at 0,0, because its advance moves the text on.
        chars << "    <char id=\"" << static_cast<std::uint32_t>(c) << "\" x=\"" << (w ? x : 0)
              << "\" y=\"" << (h ? y : 0) << "\" width=\"" << w << "\" height=\"" << h
              << "\" xoffset=\"" << std::lround(g->xOffset) << "\" yoffset=\""
              << std::lround(g->yOffset) << "\" xadvance=\"" << std::lround(g->xAdvance)
              << "\" page=\"0\" chnl=\"15\"/>\n";
        ++count;
        if (w > 0) {
            x += w + 1;
            shelf = std::max(shelf, h);
        }
    }
    std::ostringstream kernings;
    int kerningCount = 0;
    const std::u32string all = charset();
    for (char32_t a : all) {
        for (char32_t b : all) {
            // Kerning depends on the order, so (a, b) and (b, a) are both asked, 40,000 pairs in
            // all. Amounts that round to 0 are dropped: -0.4 goes, -0.6 becomes -1.
            long k = std::lround(set->kerning(a, b));
            if (k == 0)
                continue;
            kernings << "    <kerning first=\"" << static_cast<std::uint32_t>(a) << "\" second=\""
                     << static_cast<std::uint32_t>(b) << "\" amount=\"" << k << "\"/>\n";
            ++kerningCount;
        }
    }

    std::ostringstream xml;
    xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<font>\n"
        << "  <info face=\"" << name << "\" size=\"" << size
        << "\" bold=\"0\" italic=\"0\" unicode=\"1\" smooth=\"1\" aa=\"1\" padding=\"0,0,0,0\" "
           "spacing=\"1,1\"/>\n"
        << "  <common lineHeight=\"" << std::lround(set->lineHeight()) << "\" base=\""
        << std::lround(set->baseline()) << "\" scaleW=\"" << page << "\" scaleH=\"" << page
        << "\" pages=\"1\" packed=\"0\"/>\n"
        << "  <pages>\n    <page id=\"0\" file=\"" << name << ".png\"/>\n  </pages>\n"
        << "  <chars count=\"" << count << "\">\n"
        << chars.str() << "  </chars>\n";
    if (kerningCount > 0) {
        xml << "  <kernings count=\"" << kerningCount << "\">\n"
            << kernings.str() << "  </kernings>\n";
    }
    xml << "</font>\n";
    // Both names must stay in step with the page element's file attribute. A page that overflowed
    // has thrown by now, so neither file is written then.
    canvas.writePng(out / (name + ".png"));
    writeText(out / (name + ".xml"), xml.str());
}

void writeBitmapFonts(const std::filesystem::path& out, const std::filesystem::path& fontDir) {
    writeFont(out / "fonts", fontDir / "OpenSans-Regular.ttf", "OpenSans-Regular", 32);
    writeFont(out / "fonts", fontDir / "OpenSans-Bold.ttf", "OpenSans-Bold", 32);
}

}  // namespace assetgen
