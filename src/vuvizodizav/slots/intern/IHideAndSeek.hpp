#pragma once

namespace vuvizodizav::slots::intern {

// A view that reacts to a change of the game's screen.
class IHideAndSeek {
  public:
    virtual ~IHideAndSeek() = default;
    virtual void tweenME() = 0;
};

}  // namespace vuvizodizav::slots::intern
