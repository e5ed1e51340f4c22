#pragma once

namespace vuvizodizav {

// The developer keyboard test hook of a game root.
class ICheat {
  public:
    virtual ~ICheat() = default;
    virtual bool isCheating() const = 0;
    // Stops listening to the keys.
    virtual void removeListeners() = 0;
    virtual void setIsCheating(bool value) = 0;
};

}  // namespace vuvizodizav
