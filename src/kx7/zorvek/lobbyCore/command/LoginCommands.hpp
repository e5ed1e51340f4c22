#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "kx7/zorvek/lobbyCore/command/LobbyCommand.hpp"
#include "kx7/zorvek/lobbyCore/model/LobbyScreenModel.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/signal/vo/SignalVOs.hpp"
#include "kx7/zorvek/loginService/service/LoginService.hpp"
#include "kx7/zorvek/loginService/vo/LoggedInVO.hpp"

// Commands that turn the lobby's login requests into login-service calls, and the one that
// shows the server's last-login time in local time.
namespace kx7::zorvek::lobbyCore::command {

// "facebook" starts a social login, "LogOut" logs out of the social network; anything else
// (a cancelled or failed login reported back) needs nothing.
class LoginActionCommand : public LobbyCommand {
  public:
    explicit LoginActionCommand(platform::inject::Injector& in);

  protected:
    void run() override;

  private:
    std::shared_ptr<loginService::vo::LoggedInVO> mLogin;
    std::shared_ptr<loginService::service::ILoginService> mLoginService;
};

class LogOutCommand : public LobbyCommand {
  public:
    explicit LogOutCommand(platform::inject::Injector& in);

  protected:
    void run() override;

  private:
    std::shared_ptr<model::UserModel> mUserModel;
    std::shared_ptr<loginService::service::ILoginService> mLoginService;
    std::shared_ptr<model::LobbyScreenModel> mScreens;
};

// The early login container's request; the social login is started through LoginAction.
class FacebookLoginRequestedCommand : public LobbyCommand {
  public:
    explicit FacebookLoginRequestedCommand(platform::inject::Injector& in)
        : LobbyCommand(in, "FacebookLoginRequestedCommand") {}
};

// The device's time-zone offset in minutes at an instant: UTC minus local time, so positive west
// of Greenwich. The lobby uses the platform's unless its context maps another one.
class TimeZoneOffset {
  public:
    virtual ~TimeZoneOffset() = default;
    virtual int minutesAt(std::int64_t epochMs) const;
};

// A last-login time in local time, as the profile shows it.
struct LocalLoginTime {
    std::string time;  // hour without a leading zero, ":", two-digit minutes
    std::string date;  // yyyy/mm/dd
};

// The server's last-login date ("yyyy-mm-dd") and time ("hh:mm", UTC) in the local time of the
// given offset; the date moves when the hour wraps. None when either text cannot be read.
std::optional<LocalLoginTime> toLocalLoginTime(const std::string& date, const std::string& time,
                                               const TimeZoneOffset& offset);

class CheckLoginTimeCommand : public LobbyCommand {
  public:
    explicit CheckLoginTimeCommand(platform::inject::Injector& in);

  protected:
    void run() override;

  private:
    std::shared_ptr<signal::vo::LastLoginVO> mLastLogin;
    std::shared_ptr<model::UserModel> mUserModel;
    std::shared_ptr<TimeZoneOffset> mOffset;
};

}  // namespace kx7::zorvek::lobbyCore::command
