#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/EventDispatcher.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/Stage.hpp"

namespace kx7::utils {

// What the device reports about its main screen. The desktop build has none: there the window
// is the screen, and its bounds are the stage's own size.
struct MainScreen {
    std::string osDescription;
    platform::display::Rect bounds;         // the whole screen
    platform::display::Rect visibleBounds;  // without the system bars
};

// Measures the usable screen once, when the root first reaches a stage and the stage reports
// its size, then calls the init function.
class ScreenInfo {
  public:
    static constexpr const char* PORTRAIT = "portrait";
    static constexpr const char* LANDSCAPE = "landscape";
    // The stage's size notice.
    static constexpr const char* RESIZE = platform::display::Stage::RESIZE;

    using Callback = platform::core::EventDispatcher::Listener;

    // root must outlive this object (the root owns it). The callbacks are extra listeners of
    // the root's arrival and of the stage's first resize; each is called once.
    ScreenInfo(platform::display::DisplayObject& root, std::function<void()> init,
               Callback addedToStage = {}, Callback resize = {},
               std::optional<MainScreen> screen = std::nullopt);
    ScreenInfo(const ScreenInfo&) = delete;
    ScreenInfo& operator=(const ScreenInfo&) = delete;

    // The measured size, truncated toward zero; 0 before the measurement.
    int stageWidth() const { return int(stageWidth_); }
    int stageHeight() const { return int(stageHeight_); }
    const std::string& orientation() const { return orientation_; }

  private:
    void onAddedToStage(platform::core::Event& event);
    void onResize(platform::core::Event& event);

    std::function<void()> init_;
    Callback addedToStage_;
    Callback resize_;
    bool resizedAlready_ = false;
    std::optional<platform::display::Rect> screenBounds_;
    std::string orientation_;
    std::string boundsOrientation_;
    double stageWidth_ = 0;
    double stageHeight_ = 0;

    std::weak_ptr<platform::display::DisplayObject> stage_;
    platform::core::ScopedConnection addedConnection_;
    platform::core::ScopedConnection resizeConnection_;
};

}  // namespace kx7::utils
