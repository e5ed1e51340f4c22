#pragma once

namespace vuvizodizav::initializer {

class IDisposable {
  public:
    virtual ~IDisposable() = default;
    virtual void dispose() = 0;
};

}  // namespace vuvizodizav::initializer
