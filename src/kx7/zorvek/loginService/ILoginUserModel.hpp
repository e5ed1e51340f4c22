#pragma once

#include <string>

namespace kx7::zorvek::loginService {

// What the login service sees of the lobby's player: the social access token of a finished
// social login, the way the player logs in, and the steps it asks the player's model to take
// when the social network logs out.
class ILoginUserModel {
  public:
    virtual ~ILoginUserModel() = default;

    virtual void setUserAccessToken(std::string token) = 0;
    virtual void logOutComplete() = 0;
    virtual void reInitiateLogin(const std::string& errorCode = "0") = 0;
    virtual std::string deviceID() const = 0;
    virtual void startRegistrationProcess() = 0;
    virtual std::string loginTypeAction() const = 0;
};

}  // namespace kx7::zorvek::loginService
