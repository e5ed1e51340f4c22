/*
 * Drives the application root from splash to lobby. Network words and download states become
 * splash texts until the visual context is up, then the splash goes and the end of the root's
 * animation opens the first screen. Promo codes from deep links take a second path: promoCodeOf
 * extracts the code, which is validated at once if the lobby is ready, or else the raw arguments
 * are parked in the user model. The stage mediator reads the same parked arguments, so whichever
 * of the two takes them clears them before dispatching.
 */
#include "kx7/zorvek/lobbyCore/view/mediator/MobileLobbyMediator.hpp"

#include <algorithm>
#include <optional>

#include "platform/core/Hex.hpp"

namespace kx7::zorvek::lobbyCore::view::mediator {

// Resolves the collaborators and connects nothing yet; subscriptions start in initialize.
MobileLobbyMediator::MobileLobbyMediator(platform::inject::Injector& in)
    : mView(in.getInstance<ILobbyCore>()),
      mLogger(in.getInstance<platform::inject::Logger>()),
      mConnectionWords(
          in.getInstance<vuvizodizav::slots::intern::signal::ShowNotificationInsideTheGame>()),
      mGameExited(in.getInstance<signal::GameExited>()),
      mValidatePromoCode(in.getInstance<signal::ValidatePromoCode>()),
      mInitializeQuilloServices(in.getInstance<signal::InitializeQuilloServices>()),
      mVisualContextIntialized(in.getInstance<signal::VisualContextIntialized>()),
      mDownloadingAssetsStatus(in.getInstance<signal::DownloadingAssetsStatus>()),
      mDownloadingAssetsProgress(in.getInstance<signal::DownloadingAssetsProgressSignal>()),
      mAddTimeOut(in.getInstance<signal::OnGameAssetsStartDownloadAddTimeOutListenerSignal>()),
      mStartGameAnimation(in.getInstance<signal::StartGameAnimationSignal>()),
      mAnimateIconsAfterExitApp(in.getInstance<signal::AnimateIconsAfterExitApp>()),
      mScreens(in.getInstance<model::LobbyScreenModel>()),
      mSounds(in.getInstance<model::LobbySoundModel>()),
      mUserModel(in.getInstance<model::UserModel>()) {}

void MobileLobbyMediator::initialize() {
    // The stage mediator copies the scale factor from the user model once, in its own initialize,
    // so the value has to be stored there before that runs.
    addListener(mView->scaleFactorReady(), [this] {
        mUserModel->setScaleFactor(mView->scaleFactor());
        mUserModel->setInitObject(mView->initObject());
    });
    // Kept in its own member, unlike the other listeners, because onVisualContextInitialized ends
    // this one subscription while the rest go on.
    mStatusListener =
        mConnectionWords->add([this](const std::string& word) { onStatusWord(word); });
    addListener(*mDownloadingAssetsStatus,
                [this](const std::string& word) { onDownloadStatus(word); });
    addListener(*mDownloadingAssetsProgress,
                [this](std::int32_t percent) { mView->updateAssetsProgressTextField(percent); });
    addListener(*mAddTimeOut, [this] { mView->addGameAssetsTimeOut(); });
    addListener(*mVisualContextIntialized, [this] { onVisualContextInitialized(); });
    // The first screen waits for the end of the root's animation, not for the visual context.
    addListener(mView->onAnimationFinished(), [this] {
        mScreens->showScreen(mScreens->initialScreen());
        mScreens->setFirstTimeLobby(true);
    });
    addListener(*mGameExited, [this] { mView->initBackgroundModeHandlers(); });
    addListener(mView->onBackFromOutside(), [this] { mAnimateIconsAfterExitApp->dispatch(); });
    addListener(mView->onAppInvoked(),
                [this](const std::vector<std::string>& arguments) { onAppInvoked(arguments); });
    // A returning player's link from a cold start waits for the first login reply; after a
    // registration the stage validates it once the window has closed.
    addListener(mUserModel->firsCallReceivedSignal, [this] {
        // Leaves the parked arguments untouched while the registration window is up or the stage
        // is unfinished; the stage mediator's onRegistrationCompleted reads them then.
        if (mScreens->registrationNotificationActive() || !mUserModel->contextInitialized()) {
            return;
        }
        const std::string code = promoCodeOf(mUserModel->invokeArguments());
        // Cleared before the dispatch, so that neither a repeated login reply nor the stage
        // mediator validates the same link again.
        mUserModel->setInvokeArguments({});
        if (!code.empty()) {
            mValidatePromoCode->dispatch(std::make_shared<signal::vo::PromoCodeVO>(code, 2));
        }
    });
}

namespace {

// application/x-www-form-urlencoded: "+" is a space, "%XY" a byte; none for a broken escape.
std::optional<std::string> formDecoded(const std::string& value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '+') {
            out.push_back(' ');
        } else if (value[i] == '%') {
            // Both digits must lie inside the string. In "A%2B" the escape starts at 1 and 1 + 2 <
            // 4 holds, giving 2 * 16 + 11 = 43, a literal "+"; in "A%2" the test fails and the
            // whole value is rejected.
            const int high =
                i + 2 < value.size() ? platform::core::hexDigitValue(value[i + 1]) : -1;
            const int low = i + 2 < value.size() ? platform::core::hexDigitValue(value[i + 2]) : -1;
            if (high < 0 || low < 0) {
                return std::nullopt;
            }
            out.push_back(char(high * 16 + low));
            // Skips the two digits; the loop's own increment steps past the last one.
            i += 2;
        } else {
            out.push_back(value[i]);
        }
    }
    return out;
}

}  // namespace

// The first argument with the lobby's scheme decides alone: if it has no usable code, later
// arguments are not tried. A link ending in "?a=1&code=AB+1" yields "AB 1".
std::string MobileLobbyMediator::promoCodeOf(const std::vector<std::string>& arguments) {
    const std::string prefix = std::string(kLinkScheme) + "://";
    for (const auto& link : arguments) {
        if (link.rfind(prefix, 0) != 0) {
            continue;
        }
        const auto query = link.find('?', prefix.size());
        if (query == std::string::npos || link.size() > kMaxLinkLength) {
            return {};
        }
        std::size_t at = query + 1;
        // The bound includes link.size(), because after a trailing "&" the position equals the
        // length, where substr still gives an empty pair. The next step goes beyond it and ends
        // the loop.
        while (at <= link.size()) {
            const auto end = std::min(link.find('&', at), link.size());
            const std::string pair = link.substr(at, end - at);
            if (pair.rfind("code=", 0) == 0) {
                // Five is the length of "code=". The length limit applies to the decoded bytes, so
                // "%41" counts as one, and the first "code" pair ends the search even if it is
                // rejected.
                const auto code = formDecoded(pair.substr(5));
                return code && code->size() <= kMaxCodeLength ? *code : std::string();
            }
            at = end + 1;
        }
        return {};
    }
    return {};
}

void MobileLobbyMediator::onAppInvoked(const std::vector<std::string>& arguments) {
    const std::string code = promoCodeOf(arguments);
    // An invocation without a code leaves arguments parked by an earlier one in place.
    if (code.empty()) {
        return;
    }
    // Both are needed: a login reply without a finished stage, or the reverse, still parks the
    // arguments.
    if (mUserModel->firstCallReceived() && mUserModel->contextInitialized()) {
        mValidatePromoCode->dispatch(std::make_shared<signal::vo::PromoCodeVO>(code, 2));
    } else {
        // The stage validates it once the first player info is in.
        mUserModel->setInvokeArguments(arguments);
    }
}

// Other notification words share this signal and are dropped before they can count as a status.
void MobileLobbyMediator::onStatusWord(const std::string& word) {
    if (word != kConnected && word != kDisconnected) {
        return;
    }
    ++mStatusWords;
    // Compares with the previous word, so it must come before mLastStatus is overwritten. The
    // count keeps the very first word from passing as a reconnect, since mLastStatus starts empty:
    // "lost, ok" dispatches the services again, while "ok" alone or "ok, ok" does not.
    const bool reconnected = mStatusWords > 1 && word == kConnected && mLastStatus != kConnected;
    mLastStatus = word;
    mView->setStatusInfoText(word);
    if (word == kDisconnected) {
        mView->tweenLoadingImageToHide();
    }
    if (reconnected) {
        mInitializeQuilloServices->dispatch();
    }
}

// Ignored unless the last network word was the connected one, which also covers the time before
// any word has come; a lost connection thus keeps its own text on the splash.
void MobileLobbyMediator::onDownloadStatus(const std::string& word) {
    if (mLastStatus != kConnected) {
        return;
    }
    // For the final errors: the time-out is withdrawn along with the loading image. The retry
    // states below leave both running.
    auto fail = [this](const char* text) {
        mView->setAssetsStatusInfoText(text);
        mView->removeGameAssetsTimeOut();
        mView->tweenLoadingImageToHide();
    };
    if (word == "errorDownloadingAssets") {
        fail("Error while loading assets from network, please close the app and try again.");
    } else if (word == "errorDownloadingConfig") {
        fail("Error while loading config from network, please close the app and try again.");
    } else if (word == "errorLoadingApp") {
        fail("Error while loading app, please close the app and try again.");
    } else if (word == "errorDownloadingAssetsRetry") {
        // Raised before the text is set, so the root already holds the new count when it receives
        // the placeholder.
        mView->setAttempt(mView->attempt() + 1);
        // The root writes the count in place of "{x}", with the number of tries: "(1/3)".
        mView->setAssetsStatusInfoText("Error while loading, attempting to load again ({x}).");
    } else if (word == "errorDownloadingConfigRetry") {
        mView->setAssetsStatusInfoText("Error while loading config, attempting to load again...");
    } else if (word == "errorDownloadingCreditsAssets") {
        mLogger->error("MobileLobbyMediator: the promotion assets could not be loaded");
    }
}

void MobileLobbyMediator::onVisualContextInitialized() {
    // Runs once; a repeated signal must not play the opening sound or remove the splash again.
    if (mVisualContextReady) {
        return;
    }
    mVisualContextReady = true;
    mSounds->playOpenLobby();
    mView->removeSplash();
    // Ends the status words for good: mLastStatus freezes at its last value, which
    // onDownloadStatus keeps using, and later reconnects no longer dispatch the services from
    // here.
    mStatusListener.disconnect();
    mView->removeNetworkStatusInfo();
}

}  // namespace kx7::zorvek::lobbyCore::view::mediator
