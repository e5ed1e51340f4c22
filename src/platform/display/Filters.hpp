#pragma once

#include <cstdint>

#include "platform/gpu/Painter.hpp"

namespace platform::display {

// Changes how a display object is drawn (see DisplayObject::setFilters). One filter may sit on
// several objects at once.
class FragmentFilter {
  public:
    virtual ~FragmentFilter() = default;
    FragmentFilter(const FragmentFilter&) = delete;
    FragmentFilter& operator=(const FragmentFilter&) = delete;

  protected:
    FragmentFilter() = default;
};

// Transforms the colours of the object and everything in it, in the sprite shader: no extra
// pass, no texture.
class ColorMatrixFilter : public FragmentFilter {
  public:
    explicit ColorMatrixFilter(const gpu::ColorMatrix& matrix = {}) : matrix_(matrix) {}

    const gpu::ColorMatrix& matrix() const { return matrix_; }
    // Adds value (-1..1) to red, green and blue, after what the matrix does already.
    void adjustBrightness(float value);

  private:
    gpu::ColorMatrix matrix_;
};

// A soft halo of one colour around the object's shape, drawn under it. The shape is drawn into
// a texture of `resolution` pixels per drawing unit and blurred; the texture is kept until the
// object, its content or its size on screen change, so a still glow costs one quad a frame.
class GlowFilter : public FragmentFilter {
  public:
    // colour 0xRRGGBB; alpha above 1 makes the halo denser near the shape; blur 1 spreads it
    // about six drawing units.
    explicit GlowFilter(std::uint32_t color = 0xFFFF00, float alpha = 1, float blur = 1,
                        float resolution = 0.5f);

    std::uint32_t color() const { return color_; }
    float alpha() const { return alpha_; }
    float blur() const { return blur_; }
    float resolution() const { return resolution_; }

  private:
    std::uint32_t color_;
    float alpha_;
    float blur_;
    float resolution_;
};

}  // namespace platform::display
