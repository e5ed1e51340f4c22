/*
 * Passes size, clear and present on to a GPU context, or serves them from a bare painter. The
 * constructor decides which, and afterwards just one of context_ and painter_ is set, so each
 * method picks its path by testing one of them. Over a painter the proxy counts as created from
 * the start.
 */
#include "platform/scene3d/GpuContextProxy.hpp"

#include "platform/core/Errors.hpp"
#include "platform/gpu/GpuContext.hpp"

namespace platform::scene3d {

GpuContextProxy::GpuContextProxy(std::shared_ptr<gpu::GpuContext> context)
    : context_(std::move(context)) {
    if (!context_)
        throw core::ArgumentError("a GPU context proxy needs a context");
    // The callback captures a raw this, so it also carries a weak token. Once the proxy is
    // destroyed the token has expired, and the callback returns before touching this.
    std::weak_ptr<const void> alive = alive_;
    context_->whenCreated([this, alive] {
        if (alive.expired())
            return;
        core::Event created(CONTEXT_CREATED);
        dispatchEvent(created);
    });
}

// The painter is not owned and must outlive the proxy.
GpuContextProxy::GpuContextProxy(gpu::Painter& painter, int width, int height)
    : painter_(&painter), width_(width), height_(height) {}

GpuContextProxy::~GpuContextProxy() = default;

bool GpuContextProxy::isCreated() const {
    return painter_ || context_->isCreated();
}

void GpuContextProxy::whenCreated(std::function<void()> fn) {
    if (isCreated()) {
        fn();
        return;
    }
    context_->whenCreated(std::move(fn));
}

gpu::Painter& GpuContextProxy::painter() {
    if (painter_)
        return *painter_;
    if (!context_->isCreated())
        throw core::IllegalOperationError("the GPU context is not created yet");
    return context_->painter();
}

int GpuContextProxy::width() const {
    return painter_ ? width_ : context_->backBufferWidth();
}

int GpuContextProxy::height() const {
    return painter_ ? height_ : context_->backBufferHeight();
}

void GpuContextProxy::setClearColor(std::uint32_t rgb, float alpha) {
    // For example, 0xFF8000 gives 1, 128 / 255 (about 0.5) and 0.
    clear_[0] = float((rgb >> 16) & 0xff) / 255.f;
    clear_[1] = float((rgb >> 8) & 0xff) / 255.f;
    clear_[2] = float(rgb & 0xff) / 255.f;
    clear_[3] = alpha;
    if (context_)
        context_->setClearColor(rgb, alpha);
}

void GpuContextProxy::clear() {
    ++clears_;
    if (context_) {
        context_->clear();
        return;
    }
    gpu::Rect all = viewport();
    // Selects the null target over the full size first, so the clear does not hit whatever target
    // was set before. The colour is multiplied by alpha: red 1 at alpha 0.5 is cleared as 0.5.
    painter_->setTarget(nullptr, all, all.width, all.height);
    painter_->clearTarget(clear_[0] * clear_[3], clear_[1] * clear_[3], clear_[2] * clear_[3],
                          clear_[3]);
}

void GpuContextProxy::present() {
    ++presents_;
    if (context_)
        context_->present();
}

}  // namespace platform::scene3d
