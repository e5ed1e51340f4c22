#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"

namespace kx7::zorvek::scale9image {

// A frame of nine pieces in a 3 by 3 grid (top-left first, row by row): the corners keep their
// size, the middle column stretches in width and the middle row in height. Make it with
// std::make_shared.
class Scale9Image : public platform::display::Sprite {
  public:
    using Pieces = std::vector<std::shared_ptr<platform::display::Image>>;

    // Throws ArgumentError unless pieces holds nine images (or id names pieces stored before).
    Scale9Image(Pieces pieces, std::string id);

    // Shows the pieces stored under id if there are any, else these, which are then stored
    // under id. Keeps the target size set before.
    void setImages(Pieces pieces, const std::string& id);

    // Stretch to a target size; the fraction is cut off. A target below the two fixed pieces
    // collapses the middle to nothing.
    void setWidth(float width) override;
    void setHeight(float height) override;
    std::uint32_t targetWidth() const { return targetWidth_; }
    std::uint32_t targetHeight() const { return targetHeight_; }

    const Pieces& pieces() const { return pieces_; }

    // Takes the pieces out undisposed, so that they can be used again, and releases the rest.
    void dispose() override;

  private:
    void applyWidth();
    void applyHeight();

    Pieces pieces_;
    std::map<std::string, Pieces> stored_;
    std::uint32_t targetWidth_ = 0;  // 0: not set
    std::uint32_t targetHeight_ = 0;
};

}  // namespace kx7::zorvek::scale9image
