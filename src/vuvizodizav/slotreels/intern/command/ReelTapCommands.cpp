/*
 * Turns a tap or double tap on a symbol tile into a position record for the facade. Both commands
 * go through one helper, which resolves the hit mesh to its tile and reel, projects the hit point
 * to view pixels and builds the record type asked for. A null result means the tap is dropped and
 * the facade is not called. The two commands share constructor and members, and differ only in the
 * record type and the facade setter.
 */
#include "vuvizodizav/slotreels/intern/command/ReelTapCommands.hpp"

#include "platform/core/Log.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/scene3d/Mesh.hpp"
#include "platform/scene3d/View3D.hpp"
#include "vuvizodizav/slotreels/api/impl/ReelsManager.hpp"
#include "vuvizodizav/slotreels/intern/view/IReel.hpp"

namespace vuvizodizav::slotreels::intern::command {

namespace {

template <class VO>
std::shared_ptr<VO> position(const std::string& symbolId, const signal::reel::PointerEvent& event,
                             const platform::scene3d::View3D* view) {
    // The event is tested before its mesh, so a command run without a pointer event ends here.
    if (!event || !event->mesh)
        return nullptr;
    auto* tile = view::tileOf(event->mesh.get());
    auto* reel = view::reelOf(event->mesh.get());
    if (!tile || !reel) {
        platform::core::trace("a tap on a mesh that is no reel's symbol tile is dropped");
        return nullptr;
    }
    // The point stays (0, 0) when there is no view or the projection yields no value; the record
    // is still made.
    glm::vec2 pixel(0);
    if (view)
        pixel = view->project(event->scenePosition).value_or(glm::vec2(0));
    // The record keeps the tile alive the way the reel does.
    auto* object = dynamic_cast<platform::scene3d::Object3D*>(tile);
    // Shares ownership with the tile's existing owner instead of starting a second one. A tile
    // that is no Object3D gives a record with a null tile.
    std::shared_ptr<view::ISymbolReel> shared =
        object ? std::dynamic_pointer_cast<view::ISymbolReel>(object->shared_from_this()) : nullptr;
    return std::make_shared<VO>(symbolId, pixel.x, pixel.y, reel->id(), std::move(shared));
}

}  // namespace

ReelTappedCommand::ReelTappedCommand(platform::inject::Injector& in)
    : symbolId_(in.getInstance<std::string>()),
      event_(in.getInstance<platform::scene3d::PointerEvent3D>()),
      view_(in.getInstance<platform::scene3d::View3D>()),
      facade_(in.getInstance<api::impl::ReelsManager>()) {}

void ReelTappedCommand::execute() {
    if (auto vo = position<model::reel::TappedPositionVO>(symbolId_ ? *symbolId_ : "", event_,
                                                          view_.get()))
        facade_->setTappedPositionVO(std::move(vo));
}

void ReelClickedCommand::execute() {
    if (auto vo = position<model::reel::ClickedPositionVO>(symbolId_ ? *symbolId_ : "", event_,
                                                           view_.get()))
        facade_->setClickedPositionVO(std::move(vo));
}

}  // namespace vuvizodizav::slotreels::intern::command
