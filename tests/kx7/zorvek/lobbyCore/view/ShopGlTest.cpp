// The credit store panel drawn offscreen from the sample pack: the frame, six pack rows each
// with its strip, coins, price button and texts, the carousel's first promotion picture and the
// close. The screenshot is kept beside the build's assets.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "kx7/zorvek/creditMenuViews/view/CreditMenuView.hpp"
#include "platform/display/Fonts.hpp"
#include "platform/display/Layer.hpp"
#include "platform/gpu/Pixels.hpp"
#include "support/ManualTime.hpp"
#include "support/OffscreenGpu.hpp"

namespace {

namespace display = platform::display;
namespace fs = std::filesystem;
using kx7::zorvek::creditMenuViews::view::CreditMenuView;
using support::OffscreenGpu;

const fs::path kPack = fs::path(ML_ASSETS_DIR) / "assets/Binary/lobby/mobileLobby";

// Binary mode keeps the bytes of a PNG as they are. A file that cannot be opened gives an empty
// string and no exception, so the failure shows later, where the data is decoded.
std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The colour tests take ranges, not exact values, to allow for shading and smoothed edges. Here
// blue must also exceed red: (60, 20, 110) passes, while a grey of (60, 60, 60) does not.
bool purple(const OffscreenGpu::Rgba& p) {
    return p.r > 25 && p.r < 90 && p.g < 55 && p.b > 60 && p.b > p.r;
}
bool green(const OffscreenGpu::Rgba& p) {
    return p.g > 90 && p.r < 90 && p.b < 100;
}
bool gold(const OffscreenGpu::Rgba& p) {
    return p.r > 200 && p.g > 150 && p.b < 90;
}
// This range meets the gold one where green is 151 to 159, so such a pixel could pass both. The
// two are counted in different areas, gold in the rows and orange in the carousel.
bool orange(const OffscreenGpu::Rgba& p) {
    return p.r > 160 && p.g > 50 && p.g < 160 && p.b < 60;
}
bool red(const OffscreenGpu::Rgba& p) {
    return p.r > 170 && p.g < 70 && p.b < 70;
}

class ShopGlTest : public ::testing::Test {
  protected:
    // The offscreen GPU comes first, because the layer, the textures and the fonts are all made on
    // its painter.
    void SetUp() override {
        gpu = std::make_unique<OffscreenGpu>(1136, 640);
        REQUIRE_GPU(*gpu);
        layer =
            std::make_shared<display::Layer>(gpu->painter(), display::Rect{0, 0, 1136, 640},
                                             [] { return std::make_shared<display::Sprite>(); });
        layer->stage().setStageSize(568, 320);
        layer->start();
        layer->makeCurrent();
        sprites = atlas("sprites");
        // Each font is a picture inside the sprites atlas plus an XML file of the same name, and
        // it is registered under that name too.
        for (const char* font : {"NickNameFont", "OpenSans-Regular", "CreditsViewNumber"}) {
            display::Fonts::registerBitmapFont(
                sprites->getTexture(font), readAll(kPack / "fonts" / (std::string(font) + ".xml")),
                font);
        }
    }
    // The panel goes before the layer it stands on. The fonts are registered globally, so they are
    // cleared here and do not reach the next test. GoogleTest calls this even when SetUp ended
    // early; resetting an empty pointer does nothing.
    void TearDown() override {
        shop.reset();
        layer.reset();
        display::Fonts::clear();
    }
    // The PNG bytes are passed as a pointer and a length into the local string, which therefore
    // has to live until fromPng returns.
    std::shared_ptr<display::TextureAtlas> atlas(const std::string& name) {
        const std::string png = readAll(kPack / (name + ".png"));
        return display::TextureAtlas::fromXml(
            display::Texture::fromPng(
                gpu->painter(), {reinterpret_cast<const std::uint8_t*>(png.data()), png.size()}),
            readAll(kPack / (name + ".xml")));
    }
    // Six packs as the loopback server lists them, the fourth on sale.
    static nlohmann::json products() {
        nlohmann::json list = nlohmann::json::array();
        for (int n = 1; n <= 6; ++n) {
            // For n = 1 this gives 5000 credits, Pack 1 and a price of € 1,99; for n = 6 it gives
            // 30000 and € 6,99. The list runs from the smallest pack to the biggest, which matters
            // for the order checked in the test.
            list.push_back({{"funCreditsLabel", std::to_string(n * 5000)},
                            {"description", "Pack " + std::to_string(n)},
                            {"price", "\u20ac " + std::to_string(n) + ",99"},
                            {"off", n == 4 ? 20 : 0},
                            {"style", "0"}});
        }
        return {{"products", list}};
    }
    platform::gpu::Pixels shot(const std::string& name) {
        for (int i = 0; i < 3; ++i) {
            time.advance(16);
            layer->nextFrame();
        }
        // The buffer is cleared and the layer drawn once more after the three frames, so the
        // pixels show this last drawing alone. Black passes none of the colour tests, so empty
        // areas add nothing to the counts.
        gpu->context().setClearColor(0x000000);
        gpu->context().clear();
        layer->render();
        auto pixels = gpu->context().readBackBuffer();
        platform::gpu::writePng((fs::path(ML_ASSETS_DIR).parent_path() / name).string(), pixels);
        return pixels;
    }
    // The rectangle is in stage units and is doubled to pixels, so an area of 10 by 5 is scanned
    // as 20 by 10, 200 pixels. The results are therefore measured against four times the area in
    // units. Right and bottom edges are left out.
    template <class Test>
    static int count(const platform::gpu::Pixels& px, display::Rect r, Test test) {
        int n = 0;
        for (int y = int(2 * r.y); y < int(2 * (r.y + r.height)); ++y) {
            for (int x = int(2 * r.x); x < int(2 * (r.x + r.width)); ++x) {
                n += test(OffscreenGpu::at(px, x, y)) ? 1 : 0;
            }
        }
        return n;
    }

    support::ManualTime time;
    // Declared before everything made on its painter, so it is destroyed last of them.
    std::unique_ptr<OffscreenGpu> gpu;
    std::shared_ptr<display::Layer> layer;
    std::shared_ptr<display::TextureAtlas> sprites;
    std::shared_ptr<CreditMenuView> shop;
};

TEST_F(ShopGlTest, ThePanelShowsSixPacksTheirPricesAPromotionAndItsClose) {
    // Kept in the fixture and not in a local variable, so that TearDown can release it before the
    // layer.
    shop = std::make_shared<CreditMenuView>();
    shop->setTextureAtlas(sprites);
    shop->setRegistrationAtlas(atlas("registration"));
    shop->setPromoStylesAtlas(atlas("promoStyles"));
    shop->setProductsObjects(products());
    // The atlases and the product list are handed over before the views are built, and the panel
    // is centred after it has been added, when it has a stage to be centred on.
    shop->initializeViews();
    std::static_pointer_cast<display::Sprite>(layer->root())->addChild(shop);
    shop->centerOnStage();
    const std::string promo =
        readAll(fs::path(ML_ASSETS_DIR) / "server/lobbyresources/iOS/promotions/shop_promo_1.png");
    shop->bigPromoImage(
        display::Texture::fromPng(
            gpu->painter(), {reinterpret_cast<const std::uint8_t*>(promo.data()), promo.size()}),
        5);
    shop->showImages();
    shop->loaded();
    const auto px = shot("shop-panel.png");

    // Six rows, top to bottom, inside the panel and clear of the carousel.
    const auto& rows = shop->list()->scrollContainer();
    ASSERT_EQ(rows->numChildren(), 6);
    const display::Rect panel = shop->getBounds(nullptr);
    const display::Rect list = shop->list()->getBounds(nullptr);
    const display::Rect carousel = shop->carousel()->getBounds(nullptr);
    // Lies above any row on the screen, so the first row passes; after that each row must start
    // lower than the one before.
    float above = -1;
    for (int i = 0; i < rows->numChildren(); ++i) {
        SCOPED_TRACE(rows->getChildAt(i)->name());
        const display::Rect row = rows->getChildAt(i)->getBounds(nullptr);
        // A row that reaches past the list's lower edge is cut off in the picture, so its colours
        // cannot be counted.
        if (row.y + row.height > list.y + list.height) {
            continue;  // below the clip: scrolled to
        }
        EXPECT_GT(row.y, above);
        above = row.y;
        EXPECT_GE(row.x, carousel.x + carousel.width - 1) << "right of the carousel";
        EXPECT_LE(row.x + row.width, panel.x + panel.width + 1);
        // The row holds four pixels per square unit, so this asks for more than a quarter of it to
        // be purple. The next two limits are low, 40 and 20 pixels, because they only show that a
        // button and coins are there.
        EXPECT_GT(count(px, row, purple), int(row.width * row.height)) << "its strip";
        EXPECT_GT(count(px, row, green), 40) << "its price button";
        EXPECT_GT(count(px, row, gold), 20) << "its coins";
    }
    // The products were listed smallest first, so the panel has turned their order round.
    EXPECT_EQ(rows->getChildAt(0)->name(), "consumable.6") << "the biggest pack on top";
    // Three of the four pixels in each square unit, so more than three quarters of the carousel
    // must be orange.
    EXPECT_GT(count(px, carousel, orange), int(3 * carousel.width * carousel.height))
        << "the first promotion picture";
    const auto close = shop->getChildByName("closeButton");
    // Stops the test before a missing button is used on the next line.
    ASSERT_TRUE(close);
    EXPECT_GT(count(px, close->getBounds(nullptr), red), 100);
}

}  // namespace
