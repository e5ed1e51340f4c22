/*
 * Reads a JSON sprite-sheet table into frames by name, and throws ArgumentError at the first thing
 * it cannot accept. The limits apply in stages: the byte count before parsing, the nesting during
 * it, and the frame count before any frame is read. The result is built in a local table, so a
 * failure never hands out a partly filled one.
 */
#include "platform/scene3d/SpriteSheet.hpp"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/core/Errors.hpp"

namespace platform::scene3d {

namespace {

using nlohmann::json;

// Integers and fractions both pass, from 0 to 1e6 inclusive. The where text names the place in the
// message, such as a frame's name.
float number(const json& object, const char* key, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_number())
        throw core::ArgumentError(where + " has no number \"" + key + "\"");
    double v = it->get<double>();
    if (!std::isfinite(v) || v < 0 || v > 1e6)
        throw core::ArgumentError(where + " \"" + key + "\" is out of range");
    return static_cast<float>(v);
}

// The reference points into the parent, so it is good only while the parsed document lives.
const json& object(const json& parent, const char* key, const std::string& where) {
    auto it = parent.find(key);
    if (it == parent.end() || !it->is_object())
        throw core::ArgumentError(where + " has no object \"" + key + "\"");
    return *it;
}

// These flags are optional: a missing one, or a value that is not a boolean such as 1, counts as
// false.
bool flag(const json& parent, const char* key) {
    auto it = parent.find(key);
    return it != parent.end() && it->is_boolean() && it->get<bool>();
}

}  // namespace

SpriteSheetTable SpriteSheetTable::parse(std::string_view text) {
    return parse(text, Limits{});
}

SpriteSheetTable SpriteSheetTable::parse(std::string_view text, const Limits& limits) {
    if (text.size() > limits.maxBytes)
        throw core::ArgumentError("the sprite-sheet table has " + std::to_string(text.size()) +
                                  " bytes, more than " + std::to_string(limits.maxBytes));
    // The current depth rises and falls with the brackets, while deepest only grows. The text
    // {"a":[1]} reaches 2, and once the limit is passed the callback refuses everything that
    // follows.
    std::size_t depth = 0, deepest = 0;
    json document = json::parse(
        text.begin(), text.end(),
        [&](int, json::parse_event_t event, json&) {
            if (event == json::parse_event_t::object_start ||
                event == json::parse_event_t::array_start)
                deepest = std::max(deepest, ++depth);
            else if (event == json::parse_event_t::object_end ||
                     event == json::parse_event_t::array_end)
                --depth;
            return deepest <= limits.maxDepth;
        },
        false);
    // This comes before the test of the document, because refused values may leave it discarded or
    // incomplete, and the caller should hear the real cause. The final false passed to the parser
    // turns its exceptions off, so malformed text arrives below as a discarded value.
    if (deepest > limits.maxDepth)
        throw core::ArgumentError("the sprite-sheet table is nested deeper than " +
                                  std::to_string(limits.maxDepth));
    if (document.is_discarded() || !document.is_object())
        throw core::ArgumentError("the sprite-sheet table is no JSON object");

    SpriteSheetTable table;
    const json& size = object(object(document, "meta", "the table"), "size", "meta");
    table.width_ = number(size, "w", "meta.size");
    table.height_ = number(size, "h", "meta.size");
    // Negative sizes were already refused by number, so in practice this rejects zero.
    if (table.width_ <= 0 || table.height_ <= 0)
        throw core::ArgumentError("the sprite sheet's size is empty");
    const json& frames = object(document, "frames", "the table");
    if (frames.size() > limits.maxFrames)
        throw core::ArgumentError("the sprite-sheet table has " + std::to_string(frames.size()) +
                                  " frames, more than " + std::to_string(limits.maxFrames));
    for (const auto& [name, entry] : frames.items()) {
        const std::string where = "frame \"" + name + "\"";
        if (!entry.is_object())
            throw core::ArgumentError(where + " is no object");
        // Both objects are required in each frame, even one that is not trimmed.
        const json& rect = object(entry, "frame", where);
        const json& source = object(entry, "sourceSize", where);
        SpriteFrame f;
        f.x = number(rect, "x", where);
        f.y = number(rect, "y", where);
        f.width = number(rect, "w", where);
        f.height = number(rect, "h", where);
        f.sourceWidth = number(source, "w", where);
        f.sourceHeight = number(source, "h", where);
        f.rotated = flag(entry, "rotated");
        f.trimmed = flag(entry, "trimmed");
        table.frames_.insert_or_assign(name, f);
    }
    return table;
}

const SpriteFrame* SpriteSheetTable::find(std::string_view name) const {
    // The result points into this table, so it must not be used after the table is gone.
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : &it->second;
}

}  // namespace platform::scene3d
