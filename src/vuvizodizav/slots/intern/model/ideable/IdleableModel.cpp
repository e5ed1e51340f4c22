/*
 * Keeps a running count of busy notices and switches the scheduler between the game's frame rate
 * and 1. Views, reels and win lines all feed onIdleStateChanged(); a count of zero starts a
 * countdown, and its end lowers the rate if the count is still zero. A busy notice, a touch or a
 * key brings the rate back through setNormalRate(). The rate found before the first switch is kept
 * in rateBefore_ and put back by destroy(), after which notices are ignored.
 */
#include "vuvizodizav/slots/intern/model/ideable/IdleableModel.hpp"

#include <cstdlib>

#include "kx7/zorvek/winLines3D/api/manager/IWinLine3DManager.hpp"
#include "platform/display/DisplayEvents.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Touch.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/inject/Logger.hpp"
#include "vuvizodizav/slotreels/api/impl/ReelsManager.hpp"
#include "vuvizodizav/slots/intern/signal/SlotSignals.hpp"

namespace vuvizodizav::slots::intern::model::ideable {

using platform::core::Timebase;

namespace {

// The rate as the stage writes it: a whole number without a decimal point.
std::string rateText(double fps) {
    char text[32];
    // %g turns 30.0 into "30", so the result can be compared with the fps_ text.
    std::snprintf(text, sizeof text, "%g", fps);
    return text;
}

}  // namespace

IdleableModel::IdleableModel(platform::inject::Injector& in)
    : logger_(in.getInstance<platform::inject::Logger>()),
      stateSignal_(in.getInstance<signal::idle::GameStateIdleSignal>()) {
    // Each layer stage is optional in the context; one that is not mapped is not watched.
    for (const char* layer : {"ui", "bonus"})
        if (in.satisfies<platform::display::Stage>(layer))
            watch(in.getInstance<platform::display::Stage>(layer));
    if (in.satisfies<platform::runtime::Keyboard>()) {
        keyboard_ = in.getInstance<platform::runtime::Keyboard>();
        platform::core::LifetimeWatch alive = life_.watch();
        keyId_ = keyboard_->onKeyDown.add([this, alive](platform::runtime::KeyEvent& e) {
            if (alive)
                onKey(e);
        });
    }
}

IdleableModel::~IdleableModel() {
    destroy();
}

void IdleableModel::watch(const std::shared_ptr<platform::display::Stage>& stage) {
    if (!stage)
        return;
    // The callback tests this watch before it touches the model, so a touch delivered after the
    // model's end does nothing.
    platform::core::LifetimeWatch alive = life_.watch();
    touches_.emplace_back(stage->addEventListener(
        platform::display::DisplayEvents::TOUCH,
        [this, alive](platform::core::Event& e) {
            if (alive)
                onTouch(e);
        },
        kInputPriority));
}

bool IdleableModel::idleRate() const {
    return Timebase::scheduler().frameRate() == 1;
}

bool IdleableModel::countdownPending() const {
    return countdown_ != 0 && Timebase::scheduler().isPending(countdown_);
}

// Busy adds one and idle takes one away, so two busies need two idles before the countdown starts.
// With fps_ at "30", a busy arriving at rate 1 compares "1" with "30" and restores the rate; at 30
// the texts match and nothing is set or announced.
void IdleableModel::onIdleStateChanged(bool idle) {
    if (destroyed_)
        return;
    count_ += idle ? -1 : 1;
    if (count_ == 0 && !idleRate()) {
        restartCountdown();
    } else if (rateText(Timebase::scheduler().frameRate()) != fps_) {
        setNormalRate();
    }
}

void IdleableModel::onGameSetUp() {
    if (!destroyed_ && count_ == 0 && !idleRate())
        restartCountdown();
}

// Cancelling the old timer first keeps a single countdown running, and the full 5 s (5000 ms)
// count from the latest call.
void IdleableModel::restartCountdown() {
    auto& scheduler = Timebase::scheduler();
    if (countdown_)
        scheduler.cancel(countdown_);
    platform::core::LifetimeWatch alive = life_.watch();
    countdown_ = scheduler.setTimeout(std::int64_t(kReturnDelaySeconds * 1000), [this, alive] {
        if (alive)
            countdownEnded();
    });
}

void IdleableModel::countdownEnded() {
    countdown_ = 0;
    // A busy notice does not cancel the timer, so the count is checked here. When something is
    // still busy the rate stays, and the next return to zero starts a new countdown.
    if (count_ != 0)
        return;
    auto& scheduler = Timebase::scheduler();
    // Recorded only once: with 60 before the game, later switches between 1 and 30 leave 60 here
    // for destroy().
    if (!rateBefore_)
        rateBefore_ = scheduler.frameRate();
    scheduler.setFrameRate(1);
    logger_->debug("framerate = 1");
    stateSignal_->dispatch(true);
}

void IdleableModel::setNormalRate() {
    auto& scheduler = Timebase::scheduler();
    if (!rateBefore_)
        rateBefore_ = scheduler.frameRate();
    // atof gives 0 for text that is not a number; the scheduler then keeps its rate, though the
    // signal is still sent.
    const double rate = std::atof(fps_.c_str());
    if (rate > 0)
        scheduler.setFrameRate(rate);
    logger_->debug("frameRate = {0}", {fps_});
    stateSignal_->dispatch(false);
}

void IdleableModel::onTouch(platform::core::Event& event) {
    if (!idleRate())
        return;
    // Seen before the layer's own listeners: the game hears the touch at its normal rate.
    event.stopImmediatePropagation();
    setNormalRate();
    if (auto* target = event.target()) {
        // The stopped event goes no further, so a copy is sent to the same target. The rate must
        // be restored before this: the copy comes through onTouch() too, and the check at the top
        // then lets it pass.
        auto copy = event.clone();
        target->dispatchEvent(*copy);
    }
    // A touch changes no busy count, so without this the rate would stay up when the touch starts
    // nothing.
    restartCountdown();
}

void IdleableModel::onKey(platform::runtime::KeyEvent&) {
    if (!idleRate())
        return;
    // The keyboard cannot hold a key back from its later listeners, so the key is not replayed:
    // the game's own listeners, added after this model, hear it once at the restored rate.
    setNormalRate();
    restartCountdown();
}

void IdleableModel::addWinLinesManager(
    const std::shared_ptr<kx7::zorvek::winLines3D::api::manager::IWinLine3DManager>& manager) {
    // The callback uses the model without a lifetime check, so it relies on destroy() cutting this
    // connection. The manager must not be null.
    winLinesId_ = manager->idleableSignal().add([this](bool idle) { onIdleStateChanged(idle); });
}

void IdleableModel::addReelsManager(
    const std::shared_ptr<slotreels::api::impl::ReelsManager>& reels) {
    if (!reels)
        return;
    // A weak pointer, since a callback stored in the manager's own signal would otherwise keep the
    // manager alive.
    std::weak_ptr<slotreels::api::impl::ReelsManager> weak = reels;
    // Only the changes between idle and moving count, or every step of a stop would add one.
    reelsId_ = reels->stateChanged().add([this, weak] {
        auto facade = weak.lock();
        if (!facade)
            return;
        const bool busy = facade->reelState() != "IDLE";
        if (busy == reelsBusy_)
            return;
        reelsBusy_ = busy;
        onIdleStateChanged(!busy);
    });
}

void IdleableModel::destroy() {
    if (destroyed_)
        return;
    // Set first, so notices arriving during or after the teardown cannot start a countdown; a
    // second call, such as the destructor's, returns above.
    destroyed_ = true;
    winLinesId_.disconnect();
    reelsId_.disconnect();
    touches_.clear();
    auto& scheduler = Timebase::scheduler();
    keyId_.disconnect();
    if (countdown_)
        scheduler.cancel(countdown_);
    countdown_ = 0;
    // The lobby must not stay at the idle rate, nor at the game's.
    if (rateBefore_)
        scheduler.setFrameRate(*rateBefore_);
    rateBefore_.reset();
}

}  // namespace vuvizodizav::slots::intern::model::ideable
