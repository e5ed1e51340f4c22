#pragma once

#include <memory>

#include "platform/display/Quad.hpp"
#include "platform/display/Texture.hpp"

namespace platform::display {

// A textured quad. The colour tints the texture (white shows it as it is).
class Image : public Quad {
  public:
    // Throws ArgumentError without a texture.
    explicit Image(std::shared_ptr<Texture> texture);

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    // Keeps the current size; call readjustSize() to take the new texture's size.
    void setTexture(std::shared_ptr<Texture> texture);
    // Takes the texture's size again.
    void readjustSize();

    // Texture coordinates of a vertex (0 TL, 1 TR, 2 BL, 3 BR) in the texture's 0..1 space.
    Point texCoords(int vertex) const;
    void setTexCoords(int vertex, float u, float v);

    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool on) {
        smoothing_ = on;
        markChanged();
    }

    void render(RenderSupport& support, float parentAlpha) override;

  protected:
    void fillCorners(gpu::Vertex* corners) const override;

  private:
    std::shared_ptr<Texture> texture_;
    Point uv_[4] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    bool smoothing_ = true;
};

}  // namespace platform::display
