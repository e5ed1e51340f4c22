#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/inject/Mediator.hpp"

namespace platform::inject {
class Injector;
}
namespace vuvizodizav::slotreels::api::impl {
class ReelsManager;
}
namespace vuvizodizav::slotreels::intern::model {
class ReelsModel;
class ReelTextureModel;
}  // namespace vuvizodizav::slotreels::intern::model
namespace vuvizodizav::slotreels::intern::signal::reel {
class SpinReels;
class StopSingleReel;
class StopSingleReelClick;
class StartSpinAnimationComplete;
class SetSlotReelsTouchable;
class UpdateSingleSymbolValues;
}  // namespace vuvizodizav::slotreels::intern::signal::reel
namespace vuvizodizav::slotreels::intern::signal::sounds {
class ReelStartedToStop;
class PlayTickStopReelSound;
class PlayStopSymbolSound;
class SymbolExpanded;
}  // namespace vuvizodizav::slotreels::intern::signal::sounds

namespace vuvizodizav::slotreels::intern::view {

class Reel;

// Ties one reel to the engine: starts and stops it on the engine's signals (a stop asked for
// before the next stops are saved waits for them), reports its rest, plays its stop sounds
// and relays its expansion.
class ReelMediator : public platform::inject::Mediator {
  public:
    explicit ReelMediator(platform::inject::Injector& in);
    void initialize() override;
    void destroy() override;

  private:
    struct Held {
        std::string id;
        double delay;
    };
    void onStopRequest(const std::string& id, double delay);
    void onStopped();
    void playStopSounds();

    std::shared_ptr<Reel> reel_;
    std::shared_ptr<model::ReelsModel> model_;
    std::shared_ptr<model::ReelTextureModel> texture_;
    std::shared_ptr<api::impl::ReelsManager> facade_;
    std::shared_ptr<signal::reel::SpinReels> spin_;
    std::shared_ptr<signal::reel::StopSingleReel> stopSingle_;
    std::shared_ptr<signal::reel::StopSingleReelClick> stopClick_;
    std::shared_ptr<signal::reel::StartSpinAnimationComplete> startComplete_;
    std::shared_ptr<signal::reel::SetSlotReelsTouchable> touchable_;
    std::shared_ptr<signal::reel::UpdateSingleSymbolValues> updateSingle_;
    std::shared_ptr<signal::sounds::ReelStartedToStop> startedToStop_;
    std::shared_ptr<signal::sounds::PlayTickStopReelSound> tick_;
    std::shared_ptr<signal::sounds::PlayStopSymbolSound> symbolSound_;
    std::shared_ptr<signal::sounds::SymbolExpanded> expandedSound_;
    std::vector<Held> held_;
    bool waiting_ = false;
};

}  // namespace vuvizodizav::slotreels::intern::view
