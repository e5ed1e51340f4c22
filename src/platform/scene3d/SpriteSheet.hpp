#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "platform/scene3d/Material.hpp"

namespace platform::scene3d {

// One picture of a sprite sheet, in pixels of the sheet (top row first).
struct SpriteFrame {
    float x = 0, y = 0, width = 0, height = 0;
    float sourceWidth = 0, sourceHeight = 0;
    bool rotated = false;
    bool trimmed = false;
};

// The frame table of a sprite sheet as a JSON text: "frames" keyed by frame name, each with
// "frame" {x, y, w, h}, "sourceSize" {w, h} and optional "rotated" and "trimmed"; "meta" "size"
// {w, h} the sheet's size. The table is outside input: its size and number of frames are
// bounded, and anything that does not fit throws ArgumentError naming the problem.
class SpriteSheetTable {
  public:
    struct Limits {
        std::size_t maxBytes = 4u << 20;
        std::size_t maxFrames = 10000;
        std::size_t maxDepth = 16;
    };
    static SpriteSheetTable parse(std::string_view json);
    static SpriteSheetTable parse(std::string_view json, const Limits& limits);

    float width() const { return width_; }
    float height() const { return height_; }
    const std::map<std::string, SpriteFrame, std::less<>>& frames() const { return frames_; }
    const SpriteFrame* find(std::string_view name) const;
    // The texture-coordinate offset that shows a frame: its corner over the sheet's size.
    glm::vec2 offsetOf(const SpriteFrame& frame) const {
        return {frame.x / width_, frame.y / height_};
    }

  private:
    float width_ = 0, height_ = 0;
    std::map<std::string, SpriteFrame, std::less<>> frames_;
};

// A sheet's picture with its frame table; meshes show a frame through their own texture
// offset and scale over one shared material.
struct SpriteSheet {
    std::shared_ptr<const TextureImage> texture;
    SpriteSheetTable table;
};

}  // namespace platform::scene3d
