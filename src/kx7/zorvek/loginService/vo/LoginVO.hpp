#pragma once

#include <string>
#include <utility>

namespace kx7::zorvek::loginService::vo {

// A login request. rememberMe is passed along by every caller and read by nobody.
class LoginVO {
  public:
    LoginVO(bool rememberMe, std::string loginType)
        : mRememberMe(rememberMe), mLoginType(std::move(loginType)) {}

    bool rememberMe() const { return mRememberMe; }
    const std::string& loginType() const { return mLoginType; }

  private:
    bool mRememberMe;
    std::string mLoginType;
};

}  // namespace kx7::zorvek::loginService::vo
