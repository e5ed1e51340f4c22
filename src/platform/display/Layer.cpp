#include "platform/display/Layer.hpp"

#include <algorithm>
#include <cmath>
#include <span>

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
    advance();
    render();
}

void Layer::advance() {
    if (started_) {
        juggler_->advanceToTime(core::Timebase::clock().nowMs());
        dispatchEnterFrame(*stage_);
    }
}

void Layer::render() {
    support_.begin(nullptr, viewport_, stage_->stageWidth(), stage_->stageHeight());
    stage_->render(support_, 1.f);
    support_.finish();
    stage_->markDrawn();
    drawnKnown_ = recorded_;
    if (recorded_) {
        // Storage is reused: a steady frame keeps without allocating.
        drawn_.calls.assign(recorder_->calls().begin(), recorder_->calls().end());
        drawn_.quads.clear();
        for (const auto& call : recorder_->calls()) {
            const auto quads = recorder_->quads(call);
            drawn_.quads.insert(drawn_.quads.end(), quads.begin(), quads.end());
        }
    }
    recorded_ = false;
}

void Layer::keepDrawn() {
    stage_->markDrawn();
    recorded_ = false;
}

void Layer::recordFrame() {
    if (!recorder_) {
        recorder_ = std::make_unique<gpu::RecordingPainter>();
        recordSupport_ = std::make_unique<RenderSupport>(*recorder_);
    }
    recorder_->clear();
    recordSupport_->begin(nullptr, viewport_, stage_->stageWidth(), stage_->stageHeight());
    stage_->render(*recordSupport_, 1.f);
    recordSupport_->finish();
    recorded_ = true;
}

namespace {
bool sameVertex(const gpu::Vertex& a, const gpu::Vertex& b) {
    return a.x == b.x && a.y == b.y && a.u == b.u && a.v == b.v && a.r == b.r && a.g == b.g &&
           a.b == b.b && a.a == b.a;
}
bool sameQuad(const gpu::RecordingPainter::Quad& a, const gpu::RecordingPainter::Quad& b) {
    for (int i = 0; i < 4; ++i)
        if (!sameVertex(a.v[i], b.v[i]))
            return false;
    return true;
}
// Grows [l, t, r, b] by a quad's corners.
void extend(float box[4], const gpu::RecordingPainter::Quad& q) {
    for (const auto& v : q.v) {
        box[0] = std::min(box[0], v.x);
        box[1] = std::min(box[1], v.y);
        box[2] = std::max(box[2], v.x);
        box[3] = std::max(box[3], v.y);
    }
}
}  // namespace

bool Layer::changedAreas(std::vector<Rect>& boxes) const {
    // A glow drawn again shows through quads that did not move.
    if (!recorded_ || !drawnKnown_ || stage_->needsFullRedraw() || recordSupport_->filtersRedrawn())
        return false;
    const auto& now = recorder_->calls();
    // Stage units to back-buffer pixels, a pixel wider each way for filtering and rounding.
    const float sx = stage_->stageWidth() > 0 ? viewport_.width / stage_->stageWidth() : 1;
    const float sy = stage_->stageHeight() > 0 ? viewport_.height / stage_->stageHeight() : 1;
    const auto add = [&](const float box[4]) {
        const float l = std::floor(viewport_.x + box[0] * sx) - 1;
        const float t = std::floor(viewport_.y + box[1] * sy) - 1;
        const float r = std::ceil(viewport_.x + box[2] * sx) + 1;
        const float b = std::ceil(viewport_.y + box[3] * sy) + 1;
        const Rect area = Rect{l, t, r - l, b - t}.intersection(viewport_);
        if (!area.isEmpty())
            boxes.push_back(area);
    };
    std::size_t before = 0, i = 0, j = 0;
    // Only what goes to the back buffer counts: draws into a glow's texture are done once.
    const auto onScreen = [](const auto& calls, std::size_t& k, std::size_t* quads) {
        for (; k < calls.size() && calls[k].target; ++k)
            if (quads)
                *quads += calls[k].quadCount;
    };
    for (;; ++i, ++j) {
        onScreen(now, i, nullptr);
        onScreen(drawn_.calls, j, &before);
        if (i == now.size() || j == drawn_.calls.size()) {
            if (i != now.size() || j != drawn_.calls.size())
                return false;
            break;
        }
        const auto& a = now[i];
        const auto& b = drawn_.calls[j];
        // Another texture, blend or clip: the order of what overlaps may have changed anywhere.
        // Within a call of the same state, a pixel that no differing quad (old or new) covers
        // is covered by the same quads in the same order, so a count that changed (particles
        // born or gone) is placed by the quads at the positions that differ.
        if (!(a.state == b.state))
            return false;
        const auto quads = recorder_->quads(a);
        const std::span<const gpu::RecordingPainter::Quad> old(drawn_.quads.data() + before,
                                                               b.quadCount);
        for (std::size_t k = 0; k < std::max(quads.size(), old.size()); ++k) {
            const bool isNew = k < quads.size(), wasOld = k < old.size();
            if (isNew && wasOld && sameQuad(quads[k], old[k]))
                continue;
            float box[4] = {INFINITY, INFINITY, -INFINITY, -INFINITY};
            if (isNew)
                extend(box, quads[k]);
            if (wasOld) {
                float was[4] = {INFINITY, INFINITY, -INFINITY, -INFINITY};
                extend(was, old[k]);
                // A quad that moved a little is one box; one that went far (a particle's slot
                // reused) is two.
                if (isNew &&
                    (was[0] > box[2] || box[0] > was[2] || was[1] > box[3] || box[1] > was[3])) {
                    add(was);
                } else {
                    extend(box, old[k]);
                }
            }
            add(box);
        }
        before += b.quadCount;
    }
    return true;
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
