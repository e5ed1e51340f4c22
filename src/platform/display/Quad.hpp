#pragma once

#include <cstdint>

#include "platform/display/DisplayObject.hpp"
#include "platform/gpu/Painter.hpp"

namespace platform::display {

// A rectangle of colour; vertex colours may differ for gradients.
class Quad : public DisplayObject {
  public:
    // Colour as 0xRRGGBB.
    Quad(float width, float height, std::uint32_t color = 0xFFFFFF);

    // Changes the size without scaling.
    void setSize(float width, float height);
    float quadWidth() const { return w_; }
    float quadHeight() const { return h_; }

    // All vertices / one vertex (0 TL, 1 TR, 2 BL, 3 BR).
    std::uint32_t color() const { return colors_[0]; }
    void setColor(std::uint32_t rgb);
    std::uint32_t vertexColor(int vertex) const;
    void setVertexColor(int vertex, std::uint32_t rgb);
    float vertexAlpha(int vertex) const;
    void setVertexAlpha(int vertex, float alpha);

    Rect getBounds(const DisplayObject* targetSpace) const override;
    void render(RenderSupport& support, float parentAlpha) override;

  protected:
    // Fills the local corners (position, texture coordinates, premultiplied colour).
    virtual void fillCorners(gpu::Vertex* corners) const;
    void fillColors(gpu::Vertex* corners) const;

    float w_;
    float h_;

  private:
    std::uint32_t colors_[4];
    float alphas_[4] = {1, 1, 1, 1};
};

}  // namespace platform::display
