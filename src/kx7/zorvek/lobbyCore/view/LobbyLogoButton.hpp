#pragma once

#include <memory>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"

namespace kx7::zorvek::lobbyCore::view {

// The top bar's logo on a black backing; the pieces bear the button's name.
class LobbyLogoButton : public platform::display::Sprite {
  public:
    void logoImage(std::shared_ptr<platform::display::Image> image);
    const std::shared_ptr<platform::display::Image>& logo() const { return mLogo; }

  private:
    std::shared_ptr<platform::display::Image> mLogo;
};

}  // namespace kx7::zorvek::lobbyCore::view
