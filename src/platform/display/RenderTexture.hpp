#pragma once

#include <memory>
#include <optional>

#include "platform/display/DisplayObject.hpp"
#include "platform/display/RenderSupport.hpp"
#include "platform/display/Texture.hpp"

namespace platform::display {

// A texture that display objects can be drawn into; it starts transparent.
class RenderTexture : public Texture {
  public:
    // Throws ArgumentError for a size below one pixel.
    static std::shared_ptr<RenderTexture> create(gpu::Painter& painter, int width, int height);

    // Draws the object with its own transform (or the given one instead) and alpha on top of
    // what the texture holds. The painter's target returns to the back buffer afterwards, so
    // call this outside a layer's render.
    void draw(DisplayObject& object, std::optional<Matrix2D> matrix = std::nullopt,
              float alpha = 1.f);
    // Makes the texture transparent again.
    void clear();

    RenderTexture(Tag, gpu::Painter& painter, std::shared_ptr<gpu::TextureSource> target);

  private:
    void beginTarget();
    gpu::Painter* painter_;
    RenderSupport support_;
};

}  // namespace platform::display
