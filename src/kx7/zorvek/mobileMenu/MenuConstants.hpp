#pragma once

#include <cstdint>

// The side menu's entry ids, palette and font names.
namespace kx7::zorvek::mobileMenu {

// The entries the lobby names; "cat6" (the settings group) exists only inside the menu.
class MenuCategory {
  public:
    static constexpr const char* LOBBY = "cat1";
    static constexpr const char* LOGIN = "cat2";
    static constexpr const char* FORTUNE_WHEEL = "cat3";
    static constexpr const char* CAT_4 = "cat4";
    static constexpr const char* CAT_5 = "cat5";
    static constexpr const char* GAME_SETTINGS = "subCat4";
    static constexpr const char* APP_SETTINGS = "subCat5";
    static constexpr const char* ABOUT = "subCat6";
};

class Colours {
  public:
    static constexpr std::uint32_t ACTIVE_COLOR = 0xFC4448;
    static constexpr std::uint32_t SELECTED_COLOR = 0xFF5050;
    static constexpr std::uint32_t CATEGORY_TEXT = 0x0298C6;
    static constexpr std::uint32_t INACTIVE_COLOR = 0x0298C6;
    static constexpr std::uint32_t MENU_BG = 0x0298C6;
    static constexpr std::uint32_t SUB_CATEGORY_TEXT = 0x015E7A;
    static constexpr std::uint32_t MENU_BG_SUB = 0x015E7A;
    static constexpr std::uint32_t SUB_CATEGORY_BACKGROUND = 0x202020;
    static constexpr std::uint32_t ITEM_BG = 0x000000;
    static constexpr std::uint32_t CATEGORY_BACKGROUND_SELECTED = 0x303030;
    static constexpr std::uint32_t CATEGORY_MOUSEOVER_TEXT = 0x000099;
    // The list's first tint of a category icon, before the button's own.
    static constexpr std::uint32_t ICON_BASE = 0x333333;
};

class Fonts {
  public:
    static constexpr const char* MAIN_FONT_NAME = "NickNameFont";
    static constexpr const char* SUB_FONT_NAME = "profilefont";
    static constexpr const char* NICKNAME_FONT_NAME = "NickNameFont";
    static constexpr const char* LOBBY_FONT_NAME = "OpenSans-Regular";
    static constexpr const char* WINNING_FONT_NAME = "WOFFont";
    static constexpr const char* WOF_MAIN_FONT_NAME = "WOFFont";
};

// The menu's programmatic interface; nothing uses it yet.
class MenuManager {};

}  // namespace kx7::zorvek::mobileMenu
