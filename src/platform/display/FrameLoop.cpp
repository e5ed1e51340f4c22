#include "platform/display/FrameLoop.hpp"

#include <algorithm>

#include "platform/display/Layer.hpp"

namespace platform::display {

FrameLoop::FrameLoop(Output output) : output_(std::move(output)) {
    layers_.reserve(4);
}

void FrameLoop::add(Layer& layer) {
    if (std::find(layers_.begin(), layers_.end(), &layer) == layers_.end())
        layers_.push_back(&layer);
    requested_ = true;
}

void FrameLoop::remove(const Layer& layer) {
    auto it = std::find(layers_.begin(), layers_.end(), &layer);
    if (it == layers_.end())
        return;
    layers_.erase(it);
    // What it drew is still in the back buffer.
    requested_ = true;
}

void FrameLoop::setOverlay(std::function<bool()> changed, std::function<void()> draw) {
    overlayChanged_ = std::move(changed);
    drawOverlay_ = std::move(draw);
    requested_ = true;
}

void FrameLoop::addDrawing(std::function<bool()> changed, std::function<void()> draw) {
    drawings_.push_back({layers_.size(), std::move(changed), std::move(draw)});
    requested_ = true;
}

bool FrameLoop::needsRedraw() const {
    if (requested_ || (output_.needsFrame && output_.needsFrame()))
        return true;
    for (const Drawing& d : drawings_)
        if (d.changed())
            return true;
    if (overlayChanged_ && overlayChanged_())
        return true;
    return std::any_of(layers_.begin(), layers_.end(),
                       [](const Layer* layer) { return layer->needsRedraw(); });
}

bool FrameLoop::wholeFrameNeeded() const {
    if (requested_ || (output_.needsFrame && output_.needsFrame()) || !drawings_.empty())
        return true;
    if (overlayChanged_ && overlayChanged_())
        return true;
    return std::any_of(layers_.begin(), layers_.end(),
                       [](const Layer* layer) { return layer->needsFullRedraw(); });
}

namespace {
gpu::Rect unite(const gpu::Rect& a, const gpu::Rect& b) {
    const float l = std::min(a.x, b.x), t = std::min(a.y, b.y);
    return {l, t, std::max(a.right(), b.right()) - l, std::max(a.bottom(), b.bottom()) - t};
}
}  // namespace

bool FrameLoop::frame() {
    for (Layer* layer : layers_)
        layer->advance();
    if (!needsRedraw())
        return false;
    std::optional<gpu::Rect> area;
    if (output_.keepsBackBuffer && output_.keepsBackBuffer()) {
        for (Layer* layer : layers_)
            layer->recordFrame();
        if (!wholeFrameNeeded()) {
            gpu::Rect changed;
            for (Layer* layer : layers_) {
                const gpu::Rect c = layer->changedArea();
                if (!c.isEmpty())
                    changed = changed.isEmpty() ? c : unite(changed, c);
            }
            if (changed.isEmpty()) {
                // Changes that draw the same quads: the back buffer already shows them.
                for (Layer* layer : layers_)
                    layer->keepDrawn();
                return false;
            }
            area = changed;
        }
    }
    requested_ = false;
    lastArea_ = area;
    if (output_.clear)
        output_.clear(area);
    if (area) {
        for (Layer* layer : layers_)
            layer->painter().limitBackBuffer(area);
    }
    renderAll();
    if (drawOverlay_)
        drawOverlay_();
    if (area) {
        for (Layer* layer : layers_)
            layer->painter().limitBackBuffer(std::nullopt);
    }
    if (output_.present)
        output_.present();
    ++presents_;
    return true;
}

void FrameLoop::renderAll() {
    auto drawing = drawings_.begin();
    for (std::size_t i = 0; i <= layers_.size(); ++i) {
        for (; drawing != drawings_.end() && drawing->beforeLayer <= i; ++drawing)
            drawing->draw();
        if (i < layers_.size())
            layers_[i]->render();
    }
}

}  // namespace platform::display
