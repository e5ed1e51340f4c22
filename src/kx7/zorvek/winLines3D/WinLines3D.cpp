/*
 * Runs the 3D win lines in an injection context of their own. setupWinLines makes the first
 * mappings and hands back the manager at once, while the pieces wait for the GPU context;
 * configureContext then completes the context and dispatches ConfigureWinLines3D, whose command
 * builds and places them. destroy takes the context down.
 */
#include "kx7/zorvek/winLines3D/WinLines3D.hpp"

#include "kx7/zorvek/winLines3D/impl/config/WinLines3DConfig.hpp"
#include "kx7/zorvek/winLines3D/impl/model/WinLines3DModels.hpp"
#include "kx7/zorvek/winLines3D/impl/service/manager/WinLine3DManager.hpp"
#include "kx7/zorvek/winLines3D/impl/signal/WinLineSignals.hpp"
#include "platform/inject/Context.hpp"
#include "platform/scene3d/GpuContextProxy.hpp"
#include "platform/scene3d/View3D.hpp"
#include "platform/viewbridge/SceneViewTree.hpp"

namespace kx7::zorvek::winLines3D {

WinLines3D::WinLines3D(std::shared_ptr<platform::scene3d::GpuContextProxy> proxy,
                       std::shared_ptr<platform::scene3d::View3D> view)
    : proxy_(std::move(proxy)), view_(std::move(view)) {}

WinLines3D::~WinLines3D() {
    destroy();
}

std::shared_ptr<api::manager::IWinLine3DManager> WinLines3D::setupWinLines(
    std::shared_ptr<api::vo::WinLine3DConfigVO> config,
    std::shared_ptr<api::vo::WinLine3DGeometryVO> geometry,
    std::shared_ptr<api::vo::WinLinesCameraVO> camera) {
    config_ = std::move(config);
    camera_ = std::move(camera);
    // shared_from_this needs a shared_ptr that already owns this object.
    context_ = platform::inject::Context::create(
        std::dynamic_pointer_cast<platform::inject::View>(shared_from_this()));
    auto& in = context_->injector();
    in.mapSingleton<impl::model::WinLines3DConfigModel>();
    in.mapSingleton<impl::signal::IdleableSignal>();
    in.mapSingletonOf<api::manager::IWinLine3DManager, impl::service::manager::WinLine3DManager>();
    in.mapValue(std::move(geometry));
    auto manager = in.getInstance<api::manager::IWinLine3DManager>();
    // The callback may run inside whenCreated or much later, so the mappings come first and it
    // holds only a weak pointer; the initialized check stops a second configuration.
    std::weak_ptr<WinLines3D> weak = std::static_pointer_cast<WinLines3D>(shared_from_this());
    proxy_->whenCreated([weak] {
        if (auto self = weak.lock(); self && self->context_ && !self->context_->initialized())
            self->configureContext();
    });
    return manager;
}

void WinLines3D::configureContext() {
    auto& in = context_->injector();
    in.mapValue(view_);
    sceneTree_ = std::make_unique<platform::viewbridge::SceneViewTree>(view_->scene());
    context_->addViewTree(*sceneTree_);
    context_->configure<impl::config::WinLines3DConfig>();
    context_->initialize();
    // The dispatch needs the command mapping made by WinLines3DConfig; unmapping afterwards keeps
    // a later dispatch from building the pieces again.
    in.getInstance<impl::signal::ConfigureWinLines3D>()->dispatch(config_);
    context_->commandMap().unmapAll<impl::signal::ConfigureWinLines3D>();
}

void WinLines3D::destroy() {
    if (context_ && !context_->destroyed())
        context_->destroy();
    // The context was given a reference to the tree, so the tree goes after it.
    sceneTree_.reset();
}

}  // namespace kx7::zorvek::winLines3D
