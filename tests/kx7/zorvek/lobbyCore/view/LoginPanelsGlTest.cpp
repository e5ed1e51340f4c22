// The options dialog and the early login panels drawn offscreen, the dialog from the sample
// pack's frame and close pictures; each look is saved in the temp folder's "lobby-looks".
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "kx7/zorvek/lobbyCore/view/LobbyShots.hpp"
#include "kx7/zorvek/lobbyCore/view/LoginContainer.hpp"
#include "kx7/zorvek/lobbyCore/view/LoginScreen.hpp"
#include "kx7/zorvek/lobbyCore/view/OptionsDialog.hpp"
#include "platform/display/Layer.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "support/PackLayerGl.hpp"

namespace kx7::zorvek::lobbyCore::view {
namespace {

namespace display = platform::display;
namespace fs = std::filesystem;
using support::OffscreenGpu;
using Rgba = OffscreenGpu::Rgba;

class LoginPanelsGl : public support::PackLayerGl {
  protected:
    void SetUp() override {
        PackLayerGl::SetUp();
        if (IsSkipped()) {
            return;
        }
        sprites = support::packAtlas(gpu.painter(), "sprites");
        registerPackFonts(*sprites, {"NickNameFont"});
    }
    void TearDown() override {
        if (layer) {
            layer->stage().removeChildren();
        }
        PackLayerGl::TearDown();
    }
    platform::gpu::Pixels shoot(const std::string& name) {
        for (int i = 0; i < 4; ++i) {
            time.advance(16);
            layer->advance();
        }
        return lobbytest::shootLayer(gpu, *layer, name);
    }
    void press(float x0, float y0, float x1, float y1) {
        layer->injectTouch(1, display::TouchPhase::BEGAN, 2 * x0, 2 * y0);
        time.advance(16);
        layer->injectTouch(1, display::TouchPhase::ENDED, 2 * x1, 2 * y1);
    }
    Rgba at(const platform::gpu::Pixels& px, float x, float y) const {
        return OffscreenGpu::at(px, int(2 * x), int(2 * y));
    }

    std::shared_ptr<display::TextureAtlas> sprites;
};

const auto kWhite = [](const Rgba& p) { return p.r > 200 && p.g > 200 && p.b > 200; };
const auto kYellow = [](const Rgba& p) { return p.r > 150 && p.g > 150 && p.b < 80; };

TEST_F(LoginPanelsGl, TheOptionsDialogShowsItsQuestionAnswersAndCloseOnItsPanel) {
    scale9image::Scale9Image::Pieces pieces;
    for (const char* name : {"top_left", "top_middle", "top_right", "middle_left", "middle_middle",
                             "middle_right", "bottom_left", "bottom_middle", "bottom_right"}) {
        pieces.push_back(std::make_shared<display::Image>(
            sprites->getTexture(std::string("cashierBG_") + name + ".png")));
    }
    auto dialog = std::make_shared<OptionsDialog>();
    dialog->setX(184);
    dialog->setY(100);
    layer->stage().addChild(dialog);
    dialog->init(200, 120,
                 std::make_shared<display::Image>(sprites->getTexture("Close_button.png")),
                 "Allow notices?", "Yes", "No",
                 std::make_shared<scale9image::Scale9Image>(pieces, "panel"), "NickNameFont");
    const auto px = shoot("options-dialog.png");
    // The panel's gold between the question and the answers.
    const Rgba panel = at(px, 184 + 100, 100 + 70);
    EXPECT_TRUE(panel.r > 80 && panel.r > panel.g && panel.g > panel.b) << panel;
    // The invisible layer lets the screen around the panel show through.
    EXPECT_TRUE(OffscreenGpu::near(at(px, 30, 20), {0, 0, 0, 255}, 4)) << at(px, 30, 20);
    // Each answer's light target (white at 0.7 over the gold) at its left end, clear of its
    // label, whose letters are whiter still.
    for (const auto& label : {dialog->firstLabel(), dialog->secondLabel()}) {
        const float cx = 184 + label->x() + label->width() / 2;
        const float cy = 100 + label->y() + label->height() / 2;
        const Rgba target = at(px, cx - 18, cy);
        EXPECT_TRUE(target.r > 210 && target.g > 200 && target.b > 160) << target;
        EXPECT_GT(lobbytest::countInBox(px, 184 + label->x(), 100 + label->y(), label->width(),
                                        label->height(),
                                        [](const Rgba& p) { return p.r > 240 && p.g > 240; }),
                  4);
    }
    // The close picture's red at the top right.
    const Rgba close = at(px, 184 + 200 - 6 - 12, 100 + 5 + 12 - 6);
    EXPECT_TRUE(close.r > 150 && close.g < 90) << close;
    // White letters across the question's band.
    const auto& q = dialog->question();
    EXPECT_GT(
        lobbytest::countInBox(px, 184 + q->x(), 100 + q->y(), q->width(), q->height(), kWhite), 20);
}

TEST_F(LoginPanelsGl, TheLoginPanelsLabelAndCheckBoxFollowTheTap) {
    auto panel = std::make_shared<LoginContainer>();
    layer->stage().addChild(panel);
    panel->initialize();
    auto before = shoot("login-container.png");
    EXPECT_GT(lobbytest::countInBox(before, 50, 50, 300, 50, kYellow), 100) << "login text";
    EXPECT_GT(lobbytest::countInBox(before, 70, 100, 200, 20, kYellow), 20) << "box label";
    const Rgba ring = at(before, 50.4f, 110), middle = at(before, 60, 110);
    EXPECT_TRUE(ring.r > 200 && ring.g < 40) << ring;
    EXPECT_TRUE(middle.r < 30 && middle.g < 30) << middle;
    press(60, 110, 300, 250);
    const Rgba checked = at(shoot("login-container-checked.png"), 60, 110);
    EXPECT_TRUE(checked.r > 200 && checked.g < 40) << checked;
}

TEST_F(LoginPanelsGl, TheLoginScreenWritesItsThreeEntriesInBlack) {
    auto screen = std::make_shared<LoginScreen>();
    layer->stage().addChild(screen);
    for (int i = 0; i < 4; ++i) {
        time.advance(16);
        layer->advance();
    }
    gpu.context().setClearColor(0xFFFFFF);
    gpu.context().clear();
    layer->render();
    const auto px = gpu.context().readBackBuffer();
    const fs::path out = fs::temp_directory_path() / "lobby-looks";
    fs::create_directories(out);
    platform::gpu::writePng((out / "login-screen.png").string(), px);
    const auto dark = [](const Rgba& p) { return p.r < 80 && p.g < 80 && p.b < 80; };
    // Letters, not blocks: each entry adds glyphs to the font's page after the one before was
    // queued, and the earlier entries must still draw from a live page.
    for (LoginScreen::Entry e : {LoginScreen::Email, LoginScreen::Facebook, LoginScreen::LogOut}) {
        const auto& box = screen->entry(e);
        const display::Rect r = box->textBounds();
        const int inked =
            lobbytest::countInBox(px, box->x() + r.x, box->y() + r.y, r.width, r.height, dark);
        EXPECT_GT(inked, 20) << box->text();
        // Letters ink about a tenth of their line; a glyph drawn as a block, four tenths.
        EXPECT_LT(inked, 0.25f * 4 * r.width * r.height) << box->text();
        EXPECT_EQ(lobbytest::countInBox(px, 150, box->y() - 40, 100, 30, dark), 0) << box->text();
    }
}

}  // namespace
}  // namespace kx7::zorvek::lobbyCore::view
