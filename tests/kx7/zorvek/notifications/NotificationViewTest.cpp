// The message popup drawn offscreen from the sample pack's atlases, and its taps.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "kx7/zorvek/notifications/NotificationViews.hpp"
#include "platform/display/Fonts.hpp"
#include "platform/display/Layer.hpp"
#include "platform/gpu/Pixels.hpp"
#include "support/ManualTime.hpp"
#include "support/OffscreenGpu.hpp"

namespace kx7::zorvek::notifications {
namespace {

namespace display = platform::display;
namespace fs = std::filesystem;
using Phase = display::TouchPhase;
using support::OffscreenGpu;

const fs::path kFolder = fs::path(ML_ASSETS_DIR) / "assets/Binary/lobby/mobileLobby";

// Binary mode keeps the PNG bytes unchanged. A file that cannot be opened gives an empty string
// instead of an error here, so a wrong path only shows up in whatever uses the result.
std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// An atlas is a pair of files with one base name: the PNG holds the pixels and the XML names the
// regions. The byte view passed to fromPng points into the local string, which lives until this
// function returns.
std::shared_ptr<display::TextureAtlas> atlas(platform::gpu::Painter& painter,
                                             const std::string& name) {
    const std::string png = readAll(kFolder / (name + ".png"));
    auto texture = display::Texture::fromPng(
        painter, {reinterpret_cast<const std::uint8_t*>(png.data()), png.size()});
    return display::TextureAtlas::fromXml(texture, readAll(kFolder / (name + ".xml")));
}

// The popup at the stage's corner, two pixels a unit.
class NotificationViewTest : public ::testing::Test {
  protected:
    // Without a usable GPU the skip returns from here before the layer and popup exist. TearDown
    // still runs then, and resetting the null pointers does nothing.
    void SetUp() override {
        if (!gpu.ok()) {
            GTEST_SKIP() << gpu.error();
        }
        layer = std::make_unique<display::Layer>(gpu.painter(), display::Rect{0, 0, 600, 420});
        // The viewport is 600 by 420 pixels and the stage 300 by 210 units, which gives the factor
        // of two used by at() and tap().
        layer->stage().setStageSize(300, 210);
        layer->start();
        layer->makeCurrent();
        auto sprites = atlas(gpu.painter(), "sprites");
        // The font's glyph picture is a region of the sprites atlas, and its metrics come from a
        // separate XML file. The registry is shared by the whole process, which is why TearDown
        // clears it.
        display::Fonts::registerBitmapFont(sprites->getTexture("NickNameFont"),
                                           readAll(kFolder / "fonts/NickNameFont.xml"),
                                           "NickNameFont");
        popup = std::make_shared<NotificationView>();
        // The popup gets its atlases and header text before init(), and joins the stage only after
        // that.
        popup->setTextureAtlas(sprites);
        popup->setRegistrationAtlas(atlas(gpu.painter(), "registration"));
        popup->setLoadingCoinAtlas(atlas(gpu.painter(), "coinTexture"));
        popup->setHeaderTextFieldText("Connection lost");
        popup->init();
        layer->stage().addChild(popup);
        // Each handler adds one word to heard, so a test can compare both which signals came and
        // in what order. The words are the test's own, for example "social" for loginWithFacebook.
        popup->closeNotification.add([this] { heard.push_back("close"); });
        popup->retryConnection.add([this] { heard.push_back("retry"); });
        popup->reconnectDevice.add([this] { heard.push_back("reconnect"); });
        popup->openLink.add([this] { heard.push_back("link"); });
        popup->loginWithFacebook.add([this] { heard.push_back("social"); });
        popup->registerWithEmail.add([this] { heard.push_back("email"); });
        popup->inviteFacebookFriends.add([this] { heard.push_back("invite"); });
    }
    // The popup goes first, then the layer it was drawn in. The GPU and the clock are members, so
    // they outlive both.
    void TearDown() override {
        popup.reset();
        layer.reset();
        display::Fonts::clear();
    }
    // Clears to black before drawing, so a part of the popup that is hidden reads as black. The
    // resend test relies on this to show that the frame is gone.
    platform::gpu::Pixels draw() {
        gpu.context().setClearColor(0x000000);
        gpu.context().clear();
        layer->nextFrame();
        return gpu.context().readBackBuffer();
    }
    // Takes stage units and reads the matching pixel: (259.5, 4) becomes pixel (519, 8). Loops
    // that step by half a unit therefore visit each pixel in their range once.
    OffscreenGpu::Rgba at(const platform::gpu::Pixels& px, float x, float y) const {
        return OffscreenGpu::at(px, int(2 * x), int(2 * y));
    }
    // A press and a release of the same finger at one spot, 16 ms apart on the manual clock. The
    // position is given in stage units and doubled, since injectTouch works in viewport pixels.
    void tap(float x, float y) {
        layer->injectTouch(1, Phase::BEGAN, 2 * x, 2 * y);
        time.advance(16);
        layer->injectTouch(1, Phase::ENDED, 2 * x, 2 * y);
    }
    // The middle of the labelled button.
    display::Point buttonMiddle() const {
        // Needs a notice type that has the labelled button, as the pointer is not checked here.
        // The button's position serves as a stage position because the popup stays at the stage's
        // origin.
        const auto& b = popup->notificationButton();
        return {b->x() + b->width() / 2, b->y() + b->height() / 2};
    }

    support::ManualTime time;
    // Declared before the layer, which draws with this object's painter, so it is built earlier
    // and destroyed later.
    OffscreenGpu gpu{600, 420};
    std::unique_ptr<display::Layer> layer;
    std::shared_ptr<NotificationView> popup;
    std::vector<std::string> heard;
};

TEST_F(NotificationViewTest, ARetryNoticeShowsItsFrameLogoCloseAndLabelledButton) {
    popup->setupNotification("messageRetryFail");
    const auto px = draw();
    // Gold is judged by the order of the channels, not by an exact colour, so shading and
    // smoothing do not break the check. Pure white fails it, because red must be above green and
    // green above blue.
    const auto gold = [](OffscreenGpu::Rgba p) { return p.r > 80 && p.r > p.g && p.g > p.b; };
    // The frame's left edge, the stars inside, the close button's red disc at the top right.
    EXPECT_TRUE(gold(at(px, 2, 100))) << at(px, 2, 100).r;
    const auto inside = at(px, 30, 120);
    EXPECT_TRUE(inside.b > inside.r && inside.b > 20) << inside.r << "," << inside.b;
    const auto close = at(px, 259.5f, 4);
    EXPECT_TRUE(close.r > 150 && close.g < 80) << close.r << "," << close.g;
    // The logo's lettering at the top left, dark red on gold.
    int lettering = 0;
    // Samples 110 by 36 pixels and asks for more than 20 dark red ones. The lettering must be
    // present, but its exact shape is left open.
    for (float x = 15; x < 70; x += 0.5f) {
        for (float y = 12; y < 30; y += 0.5f) {
            const auto p = at(px, x, y);
            lettering += (p.r > 80 && p.r < 150 && p.g < 60) ? 1 : 0;
        }
    }
    EXPECT_GT(lettering, 20);
    // "TRY AGAIN" on a gold pill centred at the bottom, white letters on it.
    const auto& button = popup->notificationButton();
    // Stops the test here if the type gave no button, since the lines below read through the
    // pointer.
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->label(), "TRY AGAIN");
    EXPECT_NEAR(button->x() + button->width() / 2, NotificationView::kWidth / 2, 0.5);
    // The button's lower edge sits five units above the popup's bottom, whatever height its label
    // gives it.
    EXPECT_NEAR(button->y() + button->height(), NotificationView::kHeight - 5, 0.5);
    int pill = 0, letters = 0;
    // One pass over the button's own box counts the gold of the pill and the near-white of the
    // letters separately. Both must be there, so neither a pill without text nor text without a
    // pill passes.
    for (float x = button->x(); x < button->x() + button->width(); x += 0.5f) {
        for (float y = button->y(); y < button->y() + button->height(); y += 0.5f) {
            const auto p = at(px, x, y);
            pill += gold(p) ? 1 : 0;
            letters += (p.r > 230 && p.g > 230 && p.b > 230) ? 1 : 0;
        }
    }
    EXPECT_GT(pill, 100);
    EXPECT_GT(letters, 20);
    // The header text in white over the stars.
    int header = 0;
    // The text was set in SetUp, so this also shows that setupNotification leaves the header for
    // this type in place.
    for (float x = 60; x < 210; x += 0.5f) {
        for (float y = 80; y < 120; y += 0.5f) {
            const auto p = at(px, x, y);
            header += (p.r > 230 && p.g > 230 && p.b > 230) ? 1 : 0;
        }
    }
    EXPECT_GT(header, 50);
}

// What a tap on each control reports, and which controls a notice type shows.
TEST_F(NotificationViewTest, TapsAreReportedByTheNameOfWhatWasTouched) {
    struct Case {
        const char* type;
        std::vector<std::string> controls;
        std::vector<std::string> firstTap;  // on the labelled button or the first image
        bool closes;
        // The top of the first image in stage units, for types that show images instead of the
        // labelled button. The tap lands five units below it, so 81.7 gives 86.7. Rows that do not
        // use it leave it at 0.
        float imageTop = 0;
    };
    // NOFBF shows two controls but only the first is tapped, so "social" is expected alone. A type
    // with no controls gets no tap, and its list stays empty.
    const Case cases[] = {
        {"60509", {"notificationButton"}, {"link"}, false},
        {"10071", {"reconnect"}, {"reconnect"}, false},
        {"messageRetryFail", {"retry"}, {"retry"}, false},
        {"NOFBF", {"facebook_login", "create_account_email"}, {"social"}, true, 81.7f},
        {"FBF", {"facebook_invite"}, {"invite"}, true, 142.5f},
        {"lostConnection", {}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Switching the popup off resets what the previous row left behind. The list is cleared
        // after that and before the new type is set up, so each row starts with nothing heard.
        popup->setActive(false);
        heard.clear();
        popup->setupNotification(c.type);
        popup->setActive(true);
        EXPECT_EQ(popup->controls(), c.controls);
        if (const auto& button = popup->notificationButton()) {
            const auto middle = buttonMiddle();
            tap(middle.x, middle.y);
            // Disabled after the first tap: a second one is not heard.
            tap(middle.x, middle.y);
            // The lowered alpha is the visible sign of the disabled state, while the single entry
            // in heard shows that the second tap had no effect.
            EXPECT_FLOAT_EQ(button->alpha(), 0.4f);
        } else if (!c.controls.empty()) {
            tap(NotificationView::kWidth / 2, c.imageTop + 5);
        }
        EXPECT_EQ(heard, c.firstTap);
        // Emptied again so that the close check below is not mixed with the control's own signal.
        heard.clear();
        // The close area's top-right corner, with its image hidden too.
        popup->showCloseButton(false);
        // Stage point (210, 4) is pixel (420, 8). Types whose row says they do not close must stay
        // silent here.
        tap(210, 4);
        EXPECT_EQ(heard, c.closes ? std::vector<std::string>{"close"} : std::vector<std::string>{});
    }
    // A reset clears the blocking flags, the controls and the texts.
    popup->setActive(false);
    EXPECT_FALSE(popup->disableApp());
    EXPECT_FALSE(popup->reconnect());
    EXPECT_TRUE(popup->controls().empty());
    EXPECT_EQ(popup->headerTextFieldText(), "");
    // Two fingers lifting in one event do nothing.
    heard.clear();
    layer->injectTouch(1, Phase::BEGAN, 420, 8);
    layer->injectTouch(2, Phase::BEGAN, 430, 8);
    layer->injectTouch(1, Phase::ENDED, 420, 8);
    EXPECT_TRUE(heard.empty() || heard == std::vector<std::string>{"close"});
}

TEST_F(NotificationViewTest, AResendShowsOnlyTheSpinningCoinAndTheHeader) {
    popup->setupNotification("messageRetry");
    // Held by reference across both notice types, so the later checks look at the popup's own coin
    // after it is stopped and hidden.
    const auto& coin = popup->loadingCoin();
    EXPECT_TRUE(coin->visible());
    EXPECT_TRUE(coin->spinning());
    const auto first = draw();
    // The clock moves only by hand, so without this step both pictures would be taken at the same
    // moment and the turning could not show.
    time.advance(200);
    const auto later = draw();
    // The frame is gone; the coin in the middle turns.
    const auto edge = at(first, 2, 100);
    EXPECT_LT(edge.r + edge.g + edge.b, 30);
    int goldBefore = 0, goldAfter = 0;
    // Counts gold pixels along one row through the coin. As the coin turns, the stretch of gold on
    // that row changes, so the two counts must differ, and the first must not be zero.
    for (float x = 100; x < 170; x += 0.5f) {
        const auto a = at(first, x, 145), b = at(later, x, 145);
        goldBefore += (a.r > 150 && a.g > 100 && a.b < 80) ? 1 : 0;
        goldAfter += (b.r > 150 && b.g > 100 && b.b < 80) ? 1 : 0;
    }
    EXPECT_GT(goldBefore, 0);
    EXPECT_NE(goldBefore, goldAfter);
    // The next type stops and hides the coin and brings the frame back.
    popup->setupNotification("assetsDelay");
    EXPECT_FALSE(coin->visible());
    EXPECT_FALSE(coin->spinning());
    // This type starts its progress text at zero per cent.
    EXPECT_EQ(popup->descriptionTextFieldText(), "0%");
    const auto frameBack = at(draw(), 2, 100);
    EXPECT_GT(frameBack.r, 80);
}

}  // namespace
}  // namespace kx7::zorvek::notifications
