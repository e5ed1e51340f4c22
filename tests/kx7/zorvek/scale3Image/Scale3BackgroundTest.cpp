/*
 * Checks a bar made of a left, a centre and a right image: how the pieces are cropped, ordered and
 * placed, and how the centre alone stretches to reach a target width. Bar supplies three blank
 * images on a recording painter, so no GPU is needed. Each test adjusts the images first and then
 * builds the bar, because the constructor reads their position, size and scale. The results are
 * read back from the same images, which the bar shares with the test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "kx7/zorvek/scale3Image/Scale3Background.hpp"
#include "platform/core/Errors.hpp"
#include "platform/gpu/RecordingPainter.hpp"

namespace kx7::zorvek::scale3Image {
namespace {

using platform::display::Image;
using platform::display::Texture;

// Ends of 16 and 12 pixels and a 40 pixel centre, all 20 high.
struct Bar {
    // Must stay above the images: members are initialised in order, and piece() uses the painter.
    platform::gpu::RecordingPainter painter;
    std::shared_ptr<Image> left = piece(16), center = piece(40), right = piece(12);

    std::shared_ptr<Image> piece(int width) {
        return std::make_shared<Image>(
            Texture::fromPixels(painter, platform::gpu::Pixels(width, 20)));
    }
};

// Corner 0 is the top left and corner 3 the bottom right. Only the horizontal range is cropped, so
// v must run from 0 to 1.
void expectCrop(const Image& piece, float u0, float u1) {
    EXPECT_FLOAT_EQ(piece.texCoords(0).x, u0);
    EXPECT_FLOAT_EQ(piece.texCoords(3).x, u1);
    EXPECT_FLOAT_EQ(piece.texCoords(0).y, 0);
    EXPECT_FLOAT_EQ(piece.texCoords(3).y, 1);
}

TEST(Scale3Background, CropsAndRowsThePiecesWithTheCentreOnTop) {
    Bar b;
    b.left->setX(7);
    b.center->setSize(5, 5);  // gives way to the texture's size
    auto bar = std::make_shared<Scale3Background>(b.left, b.center, b.right);
    EXPECT_EQ(bar->getChildIndex(b.left.get()), 0);
    EXPECT_EQ(bar->getChildIndex(b.right.get()), 1);
    EXPECT_EQ(bar->getChildIndex(b.center.get()), 2);
    expectCrop(*b.left, 0, 0.9f);
    expectCrop(*b.center, 0.2f, 0.8f);
    expectCrop(*b.right, 0.2f, 1);
    EXPECT_FLOAT_EQ(b.center->width(), 40);
    // The row starts where the left piece was put: 7 + 16 = 23 for the centre, and 23 + 40 = 63
    // for the right piece.
    EXPECT_FLOAT_EQ(b.center->x(), 7 + 16);
    EXPECT_FLOAT_EQ(b.right->x(), 7 + 16 + 40);
}

TEST(Scale3Background, AWellAlignedLeftPieceIsLeftAsGiven) {
    Bar b;
    b.left->setSize(10, 20);
    b.left->setTexCoords(3, 0.5f, 1);
    // With the last argument false the left piece keeps its given size and texture corners, and
    // the centre starts at its width of 10. The centre is still cropped.
    auto bar = std::make_shared<Scale3Background>(b.left, b.center, b.right, false);
    EXPECT_FLOAT_EQ(b.left->width(), 10);
    EXPECT_FLOAT_EQ(b.left->texCoords(3).x, 0.5f);
    EXPECT_FLOAT_EQ(b.left->texCoords(1).x, 1);
    EXPECT_FLOAT_EQ(b.center->x(), 10);
    expectCrop(*b.center, 0.2f, 0.8f);
}

TEST(Scale3Background, StretchesTheCentreToSpanTheTarget) {
    struct Case {
        const char* what;
        double target;
        float centerScale, rightX;
    };
    // Ends at half scale: 8 + 6 = 14. The centre's scale goes back to 1 first, where it is 40
    // wide.
    const Case cases[] = {
        {"wider than the ends", 94, 2, 8 + 80},
        {"exactly the ends: the right piece touches the left", 14, 0, 8},
        {"narrower than the ends", 10, 0, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Bar b;
        for (auto* p : {&b.left, &b.center, &b.right})
            (*p)->setScale(0.5f);
        auto bar = std::make_shared<Scale3Background>(b.left, b.center, b.right);
        bar->scaleNewBackground(c.target);
        bar->scaleNewBackground(c.target);  // the centre's scale is not compounded
        EXPECT_FLOAT_EQ(b.center->scaleX(), c.centerScale);
        EXPECT_FLOAT_EQ(b.center->scaleY(), 0.5f);
        EXPECT_FLOAT_EQ(b.center->x(), 8);
        EXPECT_FLOAT_EQ(b.right->x(), c.rightX);
    }
}

TEST(Scale3Background, RefusesAMissingPiece) {
    Bar b;
    // The missing piece has to be refused during construction, before a half-built bar exists.
    EXPECT_THROW(std::make_shared<Scale3Background>(b.left, nullptr, b.right),
                 platform::core::ArgumentError);
}

}  // namespace
}  // namespace kx7::zorvek::scale3Image
