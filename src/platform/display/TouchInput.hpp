#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/display/Touch.hpp"

union SDL_Event;

namespace platform::display {

class Layer;

// Feeds SDL mouse and finger events to the layers as touches: the left mouse button is one
// touch (id 0; moving without it is HOVER), each finger is a touch of its own. Mouse events
// that SDL makes up from fingers are skipped, so a finger never counts twice. Layers that are
// not started ignore what they get.
class TouchInput {
  public:
    void addLayer(Layer& layer);
    void removeLayer(Layer& layer);
    // Back-buffer size in pixels, to place fingers (SDL gives them from 0 to 1).
    void setSurfaceSize(int width, int height);

    // True when the event was touch input.
    bool handle(const SDL_Event& event);

  private:
    void send(int id, TouchPhase phase, float x, float y);
    int fingerId(std::int64_t finger, bool create);

    std::vector<Layer*> layers_;
    std::vector<std::pair<std::int64_t, int>> fingers_;
    int nextFinger_ = 1;
    int width_ = 0;
    int height_ = 0;
    bool mouseDown_ = false;
};

}  // namespace platform::display
