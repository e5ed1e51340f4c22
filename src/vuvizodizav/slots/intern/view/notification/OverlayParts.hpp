#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Scheduler.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/display/Touch.hpp"
#include "platform/signals/Signal.hpp"
#include "platform/tween/Tween.hpp"

// What the celebration overlays share: clips made of an atlas's frames by prefix, their close
// control and its tap, and the timers and delayed calls a showing owns.
namespace vuvizodizav::slots::intern::view::notification::parts {

using Atlas = std::shared_ptr<platform::display::TextureAtlas>;
using Clip = std::shared_ptr<platform::display::MovieClip>;

// Every frame whose name begins with prefix, atlas after atlas, each in name order; none when
// no atlas has one. Hidden and stopped on its first frame.
Clip clipOf(std::initializer_list<Atlas> atlases, const std::string& prefix, bool loop,
            float fps = 24);

std::shared_ptr<platform::display::Quad> box(float width, float height, std::uint32_t colour,
                                             bool touchable);

// The close image (from the store's atlas, when it has one) at x + 36, y 5 and its hit square
// of twice its size at x, y 5, both named "closeButton", added to the overlay.
void addCloseButton(platform::display::Sprite& overlay, const Atlas& textureAtlas, float x);

// One finger lifted on something named "closeButton".
bool closeTapped(const platform::display::TouchEvent& event);

// The clip shown, running on the clock; a clip that is not there does nothing.
void play(const Clip& clip, const std::shared_ptr<platform::display::Juggler>& clock);
// Stopped on its first frame and hidden; off the clock too when asked.
void rest(const Clip& clip, const std::shared_ptr<platform::display::Juggler>& clock,
          bool offClock);

// Each clip rested; see rest().
template <class Clips>
void restAll(const Clips& clips, const std::shared_ptr<platform::display::Juggler>& clock,
             bool offClock) {
    for (const Clip& clip : clips)
        rest(clip, clock, offClock);
}

// A showing's auto close and its close: the timer is stopped, never dropped, by a close that
// may run inside its own tick, then the overlay's close is told.
class Closing {
  public:
    explicit Closing(platform::signals::Signal<>& closeNotification)
        : closeNotification_(closeNotification) {}
    // The close after ms, replacing a running one.
    void autoCloseAfter(std::int64_t ms);
    void stop();
    bool running() const { return timer_ && timer_->running(); }
    void close();

  private:
    platform::signals::Signal<>& closeNotification_;
    std::unique_ptr<platform::core::Timer> timer_;
};

// The delayed calls and tweens of an overlay's showings, cancelled when the overlay goes.
class Owned {
  public:
    ~Owned() { cancel(); }
    // Those that are over are let go first.
    void keep(std::shared_ptr<platform::tween::Tween> tween);
    void cancel();

  private:
    std::vector<std::shared_ptr<platform::tween::Tween>> tweens_;
};

}  // namespace vuvizodizav::slots::intern::view::notification::parts
