#pragma once

#include <filesystem>

namespace assetgen {

// The side menu's pictures, white on clear (the menu tints them): the entry icons and the
// groups' arrow, into dir.
void writeMenuArt(const std::filesystem::path& dir);

}  // namespace assetgen
