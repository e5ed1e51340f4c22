#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/EventDispatcher.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/RenderSupport.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Touch.hpp"
#include "platform/gpu/Painter.hpp"
#include "platform/gpu/RecordingPainter.hpp"

namespace platform::display {

// One instance of the 2D framework drawing into the shared context: a stage of a set design
// size shown in a viewport of the back buffer, its juggler, its touch input and its root
// object. Several layers draw one after another between the owner's clear and present; a layer
// never clears or presents by itself.
class Layer : public core::EventDispatcher {
  public:
    // Dispatched on the layer when the root object was made and put on the stage.
    static constexpr const char* ROOT_CREATED = "rootCreated";

    using RootFactory = std::function<std::shared_ptr<DisplayObject>()>;

    // viewport: pixels of the back buffer; the stage starts at the viewport's size.
    Layer(gpu::Painter& painter, const Rect& viewportPx, RootFactory rootFactory = {});
    ~Layer() override;

    Stage& stage() { return *stage_; }
    const std::shared_ptr<Stage>& stagePtr() const { return stage_; }
    Juggler& juggler() { return *juggler_; }
    const std::shared_ptr<Juggler>& jugglerPtr() const { return juggler_; }
    // None until the first start().
    const std::shared_ptr<DisplayObject>& root() const { return root_; }
    gpu::Painter& painter() const { return *painter_; }

    const Rect& viewport() const { return viewport_; }
    void setViewport(const Rect& viewportPx) {
        viewport_ = viewportPx;
        stage_->requestFrame();
    }

    // The first start makes the root object. Only a started layer advances and takes input.
    void start();
    void stop();
    bool isStarted() const { return started_; }

    // Advances the juggler to the Timebase clock and draws one frame.
    void nextFrame();
    // The same without drawing: the owner draws only when needsRedraw() says so.
    void advance();
    void advanceTime(double seconds);
    // Draws the stage into the viewport (also when stopped).
    void render();
    // Something on the stage changed since the last render().
    bool needsRedraw() const { return stage_->needsRedraw(); }
    bool needsFullRedraw() const { return stage_->needsFullRedraw(); }

    // For a frame that redraws only what changed: records what the stage draws now (nothing
    // reaches the painter), then tells where, in back-buffer pixels, that differs from what the
    // last render() drew: adds a box of whole pixels around each quad that differs (none when
    // nothing does), or false when the two cannot be compared and the whole viewport may have
    // changed. The next render() keeps the record for the next comparison.
    void recordFrame();
    bool changedAreas(std::vector<Rect>& boxes) const;
    // The recorded frame draws what the last render() drew: the stage counts as drawn.
    void keepDrawn();
    // Draws on the next frame even when nothing on the stage changed.
    void requestFrame() { stage_->requestFrame(); }

    // A touch in back-buffer pixels; ignored unless started.
    void injectTouch(int id, TouchPhase phase, float pixelX, float pixelY);
    // Stage units of a back-buffer pixel position.
    Point toStage(float pixelX, float pixelY) const;

    // The layer made current last (none when it is gone).
    static Layer* current();
    void makeCurrent();

  private:
    gpu::Painter* painter_;
    Rect viewport_;
    RootFactory rootFactory_;
    std::shared_ptr<Stage> stage_;
    std::shared_ptr<Juggler> juggler_;
    std::shared_ptr<DisplayObject> root_;
    RenderSupport support_;
    // What recordFrame() saw, and what the last render() drew when it was recorded.
    struct Record {
        std::vector<gpu::RecordingPainter::Call> calls;
        std::vector<gpu::RecordingPainter::Quad> quads;
    };
    std::unique_ptr<gpu::RecordingPainter> recorder_;
    std::unique_ptr<RenderSupport> recordSupport_;
    Record drawn_;
    bool recorded_ = false;
    bool drawnKnown_ = false;
    TouchProcessor touches_;
    bool started_ = false;
};

}  // namespace platform::display
