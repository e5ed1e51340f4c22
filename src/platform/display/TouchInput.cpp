/*
 * Translates SDL mouse and finger events into touches in surface pixels and passes them to the
 * registered layers. The left mouse button is touch 0, and fingers get small ids that last from
 * down to up. Finger positions depend on the size given to setSurfaceSize, so it must be set
 * before finger input arrives.
 */
#include "platform/display/TouchInput.hpp"

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/display/Layer.hpp"

namespace platform::display {

// Adding a layer twice has no effect, so it gets a touch once. The list holds plain pointers: a
// layer must be removed before it is destroyed.
void TouchInput::addLayer(Layer& layer) {
    if (std::find(layers_.begin(), layers_.end(), &layer) == layers_.end())
        layers_.push_back(&layer);
}

void TouchInput::removeLayer(Layer& layer) {
    layers_.erase(std::remove(layers_.begin(), layers_.end(), &layer), layers_.end());
}

void TouchInput::setSurfaceSize(int width, int height) {
    width_ = width;
    height_ = height;
}

void TouchInput::send(int id, TouchPhase phase, float x, float y) {
    // A listener may add or remove layers during the loop, which would invalidate iterators into
    // layers_ itself.
    auto layers = layers_;
    for (Layer* l : layers)
        l->injectTouch(id, phase, x, y);
}

int TouchInput::fingerId(std::int64_t finger, bool create) {
    for (auto& [f, id] : fingers_)
        if (f == finger)
            return id;
    // Only a finger going down may claim an id; motion or release of an unknown finger gives -1.
    if (!create)
        return -1;
    fingers_.emplace_back(finger, nextFinger_++);
    return fingers_.back().second;
}

bool TouchInput::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL also reports touches as mouse events under this id; taking them would count a
            // finger twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                return false;
            mouseDown_ = true;
            send(0, TouchPhase::BEGAN, float(e.button.x), float(e.button.y));
            return true;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                return false;
            mouseDown_ = false;
            send(0, TouchPhase::ENDED, float(e.button.x), float(e.button.y));
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID)
                return false;
            send(0, mouseDown_ ? TouchPhase::MOVED : TouchPhase::HOVER, float(e.motion.x),
                 float(e.motion.y));
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            bool down = e.type == SDL_FINGERDOWN;
            int id = fingerId(std::int64_t(e.tfinger.fingerId), down);
            // Still reported as handled, though no layer hears of it.
            if (id < 0)
                return true;
            // SDL gives finger positions as fractions of the window: 0.25 on a surface 800 wide is
            // 200.
            float x = e.tfinger.x * float(width_), y = e.tfinger.y * float(height_);
            TouchPhase phase = down                         ? TouchPhase::BEGAN
                               : e.type == SDL_FINGERMOTION ? TouchPhase::MOVED
                                                            : TouchPhase::ENDED;
            send(id, phase, x, y);
            // Forgotten after sending, so the same finger gets a fresh id when it next goes down.
            if (phase == TouchPhase::ENDED)
                fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(),
                                              [&](const auto& p) { return p.second == id; }),
                               fingers_.end());
            return true;
        }
        default:
            return false;
    }
}

}  // namespace platform::display
