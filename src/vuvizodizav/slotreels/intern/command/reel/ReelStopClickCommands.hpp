#pragma once

#include <memory>

#include "platform/inject/Command.hpp"
#include "vuvizodizav/slotreels/intern/signal/reel/TapSignals.hpp"

namespace platform::inject {
class Injector;
}
namespace vuvizodizav::slotreels::api::impl {
class ReelsManager;
}

namespace vuvizodizav::slotreels::intern::command::reel {

// A press or move on a reel's background names that reel to the facade, which lets the first
// one of a spin through.
class ClickSingleReelCommand : public platform::inject::Command {
  public:
    explicit ClickSingleReelCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    signal::reel::PointerEvent event_;
    std::shared_ptr<api::impl::ReelsManager> facade_;
};

// Tells the reels which one to stop at once, then forgets it.
class StopSingleReelClickCommand : public platform::inject::Command {
  public:
    explicit StopSingleReelClickCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    std::shared_ptr<api::impl::ReelsManager> facade_;
    std::shared_ptr<signal::reel::StopSingleReelClick> stop_;
};

}  // namespace vuvizodizav::slotreels::intern::command::reel
