/*
 * Carries a single-reel stop in two steps through the facade: one command stores the id of the
 * pressed reel there, the other dispatches that id and clears it.
 */
#include "vuvizodizav/slotreels/intern/command/reel/ReelStopClickCommands.hpp"

#include "platform/inject/Injector.hpp"
#include "platform/scene3d/Mesh.hpp"
#include "vuvizodizav/slotreels/api/impl/ReelsManager.hpp"
#include "vuvizodizav/slotreels/intern/view/IReel.hpp"

namespace vuvizodizav::slotreels::intern::command::reel {

ClickSingleReelCommand::ClickSingleReelCommand(platform::inject::Injector& in)
    : event_(in.getInstance<platform::scene3d::PointerEvent3D>()),
      facade_(in.getInstance<api::impl::ReelsManager>()) {}

void ClickSingleReelCommand::execute() {
    if (!event_ || !event_->mesh)
        return;
    // A mesh that belongs to no reel leaves the facade's stored id as it was.
    if (auto* reel = view::reelOf(event_->mesh.get()))
        facade_->setClickedSpinningReel(reel->id());
}

StopSingleReelClickCommand::StopSingleReelClickCommand(platform::inject::Injector& in)
    : facade_(in.getInstance<api::impl::ReelsManager>()),
      stop_(in.getInstance<signal::reel::StopSingleReelClick>()) {}

void StopSingleReelClickCommand::execute() {
    // The id is read and dispatched before it is cleared; in the other order the listeners would
    // get the empty id.
    stop_->dispatch(facade_->clickedSpinningReel());
    facade_->setClickedSpinningReel("");
}

}  // namespace vuvizodizav::slotreels::intern::command::reel
