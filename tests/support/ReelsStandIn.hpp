#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/inject/Context.hpp"
#include "vuvizodizav/slotreels/api/impl/ReelsManager.hpp"
#include "vuvizodizav/slotreels/intern/model/ReelsModel.hpp"
#include "vuvizodizav/slotreels/intern/signal/reel/ReelSignals.hpp"

namespace support {

// The reels facade in a context of its own with a stand-in for the engine behind it: saved stops
// are kept and flagged at once, a stop request is recorded and ends when the test says so. Lets
// the game's side of a spin run without 3D reels.
class ReelsStandIn {
  public:
    ReelsStandIn() : context_(platform::inject::Context::create()) {
        namespace sig = vuvizodizav::slotreels::intern::signal::reel;
        auto& in = context_->injector();
        in.mapSingleton<vuvizodizav::slotreels::intern::model::ReelsModel>();
        in.mapSingleton<sig::NewSpinAllReels>();
        in.mapSingleton<sig::NewStopAllReels>();
        in.mapSingleton<sig::SaveNextStops>();
        in.mapSingleton<sig::UpdateSymbolValues>();
        in.mapSingleton<sig::AnimateSymbols>();
        in.mapSingleton<sig::SetBackground>();
        in.mapSingleton<sig::SetSlotReelsTouchable>();
        in.mapSingleton<sig::SingleReelStopClick>();
        in.mapSingleton<sig::ReelsStopped>();
        in.mapSingleton<sig::StartSpinAnimationComplete>();
        manager_ = in.instantiate<vuvizodizav::slotreels::api::impl::ReelsManager>();
        model_ = in.getInstance<vuvizodizav::slotreels::intern::model::ReelsModel>();

        connections_.push_back(in.getInstance<sig::NewSpinAllReels>()->add([this] { ++spins; }));
        connections_.push_back(in.getInstance<sig::SaveNextStops>()->add(
            [this](const std::shared_ptr<vuvizodizav::slotreels::intern::model::reel::vo::StopsVO>&
                       stops) {
                // Kept as handed over: copying them is the reels' work, not the sender's.
                saved_ = stops;
                model_->setNextStopsSaved(true);
            }));
        connections_.push_back(
            in.getInstance<sig::NewStopAllReels>()->add([this](const std::string& kind) {
                stopKinds.push_back(kind);
                manager_->clearTapMarks();
            }));
        connections_.push_back(in.getInstance<sig::AnimateSymbols>()->add(
            [this](const std::shared_ptr<sig::AnimationConfigurationVO>& vo, double delay) {
                animations.push_back({vo->configuration(), delay});
            }));
    }

    vuvizodizav::slotreels::api::impl::ReelsManager& manager() { return *manager_; }
    const std::shared_ptr<vuvizodizav::slotreels::api::impl::ReelsManager>& shared() const {
        return manager_;
    }
    platform::inject::Injector& injector() { return context_->injector(); }

    // The engine's answers.
    void completeStartAnimation() {
        injector()
            .getInstance<vuvizodizav::slotreels::intern::signal::reel::StartSpinAnimationComplete>()
            ->dispatch();
    }
    void finishStop() {
        injector()
            .getInstance<vuvizodizav::slotreels::intern::signal::reel::ReelsStopped>()
            ->dispatch();
    }

    struct Animation {
        std::string configuration;
        double delay;
    };
    // The stops of the last save, none before the first or after forgetSavedStops().
    const std::vector<std::string>& savedStops() const {
        return saved_ ? saved_->stopValues() : none_;
    }
    const std::vector<std::string>& savedExtraStops() const {
        return saved_ ? saved_->extraStopValues() : none_;
    }
    void forgetSavedStops() { saved_.reset(); }

    int spins = 0;
    std::vector<std::string> stopKinds;
    std::vector<Animation> animations;

  private:
    std::shared_ptr<const vuvizodizav::slotreels::intern::model::reel::vo::StopsVO> saved_;
    const std::vector<std::string> none_;
    std::shared_ptr<platform::inject::Context> context_;
    std::shared_ptr<vuvizodizav::slotreels::api::impl::ReelsManager> manager_;
    std::shared_ptr<vuvizodizav::slotreels::intern::model::ReelsModel> model_;
    std::vector<platform::signals::ScopedConnection> connections_;
};

}  // namespace support
