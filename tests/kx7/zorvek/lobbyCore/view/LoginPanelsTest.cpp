// The options dialog and the early login panels with their mediators in the lobby context,
// touched through the layer's touch input on the manual clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kx7/zorvek/lobbyCore/LobbyContextFixture.hpp"
#include "kx7/zorvek/lobbyCore/signal/LoginSignals.hpp"
#include "kx7/zorvek/lobbyCore/view/LoginContainer.hpp"
#include "kx7/zorvek/lobbyCore/view/LoginScreen.hpp"
#include "kx7/zorvek/lobbyCore/view/OptionsDialog.hpp"
#include "platform/display/Layer.hpp"
#include "platform/runtime/LocalStore.hpp"
#include "support/LobbyStageRig.hpp"

namespace {

namespace display = platform::display;
namespace sig = kx7::zorvek::lobbyCore::signal;
using kx7::zorvek::lobbyCore::view::LoginContainer;
using kx7::zorvek::lobbyCore::view::LoginScreen;
using kx7::zorvek::lobbyCore::view::OptionsDialog;
using kx7::zorvek::loginService::vo::LoggedInVO;
using Phase = display::TouchPhase;

// Starts the lobby context and builds a layer on it. A test adds a view to root, touches it in
// stage coordinates and reads what the signals or the local store received.
class LoginPanelsTest : public lobbytest::LobbyContextFixture {
  protected:
    void SetUp() override {
        LobbyContextFixture::SetUp();
        start();
        root = rig.buildLayer(context, *painter);
    }
    void TearDown() override {
        // The views leave the stage while the context is still up, so whatever reacts to their
        // removal runs before the base class takes the context down.
        root->removeChildren();
        LobbyContextFixture::TearDown();
    }
    // Down at one stage point and up at another.
    void press(float x0, float y0, float x1, float y1) {
        // Touches are injected in pixels, two per stage unit: a press at (60, 110) goes in at
        // (120, 220). The clock moves 16 ms so that the lift comes later than the touch.
        layer->injectTouch(1, Phase::BEGAN, 2 * x0, 2 * y0);
        time_.advance(16);
        layer->injectTouch(1, Phase::ENDED, 2 * x1, 2 * y1);
    }
    void tap(float x, float y) { press(x, y, x, y); }
    void tap(const display::DisplayObject& o) {
        // Bounds are taken in the stage's space, so the centre is right for a nested object as
        // well.
        const display::Rect r = o.getBounds(&layer->stage());
        tap(r.x + r.width / 2, r.y + r.height / 2);
    }
    // Puts a 200 x 120 dialog on root at (184, 100). A point inside its panel therefore needs that
    // offset added before it is tapped.
    std::shared_ptr<OptionsDialog> dialog() {
        auto made = std::make_shared<OptionsDialog>();
        made->setX(184);
        made->setY(100);
        root->addChild(made);
        const auto texture = display::Texture::fromPixels(*painter, platform::gpu::Pixels(24, 24));
        kx7::zorvek::scale9image::Scale9Image::Pieces pieces;
        // One blank 24 x 24 texture serves all nine panel pieces and the close picture, because
        // these tests check touches and not looks.
        for (int i = 0; i < 9; ++i) {
            pieces.push_back(std::make_shared<display::Image>(texture));
        }
        made->init(200, 120, std::make_shared<display::Image>(texture), "Allow notices?", "Yes",
                   "No", std::make_shared<kx7::zorvek::scale9image::Scale9Image>(pieces, "panel"),
                   "mini");
        return made;
    }
    // Asks for the store afresh on each call instead of keeping a pointer, so that a reading after
    // the cache reset comes from disk. The value is null while no answer is recorded.
    nlohmann::json answered() const {
        return platform::runtime::LocalStore::get("MobileLobby")
            ->value("PushNotificationOptionSelected");
    }

    support::LobbyStageRig rig;
    // A reference into the rig, so it shows the layer the rig builds later in SetUp. The rig has
    // to be declared before it.
    std::shared_ptr<display::Layer>& layer = rig.layer;
    std::shared_ptr<display::Sprite> root;
};

TEST_F(LoginPanelsTest, EitherAnswerIsRecordedAndEveryWayOutTakesTheDialogOff) {
    struct Case {
        const char* what;
        float x, y;  // within the dialog's 200 x 120 panel
        bool closes;
        bool records;
    };
    // The answer targets are 40 x 24, centred on their labels at 0.75 of the height; the close
    // picture is 24 units square at the top right.
    const Case cases[] = {
        {"yes", 50, 98, true, true},         {"no", 150, 98, true, true},
        {"close", 182, 17, true, false},     {"outside the panel", -150, -80, true, false},
        {"question", 100, 38, false, false}, {"bare panel", 100, 70, false, false},
    };
    // "yes" at (50, 98) is tapped at stage point (234, 198). The answers' centre line is at 0.75 x
    // 120 = 90 and reaches 12 units either way, so 98 still hits. The point outside the panel
    // lands at (34, 20), up and left of it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing and flushing wipes the previous case's answer from memory and from disk, or
        // "no" would pass on what "yes" had stored.
        platform::runtime::LocalStore::get("MobileLobby")->clear();
        platform::runtime::LocalStore::get("MobileLobby")->flush();
        auto shown = dialog();
        tap(184 + c.x, 100 + c.y);
        EXPECT_EQ(shown->parent() == nullptr, c.closes);
        EXPECT_EQ(answered() == nlohmann::json(true), c.records);
        EXPECT_EQ(answered().is_null(), !c.records);
        // The cases that do not close leave their dialog on root, where it would lie under the
        // next one and could take its touches.
        shown->removeFromParent();
    }
    // The store keeps the answer on disk.
    platform::runtime::LocalStore::resetCacheForTests();
    EXPECT_TRUE(answered().is_null()) << "the last case recorded nothing";
    auto again = dialog();
    std::vector<std::shared_ptr<kx7::zorvek::lobbyCore::model::vo::OptionsVO>> sent;
    again->optionsSelected().add(
        [&](const std::shared_ptr<kx7::zorvek::lobbyCore::model::vo::OptionsVO>& vo) {
            sent.push_back(vo);
        });
    // This is the "No" answer, at (150, 98) within the panel.
    tap(184 + 150, 198);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_FALSE(sent[0]->selected());
    EXPECT_EQ(sent[0]->name(), "OptioDialog");
    platform::runtime::LocalStore::resetCacheForTests();
    // The stored value is true even after "No": it says that the question was answered, while the
    // choice itself travels in the sent object's selected().
    EXPECT_EQ(answered(), nlohmann::json(true));
    // Shown again, it sends the same answer object.
    root->addChild(again);
    tap(184 + 50, 198);
    ASSERT_EQ(sent.size(), 2u);
    // Pointers are compared here. As the object is reused, sent[0] now reads selected as well, so
    // a listener that keeps it sees the latest answer and not the one it was sent.
    EXPECT_EQ(sent[1], sent[0]);
    EXPECT_TRUE(sent[1]->selected());
    EXPECT_FALSE(again->parent());
}

TEST_F(LoginPanelsTest, TheRememberBoxFlipsWhereverTheFingerIsLiftedAndGoesWithTheLogin) {
    std::vector<bool> requested;
    get<sig::FacebookLoginRequested>()->add([&](bool remember) { requested.push_back(remember); });
    auto panel = std::make_shared<LoginContainer>();
    root->addChild(panel);
    // Unlike the offscreen test, nothing here calls initialize(): adding the panel to the stage of
    // a running context is enough.
    ASSERT_TRUE(panel->facebookLoginTextField()) << "the mediator builds the panel";
    EXPECT_FALSE(panel->rememberMeChecked());
    // Down on the box, up far from it.
    press(60, 110, 400, 300);
    EXPECT_TRUE(panel->rememberMeChecked());
    EXPECT_EQ(panel->rememberMe()->inner()->color(), 0xFF0000u);
    // Each login tap reports the box as it is at that moment: ticked for this one, cleared for the
    // next. That gives the {true, false} expected at the end.
    tap(*panel->facebookLoginTextField());
    press(60, 110, 60, 110);
    EXPECT_FALSE(panel->rememberMeChecked());
    EXPECT_EQ(panel->rememberMe()->inner()->color(), 0x000000u);
    // Down elsewhere and up on the box changes nothing.
    press(400, 300, 60, 110);
    EXPECT_FALSE(panel->rememberMeChecked());
    tap(*panel->facebookLoginTextField());
    EXPECT_EQ(requested, (std::vector<bool>{true, false}));
}

TEST_F(LoginPanelsTest, TheLoginScreenAsksForTheSocialLoginAndLogoutButNotForEmail) {
    std::vector<std::string> actions;
    get<sig::LoginAction>()->add(
        [&](const std::shared_ptr<LoggedInVO>& vo) { actions.push_back(vo->loginType()); });
    auto screen = std::make_shared<LoginScreen>();
    root->addChild(screen);
    // The e-mail entry is tapped first, while the list is still empty, so an action it sent could
    // not be mistaken for another entry's.
    tap(*screen->entry(LoginScreen::Email));
    EXPECT_TRUE(actions.empty());
    tap(*screen->entry(LoginScreen::Facebook));
    tap(*screen->entry(LoginScreen::LogOut));
    EXPECT_EQ(actions, (std::vector<std::string>{"facebook", "LogOut"}));
    // Off the stage, the screen's signal keeps no listener.
    screen->removeFromParent();
    // A listener left behind would be joined by a second one when the screen returns. The single
    // tap below would then be heard twice and make four actions instead of three.
    EXPECT_EQ(screen->loginActionHappened().numListeners(), 0u);
    root->addChild(screen);
    tap(*screen->entry(LoginScreen::LogOut));
    EXPECT_EQ(actions.size(), 3u) << "a fresh mediator listens again";
}

}  // namespace
