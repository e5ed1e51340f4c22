/*
 * Keeps the bitmap-font names as compile-time constants; two names each serve two constants, so
 * changing one of a pair leaves its twin on the old font.
 */
#pragma once

namespace kx7::zorvek::mobileLobby {

// The lobby's bitmap-font names.
struct FontsLobbyCore {
    static constexpr const char* MAIN_FONT_NAME = "NickNameFont";
    static constexpr const char* SUB_FONT_NAME = "profilefont";
    static constexpr const char* NICKNAME_FONT_NAME = "NickNameFont";
    static constexpr const char* LOBBY_FONT_NAME = "OpenSans-Regular";
    static constexpr const char* WINNING_FONT_NAME = "WOFFont";
    static constexpr const char* WOF_MAIN_FONT_NAME = "WOFFont";
};

}  // namespace kx7::zorvek::mobileLobby
