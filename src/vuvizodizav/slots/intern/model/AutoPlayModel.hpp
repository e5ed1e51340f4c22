#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

namespace platform::inject {
class Injector;
class Logger;
}  // namespace platform::inject
namespace platform::tween {
class Tween;
}
namespace vuvizodizav::slots::intern::signal::autoPlay {
class AutoPlayCountCompleted;
class AutoPlayQuited;
class RequestAutoSpin;
}  // namespace vuvizodizav::slots::intern::signal::autoPlay
namespace vuvizodizav::slots::intern::signal::spin::freeSpin {
class AutoPlayCountStarted;
}

namespace vuvizodizav::slots::intern::model {

// Counts the spins of a series and schedules the next automatic spin. Ordinary auto play is an
// endless series (total -1); the free spins count a series of the server's length.
class AutoPlayModel {
  public:
    explicit AutoPlayModel(platform::inject::Injector& in);
    virtual ~AutoPlayModel();
    AutoPlayModel(const AutoPlayModel&) = delete;
    AutoPlayModel& operator=(const AutoPlayModel&) = delete;

    // -1 starts an endless series; a count starts a counted one, or replaces the count of a
    // running one (more spins won inside it).
    virtual void start(std::int32_t amountOfSpins = -1);
    // Counts one spin; the remaining count is the one the spin is played with.
    virtual void play(std::int32_t totalFreeSpinsRemaining = 0);
    // Ends the series and announces it; the count and the pause stay.
    void quit();
    void reset();

    // Schedules RequestAutoSpin after the delay, replacing a scheduled one, unless paused.
    void delayRequestSpin();
    void pauseRequestSpin();
    bool spinScheduled() const;

    // Seconds as text; "" counts as "1", and an unreadable text gives no delay at all.
    void setDelay(const std::string& seconds);
    double delay() const { return delay_; }
    bool pauseAuto() const { return pauseAuto_; }
    void setPauseAuto(bool v) { pauseAuto_ = v; }
    std::int32_t toPlay() const { return toPlay_; }
    void setToPlay(std::int32_t v) { toPlay_ = v; }
    std::int32_t played() const { return played_; }
    bool active() const { return active_; }
    std::int32_t total() const { return total_; }
    bool wonFreeSpinInsideFreeSpinGame() const { return retriggered_; }
    std::int32_t numberOfFreeSpinsWon() const { return toPlay_ == 0 ? total_ : total_ - toPlay_; }

  protected:
    void cancelScheduledSpin();
    platform::inject::Logger& logger() { return *logger_; }
    std::shared_ptr<signal::spin::freeSpin::AutoPlayCountStarted> countStarted_;

  private:
    std::int32_t toPlay_ = 0;
    std::int32_t played_ = 0;
    bool active_ = false;
    std::int32_t total_ = 0;
    double delay_ = std::numeric_limits<double>::quiet_NaN();
    bool pauseAuto_ = false;
    bool retriggered_ = false;
    std::shared_ptr<platform::inject::Logger> logger_;
    std::shared_ptr<signal::autoPlay::AutoPlayCountCompleted> countCompleted_;
    std::shared_ptr<signal::autoPlay::AutoPlayQuited> quited_;
    std::shared_ptr<signal::autoPlay::RequestAutoSpin> requestAutoSpin_;
    std::shared_ptr<platform::tween::Tween> scheduled_;
};

}  // namespace vuvizodizav::slots::intern::model
