#pragma once

#include <string>

#include "Canvas.hpp"

namespace assetgen {

// Draws the paytable's, the tip's, the line badges' and the scene animations' pictures into the
// UI sheet from row y on and returns their frame table entries.
std::string drawInfoPictures(Canvas& sheet, int y);
// Height these pictures need in the UI sheet.
constexpr int kInfoPicturesHeight = 720;
// Frames of each scene animation strip: start, loop and stop, 64 px squares side by side.
constexpr int kClipFrame = 64;
constexpr int kClipStartFrames = 3, kClipLoopFrames = 4, kClipStopFrames = 3;

}  // namespace assetgen
