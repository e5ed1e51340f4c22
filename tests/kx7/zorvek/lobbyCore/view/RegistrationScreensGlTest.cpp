// The registration window's three screens drawn offscreen from the sample pack's atlases.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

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

const fs::path kFolder = fs::path(ML_ASSETS_DIR) / "assets/Binary/lobby/mobileLobby";

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::shared_ptr<display::TextureAtlas> atlas(platform::gpu::Painter& painter,
                                             const std::string& name) {
    const std::string png = readAll(kFolder / (name + ".png"));
    auto texture = display::Texture::fromPng(
        painter, {reinterpret_cast<const std::uint8_t*>(png.data()), png.size()});
    return display::TextureAtlas::fromXml(texture, readAll(kFolder / (name + ".xml")));
}

using Colour = std::function<bool(const OffscreenGpu::Rgba&)>;
const Colour kBlue = [](const OffscreenGpu::Rgba& p) { return p.b > p.r + 50 && p.b > p.g; };
const Colour kGreen = [](const OffscreenGpu::Rgba& p) { return p.g > p.r + 50 && p.g > p.b + 20; };
const Colour kOrange = [](const OffscreenGpu::Rgba& p) {
    return p.r > p.b + 80 && p.r > p.g && p.g > p.b;
};
const Colour kViolet = [](const OffscreenGpu::Rgba& p) { return p.r > p.g + 40 && p.b > p.g + 40; };

// The window at the stage's corner, two pixels a unit.
TEST(RegistrationScreensGl, EachScreenShowsItsButtonsWhereTheyBelong) {
    support::ManualTime time;
    OffscreenGpu gpu(924, 600);
    REQUIRE_GPU(gpu);
    display::Layer layer(gpu.painter(), {0, 0, 924, 600});
    layer.stage().setStageSize(462, 300);
    layer.start();
    auto sprites = atlas(gpu.painter(), "sprites");
    for (const char* font : {"NickNameFont", "OpenSans-Regular"}) {
        display::Fonts::registerBitmapFont(
            sprites->getTexture(font), readAll(kFolder / "fonts" / (std::string(font) + ".xml")),
            font);
    }
    auto popup = std::make_shared<RegistrationNotificationView>();
    popup->setTextureAtlas(sprites);
    popup->setRegistrationAtlas(atlas(gpu.painter(), "registration"));
    layer.stage().addChild(popup);
    popup->init();
    popup->setActive(true);

    const auto shot = [&] {
        for (int i = 0; i < 120; ++i) {
            time.advance(16);
            layer.advance();
        }
        gpu.context().setClearColor(0x000000);
        gpu.context().clear();
        layer.render();
        return gpu.context().readBackBuffer();
    };
    struct Spot {
        const char* what;
        float x, y;
        Colour colour;
    };
    const auto check = [&](const std::string& screen, std::initializer_list<Spot> spots) {
        SCOPED_TRACE(screen);
        EXPECT_EQ(popup->currentScreen(), screen);
        const auto px = shot();
        for (const Spot& s : spots) {
            const auto p = OffscreenGpu::at(px, int(2 * s.x), int(2 * s.y));
            EXPECT_TRUE(s.colour(p)) << s.what << ": " << p.r << "," << p.g << "," << p.b;
        }
        // The frame's gold along the left edge and the stars' dark blue inside.
        const auto edge = OffscreenGpu::at(px, 4, 300);
        EXPECT_TRUE(edge.r > 80 && edge.r > edge.g && edge.g > edge.b) << edge.r;
        const auto stars = OffscreenGpu::at(px, 60, 500);
        EXPECT_TRUE(stars.b > stars.r && stars.b > 20) << stars.b;
    };
    // Below each button's label, where its own colour shows.
    check("main_registration", {{"social login", 231, 125, kBlue},
                                {"e-mail sign-up", 231, 186, kOrange},
                                {"guest", 165, 226, kGreen},
                                {"e-mail login", 297, 226, [](const OffscreenGpu::Rgba& p) {
                                     return p.r > 110 && p.g > 80 && p.b < 60;
                                 }}});
    popup->addEmailLoginView();
    check("email_login", {{"return", 150, 188.5f, kViolet}, {"send", 330, 111, kGreen}});
    popup->addEmailRegistrationFormView();
    check("email_registration",
          {{"return to login", 150, 188.5f, kViolet}, {"sign up", 370, 111, kOrange}});
    popup.reset();
    platform::native::NativeDisplay::shared().clear();
    display::Fonts::clear();
}

}  // namespace
}  // namespace kx7::zorvek::lobbyCore::view
