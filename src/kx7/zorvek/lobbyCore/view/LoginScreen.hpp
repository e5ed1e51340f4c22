#pragma once

#include <array>
#include <memory>
#include <string>

#include "kx7/zorvek/loginService/vo/LoggedInVO.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/Touch.hpp"
#include "platform/signals/Signal.hpp"
#include "platform/viewbridge/DisplayView.hpp"

namespace kx7::zorvek::lobbyCore::view {

// An early text-only login screen: "Email", "Facebook" and "LogOut", each reported as the
// login action it names. Nothing in the running lobby shows it. Make it with std::make_shared.
class LoginScreen : public platform::viewbridge::DisplayView<platform::display::Sprite> {
  public:
    enum Entry { Email, Facebook, LogOut };

    LoginScreen();

    const std::shared_ptr<platform::display::TextField>& entry(Entry which) const {
        return mEntries[which];
    }
    platform::signals::Signal<std::shared_ptr<loginService::vo::LoggedInVO>>&
    loginActionHappened() {
        return mLoginActionHappened;
    }

  private:
    void onTouch(platform::display::TouchEvent& event);

    std::array<std::shared_ptr<platform::display::TextField>, 3> mEntries;
    platform::signals::Signal<std::shared_ptr<loginService::vo::LoggedInVO>> mLoginActionHappened;
};

}  // namespace kx7::zorvek::lobbyCore::view
