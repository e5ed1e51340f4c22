#include "kx7/utils/ScreenInfo.hpp"

#include <algorithm>
#include <string_view>

#include "platform/display/Stage.hpp"

namespace kx7::utils {

namespace {

using platform::display::Rect;

// Devices whose visible bounds leave out the status bar the full bounds include.
bool reportsVisibleBounds(std::string_view os) {
    for (std::string_view name : {"iPad", "iPhone", "iPod"})
        if (os.find(name) != std::string_view::npos)
            return true;
    return false;
}

const char* orientationOf(double width, double height) {
    return width < height ? ScreenInfo::PORTRAIT : ScreenInfo::LANDSCAPE;
}

unsigned wholePixels(float size) {
    return size > 0 ? unsigned(size) : 0u;
}

}  // namespace

ScreenInfo::ScreenInfo(platform::display::DisplayObject& root, std::function<void()> init,
                       Callback addedToStage, Callback resize, std::optional<MainScreen> screen)
    : init_(std::move(init)), addedToStage_(std::move(addedToStage)), resize_(std::move(resize)) {
    addedConnection_ =
        root.addEventListener(platform::display::DisplayEvents::ADDED_TO_STAGE,
                              [this](platform::core::Event& e) { onAddedToStage(e); });
    if (screen)
        screenBounds_ =
            reportsVisibleBounds(screen->osDescription) ? screen->visibleBounds : screen->bounds;
}

void ScreenInfo::onAddedToStage(platform::core::Event& event) {
    addedConnection_.disconnect();
    Callback added = std::move(addedToStage_);
    addedToStage_ = {};
    auto* root = dynamic_cast<platform::display::DisplayObject*>(event.currentTarget());
    platform::display::Stage* stage = root ? root->stage() : nullptr;
    if (!resizedAlready_ && stage) {
        // The classic stage is already top-left aligned and unscaled: it covers the back buffer
        // in pixels, so there is no mode to set. The stage reports its size on the next turn
        // of the loop, or sooner when the window changes first.
        stage_ = stage->shared_from_this();
        resizeConnection_ =
            stage->addEventListener(RESIZE, [this](platform::core::Event& e) { onResize(e); });
        stage->announceSize();
    } else if (resizedAlready_) {
        init_();
    }
    if (added)
        added(event);
}

void ScreenInfo::onResize(platform::core::Event& event) {
    resizeConnection_.disconnect();
    Callback resized = std::move(resize_);
    resize_ = {};
    resizedAlready_ = true;

    auto* stage = dynamic_cast<platform::display::Stage*>(event.currentTarget());
    if (!stage) {
        auto locked = stage_.lock();
        stage = dynamic_cast<platform::display::Stage*>(locked.get());
    }
    const unsigned fullWidth = stage ? wholePixels(stage->stageWidth()) : 0u;
    const unsigned fullHeight = stage ? wholePixels(stage->stageHeight()) : 0u;
    const Rect bounds = screenBounds_.value_or(Rect{0, 0, float(fullWidth), float(fullHeight)});

    orientation_ = orientationOf(fullWidth, fullHeight);
    boundsOrientation_ = orientationOf(bounds.width, bounds.height);
    if (orientation_ == boundsOrientation_) {
        stageHeight_ = std::min<double>(fullHeight, bounds.height);
        stageWidth_ = std::min<double>(fullWidth, bounds.width);
    } else {
        // The bounds were taken in the other orientation.
        stageHeight_ = std::min<double>(fullHeight, bounds.width);
        stageWidth_ = std::min<double>(fullWidth, bounds.height);
    }

    init_();
    if (resized)
        resized(event);
}

}  // namespace kx7::utils
