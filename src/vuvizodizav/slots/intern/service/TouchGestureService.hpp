#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/core/EventDispatcher.hpp"
#include "platform/core/Scheduler.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/gesture/DisplayTouchFeed.hpp"
#include "platform/gesture/SwipeGesture.hpp"
#include "vuvizodizav/slots/intern/IKeyDownService.hpp"

namespace vuvizodizav::slots::intern::service {

// Turns seven swipes anywhere on the game's stage into key codes. A one-finger swipe down
// counts once a second.
class TouchGestureService : public IKeyDownService {
  public:
    static constexpr std::int64_t kSwipeDownLockMs = 1000;

    // source: the stage (or view) whose touches are watched; thresholdPx: the distance a swipe
    // must cover, in the feed's pixels.
    TouchGestureService(platform::display::DisplayObject& source, double thresholdPx,
                        double pixelsPerUnit = 1.0);
    ~TouchGestureService() override;

    platform::signals::Signal<std::uint32_t>& keyCodeSignal() override { return keyCode_; }
    void destroy() override;
    void toggleListeners(bool on) override;
    bool listening() const { return listening_; }

    struct Row {
        int direction;
        int touches;
        std::uint32_t keyCode;
    };
    static const std::array<Row, 7>& gestureTable();

  private:
    void recognised(std::size_t row);

    std::unique_ptr<platform::gesture::DisplayTouchFeed> feed_;
    std::array<std::shared_ptr<platform::gesture::SwipeGesture>, 7> swipes_;
    std::array<platform::core::ScopedConnection, 7> listeners_;
    platform::signals::Signal<std::uint32_t> keyCode_;
    platform::core::TimerId lock_ = 0;
    bool swipeDownAllowed_ = true;
    bool listening_ = false;
};

}  // namespace vuvizodizav::slots::intern::service
