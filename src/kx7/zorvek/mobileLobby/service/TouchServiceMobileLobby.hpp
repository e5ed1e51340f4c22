#pragma once

#include <memory>
#include <string>

#include "platform/inject/Logger.hpp"
#include "platform/inject/View.hpp"
#include "platform/signals/Signal.hpp"

namespace platform::gesture {
class DisplayTouchFeed;
class SwipeGesture;
}  // namespace platform::gesture

namespace kx7::zorvek::mobileLobby::service {

// The lobby's swipe input.
class ITouchService {
  public:
    virtual ~ITouchService() = default;
    // The recognized swipe's direction, "right" or "left".
    virtual platform::signals::Signal<std::string>& keyCodeSignal() = 0;
    virtual void initTouch() = 0;
    virtual void destroy() = 0;
};

// One-finger horizontal swipes over the whole classic stage of the context view.
class TouchServiceMobileLobby final : public ITouchService {
  public:
    TouchServiceMobileLobby(std::shared_ptr<platform::inject::Logger> logger,
                            std::weak_ptr<platform::inject::View> contextView);
    ~TouchServiceMobileLobby() override;

    platform::signals::Signal<std::string>& keyCodeSignal() override { return mKeyCode; }
    // Replaces a recognizer set up before. Without a stage under the context view it logs and
    // sets up nothing.
    void initTouch() override;
    void destroy() override;

    bool hasRecognizer() const { return mSwipe != nullptr; }
    // What a recognized swipe with this horizontal offset dispatches.
    void swiped(double offsetX);

  private:
    std::shared_ptr<platform::inject::Logger> mLogger;
    std::weak_ptr<platform::inject::View> mContextView;
    std::shared_ptr<platform::gesture::SwipeGesture> mSwipe;
    std::unique_ptr<platform::gesture::DisplayTouchFeed> mFeed;
    std::shared_ptr<int> mAlive = std::make_shared<int>(0);
    platform::signals::Signal<std::string> mKeyCode;
};

}  // namespace kx7::zorvek::mobileLobby::service
