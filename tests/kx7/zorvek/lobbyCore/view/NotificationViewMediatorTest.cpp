// The message popup's button requests in the lobby context.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kx7/zorvek/lobbyCore/LobbyContextFixture.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/view/mediator/NotificationViewMediator.hpp"
#include "kx7/zorvek/mobileMenu/MenuCategoryVO.hpp"
#include "platform/display/Layer.hpp"
#include "platform/runtime/UrlNavigation.hpp"
#include "platform/viewbridge/DisplayRoots.hpp"

namespace {

namespace display = platform::display;
namespace med = kx7::zorvek::lobbyCore::view::mediator;
using kx7::zorvek::loginService::vo::LoggedInVO;
using kx7::zorvek::notifications::NotificationView;

// Checks how the lobby context answers the button requests raised by the message popup. SetUp
// builds a layer with a plain sprite as its root, connects the layer's stage to the started
// context and only then adds the popup to it. The tests dispatch the popup's own signals and read
// the effects from three records: closes counts close requests, categories keeps the menu
// categories selected, and opened keeps the addresses handed to the navigation hook. TearDown
// resets what was set through static calls before the base fixture goes.
class NotificationViewMediatorTest : public lobbytest::LobbyContextFixture {
  protected:
    void SetUp() override {
        LobbyContextFixture::SetUp();
        start();
        layer = std::make_shared<display::Layer>(*painter, display::Rect{0, 0, 1136, 640}, [] {
            return std::make_shared<display::Sprite>();
        });
        layer->start();
        roots.addLayer(layer->stage());
        roots.connect(context);
        popup = std::make_shared<NotificationView>();
        std::static_pointer_cast<display::Sprite>(layer->root())->addChild(popup);
        popup->closeNotification.add([this] { ++closes; });
        get<kx7::zorvek::lobbyCore::signal::MenuCategorySelected>()->add(
            [this](const std::shared_ptr<kx7::zorvek::mobileMenu::MenuCategoryVO>& vo) {
                categories.push_back(vo->category());
            });
        // The recorder is set by a static call and its lambda captures this, so it must be taken
        // out again in TearDown before the fixture is destroyed.
        platform::runtime::UrlNavigation::setRecorder(
            [this](const std::string& url) { opened.push_back(url); });
    }
    void TearDown() override {
        platform::runtime::UrlNavigation::setRecorder(nullptr);
        med::StorePageSettings::setStorePage("");
        LobbyContextFixture::TearDown();
    }
    void loggedIn(const char* type) {
        get<kx7::zorvek::lobbyCore::service::signal::LoggedInSignal>()->dispatch(
            std::make_shared<LoggedInVO>(type));
    }

    platform::viewbridge::DisplayRoots roots;
    std::shared_ptr<display::Layer> layer;
    std::shared_ptr<NotificationView> popup;
    int closes = 0;
    std::vector<std::string> categories;
    std::vector<std::string> opened;
};

TEST_F(NotificationViewMediatorTest, TheStoreButtonOpensTheStorePageOnly) {
    popup->openLink.dispatch();
    med::StorePageSettings::setStorePage("https://store.example/app");
    popup->openLink.dispatch();
    med::StorePageSettings::setStorePage("file:///etc/passwd");
    popup->openLink.dispatch();
    // Three presses leave two entries: the default page while no other was set, then the https
    // page, and nothing for the file address.
    EXPECT_EQ(opened, (std::vector<std::string>{med::StorePageSettings::kDefaultStorePage,
                                                "https://store.example/app"}));
}

TEST_F(NotificationViewMediatorTest, OnlyALoginThatWentThroughClosesThePopup) {
    std::vector<std::string> loginActions;
    get<kx7::zorvek::lobbyCore::signal::LoginAction>()->add(
        [&](const std::shared_ptr<LoggedInVO>& vo) { loginActions.push_back(vo->loginType()); });
    popup->loginWithFacebook.dispatch();
    EXPECT_EQ(loginActions, std::vector<std::string>{"facebook"});
    // A cancelled or failed login arrives through the same signal as a successful one, so the
    // login type alone tells them apart.
    loggedIn("LoginCanceled");
    loggedIn("LoginFailed");
    EXPECT_EQ(closes, 0);
    loggedIn("facebook");
    EXPECT_EQ(closes, 1);
    // One entry after three results shows that the two unsuccessful ones selected no category.
    EXPECT_EQ(categories, std::vector<std::string>{"cat2"});
    // Completed once: a later login leaves the popup alone.
    loggedIn("AutoLogin");
    EXPECT_EQ(closes, 1);
}

TEST_F(NotificationViewMediatorTest, ESignUpOpensTheRegistrationWindowOnItsSignUpScreen) {
    std::vector<std::string> sources;
    get<kx7::zorvek::lobbyCore::model::UserModel>()->openRegistrationWindow.add(
        [&](const std::string& source) { sources.push_back(source); });
    popup->registerWithEmail.dispatch();
    EXPECT_EQ(sources, std::vector<std::string>{"email"});
}

}  // namespace
