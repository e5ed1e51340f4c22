#pragma once

#include <memory>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/TextureAtlas.hpp"

namespace vuvizodizav::slots::intern::view::notification {

// The spinning coin of a slow request, over its backdrop; it never takes touches.
class LoadingCoin : public platform::display::Sprite {
  public:
    static constexpr const char* kFramePrefix = "Duzider_Final Color Output00";
    static constexpr float kFps = 14;

    // Without coin frames only the backdrop shows.
    void init(const std::shared_ptr<platform::display::TextureAtlas>& textureAtlas,
              std::shared_ptr<platform::display::DisplayObject> background);
    void scaleCoin(float factor);
    // The coin turns on this frame clock, added once however often it is asked.
    void rotateCoin(const std::shared_ptr<platform::display::Juggler>& clock);
    void stopAnimation();
    void disable() { setTouchable(false); }
    bool spinning() const { return spinning_; }
    const std::shared_ptr<platform::display::MovieClip>& coin() const { return coin_; }

  private:
    std::shared_ptr<platform::display::DisplayObject> background_;
    std::shared_ptr<platform::display::MovieClip> coin_;
    std::weak_ptr<platform::display::Juggler> clock_;
    bool spinning_ = false;
};

}  // namespace vuvizodizav::slots::intern::view::notification
