/*
 * Connects one reel view with the game's shared signals and models. Spin, stop, click, touch and
 * expansion requests come in from the signals and the model and are passed to the reel; what the
 * reel reports goes out to the model, the facade and the sound signals. Stop requests that come
 * before the model has saved the next stops are kept in held_ and replayed once it has. The
 * clicked flags belong to the model, and through them the last reel to come to rest is recognised.
 */
#include "vuvizodizav/slotreels/intern/view/ReelMediator.hpp"

#include "platform/inject/Injector.hpp"
#include "vuvizodizav/slotreels/api/impl/ReelsManager.hpp"
#include "vuvizodizav/slotreels/api/impl/enum/ReelState.hpp"
#include "vuvizodizav/slotreels/intern/model/ReelTextureModel.hpp"
#include "vuvizodizav/slotreels/intern/model/ReelsModel.hpp"
#include "vuvizodizav/slotreels/intern/signal/reel/ReelSignals.hpp"
#include "vuvizodizav/slotreels/intern/signal/reel/SpinSignals.hpp"
#include "vuvizodizav/slotreels/intern/signal/sounds/SoundSignals.hpp"
#include "vuvizodizav/slotreels/intern/view/Reel.hpp"

namespace vuvizodizav::slotreels::intern::view {

namespace sig = signal::reel;
namespace snd = signal::sounds;
using api::impl::enums::ReelState;

ReelMediator::ReelMediator(platform::inject::Injector& in)
    : reel_(in.getInstance<Reel>()),
      model_(in.getInstance<model::ReelsModel>()),
      texture_(in.getInstance<model::ReelTextureModel>()),
      facade_(in.getInstance<api::impl::ReelsManager>()),
      spin_(in.getInstance<sig::SpinReels>()),
      stopSingle_(in.getInstance<sig::StopSingleReel>()),
      stopClick_(in.getInstance<sig::StopSingleReelClick>()),
      startComplete_(in.getInstance<sig::StartSpinAnimationComplete>()),
      touchable_(in.getInstance<sig::SetSlotReelsTouchable>()),
      updateSingle_(in.getInstance<sig::UpdateSingleSymbolValues>()),
      startedToStop_(in.getInstance<snd::ReelStartedToStop>()),
      tick_(in.getInstance<snd::PlayTickStopReelSound>()),
      symbolSound_(in.getInstance<snd::PlayStopSymbolSound>()),
      expandedSound_(in.getInstance<snd::SymbolExpanded>()) {}

void ReelMediator::initialize() {
    Reel* reel = reel_.get();
    addListener(reel->updateSingleSymbolValuesSignal,
                [this](const std::shared_ptr<platform::scene3d::ObjectContainer3D>& c) {
                    updateSingle_->dispatch(c);
                });
    addListener(reel->stopReelSignal, [this] { onStopped(); });
    addListener(*spin_, [this] {
        // A stop still waiting for an earlier reply's stops belongs to that spin.
        held_.clear();
        reel_->run();
    });
    addListener(*stopSingle_,
                [this](const std::string& id, double delay) { onStopRequest(id, delay); });
    addListener(*stopClick_, [this](const std::string& id) {
        // A click stops a reel in motion without delay; on an idle reel it does nothing.
        if (id == reel_->id() && reel_->reelState() != ReelState::IDLE)
            reel_->stop(0.25, 0);
    });
    addListener(facade_->reelsStoppableOnClickSignal(), [this] {
        if (auto bg = reel_->backgroundReel())
            bg->setMousePickingEnabled(true);
    });
    // The reel may have no such signal, in which case the pointer is null and nothing is relayed.
    if (auto* started = reel->startingSpinComplete())
        addListener(*started, [this] { startComplete_->dispatch(); });
    reel->setShakeVO(model_->shakeVO());
    addListener(reel->reelStartedToStop, [this] { playStopSounds(); });
    addListener(*touchable_, [this](bool on) { reel_->setTouchable(on); });
    addListener(model_->expandSymbol(), [this](const std::shared_ptr<model::ExpandSymbolVO>& vo) {
        if (!vo || vo->id != reel_->id())
            return;
        // The symbol is filled in here, after the id check, because expand reads it from the same
        // object.
        vo->symbolVO = texture_->getSymbolById(vo->symbolID);
        reel_->expand(*vo);
    });
    addListener(reel->symbolExpanded, [this](const SymbolExpandedVO& e) {
        // Reports of single symbols can cause a sound; the final report goes to the model with its
        // spin and makes none here.
        if (!e.allSymbolsExpanded) {
            if (e.sound)
                expandedSound_->dispatch();
        } else {
            model_->allSymbolsExpanded(reel_->id(), e.spin);
        }
    });
    reel->setReelTextureModel(texture_);
    // The reel stores this callback, so a weak pointer keeps it from holding the model alive.
    std::weak_ptr<model::ReelsModel> weakModel = model_;
    reel->setEndAnimationsOf([weakModel](const std::string& symbol) {
        auto m = weakModel.lock();
        if (!m)
            return;
        // Reel ids are the decimal indices: with 5 reels "0" to "4" are asked for, and an id
        // without a reel is skipped.
        for (std::uint32_t i = 0; i < m->numReels(); ++i)
            if (auto r = m->getReelById(std::to_string(i)))
                r->stopAnimationsOf(symbol);
    });
}

void ReelMediator::destroy() {
    removeListeners();
    held_.clear();
}

void ReelMediator::onStopRequest(const std::string& id, double delay) {
    // The id is not compared yet; a held request meets that test when it is replayed.
    if (!model_->nextStopsSaved()) {
        // Held until the stops are saved; the delay counts from then.
        held_.push_back({id, delay});
        // One subscription serves all held requests. A new spin empties held_ but leaves waiting_
        // set, so stops held later use the pending subscription.
        if (!waiting_) {
            waiting_ = true;
            keep(model_->nextStopsSavedSignal().addOnce([this] {
                waiting_ = false;
                // The list is moved out first because onStopRequest may append to held_ again,
                // which would invalidate a loop running over it.
                auto held = std::move(held_);
                held_.clear();
                for (const Held& h : held)
                    onStopRequest(h.id, h.delay);
            }));
        }
        return;
    }
    // An empty id matches whatever reel this mediator has, so it addresses them all.
    if (id.empty() || id == reel_->id())
        reel_->stop(0.25, delay);
}

void ReelMediator::onStopped() {
    auto& flags = model_->arrayIdClicked();
    // The id "2" sets the third flag; a negative number turns into a huge index and fails the
    // range check.
    const std::size_t index = static_cast<std::size_t>(std::atoi(reel_->id().c_str()));
    if (index < flags.size())
        flags[index] = true;
    // With three reels, flags of true, false, true end here; the middle reel's stop then passes
    // and reports for all.
    for (bool f : flags)
        if (!f)
            return;
    model_->onReelsStopped();
    if (facade_->reelsStoppableOnClick())
        facade_->setReelsStoppableOnClick(false);
    // Cleared after the report, with the size kept, so that the next spin counts from nothing.
    flags.assign(flags.size(), false);
}

void ReelMediator::playStopSounds() {
    startedToStop_->dispatch();
    tick_->dispatch();
    auto strip = model_->getStopsById(reel_->id());
    if (!strip)
        return;
    // Entry 0 of the strip is passed over: with 3 rows and 5 entries, 1 to 3 are read; with 3
    // entries, 1 and 2.
    for (std::uint32_t row = 1; row <= reel_->rows() && row < strip->size(); ++row) {
        auto symbol = texture_->getSymbolVO((*strip)[row]);
        if (symbol && symbol->rhythm())
            symbolSound_->dispatch(std::make_shared<kx7::tools::sound::api::VO::KorvaVO>(
                *symbol->rhythm(), symbol->duration().value_or(0)));
    }
}

}  // namespace vuvizodizav::slotreels::intern::view
