#pragma once

#include <string>
#include <utility>

namespace kx7::zorvek::loginService::vo {

// The outcome or request of a login: "facebook", "LoginCanceled", "LoginFailed", "LogOut" or
// "AutoLogin".
class LoggedInVO {
  public:
    explicit LoggedInVO(std::string loginType) : mLoginType(std::move(loginType)) {}

    const std::string& loginType() const { return mLoginType; }

  private:
    std::string mLoginType;
};

}  // namespace kx7::zorvek::loginService::vo
