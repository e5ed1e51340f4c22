/*
 * Runs the bonus's side of the reels: it turns taps into picks, swaps symbols, and paints picked
 * tiles until the bonus ends. While listening, a tap reaches onTap, which records the cell in
 * clicked_ and passes the tap on through bonusReelClicked_. setMessageToSymbol draws a picture
 * with tilePicture and hangs it on the tile's mesh, keeping the old mapping in changed_ and the
 * old material in savedMaterial_. endBonus reads both to put the tiles back, then empties them.
 * Without a ReelsManager in the injector, listening, swapping and painting do nothing.
 */
#include "vuvizodizav/slots/wyrmel/bonus/service/ReelsManagerService.hpp"

#include <algorithm>

#include "platform/display/Fonts.hpp"
#include "platform/display/text/TextLayout.hpp"
#include "platform/gpu/Pixels.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/scene3d/Material.hpp"
#include "vuvizodizav/slotreels/api/impl/ReelClickedAPI.hpp"
#include "vuvizodizav/slotreels/api/impl/ReelsManager.hpp"
#include "vuvizodizav/slotreels/intern/view/Reel.hpp"
#include "vuvizodizav/slots/wyrmel/bonus/model/BonusModel.hpp"
#include "vuvizodizav/slots/wyrmel/bonus/signal/BonusSignals.hpp"

namespace vuvizodizav::slots::wyrmel::bonus::service {

using slotreels::intern::model::reel::ClickedPositionVO;
using slotreels::intern::model::reel::TappedPositionVO;
namespace text = platform::display::text;

namespace {

// Side of the square alpha plane and of the finished picture. drawText indexes by it, so the plane
// passed in must hold kTilePx * kTilePx values.
constexpr int kTilePx = 128;

// Lays the text out in a box and draws its coverage into the alpha plane at (x, y).
void drawText(std::vector<float>& alpha, const std::string& s, float size, float x, float y) {
    auto font = platform::display::Fonts::find("Arial");
    if (!font)
        return;
    text::TextFormat format;
    format.size = size;
    format.bold = true;
    format.width = 100;
    // The box reaches down to the tile's lower edge: a text at y 48 gets 80 pixels, one at y 63
    // gets 65.
    format.height = float(kTilePx) - y;
    format.hAlign = text::HAlign::Center;
    format.wordWrap = true;
    const text::TextLayout layout = text::layoutText(*font, s, format);
    if (!layout.source)
        return;
    for (const text::PlacedGlyph& g : layout.glyphs) {
        const text::GlyphPage* page = layout.source->pagePixels(g.page);
        // An empty glyph, such as a space, has nothing to draw, and its zero size would break the
        // divisions below.
        if (!page || g.dest.width <= 0 || g.dest.height <= 0)
            continue;
        // Source pixels per drawn pixel, for nearest-pixel sampling: a glyph 20 wide on its page
        // and drawn 10 wide gives sx 2, so px 3 reads the column 6 to the right of the glyph's
        // source edge.
        const float sx = g.source.width / g.dest.width, sy = g.source.height / g.dest.height;
        for (int py = 0; py < int(g.dest.height); ++py)
            for (int px = 0; px < int(g.dest.width); ++px) {
                const int tx = int(x + g.dest.x) + px, ty = int(y + g.dest.y) + py;
                const int gx = int(g.source.x + float(px) * sx),
                          gy = int(g.source.y + float(py) * sy);
                // Text may run over the tile's edge; the test drops those pixels and keeps both
                // vector indexes below in range.
                if (tx < 0 || ty < 0 || tx >= kTilePx || ty >= kTilePx || gx < 0 || gy < 0 ||
                    gx >= page->width || gy >= page->height)
                    continue;
                float& a = alpha[std::size_t(ty * kTilePx + tx)];
                // Taking the larger coverage instead of the sum keeps overlapping glyphs from
                // adding up past full ink.
                a = std::max(a, page->alpha[std::size_t(gy * page->width + gx)] / 255.f);
            }
    }
}

}  // namespace

ReelsManagerService::ReelsManagerService(platform::inject::Injector& in)
    : reels_(in.satisfies<slotreels::api::impl::ReelsManager>()
                 ? in.getInstance<slotreels::api::impl::ReelsManager>()
                 : nullptr),
      bonusReelClicked_(in.getInstance<signal::BonusReelClicked>()) {}

std::optional<int> ReelsManagerService::cellOf(const std::string& s) {
    auto cell = model::wholeNumber(s);
    // Writing the number back must give the same text, so "07" is refused and each cell has one
    // spelling, the one onTap stores. With 5 reels of 3 rows, "15" passes and "16" does not.
    if (!cell || std::to_string(*cell) != s || *cell < 1 || *cell > kReels * kRows)
        return std::nullopt;
    return cell;
}

void ReelsManagerService::listenForClick(bool listen) {
    // A request to listen also ends any earlier connection when there are no reels or no tap
    // signal to listen to.
    if (!listen || !reels_ || !reels_->reelTapped()) {
        tapped_.disconnect();
        return;
    }
    // Calling this again while connected keeps the one connection, so a tap is not handled twice.
    if (tapped_.connected())
        return;
    tapped_ = reels_->reelTapped()->add(
        [this](const std::shared_ptr<TappedPositionVO>& tap) { onTap(tap); });
}

void ReelsManagerService::onTap(const std::shared_ptr<ClickedPositionVO>& tap) {
    if (!tap || !tap->iSymbolReel())
        return;
    // The symbol's ID serves as the cell number here, the same number setMessageToSymbol looks
    // tiles up by.
    const std::string cell = std::to_string(tap->iSymbolReel()->symbolID());
    if (std::find(clicked_.begin(), clicked_.end(), cell) != clicked_.end())
        return;
    // Recorded before the dispatch, so listeners already find the cell in clicked() and a further
    // tap on it is ignored.
    clicked_.push_back(cell);
    bonusReelClicked_->dispatch(tap);
}

void ReelsManagerService::showSymbol(std::vector<std::string> stops,
                                     std::vector<std::string> extraStops) {
    if (!reels_)
        return;
    // The stops are saved first because the call that applies them takes no arguments and works
    // from what was saved.
    reels_->saveNextStopValues(std::move(stops), std::move(extraStops));
    reels_->applyNextStopValuesImmediately();
}

void ReelsManagerService::setMessageToSymbol(const std::string& caption, const std::string& value,
                                             std::uint32_t colour, const std::string& cell) {
    auto number = cellOf(cell);
    if (!reels_ || !number)
        return;
    auto tile = std::dynamic_pointer_cast<slotreels::intern::view::SymbolReel>(
        reels_->getSymbolByID(*number));
    // A cell whose symbol is not a SymbolReel, or has no mesh yet, is left unpainted and nothing
    // is recorded for it.
    if (!tile || tile->meshes().empty())
        return;
    const auto& mesh = tile->meshes().front();
    // Every tile shares the reels' one material.
    if (!savedMaterial_)
        savedMaterial_ = mesh->material();
    // The mapping has to be read here, before the calls at the end of this method overwrite it.
    changed_.emplace_back(mesh->uvScale().x, mesh->uvScale().y, mesh->uvOffset().x,
                          mesh->uvOffset().y, tile);
    auto image = std::make_shared<platform::scene3d::TextureImage>();
    image->name = "bonusTile" + cell;
    image->mimeType = "image/png";
    image->bytes = platform::gpu::encodePng(tilePicture(caption, value, colour));
    // The tile gets a material of its own; putting the picture into the shared one would show it
    // on the other tiles too.
    auto material = std::make_shared<platform::scene3d::Material>();
    material->name = image->name;
    material->texture = std::move(image);
    mesh->setMaterial(std::move(material));
    // The picture covers the tile's face: its texture coordinates span one frame of eight.
    mesh->setUvScale({8.f, 8.f});
    mesh->setUvOffset({0.f, 0.f});
}

void ReelsManagerService::endBonus() {
    // Taps stop first, so no new pick comes in while the faces are being put back.
    listenForClick(false);
    for (const vo::SymbolDataVO& d : changed_) {
        // A tile may have lost its meshes since it was painted, and front() on an empty list is
        // undefined.
        if (d.symbol()->meshes().empty())
            continue;
        const auto& mesh = d.symbol()->meshes().front();
        mesh->setMaterial(savedMaterial_);
        mesh->setUvScale({d.scaleU(), d.scaleV()});
        mesh->setUvOffset({d.offsetU(), d.offsetV()});
    }
    changed_.clear();
    // setMessageToSymbol saves the material only when none is held, so it must be let go here for
    // the next bonus to save the current one.
    savedMaterial_.reset();
}

// Works in three passes: the text's coverage goes into ink, glow widens that ink, and the last
// loop lays the coloured letters over the black glow.
platform::gpu::Pixels ReelsManagerService::tilePicture(const std::string& caption,
                                                       const std::string& value,
                                                       std::uint32_t colour) {
    std::vector<float> ink(std::size_t(kTilePx * kTilePx), 0.f);
    // Both boxes are 100 wide from x 14, leaving 14 pixels on either side, so the centred text
    // sits in the tile's middle. The small caption starts at 48 and the large value below it at
    // 63.
    drawText(ink, caption, 12, 14, 48);
    drawText(ink, "+" + value, 30, 14, 63);
    // A dark glow two pixels round the letters keeps them readable on any reel.
    std::vector<float> glow(ink.size(), 0.f);
    // Each glow pixel takes the strongest ink in the 5 x 5 square around it: a single inked pixel
    // at (50, 50) spreads over 48 to 52 both ways.
    for (int y = 0; y < kTilePx; ++y)
        for (int x = 0; x < kTilePx; ++x) {
            float a = 0;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx >= 0 && ny >= 0 && nx < kTilePx && ny < kTilePx)
                        a = std::max(a, ink[std::size_t(ny * kTilePx + nx)]);
                }
            glow[std::size_t(y * kTilePx + x)] = a;
        }
    platform::gpu::Pixels out(kTilePx, kTilePx);
    // Splits 0xRRGGBB into its channels: 0xFF8000 gives 255, 128 and 0.
    const float r = float((colour >> 16) & 0xFF), g = float((colour >> 8) & 0xFF),
                b = float(colour & 0xFF);
    for (int y = 0; y < kTilePx; ++y)
        for (int x = 0; x < kTilePx; ++x) {
            const float a = ink[std::size_t(y * kTilePx + x)];
            const float outer = glow[std::size_t(y * kTilePx + x)];
            // Opacity of the letter over the glow. At a letter's soft edge with a 0.5 and outer 1
            // the total is 1, and a red of 255 becomes 255 * 0.5 / 1 + 0.5, stored as 128: half
            // colour over solid black.
            const float total = a + outer * (1 - a);
            std::uint8_t* p = out.at(x, y);
            // A pixel with neither letter nor glow is skipped, as the colour formula would divide
            // by zero.
            if (total <= 0)
                continue;
            // The letter over its black glow, straight alpha.
            p[0] = std::uint8_t(r * a / total + 0.5f);
            p[1] = std::uint8_t(g * a / total + 0.5f);
            p[2] = std::uint8_t(b * a / total + 0.5f);
            // Adding 0.5 rounds to the nearest step; the cap at 1 keeps the result at 255 at most,
            // so the byte cannot wrap.
            p[3] = std::uint8_t(std::min(1.f, total) * 255 + 0.5f);
        }
    return out;
}

}  // namespace vuvizodizav::slots::wyrmel::bonus::service
