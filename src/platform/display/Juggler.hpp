#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace platform::display {

// Anything that moves with the frame clock.
class Animatable {
  public:
    virtual ~Animatable() = default;
    virtual void advanceTime(double seconds) = 0;
};

// The frame clock of clips, particles and other animatables. A juggler is itself animatable,
// so jugglers nest. Objects added or removed while it advances are handled safely: an object
// added during advanceTime first moves on the next call.
class Juggler : public Animatable {
  public:
    // Adding an object already here changes nothing.
    void add(std::shared_ptr<Animatable> object);
    void remove(const Animatable* object);
    bool contains(const Animatable* object) const;
    void purge();
    std::size_t size() const;

    void advanceTime(double seconds) override;
    double elapsedTime() const { return elapsed_; }

    // Advances by the time the given clock reading is past the previous one (nothing on the
    // first call, nor when time runs backwards).
    void advanceToTime(std::int64_t nowMs);
    // Forgets the previous reading, so a stopped layer does not catch up on restart.
    void resetClock() { lastMs_ = -1; }

  private:
    std::vector<std::shared_ptr<Animatable>> objects_;
    double elapsed_ = 0;
    std::int64_t lastMs_ = -1;
    bool advancing_ = false;
};

}  // namespace platform::display
