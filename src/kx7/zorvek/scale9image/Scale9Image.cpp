/*
 * Draws a resizable panel from nine cropped images in a 3 x 3 grid, indexed row by row from the
 * top left. setImages stores or recalls a set by id, then stacks, crops and places it. setWidth
 * and setHeight record a target and stretch only the middle column or row. The targets outlast a
 * set of pieces, so setImages applies them again to the next one.
 */
#include "kx7/zorvek/scale9image/Scale9Image.hpp"

#include <cmath>

#include "platform/core/Errors.hpp"

namespace kx7::zorvek::scale9image {

namespace {

using platform::display::Image;

struct Crop {
    float u0, u1, v0, v1;
};

// Each piece loses a fifth of its texture on every side that meets a neighbour.
constexpr Crop kCrops[9] = {
    {0.0f, 0.8f, 0.0f, 0.8f}, {0.2f, 0.8f, 0.0f, 0.8f}, {0.2f, 1.0f, 0.0f, 0.8f},
    {0.0f, 0.8f, 0.2f, 0.8f}, {0.2f, 0.8f, 0.2f, 0.8f}, {0.2f, 1.0f, 0.2f, 0.8f},
    {0.0f, 0.8f, 0.2f, 1.0f}, {0.2f, 0.8f, 0.2f, 1.0f}, {0.2f, 1.0f, 0.2f, 1.0f},
};

// The cropped part is drawn over the texture's whole size (times the piece's own scale).
void crop(Image& piece, const Crop& c) {
    piece.setTexCoords(0, c.u0, c.v0);
    piece.setTexCoords(1, c.u1, c.v0);
    piece.setTexCoords(2, c.u0, c.v1);
    piece.setTexCoords(3, c.u1, c.v1);
    piece.readjustSize();
}

std::uint32_t wholeUnsigned(double v) {
    // Written as a negation so that NaN also gives 0, like negative values.
    if (!(v > 0))
        return 0;
    // Converting a double beyond the 32-bit range is undefined behaviour, hence the clamp.
    if (v >= 4294967295.0)
        return 4294967295u;
    return std::uint32_t(v);
}

// The layout code indexes and dereferences all nine pieces without further tests, so a new set
// must pass here before it is stored.
void checkPieces(const Scale9Image::Pieces& pieces) {
    if (pieces.size() != 9)
        throw platform::core::ArgumentError("a Scale9Image needs 9 pieces, got " +
                                            std::to_string(pieces.size()));
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (!pieces[i])
            throw platform::core::ArgumentError("Scale9Image piece " + std::to_string(i) +
                                                " is missing");
}

}  // namespace

Scale9Image::Scale9Image(Pieces pieces, std::string id) {
    setImages(std::move(pieces), id);
}

void Scale9Image::setImages(Pieces pieces, const std::string& id) {
    // A known id wins: the stored pieces are used and the ones passed in are ignored, unchecked.
    if (auto it = stored_.find(id); it != stored_.end()) {
        pieces = it->second;
    } else {
        checkPieces(pieces);
        stored_[id] = pieces;
    }
    removeChildren();
    pieces_ = std::move(pieces);
    // Each goes to the bottom: piece 0 ends on top, every row over the one below it.
    for (auto& piece : pieces_)
        addChildAt(piece, 0);
    // Cropping readjusts each piece's size, so it has to come before the positions below are
    // worked out from those sizes.
    for (std::size_t i = 0; i < 9; ++i)
        crop(*pieces_[i], kCrops[i]);

    for (std::size_t row = 0; row < 3; ++row) {
        Image& left = *pieces_[row * 3];
        Image& middle = *pieces_[row * 3 + 1];
        Image& right = *pieces_[row * 3 + 2];
        middle.setX(left.width());
        right.setX(left.width() + middle.width());
    }
    // With a top row 10 high and a middle row 30 high, the rows start at 0, 10 and 39.
    const float middleY = pieces_[0]->height();
    // Until a target height is set the bottom row overlaps the middle one by a pixel.
    const float bottomY = middleY + pieces_[3]->height() - 1;
    for (std::size_t i = 3; i < 6; ++i)
        pieces_[i]->setY(middleY);
    for (std::size_t i = 6; i < 9; ++i)
        pieces_[i]->setY(bottomY);

    // A target of 0 counts as unset here and is not applied to the new set.
    if (targetWidth_)
        applyWidth();
    if (targetHeight_)
        applyHeight();
}

void Scale9Image::setWidth(float width) {
    // Fractions are dropped, so 99.7 becomes 99.
    targetWidth_ = wholeUnsigned(std::trunc(double(width)));
    applyWidth();
}

void Scale9Image::setHeight(float height) {
    targetHeight_ = wholeUnsigned(std::trunc(double(height)));
    applyHeight();
}

void Scale9Image::applyWidth() {
    // After dispose there is nothing to lay out, but the target stays recorded for the next
    // setImages.
    if (pieces_.empty())
        return;
    // Only the top row's ends are measured, and the result goes to all three rows. Ends of 20 and
    // a target of 100 give a middle of 60 and a right column at 80; a target of 30 gives a middle
    // of 0, so the ends still take up 40.
    const double ends = double(pieces_[0]->width()) + double(pieces_[2]->width());
    const float middle = float(wholeUnsigned(double(targetWidth_) - ends));
    for (std::size_t i : {1u, 4u, 7u})
        pieces_[i]->setWidth(middle);
    const float rightX = pieces_[0]->width() + pieces_[1]->width();
    for (std::size_t i : {2u, 5u, 8u})
        pieces_[i]->setX(rightX);
}

void Scale9Image::applyHeight() {
    if (pieces_.empty())
        return;
    // Measured on the left column alone. The bottom row now starts exactly where the middle one
    // ends, replacing the one-pixel overlap from setImages.
    const double ends = double(pieces_[0]->height()) + double(pieces_[6]->height());
    const float middle = float(wholeUnsigned(double(targetHeight_) - ends));
    for (std::size_t i : {3u, 4u, 5u})
        pieces_[i]->setHeight(middle);
    const float bottomY = pieces_[0]->height() + pieces_[3]->height();
    for (std::size_t i : {6u, 7u, 8u})
        pieces_[i]->setY(bottomY);
}

// The pieces leave the display list while pieces_ still holds them; clearing stored_ as well frees
// every id for a new set.
void Scale9Image::dispose() {
    for (auto& piece : pieces_)
        removeChild(piece.get());
    pieces_.clear();
    stored_.clear();
    Sprite::dispose();
}

}  // namespace kx7::zorvek::scale9image
