#pragma once

#include <memory>
#include <string>

#include "kx7/zorvek/lobbyCore/model/ReLoginBackoff.hpp"
#include "platform/core/Scheduler.hpp"

namespace platform::inject {
class Injector;
class Logger;
}  // namespace platform::inject

namespace kx7::zorvek::lobbyCore::model {

class UserModel;
class BonusTimeModel;

// Routes a failed server reply by its code, then by the service that reported it. Codes are
// compared as exact texts: " 10014" or "010014" are not the session codes.
class HandleErrorModel {
  public:
    explicit HandleErrorModel(platform::inject::Injector& in);

    void handleError(const std::string& errorCode, const std::string& sourceName,
                     bool firstCallError);

  private:
    // A session the server ended: a new login, paced by the backoff; one waits at a time.
    void reLoginAfterSessionError(const std::string& errorCode, const std::string& shownCode);

    std::shared_ptr<platform::inject::Logger> mLogger;
    std::shared_ptr<UserModel> mUserModel;
    std::shared_ptr<BonusTimeModel> mBonusTimeModel;
    ReLoginBackoff mBackoff;
    platform::core::Timer mReLoginTimer{platform::core::Timebase::scheduler(), 0, 1};
};

}  // namespace kx7::zorvek::lobbyCore::model
