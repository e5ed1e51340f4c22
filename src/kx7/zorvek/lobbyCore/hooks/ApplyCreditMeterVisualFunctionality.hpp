#pragma once

#include <memory>

#include "kx7/zorvek/lobbyCore/view/LobbyHeaderButton.hpp"
#include "platform/display/AssetManager.hpp"
#include "platform/inject/Command.hpp"
#include "platform/inject/Injector.hpp"

namespace kx7::zorvek::lobbyCore::hooks {

// Builds the credit meter before its mediator starts: the lobby's pill with the credits icon,
// scaled to the 2D stage's height.
class ApplyCreditMeterVisualFunctionality : public platform::inject::Hook {
  public:
    static constexpr double kMargin = 15;
    static constexpr double kFontSize = 36;

    explicit ApplyCreditMeterVisualFunctionality(platform::inject::Injector& in)
        : mButton(in.getInstance<view::LobbyHeaderButton>()),
          mAssets(in.getInstance<platform::display::AssetManager>()) {}
    void hook() override;

  private:
    std::shared_ptr<view::LobbyHeaderButton> mButton;
    std::shared_ptr<platform::display::AssetManager> mAssets;
};

}  // namespace kx7::zorvek::lobbyCore::hooks
