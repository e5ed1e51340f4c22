/*
 * Keeps a sorted table of named regions over one shared texture and fills it by hand, from XML or
 * from JSON. Both parsers turn an entry into a region as stored in the sheet plus an optional
 * frame, then hand it to addRegion, where the sub-texture is made and bounds are checked. XML
 * numbers are taken as texture pixels, while JSON ones are first scaled from the stated sheet
 * size. A bad entry throws out of the parser, so the caller gets a complete atlas or none.
 */
#include "platform/display/TextureAtlas.hpp"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "platform/core/Errors.hpp"
#include "platform/core/Json.hpp"

namespace platform::display {

TextureAtlas::TextureAtlas(std::shared_ptr<Texture> texture) : texture_(std::move(texture)) {
    if (!texture_)
        throw core::ArgumentError("a texture atlas needs a texture");
}

// The sub-texture is made before the map is touched, so a region that is refused leaves an
// existing entry of that name as it was. Textures already handed out live on after a replacement
// or removal, since callers share ownership.
void TextureAtlas::addRegion(const std::string& name, const Rect& region, std::optional<Rect> frame,
                             bool rotated) {
    Entry e;
    e.region = region;
    e.frame = frame;
    e.texture = Texture::fromTexture(texture_, region, frame, rotated);
    entries_[name] = std::move(e);
}

void TextureAtlas::removeRegion(const std::string& name) {
    auto it = entries_.find(name);
    if (it != entries_.end())
        entries_.erase(it);
}

std::shared_ptr<Texture> TextureAtlas::getTexture(const std::string& name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : it->second.texture;
}

// In a sorted map the names sharing a prefix are neighbours, so the walk starts at the first name
// not below it and stops at the first mismatch. The order is by characters, not numbers: "run10"
// comes before "run2". An empty prefix matches every name.
std::vector<std::shared_ptr<Texture>> TextureAtlas::getTextures(std::string_view prefix) const {
    std::vector<std::shared_ptr<Texture>> out;
    for (auto it = entries_.lower_bound(prefix);
         it != entries_.end() && std::string_view(it->first).starts_with(prefix); ++it)
        out.push_back(it->second.texture);
    return out;
}

std::vector<std::string> TextureAtlas::getNames(std::string_view prefix) const {
    std::vector<std::string> out;
    for (auto it = entries_.lower_bound(prefix);
         it != entries_.end() && std::string_view(it->first).starts_with(prefix); ++it)
        out.push_back(it->first);
    return out;
}

// The area as stored in the texture's pixels: after any JSON scaling, and with width and height
// still swapped for a rotated entry.
std::optional<Rect> TextureAtlas::getRegion(const std::string& name) const {
    auto it = entries_.find(name);
    if (it == entries_.end())
        return std::nullopt;
    return it->second.region;
}

// None both for an unknown name and for an entry without a frame.
std::optional<Rect> TextureAtlas::getFrame(const std::string& name) const {
    auto it = entries_.find(name);
    if (it == entries_.end())
        return std::nullopt;
    return it->second.frame;
}

namespace {

float requiredNumber(const pugi::xml_node& n, const char* attr, const std::string& name) {
    auto a = n.attribute(attr);
    if (a.empty())
        throw core::ArgumentError("atlas entry \"" + name + "\" lacks the attribute " + attr);
    return a.as_float();
}

}  // namespace

std::shared_ptr<TextureAtlas> TextureAtlas::fromXml(std::shared_ptr<Texture> texture,
                                                    std::string_view xml) {
    auto atlas = std::make_shared<TextureAtlas>(std::move(texture));
    pugi::xml_document doc;
    auto parsed = doc.load_buffer(xml.data(), xml.size(), pugi::parse_default);
    if (!parsed)
        throw core::ArgumentError(std::string("atlas XML does not parse: ") + parsed.description());
    // An empty document gives a null node whose name is empty, so the next test refuses that too.
    pugi::xml_node root = doc.document_element();
    if (std::string_view(root.name()) != "TextureAtlas")
        throw core::ArgumentError("atlas XML has no TextureAtlas element");
    for (pugi::xml_node n : root.children("SubTexture")) {
        auto nameAttr = n.attribute("name");
        if (nameAttr.empty())
            throw core::ArgumentError("atlas entry without a name");
        std::string name = nameAttr.as_string();
        Rect region{requiredNumber(n, "x", name), requiredNumber(n, "y", name),
                    requiredNumber(n, "width", name), requiredNumber(n, "height", name)};
        // A frame needs both of its sizes; a missing frameX or frameY then reads as 0.
        std::optional<Rect> frame;
        if (!n.attribute("frameWidth").empty() && !n.attribute("frameHeight").empty())
            frame =
                Rect{n.attribute("frameX").as_float(), n.attribute("frameY").as_float(),
                     n.attribute("frameWidth").as_float(), n.attribute("frameHeight").as_float()};
        bool rotated = n.attribute("rotated").as_bool(false);
        // addRegion's error tells of numbers only, so it is thrown again with the entry's name in
        // front.
        try {
            atlas->addRegion(name, region, frame, rotated);
        } catch (const core::ArgumentError& e) {
            throw core::ArgumentError("atlas entry \"" + name + "\": " + e.what());
        }
    }
    return atlas;
}

namespace {

using nlohmann::json;

float number(const json& obj, const char* key, const std::string& name) {
    // The order of the tests matters: indexing a const object with a missing key is undefined in
    // nlohmann::json, so contains must come first.
    if (!obj.is_object() || !obj.contains(key) || !obj[key].is_number())
        throw core::ArgumentError("atlas entry \"" + name + "\" lacks the number " + key);
    return obj[key].get<float>();
}

}  // namespace

std::shared_ptr<TextureAtlas> TextureAtlas::fromJson(std::shared_ptr<Texture> texture,
                                                     std::string_view text) {
    auto atlas = std::make_shared<TextureAtlas>(std::move(texture));
    std::string error;
    // A syntax error comes back as a discarded value with its text in error.
    json doc = core::Json::parse(text, &error);
    if (doc.is_discarded())
        throw core::ArgumentError("atlas JSON does not parse: " + error);
    if (!doc.is_object() || !doc.contains("frames"))
        throw core::ArgumentError("atlas JSON has no frames");
    // Factors from the stated sheet size to the real texture; without meta.size they stay 1. A
    // sheet stated as 1024 wide on a 512 wide texture gives sx = 0.5. The zero test below guards
    // the divisions.
    float sx = 1, sy = 1;
    if (doc.contains("meta") && doc["meta"].is_object() && doc["meta"].contains("size")) {
        const json& size = doc["meta"]["size"];
        float w = number(size, "w", "meta.size"), h = number(size, "h", "meta.size");
        if (!(w > 0) || !(h > 0))
            throw core::ArgumentError("atlas JSON meta.size is not positive");
        sx = atlas->texture_->contentWidth() / w;
        sy = atlas->texture_->contentHeight() / h;
    }
    auto add = [&](const std::string& name, const json& e) {
        if (!e.is_object() || !e.contains("frame"))
            throw core::ArgumentError("atlas entry \"" + name + "\" has no frame");
        const json& f = e["frame"];
        float x = number(f, "x", name), y = number(f, "y", name);
        float w = number(f, "w", name), h = number(f, "h", name);
        bool rotated =
            e.contains("rotated") && e["rotated"].is_boolean() && e["rotated"].get<bool>();
        // The sheet area of a rotated entry has its sides swapped, and the factors follow the
        // sheet's axes. With factors of 1, a 30x50 picture takes 50x30 here, and
        // Texture::fromTexture swaps it back to 30x50.
        Rect region =
            rotated ? Rect{x * sx, y * sy, h * sx, w * sy} : Rect{x * sx, y * sy, w * sx, h * sy};
        std::optional<Rect> frame;
        bool trimmed =
            e.contains("trimmed") && e["trimmed"].is_boolean() && e["trimmed"].get<bool>();
        // Without the trimmed flag the source sizes are ignored and the picture's own size is its
        // full size.
        if (trimmed && e.contains("spriteSourceSize") && e.contains("sourceSize")) {
            const json& sss = e["spriteSourceSize"];
            const json& ss = e["sourceSize"];
            float ox = number(sss, "x", name), oy = number(sss, "y", name);
            float fw = number(ss, "w", name), fh = number(ss, "h", name);
            // Trim offsets and frame scale with the picture, not with its rotation.
            float fsx = rotated ? sy : sx, fsy = rotated ? sx : sy;
            // A rotated picture's x axis runs down the sheet, hence the exchanged factors. With sx
            // = 0.5, sy = 1, offset (5, 8) and source size 100x60, a rotated entry gets the frame
            // (-5, -4, 100, 30).
            frame = Rect{-ox * fsx, -oy * fsy, fw * fsx, fh * fsy};
        }
        try {
            atlas->addRegion(name, region, frame, rotated);
        } catch (const core::ArgumentError& err) {
            throw core::ArgumentError("atlas entry \"" + name + "\": " + err.what());
        }
    };
    const json& frames = doc["frames"];
    if (frames.is_object()) {
        for (auto it = frames.begin(); it != frames.end(); ++it)
            add(it.key(), it.value());
    } else if (frames.is_array()) {
        // In the list form a repeated filename is no error: the later entry replaces the earlier
        // one in addRegion.
        for (const json& e : frames) {
            if (!e.is_object() || !e.contains("filename") || !e["filename"].is_string())
                throw core::ArgumentError("atlas JSON entry without a filename");
            add(e["filename"].get<std::string>(), e);
        }
    } else {
        throw core::ArgumentError("atlas JSON frames is neither an object nor a list");
    }
    return atlas;
}

}  // namespace platform::display
