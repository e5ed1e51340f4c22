#pragma once

#include <memory>
#include <string>

#include "kx7/zorvek/lobbyCore/model/vo/ModelVOs.hpp"
#include "kx7/zorvek/lobbyCore/signal/vo/SignalVOs.hpp"
#include "kx7/zorvek/mobileMenu/MenuCategoryVO.hpp"
#include "platform/signals/Signal.hpp"

// The side menu, the lobby's screens and settings, and the game grid.
namespace kx7::zorvek::lobbyCore::signal {

using platform::signals::Signal;

class ConfigureMenu : public Signal<> {};
class AddMenuSignal : public Signal<> {};
// "lobbyButton" or "creditsButton".
class MenuButtonClicked : public Signal<std::shared_ptr<vo::MenuButtonClickedVO>> {};
class MenuCategorySelected : public Signal<std::shared_ptr<mobileMenu::MenuCategoryVO>> {};
class SetTextByCategory : public Signal<std::shared_ptr<mobileMenu::MenuCategoryVO>> {};
// A category id.
class EnableMenuCategory : public Signal<std::string> {};
class DisableMenuCategory : public Signal<std::string> {};
// The screen name shown. Every dispatcher passes it, so it is declared as the payload here.
class ScreenChangeComplete : public Signal<std::string> {};
class AppSettingsChanged : public Signal<std::shared_ptr<model::vo::AppSettingsVO>> {};
class GameSettingsChanged : public Signal<std::shared_ptr<model::vo::GameSettingsVO>> {};
class SaveNickNameSignal : public Signal<> {};
// The grid's swipe-animation flag, false when a swipe ends.
class ActivateTouchAfterSwipeSignal : public Signal<bool> {};
// The grid's page index.
class UpdateScrollIndex : public Signal<double> {};
class UpdateGameIconText : public Signal<std::string> {};
class UpdateGameIconDownloadText : public Signal<std::string> {};
class AnimateIconsAfterExitApp : public Signal<> {};
class GamesInitialized : public Signal<> {};
class ItemSelected : public Signal<std::string> {};

}  // namespace kx7::zorvek::lobbyCore::signal
