// The registration window's three screens drawn offscreen from the sample pack's atlases; each
// screen's look is saved beside the lobby's other looks in the temp folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "kx7/zorvek/lobbyCore/view/LobbyShots.hpp"
#include "kx7/zorvek/lobbyCore/view/RegistrationNotificationView.hpp"
#include "platform/display/Fonts.hpp"
#include "platform/display/Layer.hpp"
#include "platform/native/NativeTextInput.hpp"
#include "support/ManualTime.hpp"
#include "support/OffscreenGpu.hpp"

namespace kx7::zorvek::lobbyCore::view {
namespace {

namespace display = platform::display;
namespace fs = std::filesystem;
using support::OffscreenGpu;

// The atlases and the font descriptions are read from under this folder, so these tests need
// ML_ASSETS_DIR to hold the unpacked sample pack.
const fs::path kFolder = fs::path(ML_ASSETS_DIR) / "assets/Binary/lobby/mobileLobby";

// Binary mode keeps the PNG bytes as they are on disk. A file that can't be opened gives an empty
// string and no error here, so a wrong path shows up later, in whatever parses the result.
std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The picture and its XML share one base name: "sprites" reads sprites.png and sprites.xml.
std::shared_ptr<display::TextureAtlas> atlas(platform::gpu::Painter& painter,
                                             const std::string& name) {
    // The bytes need a named owner, because fromPng is handed only a pointer into them and a
    // length.
    const std::string png = readAll(kFolder / (name + ".png"));
    auto texture = display::Texture::fromPng(
        painter, {reinterpret_cast<const std::uint8_t*>(png.data()), png.size()});
    return display::TextureAtlas::fromXml(texture, readAll(kFolder / (name + ".xml")));
}

using Colour = std::function<bool(const OffscreenGpu::Rgba&)>;
// The margins compare channels with each other, so shading is tolerated but neutral colours are
// not: (40, 90, 160) passes, while grey (120, 120, 120) fails because 120 is not above 170.
const Colour kBlue = [](const OffscreenGpu::Rgba& p) { return p.b > p.r + 50 && p.b > p.g; };
const Colour kGreen = [](const OffscreenGpu::Rgba& p) { return p.g > p.r + 50 && p.g > p.b + 20; };
// Asks for red over green over blue as well as a wide gap between red and blue: (230, 140, 40)
// passes, and white fails.
const Colour kOrange = [](const OffscreenGpu::Rgba& p) {
    return p.r > p.b + 80 && p.r > p.g && p.g > p.b;
};
const Colour kViolet = [](const OffscreenGpu::Rgba& p) { return p.r > p.g + 40 && p.b > p.g + 40; };

// The window at the stage's corner, two pixels a unit.
class RegistrationScreensGl : public ::testing::Test {
  protected:
    // The order matters: the atlases need the painter, the fonts need the sprites atlas, and the
    // view gets both atlases and its place on the stage before init(). No screen is added by hand,
    // since the tests expect main_registration to be current once this is done.
    void SetUp() override {
        REQUIRE_GPU(gpu);
        layer = std::make_unique<display::Layer>(gpu.painter(), display::Rect{0, 0, 924, 600});
        // 924 by 600 pixels over 462 by 300 units gives the factor of two by which the tests
        // multiply every position before reading a pixel.
        layer->stage().setStageSize(462, 300);
        layer->start();
        layer->makeCurrent();
        sprites = atlas(gpu.painter(), "sprites");
        registration = atlas(gpu.painter(), "registration");
        for (const char* font : {"NickNameFont", "OpenSans-Regular"}) {
            // One name serves three times: as the glyph picture in the sprites atlas, as the XML
            // file's name and as the name the font is registered under.
            display::Fonts::registerBitmapFont(
                sprites->getTexture(font),
                readAll(kFolder / "fonts" / (std::string(font) + ".xml")), font);
        }
        popup = std::make_shared<RegistrationNotificationView>();
        popup->setTextureAtlas(sprites);
        popup->setRegistrationAtlas(registration);
        layer->stage().addChild(popup);
        popup->init();
        popup->setActive(true);
    }
    // The native display and the font registry are shared by the whole process, so they are
    // emptied here to keep one test's state out of the next. This also runs after a skipped SetUp,
    // when popup is still null and reset() does nothing.
    void TearDown() override {
        popup.reset();
        platform::native::NativeDisplay::shared().clear();
        display::Fonts::clear();
    }
    // Advances the clock by 120 steps of 16, 1920 in all, so that opening movements can finish
    // before pixels are read. The clock moves first in each step, so the layer always sees a new
    // time.
    void run() {
        for (int i = 0; i < 120; ++i) {
            time.advance(16);
            layer->advance();
        }
    }
    // Lets the screen settle, then draws one frame over the given colour and reads it back. The
    // background stays visible only where nothing solid is drawn, which the pill test relies on.
    platform::gpu::Pixels shot(std::uint32_t background = 0x000000) {
        run();
        gpu.context().setClearColor(background);
        gpu.context().clear();
        layer->render();
        return gpu.context().readBackBuffer();
    }
    // A picture's size as the screens draw it, at half its pixels.
    display::Point halfSize(const std::string& picture) const {
        // An unknown picture gives a size of 0 by 0, so callers must check the size before they
        // trust a count taken over it.
        const auto texture = registration->getTexture(picture);
        return texture ? display::Point{texture->width() / 2, texture->height() / 2}
                       : display::Point{0, 0};
    }

    support::ManualTime time;
    // Declared before the layer, atlases and view because members are destroyed in reverse order:
    // whatever was made with this painter goes first. The size must match the layer's rectangle in
    // SetUp.
    OffscreenGpu gpu{924, 600};
    std::unique_ptr<display::Layer> layer;
    std::shared_ptr<display::TextureAtlas> sprites;
    std::shared_ptr<display::TextureAtlas> registration;
    std::shared_ptr<RegistrationNotificationView> popup;
};

TEST_F(RegistrationScreensGl, EachScreenShowsItsButtonsWhereTheyBelong) {
    // Positions are in stage units and are doubled when sampled, so 188.5 reads pixel row 377.
    struct Spot {
        const char* what;
        float x, y;
        Colour colour;
    };
    // Expects the named screen to be current already, so the caller switches screens first. The
    // trace puts the screen's name into each failure, as the same checks run for four screens.
    const auto check = [&](const std::string& screen, std::initializer_list<Spot> spots) {
        SCOPED_TRACE(screen);
        EXPECT_EQ(popup->currentScreen(), screen);
        run();
        const auto px = lobbytest::shootLayer(gpu, *layer, "registration-" + screen + ".png");
        for (const Spot& s : spots) {
            const auto p = OffscreenGpu::at(px, int(2 * s.x), int(2 * s.y));
            EXPECT_TRUE(s.colour(p)) << s.what << ": " << p.r << "," << p.g << "," << p.b;
        }
        // The frame's gold along the left edge and the stars' dark blue inside.
        const auto edge = OffscreenGpu::at(px, 4, 300);
        // This point and the next are given in pixels, not units: (4, 300) is the left edge at
        // half the window's height.
        EXPECT_TRUE(edge.r > 80 && edge.r > edge.g && edge.g > edge.b) << edge.r;
        const auto stars = OffscreenGpu::at(px, 60, 500);
        EXPECT_TRUE(stars.b > stars.r && stars.b > 20) << stars.b;
    };
    // Below each button's label, where its own colour shows.
    check("main_registration", {{"social login", 231, 125, kBlue},
                                {"e-mail sign-up", 231, 186, kOrange},
                                {"guest", 165, 226, kGreen},
                                {"e-mail login", 297, 226, [](const OffscreenGpu::Rgba& p) {
                                     // Looser than kOrange, which wants red above green: (150,
                                     // 150, 30) passes here but not there.
                                     return p.r > 110 && p.g > 80 && p.b < 60;
                                 }}});
    // Each further screen follows the same steps: take the current one off, add the next, then
    // check, which fails if the add did not make it current.
    popup->removeCurrentScreen();
    popup->addEmailLoginView();
    check("email_login", {{"return", 150, 188.5f, kViolet}, {"send", 330, 111, kGreen}});
    popup->removeCurrentScreen();
    popup->addEmailRegistrationFormView();
    check("email_registration",
          {{"return to login", 150, 188.5f, kViolet}, {"sign up", 370, 111, kOrange}});
    popup->removeCurrentScreen();
    popup->addPromoCodeView();
    check("promo_code", {{"start playing", 231, 182, kGreen}, {"send", 316, 95, kOrange}});
}

// The logo sits at the window's top left and the title is centred beside it: the title's first
// letter must start right of the logo, not on it.
TEST_F(RegistrationScreensGl, TheTitleStartsRightOfTheLogo) {
    const auto logo = sprites->getTexture("Logo.png");
    ASSERT_TRUE(logo);
    // The logo's left edge is taken as 0 and its width as 0.35 of the picture's, in stage units: a
    // picture 200 wide would end at 70.
    const float logoRight = 0.35f * logo->width();
    const auto& header = popup->mainScreen()->header();
    ASSERT_TRUE(header);
    const auto px = shot();
    // Columns are searched from the left, so the first near-white pixel is the title's leftmost.
    // The break leaves only the inner loop; the outer one stops because first is no longer
    // negative. The limit of 462 is in pixels, so only the left half of the window is searched.
    int first = -1;
    for (int x = 0; x < 462 && first < 0; ++x) {
        for (int y = int(2 * header->y()); y < int(2 * (header->y() + header->boxHeight())); ++y) {
            const auto p = OffscreenGpu::at(px, x, y);
            if (p.r > 200 && p.g > 200 && p.b > 200) {
                first = x;
                break;
            }
        }
    }
    ASSERT_GE(first, 0) << "no title drawn";
    // Back from pixels to units, dividing as float so that an odd column keeps its half: 181 gives
    // 90.5.
    EXPECT_GT(first / 2.f, logoRight) << "the title's first letter lies on the logo";
}

// Drawn over black and over white, the pills show the same pixels wherever they are solid, so
// no band of them lets the background through; the footer's art is its text alone.
TEST_F(RegistrationScreensGl, ThePillsAreSolidAndTheFooterIsOnlyItsText) {
    // A copy of the pointer, not a reference, so the screen stays alive once it is taken from its
    // parent below.
    auto main = popup->mainScreen();
    // The picture is thrown away; the call is there to let the screen settle while it is still
    // inside the window.
    shot();
    // The screen alone, without the stars behind it.
    layer->stage().removeChild(popup);
    main->removeFromParent();
    layer->stage().addChild(main);
    const auto overBlack = shot(0x000000);
    const auto overWhite = shot(0xFFFFFF);
    // Counts the pixels that differ between the two shots. A solid pixel hides the background and
    // matches; a half-transparent one differs by about 127 a channel, far over the tolerance of 8.
    // Alpha is set to 255 on both sides so that only colour counts.
    const auto showsThrough = [&](float x, float y, float w, float h) {
        int n = 0;
        for (int j = int(2 * y); j < int(2 * (y + h)); ++j) {
            for (int i = int(2 * x); i < int(2 * (x + w)); ++i) {
                const auto a = OffscreenGpu::at(overBlack, i, j);
                const auto b = OffscreenGpu::at(overWhite, i, j);
                n += OffscreenGpu::near({a.r, a.g, a.b, 255}, {b.r, b.g, b.b, 255}, 8) ? 0 : 1;
            }
        }
        return n;
    };
    struct Box {
        std::string what;
        float x, y, w, h;
    };
    std::vector<Box> boxes;
    // The child's name gives the position and the picture gives the size. The positions are used
    // as stage units with no offset added, which needs the screen itself to stand at the origin.
    const std::pair<const char*, const char*> named[] = {
        {"facebook_login_promocode", "facebookButton.png"},
        {"create_account_email", "registerWithEmailButton.png"},
        {"guest_registration", "guestButton.png"},
        {"email_login", "VeduzivEzodadButton.png"}};
    for (const auto& [name, picture] : named) {
        const auto child = main->getChildByName(name);
        ASSERT_TRUE(child) << name;
        const auto size = halfSize(picture);
        boxes.push_back({picture, child->x(), child->y(), size.x, size.y});
    }
    const auto orSize = halfSize("orButton.png");
    // This box is worked out, not looked up: centred on the 462-unit stage, so a picture 40 wide
    // would start at 211.
    boxes.push_back({"orButton.png", (462 - orSize.x) / 2, 145, orSize.x, orSize.y});
    for (const Box& b : boxes) {
        // Without this check a picture that wasn't found, or one no wider than high, would leave
        // an empty area to scan, and the zero count below would pass. A pill of 100 by 30 is
        // scanned from 15 in, 70 wide and 28 high.
        ASSERT_GT(b.w, b.h) << b.what;
        // The straight body between the round ends, a unit in from its edges.
        EXPECT_EQ(showsThrough(b.x + b.h / 2, b.y + 1, b.w - b.h, b.h - 2), 0) << b.what;
    }
    // Either end of the footer, past its short text, lets the background through.
    const auto footer = halfSize("copyrightButton.png");
    ASSERT_GT(footer.x, 100);
    const float footerLeft = (462 - footer.x) / 2;
    const float end = footer.x / 4;
    // Each square unit is four pixels. For a footer of 200 by 12, each end is 50 wide and covers
    // 2400 pixels, of which more than 2160 must show the background.
    const float area = 4 * end * footer.y;
    EXPECT_GT(showsThrough(footerLeft, 275, end, footer.y), 0.9f * area) << "left end";
    EXPECT_GT(showsThrough(footerLeft + footer.x - end, 275, end, footer.y), 0.9f * area)
        << "right end";
}

TEST_F(RegistrationScreensGl, TheBackdropsPictureLooksAsItsPieces) {
    const auto pictured = shot();
    // Were there no picture, both shots would show the pieces and the comparison would prove
    // nothing.
    ASSERT_TRUE(popup->backdrop()->picture());
    // The picture is as wide as the layer in pixels, not as the stage in units, so it is drawn
    // without being enlarged.
    EXPECT_EQ(popup->backdrop()->pixelWidth(), 924);
    popup->backdrop()->setPictureShown(false);
    const auto pieces = shot();
    // Keeps the largest difference of any channel at any pixel, not an average, so a single pixel
    // off by 3 is enough to fail.
    int worst = 0;
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 924; ++x) {
            const auto a = OffscreenGpu::at(pictured, x, y), b = OffscreenGpu::at(pieces, x, y);
            worst =
                std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        }
    }
    platform::gpu::writePng((fs::path(::testing::TempDir()) / "registration-backdrop.png").string(),
                            pictured);
    EXPECT_LE(worst, 2);
}

}  // namespace
}  // namespace kx7::zorvek::lobbyCore::view
