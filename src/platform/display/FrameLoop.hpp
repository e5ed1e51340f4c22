#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/gpu/Geometry.hpp"

namespace platform::display {

class Layer;

// The frame of one back buffer: the layers drawn into it, bottom first, and what their owner
// draws on top. A frame advances the started layers and then clears, draws everything and
// presents only when a layer changed, the overlay changed or a frame was requested: the back
// buffer keeps the last frame otherwise, so a still screen costs a few checks and no
// allocation. When a present leaves the back buffer as drawn, a frame whose changes a
// comparison of the layers' quads can place clears and redraws only their areas: a few
// rectangles that do not overlap, so that stars moving all over a still backdrop cost their
// own pixels and not the screen's.
class FrameLoop {
  public:
    struct Output {
        // Clears the back buffer before the layers draw: all of it, or those pixels (top row
        // first).
        std::function<void(const std::optional<gpu::Rect>& pixels)> clear;
        std::function<void()> present;
        // The output itself needs a whole frame (new, resized or lost back buffer); optional.
        std::function<bool()> needsFrame;
        // A present leaves the back buffer as drawn; optional (no).
        std::function<bool()> keepsBackBuffer;
    };

    explicit FrameLoop(Output output);

    // Not owned; a layer must be removed before it goes.
    void add(Layer& layer);
    void remove(const Layer& layer);
    // Drawn after the layers on every drawn frame; changed says whether it needs a frame.
    void setOverlay(std::function<bool()> changed, std::function<void()> draw);
    // Drawn between the layers added before and those added after (a 3D view between 2D
    // layers); changed says whether it needs a frame, which is then drawn whole.
    void addDrawing(std::function<bool()> changed, std::function<void()> draw);

    void requestFrame() { requested_ = true; }
    bool needsRedraw() const;
    // One frame; whether it was drawn and presented.
    bool frame();
    std::uint64_t presents() const { return presents_; }
    // The pixels the last drawn frame redrew (the bounds of its areas); none: all of them.
    const std::optional<gpu::Rect>& lastArea() const { return lastArea_; }
    // Its areas, none overlapping another; empty when it redrew all.
    const std::vector<gpu::Rect>& lastAreas() const { return areas_; }

  private:
    bool wholeFrameNeeded() const;

    Output output_;
    void renderAll();

    struct Drawing {
        std::size_t beforeLayer;
        std::function<bool()> changed;
        std::function<void()> draw;
    };
    std::vector<Layer*> layers_;
    std::vector<Drawing> drawings_;
    std::function<bool()> overlayChanged_;
    std::function<void()> drawOverlay_;
    bool requested_ = true;
    std::uint64_t presents_ = 0;
    std::optional<gpu::Rect> lastArea_;
    // Reused from frame to frame.
    std::vector<gpu::Rect> areas_;
};

// Merges boxes of whole pixels into rectangles that do not overlap, joining two whenever the
// pixels their union adds cost less than drawing them apart, and more as long as there are more
// than `most`.
void mergeAreas(std::vector<gpu::Rect>& boxes, std::size_t most);

}  // namespace platform::display
