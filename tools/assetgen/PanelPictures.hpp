#pragma once

#include <string>

#include "Canvas.hpp"

namespace assetgen {

// Draws the slot panel's pictures into the UI sheet from row y on and returns their frame
// table entries (the atlas's SubTexture lines).
std::string drawPanelPictures(Canvas& sheet, int y);

// Height the panel's pictures need in the UI sheet.
constexpr int kPanelPicturesHeight = 320;

}  // namespace assetgen
