#pragma once

#include <memory>

namespace platform::display {
class Layer;
}

namespace vuvizodizav::slots {

namespace intern::signal {
class GameStarted;
}

// What the game's commands need of its root: the render loop's modes and the bonus layer.
class ISlotsGameCore {
  public:
    virtual ~ISlotsGameCore() = default;
    virtual void startBonusEnterFrame() = 0;
    virtual void startUIEnterFrame() = 0;
    virtual const std::shared_ptr<platform::display::Layer>& display2DBonus() const = 0;
    // None before it was dispatched.
    virtual std::shared_ptr<intern::signal::GameStarted> gameStarted() const = 0;
};

}  // namespace vuvizodizav::slots
