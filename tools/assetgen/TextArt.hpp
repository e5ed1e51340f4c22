#pragma once

#include <filesystem>
#include <string>

#include "Canvas.hpp"

namespace assetgen {

// Writes text in one line, its box's left edge at x and its baseline at y.
void drawText(Canvas& c, const std::filesystem::path& ttf, const std::u32string& text, int size,
              double x, double y, Rgba colour);
// Width of one line of text.
double textWidth(const std::filesystem::path& ttf, const std::u32string& text, int size);

}  // namespace assetgen
