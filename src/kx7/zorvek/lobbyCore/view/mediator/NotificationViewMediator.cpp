/*
 * Turns the popup's signals into lobby requests and waits for a login to succeed before closing
 * the popup. The Facebook and reconnect buttons share one login listener, which outlives failed
 * tries and is dropped on success or teardown. The store address is process-wide state, read at
 * each press, so a changed setting reaches popups that are already open.
 */
#include "kx7/zorvek/lobbyCore/view/mediator/NotificationViewMediator.hpp"

#include "kx7/zorvek/loginService/enum/LoginType.hpp"
#include "kx7/zorvek/mobileMenu/MenuCategoryVO.hpp"
#include "platform/runtime/UrlNavigation.hpp"

namespace kx7::zorvek::lobbyCore::view::mediator {

namespace {

// Built on the first call, so it does not depend on the order in which static objects start. The
// returned reference lets the setter write to the same string the getter reads.
std::string& storePageSetting() {
    static std::string page = StorePageSettings::kDefaultStorePage;
    return page;
}

}  // namespace

std::string StorePageSettings::storePage() {
    return storePageSetting();
}

void StorePageSettings::setStorePage(std::string address) {
    // An empty address restores the default page, so the store button is not left without a
    // target.
    storePageSetting() = address.empty() ? kDefaultStorePage : std::move(address);
}

NotificationViewMediator::NotificationViewMediator(platform::inject::Injector& in)
    : ViewMediator(in),
      mLoginAction(in.getInstance<signal::LoginAction>()),
      mUser(in.getInstance<model::UserModel>()),
      mLoggedIn(in.getInstance<service::signal::LoggedInSignal>()),
      mMenuCategorySelected(in.getInstance<signal::MenuCategorySelected>()),
      mInviteFriends(in.getInstance<ProfileView::signal::InviteFriendsRequested>()) {}

void NotificationViewMediator::initialize() {
    const auto& popup = view();
    addListener(popup->openLink, [] {
        platform::runtime::UrlNavigation::navigateToUrl(StorePageSettings::storePage());
    });
    addListener(popup->loginWithFacebook, [this] {
        // Listening starts before the dispatch, because a login answered within the dispatch would
        // otherwise be missed.
        awaitLogin();
        mLoginAction->dispatch(std::make_shared<loginService::vo::LoggedInVO>(
            loginService::enum_::LoginType::FACEBOOK));
    });
    addListener(popup->registerWithEmail,
                [this] { mUser->openRegistrationWindow.dispatch("email"); });
    addListener(popup->inviteFacebookFriends, [this] { mInviteFriends->dispatch(); });
    addListener(popup->reconnectDevice, [this] {
        mUser->reInitiateLogin();
        awaitLogin();
    });
}

void NotificationViewMediator::awaitLogin() {
    // Pressing a login button again keeps the existing connection instead of adding another.
    if (!mLoginDone.connected()) {
        mLoginDone = mLoggedIn->add(
            [this](const std::shared_ptr<loginService::vo::LoggedInVO>& vo) { onLoggedIn(vo); });
    }
}

void NotificationViewMediator::onLoggedIn(const std::shared_ptr<loginService::vo::LoggedInVO>& vo) {
    namespace type = loginService::enum_;
    // A cancelled or failed login leaves the popup up for another try.
    if (!vo || (vo->loginType() != type::LoginType::FACEBOOK &&
                vo->loginType() != type::LoginType::AUTO_LOGIN)) {
        // The listener stays connected here, so the next login answer is still heard.
        return;
    }
    // Dropped first, so that a login raised while the popup closes does not run this a second
    // time.
    mLoginDone = {};
    view()->closeNotification.dispatch();
    mMenuCategorySelected->dispatch(std::make_shared<mobileMenu::MenuCategoryVO>("cat2"));
}

}  // namespace kx7::zorvek::lobbyCore::view::mediator
