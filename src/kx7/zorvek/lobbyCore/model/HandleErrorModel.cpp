/*
 * Decides what a failed server reply leads to: a paced new login, an emergency exit from the game,
 * or an entry in the model that belongs to the reporting service. The session codes are tested
 * first and each returns, so the source name counts only for other codes. All new logins pass
 * through one backoff and one timer, and start at once or after the pause the backoff gives.
 */
#include "kx7/zorvek/lobbyCore/model/HandleErrorModel.hpp"

#include "kx7/zorvek/lobbyCore/model/EconomyModels.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/model/enum/ServiceSourceName.hpp"
#include "kx7/zorvek/lobbyCore/model/vo/FacebookFriendsBonusVO.hpp"
#include "kx7/zorvek/lobbyCore/service/constants/ServerErrorCodes.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/inject/Logger.hpp"

namespace kx7::zorvek::lobbyCore::model {

using Codes = service::constants::ServerErrorCodes;
using Source = enum_::ServiceSourceName;

HandleErrorModel::HandleErrorModel(platform::inject::Injector& in)
    : mLogger(in.getInstance<platform::inject::Logger>()),
      mUserModel(in.getInstance<UserModel>()),
      mBonusTimeModel(in.getInstance<BonusTimeModel>()) {}

// errorCode goes to the log and the final exit, shownCode to the new login.
void HandleErrorModel::reLoginAfterSessionError(const std::string& errorCode,
                                                const std::string& shownCode) {
    if (mReLoginTimer.running()) {
        return;  // the requests of the ended session all fail; one new login is enough
    }
    switch (mBackoff.onSessionError(platform::core::Timebase::clock().nowMs())) {
        case ReLoginBackoff::Step::Ignore:
            return;
        case ReLoginBackoff::Step::GiveUp:
            mLogger->error("the server ended {0} sessions in a row ({1}); no more logins",
                           {std::to_string(ReLoginBackoff::kMaxInARow), errorCode});
            // Shown by the stage like any code that ends a game.
            mUserModel->exitGameEmergency.dispatch(errorCode);
            return;
        case ReLoginBackoff::Step::ReLogin:
            break;
    }
    // Without a pause the login starts inside this call and the timer never runs, so only the
    // backoff can hold back the errors that follow.
    if (mBackoff.pauseMs() == 0) {
        mUserModel->reInitiateLogin(shownCode);
        return;
    }
    mReLoginTimer.setDelay(mBackoff.pauseMs());
    // The code is captured by copy, since the caller's string may be gone when the pause ends.
    mReLoginTimer.onComplete = [this, shownCode] { mUserModel->reInitiateLogin(shownCode); };
    mReLoginTimer.reset();
    mReLoginTimer.start();
}

void HandleErrorModel::handleError(const std::string& errorCode, const std::string& sourceName,
                                   bool firstCallError) {
    mLogger->debug("server error {0} reported by {1}", {errorCode, sourceName});
    if (errorCode == Codes::COM_UserTokenExpiredOrUserLoggedOnAnotherComputer) {
        // The game is left with the general connection text, not the server's code.
        reLoginAfterSessionError(errorCode, "0");
        return;
    }
    if (errorCode == Codes::COM_UserLoggedOnAnotherComputer) {
        // Another device holds the session: leave any game, but do not log in again.
        mUserModel->exitGameEmergency.dispatch(errorCode);
        return;
    }
    // Unlike the expired token above, these codes are themselves passed on as the shown code.
    if (errorCode == Codes::COM_UnknownException || errorCode == Codes::COM_UserSessionTimeout) {
        reLoginAfterSessionError(errorCode, errorCode);
        return;
    }
    // Other codes matter to two services only; from any other source they are just logged.
    if (sourceName == Source::SSN_GetPlayerInfoService) {
        mUserModel->setFirstCallError(firstCallError);
    } else if (sourceName == Source::SSN_FacebookFriendsBonusUpdateService) {
        // The failure travels as an ordinary value object, with zeros for its numbers and the
        // error code as its last part.
        mBonusTimeModel->setFacebookFriendsBonusVO(
            std::make_shared<vo::FacebookFriendsBonusVO>(0, 0, true, errorCode));
    }
}

}  // namespace kx7::zorvek::lobbyCore::model
