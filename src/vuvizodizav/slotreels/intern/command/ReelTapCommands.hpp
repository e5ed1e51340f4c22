#pragma once

#include <memory>
#include <string>

#include "platform/inject/Command.hpp"
#include "vuvizodizav/slotreels/intern/signal/reel/TapSignals.hpp"

namespace platform::inject {
class Injector;
}
namespace platform::scene3d {
class View3D;
}
namespace vuvizodizav::slotreels::api::impl {
class ReelsManager;
}

namespace vuvizodizav::slotreels::intern::command {

// A tap on a visible symbol becomes a position record on the facade, which hands it to the game
// while the reels are idle. The point is the tapped place projected into the shared view.
class ReelTappedCommand : public platform::inject::Command {
  public:
    explicit ReelTappedCommand(platform::inject::Injector& in);
    void execute() override;

  protected:
    std::shared_ptr<std::string> symbolId_;
    signal::reel::PointerEvent event_;
    std::shared_ptr<platform::scene3d::View3D> view_;
    std::shared_ptr<api::impl::ReelsManager> facade_;
};

// The same for a double tap.
class ReelClickedCommand : public ReelTappedCommand {
  public:
    using ReelTappedCommand::ReelTappedCommand;
    void execute() override;
};

}  // namespace vuvizodizav::slotreels::intern::command
