/*
 * Keeps a stage's size, colour and redraw state, and sends RESIZE to its listeners. A frame is due
 * when a flag on the stage is set or when the shared epoch differs from the one stored at the last
 * draw. RESIZE goes out at once on a size change, or from a zero-delay timer that announceSize()
 * starts; a size change cancels that timer first.
 */
#include "platform/display/Stage.hpp"

namespace platform::display {

Stage::Stage(float width, float height) : stageWidth_(width), stageHeight_(height) {
    isStage_ = true;
    drawnEpoch_ = epoch();
}

std::uint64_t& Stage::epoch() {
    static std::uint64_t value = 0;
    return value;
}

void Stage::requestFrameEverywhere() {
    ++epoch();
}

void Stage::markDrawn() {
    redraw_ = false;
    changed_ = false;
    drawnEpoch_ = epoch();
}

void Stage::setColor(std::uint32_t rgb) {
    if (color_ == rgb)
        return;
    color_ = rgb;
    redraw_ = true;
}

Stage::~Stage() {
    cancelAnnouncement();
}

void Stage::setStageSize(float width, float height) {
    if (width == stageWidth_ && height == stageHeight_)
        return;
    stageWidth_ = width;
    stageHeight_ = height;
    redraw_ = true;
    cancelAnnouncement();
    dispatchResize();
}

void Stage::announceSize() {
    if (announcing())
        return;
    scheduler_ = &core::Timebase::scheduler();
    schedulerAlive_ = scheduler_->lifetime();
    // The destructor cancels the timer, so the stage is alive whenever it fires.
    announcement_ = scheduler_->setTimeout(0, [this] {
        announcement_ = 0;
        dispatchResize();
    });
}

bool Stage::announcing() const {
    // The lifetime is tested before the call because scheduler_ is a bare pointer that may outlast
    // its scheduler.
    return announcement_ && schedulerAlive_ && scheduler_->isPending(announcement_);
}

void Stage::cancelAnnouncement() {
    if (announcement_ && schedulerAlive_)
        scheduler_->cancel(announcement_);
    announcement_ = 0;
}

void Stage::dispatchResize() {
    core::Event e(RESIZE);
    dispatchEvent(e);
}

DisplayObject* Stage::hitTest(Point local) {
    if (!visible() || !touchable())
        return nullptr;
    // The right and bottom edges lie outside: on a stage 800 wide, x = 799.5 can hit and x = 800
    // misses.
    if (local.x < 0 || local.y < 0 || local.x >= stageWidth_ || local.y >= stageHeight_)
        return nullptr;
    if (DisplayObject* hit = DisplayObjectContainer::hitTest(local))
        return hit;
    return this;
}

}  // namespace platform::display
