/*
 * Looks up fonts by name and hands out the texture that holds a glyph page. All state sits in one
 * process-wide registry, created on first use. Registering or removing a name first drops what was
 * cached for its old font, then moves a generation counter so that laid-out texts can notice.
 * Drawing asks for a page by glyph source: a texture given at registration is taken first,
 * otherwise the source's pixels are uploaded per painter and reused while their revision stays the
 * same.
 */
#include "platform/display/Fonts.hpp"

#include <map>
#include <sstream>
#include <tuple>

#include "platform/display/text/MiniFont.hpp"
#include "platform/display/text/TrueTypeFont.hpp"

namespace platform::display {

namespace {

struct Entry {
    std::shared_ptr<text::Font> font;
    std::vector<std::shared_ptr<Texture>> pages;  // given pages of bitmap fonts
};

struct Uploaded {
    std::shared_ptr<Texture> texture;
    std::uint64_t revision = 0;
};

struct Registry {
    std::map<std::string, Entry> fonts;
    // The values point into fonts. Map nodes do not move when others are added or erased, so a
    // pointer holds until its own entry goes, and it must be dropped before that.
    std::map<const text::GlyphSource*, const Entry*> pagesBySource;
    // (source, painter, page) -> uploaded texture
    std::map<std::tuple<const text::GlyphSource*, std::uint64_t, int>, Uploaded> uploads;
    std::map<std::string, std::shared_ptr<text::TrueTypeFont>> deviceFonts;
};

Registry& registry() {
    static Registry r;
    return r;
}

std::uint64_t& generationCounter() {
    static std::uint64_t g = 0;
    return g;
}

// Call this while the old entry is still in fonts: the cast needs a live font and the second loop
// reads through the entry pointers. Left behind, an upload could be served to a new source at the
// same address.
void forgetSource(const text::Font* font) {
    auto& r = registry();
    // A bitmap font is its own glyph source; TrueType sources stay with their device font.
    if (auto* source = dynamic_cast<const text::GlyphSource*>(font)) {
        for (auto it = r.uploads.begin(); it != r.uploads.end();) {
            if (std::get<0>(it->first) == source)
                it = r.uploads.erase(it);
            else
                ++it;
        }
    }
    // The keys are GlyphSource pointers and font is a Font pointer, so the match goes through the
    // entry.
    for (auto it = r.pagesBySource.begin(); it != r.pagesBySource.end();) {
        if (it->second && it->second->font.get() == font)
            it = r.pagesBySource.erase(it);
        else
            ++it;
    }
}

// Names that share a file share one font: "DejaVu Sans" and "my-dejavu" both load DejaVuSans.ttf,
// "Score" loads Open Sans.
std::shared_ptr<text::Font> deviceFont(const std::string& name) {
    auto& r = registry();
    bool dejavu =
        name.find("DejaVu") != std::string::npos || name.find("dejavu") != std::string::npos;
    std::string path = dejavu ? "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
                              : "/usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf";
    auto it = r.deviceFonts.find(path);
    if (it != r.deviceFonts.end())
        return it->second;
    std::shared_ptr<text::TrueTypeFont> font;
    try {
        font = text::TrueTypeFont::fromFile(path);
    } catch (const text::TrueTypeError&) {
        font = nullptr;
    }
    // A failed load is stored as null too, so later lookups return none without trying the file
    // again.
    r.deviceFonts[path] = font;
    return font;
}

}  // namespace

void Fonts::registerBitmapFont(std::shared_ptr<text::BitmapFont> font,
                               std::vector<std::shared_ptr<Texture>> pages,
                               const std::string& name) {
    if (!font)
        return;
    std::string key = name.empty() ? font->face() : name;
    auto& r = registry();
    if (auto old = r.fonts.find(key); old != r.fonts.end())
        forgetSource(old->second.font.get());
    ++generationCounter();
    Entry& e = r.fonts[key];
    e.font = font;
    e.pages = std::move(pages);
    r.pagesBySource[font.get()] = &e;
}

std::string Fonts::registerBitmapFont(std::shared_ptr<Texture> page, std::string_view xml,
                                      const std::string& name) {
    auto font = text::BitmapFont::parse(xml);
    std::string key = name.empty() ? font->face() : name;
    registerBitmapFont(font, {std::move(page)}, key);
    return key;
}

// Goes back to text so that both overloads share one parser.
std::string Fonts::registerBitmapFont(std::shared_ptr<Texture> page, const pugi::xml_document& xml,
                                      const std::string& name) {
    std::ostringstream text;
    xml.save(text);
    return registerBitmapFont(std::move(page), text.str(), name);
}

void Fonts::registerMiniFont() {
    registerBitmapFont(text::makeMiniFont(), {}, "mini");
}

void Fonts::registerFont(const std::string& name, std::shared_ptr<text::Font> font) {
    auto& r = registry();
    if (auto old = r.fonts.find(name); old != r.fonts.end())
        forgetSource(old->second.font.get());
    ++generationCounter();
    r.fonts[name] = Entry{std::move(font), {}};
}

void Fonts::unregister(const std::string& name) {
    auto& r = registry();
    auto it = r.fonts.find(name);
    if (it == r.fonts.end())
        return;
    forgetSource(it->second.font.get());
    r.fonts.erase(it);
    ++generationCounter();
}

bool Fonts::isRegistered(const std::string& name) {
    return registry().fonts.count(name) > 0;
}

// The fallback is not entered in fonts, so isRegistered() stays false for a name served by a
// device font.
std::shared_ptr<text::Font> Fonts::find(const std::string& name) {
    auto& r = registry();
    auto it = r.fonts.find(name);
    if (it != r.fonts.end())
        return it->second.font;
    return deviceFont(name);
}

std::shared_ptr<Texture> Fonts::pageTexture(text::GlyphSource& source, int page,
                                            gpu::Painter& painter) {
    auto& r = registry();
    // A missing or null given page falls through to the source's own pixels.
    if (auto it = r.pagesBySource.find(&source); it != r.pagesBySource.end() && it->second) {
        const auto& pages = it->second->pages;
        if (page >= 0 && std::size_t(page) < pages.size() && pages[std::size_t(page)])
            return pages[std::size_t(page)];
    }
    const text::GlyphPage* pixels = source.pagePixels(page);
    if (!pixels || pixels->width <= 0 || pixels->height <= 0)
        return nullptr;
    // The painter's id is in the key because each painter gets its own texture. A new key starts
    // with a null texture, which forces the first upload; after that, a source going from revision
    // 3 to 4 is uploaded once more in place of the old texture.
    auto& up = r.uploads[{&source, painter.instanceId(), page}];
    if (!up.texture || up.revision != source.revision()) {
        gpu::Pixels p;
        p.width = pixels->width;
        p.height = pixels->height;
        p.rgba = pixels->rgba();
        up.texture = Texture::fromPixels(painter, std::move(p));
        up.revision = source.revision();
    }
    return up.texture;
}

std::uint64_t Fonts::generation() {
    return generationCounter();
}

void Fonts::clear() {
    ++generationCounter();
    auto& r = registry();
    r.fonts.clear();
    r.pagesBySource.clear();
    r.uploads.clear();
}

}  // namespace platform::display
