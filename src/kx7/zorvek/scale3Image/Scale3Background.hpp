#pragma once

#include <memory>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"

namespace kx7::zorvek::scale3Image {

// A bar of three pieces in a row: the ends keep their size and the centre stretches in width.
// Make it with std::make_shared.
class Scale3Background : public platform::display::Sprite {
  public:
    // alignmentBad: the left piece's texture has the same overlap margin as the others and is
    // cropped too; false leaves it whole. Throws ArgumentError for a missing piece.
    Scale3Background(std::shared_ptr<platform::display::Image> leftIcon,
                     std::shared_ptr<platform::display::Image> centerIcon,
                     std::shared_ptr<platform::display::Image> rightIcon, bool alignmentBad = true);

    // Stretches the centre so that the three pieces span targetWidth. A target narrower than
    // the two ends shrinks the centre to nothing and leaves the ends touching.
    void scaleNewBackground(double targetWidth);

    bool alignmentBad() const { return alignmentBad_; }
    const std::shared_ptr<platform::display::Image>& leftIcon() const { return left_; }
    const std::shared_ptr<platform::display::Image>& centerIcon() const { return center_; }
    const std::shared_ptr<platform::display::Image>& rightIcon() const { return right_; }

  private:
    std::shared_ptr<platform::display::Image> left_;
    std::shared_ptr<platform::display::Image> center_;
    std::shared_ptr<platform::display::Image> right_;
    bool alignmentBad_;
};

}  // namespace kx7::zorvek::scale3Image
