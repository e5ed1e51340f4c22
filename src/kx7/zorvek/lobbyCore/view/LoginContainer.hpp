#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/Touch.hpp"
#include "platform/viewbridge/DisplayView.hpp"

namespace kx7::zorvek::lobbyCore::view {

// A check box with its label on the right: a finger that went down on it and is lifted,
// wherever, flips it. Make it with std::make_shared.
class RadioBox : public platform::display::Sprite {
  public:
    // The last flag is kept for callers that pass it; nothing reads it.
    RadioBox(const std::string& label, float width, float height, std::uint32_t outerColour,
             std::uint32_t innerColour, bool unused = false);

    bool checked() const { return mChecked; }
    const std::shared_ptr<platform::display::TextField>& label() const { return mLabel; }
    const std::shared_ptr<platform::display::Quad>& inner() const { return mInner; }

  private:
    void onTouch(platform::display::TouchEvent& event);

    std::shared_ptr<platform::display::TextField> mLabel;
    std::shared_ptr<platform::display::Quad> mOuter;
    std::shared_ptr<platform::display::Quad> mInner;
    bool mChecked = false;
    std::uint32_t mInnerColour;
    std::uint32_t mOuterColour;
};

// An early social login panel with a "remember me" box; nothing in the running lobby creates
// it. Make it with std::make_shared.
class LoginContainer : public platform::viewbridge::DisplayView<platform::display::Sprite> {
  public:
    // Builds the panel once.
    void initialize();
    const std::shared_ptr<platform::display::TextField>& facebookLoginTextField() const {
        return mLogin;
    }
    bool rememberMeChecked() const { return mRememberMe && mRememberMe->checked(); }
    const std::shared_ptr<RadioBox>& rememberMe() const { return mRememberMe; }

  private:
    std::shared_ptr<platform::display::TextField> mLogin;
    std::shared_ptr<RadioBox> mRememberMe;
};

}  // namespace kx7::zorvek::lobbyCore::view
