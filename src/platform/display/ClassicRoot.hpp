#pragma once

#include "platform/display/Layer.hpp"

namespace platform::display {

// The classic display tree: a content-light root drawn above the GPU layers, for the
// application root, the splash picture and native controls. Its stage is in back-buffer pixels
// and covers the whole back buffer; it has the same container and event model as any layer.
// The owner draws it after the GPU layers.
class ClassicRoot : public Layer {
  public:
    ClassicRoot(gpu::Painter& painter, int width, int height, RootFactory rootFactory = {})
        : Layer(painter, {0, 0, float(width), float(height)}, std::move(rootFactory)) {}

    // The back buffer's new size; the stage reports it with its resize event.
    void resize(int width, int height) {
        setViewport({0, 0, float(width), float(height)});
        stage().setStageSize(float(width), float(height));
    }
};

}  // namespace platform::display
