/*
 * Checks the layout arithmetic of a frame built from nine images: placing, cropping, stretching,
 * swapping image sets by id, disposal and the quads finally drawn. Pieces makes the images row by
 * row on a recording painter, so no GPU is needed. The frame shares the images it is given, so
 * after each call the tests read positions and sizes from their own pointers. Targets set on a
 * frame outlast a change of images, and they are applied again to the new set.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kx7/zorvek/scale9image/Scale9Image.hpp"
#include "platform/core/Errors.hpp"
#include "platform/display/Layer.hpp"
#include "platform/gpu/RecordingPainter.hpp"
#include "support/ManualTime.hpp"

namespace kx7::zorvek::scale9image {
namespace {

using platform::display::Image;
using platform::display::Rect;
using platform::display::Texture;

// Column widths 20, 30, 24 and row heights 10, 40, 12: every piece's size is told apart by
// its column and row, so a piece measured in the wrong place shows.
constexpr float kWidths[3] = {20, 30, 24};
constexpr float kHeights[3] = {10, 40, 12};

// Holds the painter that the textures are made with, so it is declared first in each test and
// outlives the images and frames.
struct Pieces {
    support::ManualTime time;
    platform::gpu::RecordingPainter painter;

    // Each call gives nine new images, so several frames in one test do not share pieces. A scale
    // of 0.5 halves the shown size: the left column is then 10 wide instead of 20.
    Scale9Image::Pieces make(float scale = 1) {
        Scale9Image::Pieces out;
        for (int i = 0; i < 9; ++i) {
            auto t = Texture::fromPixels(
                painter, platform::gpu::Pixels(int(kWidths[i % 3]), int(kHeights[i / 3])));
            out.push_back(std::make_shared<Image>(t));
            out.back()->setScale(scale);
        }
        return out;
    }
};

Rect box(const Image& piece) {
    return {piece.x(), piece.y(), piece.width(), piece.height()};
}

void expectBox(const Image& piece, Rect expected) {
    EXPECT_FLOAT_EQ(piece.x(), expected.x);
    EXPECT_FLOAT_EQ(piece.y(), expected.y);
    EXPECT_FLOAT_EQ(piece.width(), expected.width);
    EXPECT_FLOAT_EQ(piece.height(), expected.height);
}

TEST(Scale9Image, LaysOutTheGridWithTheBottomRowOverlappingByAPixel) {
    Pieces p;
    auto pieces = p.make();
    // The caller's size gives way to the texture's.
    pieces[4]->setSize(3, 3);
    auto frame = std::make_shared<Scale9Image>(pieces, "dialog");

    const float xs[3] = {0, 20, 50};
    // The bottom row starts at 10 + 40 - 1 = 49, one pixel up into the middle row. The columns
    // have no such overlap: 20 + 30 = 50.
    const float ys[3] = {0, 10, 49};
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE("piece " + std::to_string(i));
        expectBox(*pieces[i], {xs[i % 3], ys[i / 3], kWidths[i % 3], kHeights[i / 3]});
        // Piece 0 on top, piece 8 at the bottom.
        EXPECT_EQ(frame->getChildIndex(pieces[i].get()), 8 - i);
    }
}

TEST(Scale9Image, CropsEverySideThatMeetsANeighbour) {
    Pieces p;
    auto pieces = p.make();
    auto frame = std::make_shared<Scale9Image>(pieces, "dialog");
    // A fifth is cut from each side that meets another piece, while outer sides keep their full
    // texture. The same limits serve columns and rows: the top-left piece runs from 0 to 0.8 both
    // ways.
    const float lo[3] = {0.0f, 0.2f, 0.2f}, hi[3] = {0.8f, 0.8f, 1.0f};
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE("piece " + std::to_string(i));
        const int col = i % 3, row = i / 3;
        const float u0 = lo[col], u1 = hi[col], v0 = lo[row], v1 = hi[row];
        // The corners go top left, top right, bottom left, bottom right.
        const platform::display::Point expected[4] = {{u0, v0}, {u1, v0}, {u0, v1}, {u1, v1}};
        for (int v = 0; v < 4; ++v) {
            EXPECT_FLOAT_EQ(pieces[i]->texCoords(v).x, expected[v].x);
            EXPECT_FLOAT_EQ(pieces[i]->texCoords(v).y, expected[v].y);
        }
    }
}

TEST(Scale9Image, StretchesTheMiddleToTargetsBelowAtAndAboveTheFixedPieces) {
    struct Case {
        const char* what;
        float width, height;
        float middleWidth, rightX, middleHeight, bottomY;
    };
    // Fixed widths 20 + 24 = 44, fixed heights 10 + 12 = 22.
    const Case cases[] = {
        {"above", 200, 100, 156, 176, 78, 88},
        {"exactly the fixed pieces", 44, 22, 0, 20, 0, 10},
        {"below collapses the middle", 30, 5, 0, 20, 0, 10},
        {"fractions are cut off", 200.9f, 100.99f, 156, 176, 78, 88},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Pieces p;
        auto pieces = p.make();
        auto frame = std::make_shared<Scale9Image>(pieces, "dialog");
        frame->setWidth(c.width);
        frame->setHeight(c.height);
        for (int i = 0; i < 9; ++i) {
            SCOPED_TRACE("piece " + std::to_string(i));
            const int col = i % 3, row = i / 3;
            const float xs[3] = {0, 20, c.rightX}, ws[3] = {20, c.middleWidth, 24};
            const float ys[3] = {0, 10, c.bottomY}, hs[3] = {10, c.middleHeight, 12};
            expectBox(*pieces[i], {xs[col], ys[row], ws[col], hs[row]});
        }
        // Stretching from nothing back to a size works.
        frame->setWidth(100);
        EXPECT_FLOAT_EQ(pieces[4]->width(), 56);
    }
}

TEST(Scale9Image, CutsTheTargetAndTheMiddleWidthOfHalfScaledPieces) {
    Pieces p;
    Scale9Image::Pieces pieces;
    // Corner widths 39 and 38 at half scale: 19.5 + 19 = 38.5.
    const int widths[3] = {39, 30, 38};
    for (int i = 0; i < 9; ++i) {
        pieces.push_back(std::make_shared<Image>(
            Texture::fromPixels(p.painter, platform::gpu::Pixels(widths[i % 3], 20))));
        pieces.back()->setScale(0.5f);
    }
    auto frame = std::make_shared<Scale9Image>(pieces, "button");
    // Two cuts happen: the target 739.6 becomes 739, and the middle's 700.5 becomes 700.
    frame->setWidth(739.6f);
    EXPECT_EQ(frame->targetWidth(), 739u);
    // 739 - 38.5 = 700.5, taken as 700.
    EXPECT_FLOAT_EQ(pieces[4]->width(), 700);
    // 19.5 + 700. The position keeps its half pixel, because only the target and the middle width
    // are cut. Only a width was set, so the vertical scale stays at one half.
    EXPECT_FLOAT_EQ(pieces[5]->x(), 719.5f);
    EXPECT_FLOAT_EQ(pieces[5]->scaleY(), 0.5f);
}

TEST(Scale9Image, TargetsInEitherOrderAndAfterNewImagesGiveOneLayout) {
    Pieces p;
    auto widthFirst = p.make(), heightFirst = p.make(), other = p.make(0.5f);
    auto a = std::make_shared<Scale9Image>(widthFirst, "dialog");
    a->setWidth(300);
    a->setHeight(150);
    auto b = std::make_shared<Scale9Image>(heightFirst, "dialog");
    b->setHeight(150);
    b->setWidth(300);
    // Width first and height first must give equal boxes, so neither setter may undo the other's
    // work.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(box(*widthFirst[i]), box(*heightFirst[i])) << "piece " << i;

    // The id was used before: the stored pieces come back, the given ones are ignored, and
    // both targets are applied again.
    a->setImages(other, "dialog");
    // Compares the pointers, so the very images first stored under this id must return, not equal
    // copies.
    EXPECT_EQ(a->pieces(), widthFirst);
    EXPECT_EQ(a->numChildren(), 9);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(box(*widthFirst[i]), box(*heightFirst[i])) << "piece " << i;
        // Images that were ignored must not have been added to the frame.
        EXPECT_EQ(other[i]->parent(), nullptr);
    }
    // Known ids need no pieces at all.
    EXPECT_NO_THROW(a->setImages({}, "dialog"));

    // A new id takes the new pieces; the table is the instance's own.
    a->setImages(other, "small");
    EXPECT_EQ(a->pieces(), other);
    EXPECT_EQ(widthFirst[0]->parent(), nullptr);
    // The half-scaled corners are 10 and 12 wide, which leaves 278. The target of 300 set on the
    // frame earlier still holds for the new set.
    EXPECT_FLOAT_EQ(other[4]->width(), 300 - 10 - 12);
    // The first frame already has a set stored as "dialog", yet this one takes the images it is
    // given, so ids are not shared between frames.
    auto c = std::make_shared<Scale9Image>(other, "dialog");
    EXPECT_EQ(c->pieces(), other);
}

TEST(Scale9Image, RefusesAnythingButNinePieces) {
    Pieces p;
    auto eight = p.make();
    eight.pop_back();
    EXPECT_THROW(std::make_shared<Scale9Image>(eight, "x"), platform::core::ArgumentError);
    auto holed = p.make();
    // The count is still nine here, so checking the size alone would let this list through.
    holed[3] = nullptr;
    EXPECT_THROW(std::make_shared<Scale9Image>(holed, "x"), platform::core::ArgumentError);
}

TEST(Scale9Image, DisposeLeavesThePiecesWholeAndReusable) {
    Pieces p;
    auto pieces = p.make();
    auto frame = std::make_shared<Scale9Image>(pieces, "dialog");
    // Disposal lets go of the images without disposing them: they lose their parent and can be
    // given to another frame. That matters because the caller holds the same pointers.
    frame->dispose();
    EXPECT_TRUE(frame->isDisposed());
    EXPECT_EQ(frame->numChildren(), 0);
    EXPECT_TRUE(frame->pieces().empty());
    for (const auto& piece : pieces) {
        EXPECT_EQ(piece->parent(), nullptr);
        EXPECT_FALSE(piece->isDisposed());
    }
    frame->setWidth(100);  // a shell: nothing to stretch
    auto again = std::make_shared<Scale9Image>(pieces, "dialog");
    again->setWidth(100);
    // The new frame measures the images afresh, so the usual 100 - 44 = 56 comes out again.
    EXPECT_FLOAT_EQ(pieces[4]->width(), 56);
}

TEST(Scale9Image, DrawsNineQuadsOverTheTargetFromInsideTheAtlasRegions) {
    Pieces p;
    platform::display::Layer layer(p.painter, {0, 0, 400, 300});
    // All nine pieces are 10x10 regions of one 40x40 atlas, three to a row.
    auto atlas = Texture::fromPixels(p.painter, platform::gpu::Pixels(40, 40));
    Scale9Image::Pieces pieces;
    // The regions lie side by side in one shared texture, so the whole frame can go out as a
    // single batch.
    for (int i = 0; i < 9; ++i)
        pieces.push_back(std::make_shared<Image>(
            Texture::fromTexture(atlas, {float(i % 3) * 10.f, float(i / 3) * 10.f, 10.f, 10.f})));
    auto frame = layer.stage().addChild(std::make_shared<Scale9Image>(pieces, "atlas"));
    frame->setX(5);
    // With corners of 10 the centre becomes 80 by 40. The offset of 5 moves the drawn frame but
    // does not count towards its width.
    frame->setWidth(100);
    frame->setHeight(60);

    layer.render();
    ASSERT_EQ(p.painter.calls().size(), 1u);  // one texture: one draw call
    auto quads = p.painter.quads(p.painter.calls()[0]);
    ASSERT_EQ(quads.size(), 9u);
    // The limits start far outside any possible position, so the first corner visited replaces
    // them. Together the nine quads must span 5 to 105 across and 0 to 60 down.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const auto& q : quads)
        for (const auto& v : q.v) {
            minX = std::min(minX, v.x);
            maxX = std::max(maxX, v.x);
            minY = std::min(minY, v.y);
            maxY = std::max(maxY, v.y);
        }
    EXPECT_FLOAT_EQ(minX, 5);
    EXPECT_FLOAT_EQ(maxX, 105);
    EXPECT_FLOAT_EQ(minY, 0);
    EXPECT_FLOAT_EQ(maxY, 60);

    // Drawn bottom piece first: the last quad is the top-left corner, the middle one the centre,
    // whose texture is the inner 60 % of its region (atlas texels 12..18 of 10..20).
    const auto& topLeft = quads[8];
    EXPECT_FLOAT_EQ(topLeft.v[0].u, 0);
    // The corner's region is 10 texels wide and loses a fifth on its right side, so it ends at
    // texel 8 of 40.
    EXPECT_FLOAT_EQ(topLeft.v[3].u, 8.f / 40);
    const auto& centre = quads[4];
    // 5 for the offset plus 10 for the left column gives 15, and 80 more gives 95.
    EXPECT_FLOAT_EQ(centre.v[0].x, 15);
    EXPECT_FLOAT_EQ(centre.v[3].x, 95);
    EXPECT_FLOAT_EQ(centre.v[0].y, 10);
    EXPECT_FLOAT_EQ(centre.v[3].y, 50);
    EXPECT_NEAR(centre.v[0].u, 12.f / 40, 1e-6);
    EXPECT_NEAR(centre.v[0].v, 12.f / 40, 1e-6);
    EXPECT_NEAR(centre.v[3].u, 18.f / 40, 1e-6);
    EXPECT_NEAR(centre.v[3].v, 18.f / 40, 1e-6);
}

}  // namespace
}  // namespace kx7::zorvek::scale9image
