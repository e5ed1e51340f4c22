/*
 * Holds an RGBA pixel buffer, draws shapes into it, and moves it to and from image files. Pixels
 * sit row by row, four bytes each, with the top row first. Drawing ends in set, which clips to the
 * canvas, so shapes may hang over the edges. Rectangles, gradients and blits overwrite what is
 * there, alpha included, while discs go through blend and mix with it. Two free functions write
 * text or raw bytes to disk, and file failures surface as std::runtime_error.
 */
#include "Canvas.hpp"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace assetgen {

// Every pixel starts as transparent black. Widening width before multiplying keeps the size from
// overflowing int.
Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height * 4, 0) {}

void Canvas::set(int x, int y, Rgba c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
}

// Unlike set, this does no bounds check, so callers must pass coordinates inside the canvas.
Rgba Canvas::get(int x, int y) const {
    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Canvas::fillRect(int x, int y, int w, int h, Rgba c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            set(i, j, c);
}

void Canvas::gradientRect(int x, int y, int w, int h, Rgba top, Rgba bottom) {
    auto mix = [](std::uint8_t a, std::uint8_t b, double t) {
        return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
    };
    for (int j = 0; j < h; ++j) {
        // Dividing by h - 1 makes the last row exactly bottom: with h = 3, t runs 0, 0.5, 1. A
        // single row takes top and avoids dividing by zero.
        double t = h > 1 ? static_cast<double>(j) / (h - 1) : 0;
        Rgba c{mix(top.r, bottom.r, t), mix(top.g, bottom.g, t), mix(top.b, bottom.b, t),
               mix(top.a, bottom.a, t)};
        for (int i = 0; i < w; ++i)
            set(x + i, y + j, c);
    }
}

// Source-over compositing on non-premultiplied colour, with coverage scaling the source alpha.
// Opaque white at coverage 0.5 over opaque black gives sa = 0.5, oa = 1 and channels of 128.
void Canvas::blend(int x, int y, Rgba c, double coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0)
        return;
    Rgba d = get(x, y);
    double sa = c.a / 255.0 * coverage;
    double da = d.a / 255.0;
    double oa = sa + da * (1 - sa);
    auto ch = [&](std::uint8_t s, std::uint8_t dd) {
        // A fully transparent result has no colour to recover, and dividing by oa would fail.
        if (oa <= 0)
            return std::uint8_t{0};
        return static_cast<std::uint8_t>(std::lround((s * sa + dd * da * (1 - sa)) / oa));
    };
    set(x, y,
        {ch(c.r, d.r), ch(c.g, d.g), ch(c.b, d.b),
         static_cast<std::uint8_t>(std::lround(oa * 255))});
}

void Canvas::disc(double cx, double cy, double radius, Rgba c) {
    int x0 = static_cast<int>(std::floor(cx - radius)),
        x1 = static_cast<int>(std::ceil(cx + radius));
    int y0 = static_cast<int>(std::floor(cy - radius)),
        y1 = static_cast<int>(std::ceil(cy + radius));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            int inside = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) {
                    // Tests the centres of a 4x4 grid within the pixel, so edge coverage comes in
                    // sixteenths.
                    double px = x + (sx + 0.5) / 4 - cx, py = y + (sy + 0.5) / 4 - cy;
                    inside += px * px + py * py <= radius * radius;
                }
            blend(x, y, c, inside / 16.0);
        }
    }
}

void Canvas::blit(const Canvas& src, int x, int y) {
    for (int j = 0; j < src.height(); ++j)
        for (int i = 0; i < src.width(); ++i)
            set(x + i, y + j, src.get(i, j));
}

void Canvas::writePng(const std::filesystem::path& path) const {
    std::filesystem::create_directories(path.parent_path());
    if (!stbi_write_png(path.c_str(), width_, height_, 4, pixels_.data(), width_ * 4)) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

Canvas Canvas::readPng(const std::filesystem::path& path) {
    int w = 0, h = 0, channels = 0;
    // The final 4 forces RGBA output whatever the file stores, which the w * h * 4 copy below
    // relies on.
    stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data) {
        throw std::runtime_error("cannot read " + path.string());
    }
    Canvas c(w, h);
    c.pixels_.assign(data, data + std::size_t(w) * std::size_t(h) * 4);
    stbi_image_free(data);
    return c;
}

void writeText(const std::filesystem::path& path, const std::string& text) {
    writeBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

void writeBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Also catches a failed open, since writing to an unopened stream sets its error state.
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

}  // namespace assetgen
