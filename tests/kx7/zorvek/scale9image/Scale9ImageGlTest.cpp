/*
 * Draws a nine-piece frame on an offscreen GPU and reads the pixels back, to show that stretching
 * fills the right boxes and that the cropped margins stay out of sight. Each piece has its own
 * colour and magenta margins on the sides that meet a neighbour. The frame is sized before the
 * single draw, and then sampled at piece centres, scanned whole for magenta and probed just
 * outside its edges.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "kx7/zorvek/scale9image/Scale9Image.hpp"
#include "platform/display/Layer.hpp"
#include "support/ManualTime.hpp"
#include "support/OffscreenGpu.hpp"

namespace kx7::zorvek::scale9image {
namespace {

using support::OffscreenGpu;
using Rgba = OffscreenGpu::Rgba;

// Differs from every piece colour and from the black background, so one such pixel inside the
// frame means a margin was drawn.
const Rgba kMargin{255, 0, 255, 255};
const Rgba kBlack{0, 0, 0, 255};
const Rgba kColours[9] = {
    {255, 0, 0, 255},   {0, 255, 0, 255},     {0, 0, 255, 255},
    {255, 255, 0, 255}, {0, 255, 255, 255},   {255, 128, 0, 255},
    {128, 0, 255, 255}, {255, 255, 255, 255}, {0, 128, 64, 255},
};

// A 10x10 piece in its colour, with magenta in the two-pixel margins the grid crops away.
platform::gpu::Pixels piecePixels(int index) {
    // Pieces are numbered row by row from the top left. Piece 0 keeps pixels 0 to 7 both ways, and
    // piece 4, with neighbours on all sides, keeps only 2 to 7.
    const int col = index % 3, row = index / 3;
    platform::gpu::Pixels p(10, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            const bool cropped = (col > 0 && x < 2) || (col < 2 && x >= 8) || (row > 0 && y < 2) ||
                                 (row < 2 && y >= 8);
            OffscreenGpu::put(p, x, y, cropped ? kMargin : kColours[index]);
        }
    return p;
}

TEST(Scale9ImageGl, StretchedFrameShowsEachPieceWithoutItsCroppedMargins) {
    support::ManualTime time;
    OffscreenGpu gpu(64, 64);
    // Comes before the layer is built, since that needs a working painter.
    REQUIRE_GPU(gpu);
    platform::display::Layer layer(gpu.painter(), {0, 0, 64, 64});
    layer.start();
    Scale9Image::Pieces pieces;
    for (int i = 0; i < 9; ++i) {
        pieces.push_back(std::make_shared<platform::display::Image>(
            platform::display::Texture::fromPixels(gpu.painter(), piecePixels(i))));
        // Smoothing would blend neighbouring texels at the crop edges and break the exact colour
        // comparisons.
        pieces.back()->setSmoothing(false);
    }
    auto frame = layer.stage().addChild(std::make_shared<Scale9Image>(pieces, "frame"));
    // The corners keep their 10 pixels, so the centre becomes 60 - 20 = 40 wide and 50 - 20 = 30
    // high.
    frame->setWidth(60);
    frame->setHeight(50);

    gpu.context().setClearColor(0x000000);
    gpu.context().clear();
    layer.nextFrame();
    auto px = gpu.context().readBackBuffer();

    // Columns 0..10, 10..50, 50..60; rows 0..10, 10..40, 40..50.
    const int xs[3] = {5, 30, 55}, ys[3] = {5, 25, 45};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(OffscreenGpu::at(px, xs[i % 3], ys[i / 3]), kColours[i]) << "piece " << i;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 60; ++x)
            ASSERT_NE(OffscreenGpu::at(px, x, y), kMargin) << "at " << x << "," << y;
    // One pixel past the right edge and one past the bottom must still be background, so the frame
    // does not outgrow its target.
    EXPECT_EQ(OffscreenGpu::at(px, 60, 25), kBlack);
    EXPECT_EQ(OffscreenGpu::at(px, 30, 50), kBlack);
    // The stretched centre fills its whole box.
    EXPECT_EQ(OffscreenGpu::at(px, 10, 10), kColours[4]);
    EXPECT_EQ(OffscreenGpu::at(px, 49, 39), kColours[4]);
}

}  // namespace
}  // namespace kx7::zorvek::scale9image
