/*
 * Builds a horizontal bar from three cropped images and stretches only the middle one to reach a
 * requested width. The constructor checks, stacks and crops the pieces, then sets them end to end;
 * scaleNewBackground later rescales the centre and moves the right piece after it. Positions chain
 * from the left piece, so each is set only once the width before it is final.
 */
#include "kx7/zorvek/scale3Image/Scale3Background.hpp"

#include <algorithm>

#include "platform/core/Errors.hpp"

namespace kx7::zorvek::scale3Image {

namespace {

using platform::display::Image;

// Runs in the initialiser list, so a null piece throws before the constructor body dereferences
// it.
std::shared_ptr<Image> checked(std::shared_ptr<Image> piece, const char* which) {
    if (!piece)
        throw platform::core::ArgumentError(std::string("Scale3Background needs a ") + which +
                                            " piece");
    return piece;
}

// Shows only u0..u1 of the texture, drawn over the texture's whole size.
void cropWidth(Image& piece, float u0, float u1) {
    piece.setTexCoords(0, u0, 0);
    piece.setTexCoords(1, u1, 0);
    piece.setTexCoords(2, u0, 1);
    piece.setTexCoords(3, u1, 1);
    piece.readjustSize();
}

}  // namespace

Scale3Background::Scale3Background(std::shared_ptr<Image> leftIcon,
                                   std::shared_ptr<Image> centerIcon,
                                   std::shared_ptr<Image> rightIcon, bool alignmentBad)
    : left_(checked(std::move(leftIcon), "left")),
      center_(checked(std::move(centerIcon), "centre")),
      right_(checked(std::move(rightIcon), "right")),
      alignmentBad_(alignmentBad) {
    // The centre goes last so that it covers the right piece's overlap.
    addChild(left_);
    addChild(right_);
    addChild(center_);
    if (alignmentBad_)
        cropWidth(*left_, 0.0f, 0.9f);
    cropWidth(*center_, 0.2f, 0.8f);
    cropWidth(*right_, 0.2f, 1.0f);
    center_->setX(left_->x() + left_->width());
    right_->setX(center_->x() + center_->width());
}

void Scale3Background::scaleNewBackground(double targetWidth) {
    // Back to scale 1 first, so width() gives the natural width and repeated calls don't compound.
    // With ends of 20, a centre of 60 and a target of 160, 120 remains and the scale becomes 2.
    center_->setScaleX(1);
    const double remaining =
        std::max(0.0, targetWidth - double(left_->width()) - double(right_->width()));
    const double centerWidth = center_->width();
    // A centre without width keeps scale 1, which avoids dividing by zero.
    if (centerWidth > 0)
        center_->setScaleX(float(remaining / centerWidth));
    right_->setX(center_->x() + center_->width());
}

}  // namespace kx7::zorvek::scale3Image
