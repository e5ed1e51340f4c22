#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Texture.hpp"

namespace platform::display {

// Named regions of one texture.
//
// XML frame table: <TextureAtlas><SubTexture name x y width height [frameX frameY frameWidth
// frameHeight] [rotated]/>...</TextureAtlas>; x, y, width and height give the area in the
// picture, rotated="true" means the area holds the picture turned a quarter clockwise, and
// frameX/frameY (zero or negative) place the trimmed area in its untrimmed frame.
//
// JSON frame table: {"frames": {name: entry, ...} or [{"filename": name, ...entry}, ...],
// "meta": {"size": {"w", "h"}}}, entry = {"frame": {"x","y","w","h"}, "rotated",
// "spriteSourceSize": {"x","y"}, "sourceSize": {"w","h"}}; w and h of "frame" are the picture's
// own size, so a rotated one occupies h by w in the sheet. When meta.size differs from the
// texture's size, regions are scaled to the texture.
class TextureAtlas {
  public:
    // Throws ArgumentError without a texture.
    explicit TextureAtlas(std::shared_ptr<Texture> texture);

    // Both throw ArgumentError saying what is wrong with the table (entries whose areas lie
    // outside the texture included).
    static std::shared_ptr<TextureAtlas> fromXml(std::shared_ptr<Texture> texture,
                                                 std::string_view xml);
    static std::shared_ptr<TextureAtlas> fromJson(std::shared_ptr<Texture> texture,
                                                  std::string_view json);

    // Replaces an entry of the same name.
    void addRegion(const std::string& name, const Rect& region,
                   std::optional<Rect> frame = std::nullopt, bool rotated = false);
    void removeRegion(const std::string& name);

    // None when there is no entry of exactly that name.
    std::shared_ptr<Texture> getTexture(const std::string& name) const;
    // Entries whose names begin with prefix, in ascending name order.
    std::vector<std::shared_ptr<Texture>> getTextures(std::string_view prefix = {}) const;
    std::vector<std::string> getNames(std::string_view prefix = {}) const;
    std::optional<Rect> getRegion(const std::string& name) const;
    std::optional<Rect> getFrame(const std::string& name) const;

    const std::shared_ptr<Texture>& texture() const { return texture_; }

  private:
    struct Entry {
        Rect region;
        std::optional<Rect> frame;
        std::shared_ptr<Texture> texture;
    };
    std::shared_ptr<Texture> texture_;
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace platform::display
