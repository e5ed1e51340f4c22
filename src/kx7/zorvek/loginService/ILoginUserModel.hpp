#pragma once

#include <string>

namespace kx7::zorvek::loginService {

// What the login service sees of the lobby's player: the social access token, the login type and
// the device id it logs in with, and the steps it asks the player's model to take.
class ILoginUserModel {
  public:
    virtual ~ILoginUserModel() = default;

    virtual const std::string& userAccessToken() const = 0;
    virtual void setUserAccessToken(std::string token) = 0;
    virtual void logOutComplete() = 0;
    // Logs in again after the server refused the session with this error code.
    virtual void reInitiateLogin(const std::string& errorCode) = 0;
    virtual const std::string& deviceID() const = 0;
    virtual void startRegistration() = 0;
    virtual const std::string& loginType() const = 0;
    virtual void setLoginType(std::string type) = 0;
};

}  // namespace kx7::zorvek::loginService
