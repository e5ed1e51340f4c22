/*
 * Tracks the active and the previous lobby screen and turns changes of screen, login, daily spin
 * and settings into signals. showScreen records the old screen, stores the new one, which runs the
 * inbox test, and then announces it. Login outcomes and settings are followed only once
 * setLoginToFacebookRequested has been called; they then refresh the login entry's text, and a
 * login of a type other than Facebook also leads back to the previous screen.
 */
#include "kx7/zorvek/lobbyCore/model/LobbyScreenModel.hpp"

#include <optional>
#include <utility>

#include "kx7/zorvek/lobbyCore/model/enum/CategoryName.hpp"
#include "kx7/zorvek/lobbyCore/model/enum/LobbyScreenName.hpp"
#include "platform/inject/Injector.hpp"

namespace kx7::zorvek::lobbyCore::model {

namespace {

using enum_::CategoryName;
using enum_::LobbyScreenName;

// A culture outside these three gives no text, not the English one, and the menu signal then
// carries an empty optional.
std::optional<std::string> profileText(const std::string& culture) {
    if (culture == "en-GB") {
        return "Profile";
    }
    if (culture == "es-ES") {
        return "Mi Perfil";
    }
    if (culture == "gr-GR") {
        return "Το προφίλ μου";
    }
    return std::nullopt;
}

std::optional<std::string> signInText(const std::string& culture) {
    if (culture == "en-GB") {
        return "Sign into Facebook";
    }
    if (culture == "es-ES") {
        return "Iniciar sesión";
    }
    if (culture == "gr-GR") {
        return "Έναρξη";
    }
    return std::nullopt;
}

}  // namespace

LobbyScreenModel::LobbyScreenModel(platform::inject::Injector& injector)
    : mAppSettings(injector.getInstance<AppSettingsModel>()),
      mSetTextByCategory(injector.getInstance<signal::SetTextByCategory>()),
      mEnableMenuCategory(injector.getInstance<signal::EnableMenuCategory>()),
      mDisableMenuCategory(injector.getInstance<signal::DisableMenuCategory>()),
      mLoginActionComplete(injector.getInstance<signal::LoginActionComplete>()),
      mTestForInboxNotification(injector.getInstance<signal::TestForInboxNotification>()),
      mInitialScreen(LobbyScreenName::LOBBY) {}

void LobbyScreenModel::showScreen(const std::string& screen) {
    // Compares the request before the wheel is swapped for the lobby: with the spin used and the
    // lobby active, asking for the wheel passes this check and announces the lobby again.
    if (screen == mScreenActive) {
        return;
    }
    const bool wheelDone = mDailySpinUsed;
    // A used wheel must not become the screen to return to, so leaving it records the lobby
    // instead.
    mPreviousScreenActive = wheelDone && mScreenActive == LobbyScreenName::FORTUNE_WHEEL
                                ? LobbyScreenName::LOBBY
                                : mScreenActive;
    setScreenActive(wheelDone && screen == LobbyScreenName::FORTUNE_WHEEL ? LobbyScreenName::LOBBY
                                                                          : screen);
    // Announces the stored screen, since the wheel rule may have replaced the requested one.
    mShowScreenSignal.dispatch(std::make_shared<vo::ShowScreenVO>(mScreenActive, ""));
}

void LobbyScreenModel::setScreenActive(std::string screen) {
    mScreenActive = std::move(screen);
    mTestForInboxNotification->dispatch();
}

void LobbyScreenModel::setDailySpinUsed(bool value) {
    mDailySpinUsed = value;
    if (value) {
        mDisableMenuCategory->dispatch(CategoryName::ROULETTE);
    } else {
        mEnableMenuCategory->dispatch(CategoryName::ROULETTE);
    }
}

void LobbyScreenModel::setIsLoading(bool value) {
    mIsLoading = value;
    mFacebookScreenStatusUpdated.dispatch();
}

void LobbyScreenModel::setFirstTimeLobby(bool value) {
    mFirstTimeLobby = value;
    if (value) {
        mTestForInboxNotification->dispatch();
    }
}

void LobbyScreenModel::setLoginToFacebookRequested(
    std::shared_ptr<loginService::service::ILoginService> loginService) {
    mLoginService = std::move(loginService);
    // Later calls replace the service but add no listeners; a second set would handle each login
    // twice.
    if (!mFollowing.empty()) {
        return;
    }
    mFollowing.emplace_back(mLoginActionComplete->add(
        [this](const std::shared_ptr<loginService::vo::LoggedInVO>& login) {
            if (login) {
                onLoginActionComplete(*login);
            }
        }));
    mFollowing.emplace_back(mAppSettings->settingsValueLoaded().add(
        [this](const std::shared_ptr<vo::AppSettingsVO>&) { onSettings(); }));
    mFollowing.emplace_back(mAppSettings->settingsValueUpdated().add(
        [this](const std::shared_ptr<vo::AppSettingsVO>&) { onSettings(); }));
}

void LobbyScreenModel::onLoginActionComplete(const loginService::vo::LoggedInVO& login) {
    if (login.loginType() == "facebook") {
        setLoginCategoryText(true);
        // Remembered so that onSettings can send the right text again when the settings change.
        mLoggedIn = true;
        return;
    }
    setLoginCategoryText(false);
    mLoggedIn = false;
    // Still empty when at most one screen has been shown, because the first showScreen records an
    // empty name as the previous one.
    if (mPreviousScreenActive.empty()) {
        mPreviousScreenActive = LobbyScreenName::LOBBY;
    }
    // A copy: showScreen overwrites the previous screen.
    const std::string back = mPreviousScreenActive;
    // Usually swaps the two screens: with A before and B active, A is shown and B becomes the
    // previous one. If both are the same, nothing is announced.
    showScreen(back);
}

void LobbyScreenModel::onSettings() {
    setLoginCategoryText(mLoggedIn);
}

void LobbyScreenModel::setLoginCategoryText(bool profile) {
    const std::string& culture = mAppSettings->culture();
    mSetTextByCategory->dispatch(std::make_shared<mobileMenu::MenuCategoryVO>(
        CategoryName::LOGIN, profile ? profileText(culture) : signInText(culture)));
}

}  // namespace kx7::zorvek::lobbyCore::model
