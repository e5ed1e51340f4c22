#pragma once

#include <memory>
#include <string>

#include "platform/display/Texture.hpp"
#include "platform/gpu/Painter.hpp"

namespace kx7::zorvek::mobileMenu {

// What the side menu ships with: the categories list and its pictures (files of the
// application folder's "embedded/mobileMenu").
class Assets {
  public:
    static constexpr const char* Arrow = "arrow";
    static constexpr const char* SideMenuIcon = "Side_menu_03";
    static constexpr const char* FacebookIcon = "facebook";
    static constexpr const char* AchievementsIcon = "achievements";
    static constexpr const char* TournamentsIcon = "tournaments";
    static constexpr const char* SettingsIcon = "settings";
    static constexpr const char* GameSettingsIcon = "gameSettings";
    static constexpr const char* AppSettingsIcon = "appSettings";
    static constexpr const char* AboutUsIcon = "aboutUs";
    static constexpr const char* WheelOfFortuneIcon = "wofIcon";

    static const std::string& categoriesString();
    // The picture of a name above; none when it cannot be read (the entry goes without).
    static std::shared_ptr<platform::display::Texture> getTexture(platform::gpu::Painter& painter,
                                                                  const std::string& name);
};

}  // namespace kx7::zorvek::mobileMenu
