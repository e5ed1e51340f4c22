/*
 * Owns the injection context in which the reels engine runs and passes size and visibility on to
 * the shared 3D view. Each setup replaces the context of the one before, fills it with the
 * configuration, the geometry and the singletons, and returns the facade. The engine itself may
 * start later than that return, because with a proxy the initialization waits for its callback.
 * Until the first setup there is no context, and the injector reads null.
 */
#include "vuvizodizav/slotreels/api/impl/SlotReels.hpp"

#include "platform/inject/Context.hpp"
#include "vuvizodizav/slotreels/api/impl/ReelsManager.hpp"
#include "vuvizodizav/slotreels/api/vo/SlotReelsConfiguration.hpp"
#include "vuvizodizav/slotreels/intern/config/SlotReelsRLConfig.hpp"
#include "vuvizodizav/slotreels/intern/model/ReelsModel.hpp"
#include "vuvizodizav/slotreels/intern/signal/reel/ReelSignals.hpp"

namespace vuvizodizav::slotreels::api::impl {

SlotReels::SlotReels(std::shared_ptr<platform::scene3d::GpuContextProxy> proxy,
                     std::shared_ptr<platform::scene3d::View3D> view)
    : proxy_(std::move(proxy)), view_(std::move(view)) {}

SlotReels::~SlotReels() {
    if (context_)
        context_->destroy();
}

std::shared_ptr<ReelsManager> SlotReels::setupSlotReels(
    std::shared_ptr<vo::SlotReelsConfiguration> config, std::shared_ptr<vo::Reels3DVO> model3D,
    bool touchEnabled) {
    if (context_)
        context_->destroy();
    context_ = platform::inject::Context::create();
    auto& in = context_->injector();
    // Signals the facade asks for become the context's shared instances.
    in.setFallbackProvider(std::make_shared<intern::config::DefaultFallbackProvider>());
    if (view_)
        in.mapValue(view_);
    in.mapValue(std::move(config));
    in.mapValue(std::move(model3D));
    in.mapSingleton<intern::signal::reel::ReelsStopped>();
    in.mapSingleton<intern::model::ReelsModel>();
    in.mapSingleton<ReelsManager>();
    // Stored before the context initializes, since CreateReelsCommand copies the flag from the
    // model to every reel it builds.
    in.getInstance<intern::model::ReelsModel>()->setTouchable(touchEnabled);
    auto facade = in.getInstance<ReelsManager>();
    context_->configure<intern::config::SlotReelsRLConfigiOS, intern::config::SlotReelsRLConfig>();
    if (view_) {
        roots_.addScene(view_->scene());
        roots_.connect(context_);
    }
    // The callback must not keep the context alive: if another setup or the destructor has ended
    // it by then, the lock or the destroyed check turns the callback into a no-op.
    std::weak_ptr<platform::inject::Context> weak = context_;
    auto build = [weak] {
        if (auto context = weak.lock(); context && !context->destroyed())
            context->initialize();
    };
    if (proxy_)
        proxy_->whenCreated(build);
    else
        build();
    return facade;
}

void SlotReels::setReelsVisible(bool visible) {
    setVisible(visible);
    if (view_)
        view_->setVisible(visible);
}

platform::inject::Injector* SlotReels::injector() const {
    return context_ ? &context_->injector() : nullptr;
}

void SlotReels::setViewWidth(float width) {
    if (!view_)
        return;
    // Changing a copy and writing it back keeps the other viewport fields as they were.
    auto vp = view_->viewport();
    vp.width = width;
    view_->setViewport(vp);
}

void SlotReels::setViewHeight(float height) {
    if (!view_)
        return;
    auto vp = view_->viewport();
    vp.height = height;
    view_->setViewport(vp);
}

}  // namespace vuvizodizav::slotreels::api::impl
