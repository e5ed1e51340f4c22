/*
 * Gives font names as compile-time constants, readable without creating an object.
 */
#pragma once

namespace kx7::zorvek::creditMenuViews::view {

// The bitmap fonts of the credit store panel.
class FontsCreditMenuView {
  public:
    static constexpr const char* MAIN_FONT_NAME = "NickNameFont";
    static constexpr const char* SUB_FONT_NAME = "profilefont";
    // Same font as MAIN_FONT_NAME but a separate constant, so changing one leaves the other alone.
    static constexpr const char* NICKNAME_FONT_NAME = "NickNameFont";
    static constexpr const char* LOBBY_FONT_NAME = "OpenSans-Regular";
    static constexpr const char* WINNING_FONT_NAME = "WOFFont";
    static constexpr const char* CREDITS_NUMBER_FONT = "CreditsViewNumber";
};

}  // namespace kx7::zorvek::creditMenuViews::view
