/*
 * Counts a series of automatic or free spins and schedules the next automatic one. The flow is
 * start, then one play for each spin, until the count is reached or quit ends the series. A total
 * of -1 means no limit and 0 means that no series is set. Separately, delayRequestSpin arranges a
 * delayed request, of which at most one is pending; pausing, quitting and destruction cancel it.
 */
#include "vuvizodizav/slots/intern/model/AutoPlayModel.hpp"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "platform/inject/Injector.hpp"
#include "platform/inject/Logger.hpp"
#include "platform/tween/DelayedCall.hpp"
#include "vuvizodizav/slots/intern/signal/autoPlay/AutoPlaySignals.hpp"
#include "vuvizodizav/slots/intern/signal/spin/freeSpin/FreeSpinSignals.hpp"

namespace vuvizodizav::slots::intern::model {

AutoPlayModel::AutoPlayModel(platform::inject::Injector& in)
    : countStarted_(in.getInstance<signal::spin::freeSpin::AutoPlayCountStarted>()),
      logger_(in.getInstance<platform::inject::Logger>()),
      countCompleted_(in.getInstance<signal::autoPlay::AutoPlayCountCompleted>()),
      quited_(in.getInstance<signal::autoPlay::AutoPlayQuited>()),
      requestAutoSpin_(in.getInstance<signal::autoPlay::RequestAutoSpin>()) {}

// A pending request must not fire once the model is gone.
AutoPlayModel::~AutoPlayModel() {
    cancelScheduledSpin();
}

void AutoPlayModel::start(std::int32_t amountOfSpins) {
    logger_->debug("Free Spins Started");
    if (total_ != 0)
        logger_->debug("SecondFreeSpin" + std::to_string(amountOfSpins));
    // A new series is not held by a pause left over from the last one (a quit while a notice
    // was open leaves the flag set).
    if (!active_)
        pauseAuto_ = false;
    active_ = true;
    // -1 makes the series endless and leaves the count as it is.
    if (amountOfSpins == -1) {
        total_ = -1;
    } else if (total_ == 0) {
        total_ = amountOfSpins;
    } else if (amountOfSpins != 0) {
        // A new amount replaces the running total and is not added to it: with 4 of 10 played,
        // start(5) leaves five to play. The retriggered mark stops play from announcing a second
        // start.
        total_ = amountOfSpins;
        played_ = 0;
        retriggered_ = true;
        logger_->debug("setting the new amount of fs " + std::to_string(amountOfSpins));
    }
}

void AutoPlayModel::play(std::int32_t totalFreeSpinsRemaining) {
    // An endless series only counts; it announces neither start nor completion.
    if (total_ == -1) {
        ++played_;
        return;
    }
    if (total_ == 0) {
        logger_->error("Auto play requested when total is \"0\"");
        reset();
    }
    // After start(3), the calls play(3), play(2) and play(1) set toPlay_ to 2, 1 and 0. The first
    // announces the start and the third completes the series.
    toPlay_ = totalFreeSpinsRemaining - 1;
    if (!retriggered_ && played_ == 0)
        countStarted_->dispatch();
    ++played_;
    if (played_ == total_) {
        // Listeners run before reset, so they still see the series as active.
        countCompleted_->dispatch();
        reset();
    }
}

// The state is cleared before the signal goes out, because listeners such as SlotsMenuMediator
// read it.
void AutoPlayModel::quit() {
    cancelScheduledSpin();
    played_ = 0;
    active_ = false;
    quited_->dispatch();
}

void AutoPlayModel::reset() {
    toPlay_ = 0;
    played_ = 0;
    total_ = 0;
    active_ = false;
    retriggered_ = false;
}

void AutoPlayModel::delayRequestSpin() {
    if (pauseAuto_)
        return;
    // Cancelling first keeps a repeated call from leaving two requests pending.
    cancelScheduledSpin();
    // NaN is not below zero, so it needs the isfinite test; setDelay stores NaN for text it cannot
    // read.
    if (!std::isfinite(delay_) || delay_ < 0) {
        logger_->error("no automatic spin scheduled: the delay is not a number of seconds");
        return;
    }
    // The callback holds only a weak pointer to the signal, so it neither uses this model nor
    // prolongs the signal's life.
    std::weak_ptr<signal::autoPlay::RequestAutoSpin> request = requestAutoSpin_;
    scheduled_ = platform::tween::delayedCall(platform::tween::Delay::seconds(delay_), [request] {
        if (auto r = request.lock())
            r->dispatch();
    });
}

// The flag makes later delayRequestSpin calls return early until start begins a series while none
// is active.
void AutoPlayModel::pauseRequestSpin() {
    cancelScheduledSpin();
    pauseAuto_ = true;
}

// The handle is kept after the call has fired, so its own active state has to be asked too.
bool AutoPlayModel::spinScheduled() const {
    return scheduled_ && scheduled_->active();
}

// Empty text means one second. The whole text must be a number: "1.5" gives 1.5, while "2s" leaves
// a rest and gives NaN.
void AutoPlayModel::setDelay(const std::string& seconds) {
    const std::string text = seconds.empty() ? "1" : seconds;
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(text.c_str(), &end);
    delay_ = (end == text.c_str() || *end != '\0' || errno == ERANGE)
                 ? std::numeric_limits<double>::quiet_NaN()
                 : value;
}

void AutoPlayModel::cancelScheduledSpin() {
    if (scheduled_)
        scheduled_->kill();
    scheduled_.reset();
}

}  // namespace vuvizodizav::slots::intern::model
