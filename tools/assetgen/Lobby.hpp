#pragma once

#include <filesystem>

namespace assetgen {

// The lobby's assets under out: the embedded splash and loading pictures and start-up sound,
// the shipped lobby folders (atlas "sprites", bitmap fonts, sounds, culture files, game paths),
// the server settings, and under out/server the folder the loopback server serves, with the
// built-in resource root lobbyresources/iOS/ holding the versioned lobby
// configuration and the files it lists. Needs the bitmap fonts written before; the logo's
// lettering is drawn from the TrueType files in fontDir.
void writeLobby(const std::filesystem::path& out, const std::filesystem::path& fontDir);

}  // namespace assetgen
