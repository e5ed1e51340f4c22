#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

// An RGBA8 picture with the few drawing operations the sample art needs.
class Canvas {
  public:
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

    void set(int x, int y, Rgba c);
    Rgba get(int x, int y) const;
    void fillRect(int x, int y, int w, int h, Rgba c);
    // Vertical gradient from top to bottom colour.
    void gradientRect(int x, int y, int w, int h, Rgba top, Rgba bottom);
    // Anti-aliased disc (coverage by 4x4 subsamples), blended over what is there.
    void disc(double cx, double cy, double radius, Rgba c);
    void blit(const Canvas& src, int x, int y);

    // Throws std::runtime_error when the file cannot be written.
    void writePng(const std::filesystem::path& path) const;
    // Throws std::runtime_error when the file cannot be read as a picture.
    static Canvas readPng(const std::filesystem::path& path);

  private:
    void blend(int x, int y, Rgba c, double coverage);
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
};

// Writes text to a file, creating folders; throws std::runtime_error on failure.
void writeText(const std::filesystem::path& path, const std::string& text);
void writeBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

}  // namespace assetgen
