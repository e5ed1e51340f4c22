#include "platform/display/Layer.hpp"

#include "platform/core/Scheduler.hpp"

namespace platform::display {

namespace {
Layer* currentLayer = nullptr;

// Made only when someone listens: it runs every frame.
void dispatchEnterFrame(Stage& stage) {
    if (stage.hasEventListener(DisplayEvents::ENTER_FRAME)) {
        core::Event e(DisplayEvents::ENTER_FRAME);
        stage.dispatchEvent(e);
    }
}
}  // namespace

Layer::Layer(gpu::Painter& painter, const Rect& viewportPx, RootFactory rootFactory)
    : painter_(&painter),
      viewport_(viewportPx),
      rootFactory_(std::move(rootFactory)),
      stage_(std::make_shared<Stage>(viewportPx.width, viewportPx.height)),
      juggler_(std::make_shared<Juggler>()),
      support_(painter),
      touches_(*stage_) {}

Layer::~Layer() {
    if (currentLayer == this)
        currentLayer = nullptr;
}

void Layer::start() {
    if (started_)
        return;
    started_ = true;
    juggler_->resetClock();
    juggler_->advanceToTime(core::Timebase::clock().nowMs());
    if (!root_ && rootFactory_) {
        root_ = rootFactory_();
        if (root_)
            stage_->addChild(root_);
        core::Event e(ROOT_CREATED);
        dispatchEvent(e);
    }
}

void Layer::stop() {
    started_ = false;
    touches_.cancelAll();
}

void Layer::advanceTime(double seconds) {
    juggler_->advanceTime(seconds);
    dispatchEnterFrame(*stage_);
}

void Layer::nextFrame() {
    if (started_) {
        juggler_->advanceToTime(core::Timebase::clock().nowMs());
        dispatchEnterFrame(*stage_);
    }
    render();
}

void Layer::render() {
    support_.begin(nullptr, viewport_, stage_->stageWidth(), stage_->stageHeight());
    stage_->render(support_, 1.f);
    support_.finish();
}

Point Layer::toStage(float pixelX, float pixelY) const {
    float sx = viewport_.width > 0 ? stage_->stageWidth() / viewport_.width : 1;
    float sy = viewport_.height > 0 ? stage_->stageHeight() / viewport_.height : 1;
    return {(pixelX - viewport_.x) * sx, (pixelY - viewport_.y) * sy};
}

void Layer::injectTouch(int id, TouchPhase phase, float pixelX, float pixelY) {
    if (!started_)
        return;
    Point p = toStage(pixelX, pixelY);
    touches_.process(id, phase, p.x, p.y);
}

Layer* Layer::current() {
    return currentLayer;
}

void Layer::makeCurrent() {
    currentLayer = this;
}

}  // namespace platform::display
