#pragma once

#include <memory>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Touch.hpp"

namespace platform::display {

// A tappable picture: shows the down state (or shrinks) while pressed and dispatches
// DisplayEvents::TRIGGERED, bubbling, when a touch that began on it ends over it.
class Button : public DisplayObjectContainer {
  public:
    // Throws ArgumentError without an up state.
    explicit Button(std::shared_ptr<Texture> upState, std::shared_ptr<Texture> downState = nullptr);

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Scale of the picture while pressed (around its centre); 0.9 without a down state.
    float scaleWhenDown() const { return scaleWhenDown_; }
    void setScaleWhenDown(float s) { scaleWhenDown_ = s; }
    float alphaWhenDisabled() const { return alphaWhenDisabled_; }
    void setAlphaWhenDisabled(float a);
    void setUpState(std::shared_ptr<Texture> t);
    void setDownState(std::shared_ptr<Texture> t) { down_ = std::move(t); }
    bool isDown() const { return pressed_; }
    const std::shared_ptr<Image>& image() const { return image_; }

  private:
    void onTouch(const TouchEvent& e);
    void setPressed(bool pressed);

    std::shared_ptr<Texture> up_;
    std::shared_ptr<Texture> down_;
    std::shared_ptr<Sprite> contents_;
    std::shared_ptr<Image> image_;
    float scaleWhenDown_;
    float alphaWhenDisabled_ = 0.5f;
    bool enabled_ = true;
    bool pressed_ = false;
};

}  // namespace platform::display
