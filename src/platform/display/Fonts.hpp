#pragma once

#include <cstdint>

#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "platform/display/Texture.hpp"
#include "platform/display/text/BitmapFont.hpp"
#include "platform/display/text/Glyph.hpp"

namespace platform::display {

// The process's fonts by name, as text fields look them up: bitmap fonts with their page
// textures, and TrueType device fonts. A name that is not registered falls back to a device
// font (DejaVu Sans for names mentioning DejaVu, else Open Sans).
class Fonts {
  public:
    // Pages in page order; name empty: the font's face. Replaces a font of the same name.
    static void registerBitmapFont(std::shared_ptr<text::BitmapFont> font,
                                   std::vector<std::shared_ptr<Texture>> pages,
                                   const std::string& name = {});
    // Parses the XML glyph table and pairs it with the texture of its (single) page. Throws
    // text::FontFormatError for a bad table. Returns the name used.
    static std::string registerBitmapFont(std::shared_ptr<Texture> page, std::string_view xml,
                                          const std::string& name = {});
    static std::string registerBitmapFont(std::shared_ptr<Texture> page,
                                          const pugi::xml_document& xml,
                                          const std::string& name = {});
    // The built-in small font "mini" (its page is uploaded when first drawn).
    static void registerMiniFont();
    static void registerFont(const std::string& name, std::shared_ptr<text::Font> font);
    static void unregister(const std::string& name);
    static bool isRegistered(const std::string& name);

    // The font for a name (never none while a device font file is readable).
    static std::shared_ptr<text::Font> find(const std::string& name);
    // Texture of one page of a glyph source, made on the painter when the source keeps its
    // pages in memory (and made again when its pixels changed); none when there is no such page.
    static std::shared_ptr<Texture> pageTexture(text::GlyphSource& source, int page,
                                                gpu::Painter& painter);

    // Forgets every font and page texture (tests; a lost context).
    static void clear();
    // Moves on whenever a name gets another font or none: a text laid out with an earlier font
    // lays itself out again, as the glyphs it held may be gone.
    static std::uint64_t generation();
};

}  // namespace platform::display
