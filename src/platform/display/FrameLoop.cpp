/*
 * Decides once per frame whether anything must be drawn, and how much of the back buffer. Layers
 * advance first, then the change tests run; if the buffer survives a present, the layers' changed
 * boxes are merged and just those are cleared and redrawn, unless a whole frame is needed or
 * cheaper. Layers are drawn bottom first with the extra drawings between them, then the overlay,
 * then comes the present. Changes to the setup raise requested_, which a drawn frame lowers.
 */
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

// The current layer count fixes the place: with two layers added, beforeLayer is 2 and the drawing
// runs before the third.
void FrameLoop::addDrawing(std::function<bool()> changed, std::function<void()> draw) {
    drawings_.push_back({layers_.size(), std::move(changed), std::move(draw)});
    requested_ = true;
}

bool FrameLoop::needsRedraw() const {
    if (requested_ || (output_.needsFrame && output_.needsFrame()))
        return true;
    // The test is called unchecked, so addDrawing() needs a callable one; the overlay's may be
    // empty.
    for (const Drawing& d : drawings_)
        if (d.changed())
            return true;
    if (overlayChanged_ && overlayChanged_())
        return true;
    return std::any_of(layers_.begin(), layers_.end(),
                       [](const Layer* layer) { return layer->needsRedraw(); });
}

// Extra drawings and the overlay report no areas, so having any drawing at all, or a changed
// overlay, rules out a partial frame.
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

// In double because 4097 by 4097 pixels already exceeds what a float counts exactly.
double area(const gpu::Rect& r) {
    return double(r.width) * double(r.height);
}

// Boxes that merely touch, such as x 0..10 and 10..20, do not overlap.
bool overlap(const gpu::Rect& a, const gpu::Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

// What drawing one more rectangle costs, in pixels drawn: its share of every draw call.
constexpr double kAreaCost = 32 * 32;
// Past this share of the screen, one whole frame is cheaper than its pieces.
constexpr double kMostShare = 0.6;
// Enough for the stars of the lobby's backdrop to be drawn mostly apart.
constexpr std::size_t kMostAreas = 100;
// Past this many changed quads (a launch's warp stars), merging them costs more than it saves.
constexpr std::size_t kMostBoxes = 4 * kMostAreas;

}  // namespace

// Two 10x10 boxes at (0,0) and (30,0) unite to 400 pixels, within 200 + 1024, and merge. At (0,0)
// and (100,100) the union is 12100, so they stay apart unless too many boxes remain and slack
// doubles up to 16384. One box is accepted even when most is 0, or the loop could not end.
void mergeAreas(std::vector<gpu::Rect>& boxes, std::size_t most) {
    for (double slack = kAreaCost;; slack *= 2) {
        bool merged = true;
        // Repeats because a grown box may now reach one at a lower index.
        while (merged) {
            merged = false;
            for (std::size_t i = 0; i < boxes.size(); ++i) {
                for (std::size_t j = i + 1; j < boxes.size();) {
                    const gpu::Rect u = unite(boxes[i], boxes[j]);
                    if (overlap(boxes[i], boxes[j]) ||
                        area(u) <= area(boxes[i]) + area(boxes[j]) + slack) {
                        boxes[i] = u;
                        boxes[j] = boxes.back();
                        boxes.pop_back();
                        merged = true;
                        // The grown box may now reach one passed before.
                        j = i + 1;
                    } else {
                        ++j;
                    }
                }
            }
        }
        if (boxes.size() <= std::max<std::size_t>(most, 1))
            return;
    }
}

bool FrameLoop::frame() {
    for (Layer* layer : layers_)
        layer->advance();
    if (!needsRedraw())
        return false;
    areas_.clear();
    bool whole = true;
    if (output_.keepsBackBuffer && output_.keepsBackBuffer()) {
        for (Layer* layer : layers_)
            layer->recordFrame();
        if (!wholeFrameNeeded()) {
            gpu::Rect screen;
            for (Layer* layer : layers_) {
                screen = screen.isEmpty() ? layer->viewport() : unite(screen, layer->viewport());
                // A layer that cannot place its changes has its whole viewport redrawn.
                if (!layer->changedAreas(areas_) && !layer->viewport().isEmpty())
                    areas_.push_back(layer->viewport());
            }
            if (areas_.empty()) {
                // Changes that draw the same quads: the back buffer already shows them.
                for (Layer* layer : layers_)
                    layer->keepDrawn();
                return false;
            }
            if (areas_.size() <= kMostBoxes) {
                mergeAreas(areas_, kMostAreas);
                double covered = 0;
                for (const gpu::Rect& a : areas_)
                    covered += area(a);
                // On a 1000x500 screen the limit is 300000 pixels. A single area stays partial
                // whatever its size.
                whole = covered > kMostShare * area(screen) && areas_.size() > 1;
            }
        }
    }
    if (whole) {
        areas_.clear();
        lastArea_.reset();
    } else {
        gpu::Rect bounds = areas_.front();
        for (const gpu::Rect& a : areas_)
            bounds = unite(bounds, a);
        lastArea_ = bounds;
    }
    // Lowered before drawing, so a request made by a callback during this frame leads to another.
    requested_ = false;
    if (output_.clear) {
        if (whole) {
            output_.clear(std::nullopt);
        } else {
            for (const gpu::Rect& a : areas_)
                output_.clear(a);
        }
    }
    if (!whole) {
        for (Layer* layer : layers_)
            layer->painter().limitBackBuffer(areas_);
    }
    renderAll();
    if (drawOverlay_)
        drawOverlay_();
    // The limit stays until the overlay is drawn, since pixels outside the areas were not cleared.
    if (!whole) {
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
    // Runs one step past the last layer for drawings added after all of them.
    for (std::size_t i = 0; i <= layers_.size(); ++i) {
        for (; drawing != drawings_.end() && drawing->beforeLayer <= i; ++drawing)
            drawing->draw();
        if (i < layers_.size())
            layers_[i]->render();
    }
}

}  // namespace platform::display
