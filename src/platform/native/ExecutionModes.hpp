#pragma once

namespace platform::native {

// Whether the device may dim and sleep while the application shows, and whether the application
// keeps running while it is in the background.
class IExecutionModes {
  public:
    virtual ~IExecutionModes() = default;
    virtual void setKeepAwake(bool keepAwake) = 0;
    virtual bool keepAwake() const = 0;
    virtual void setRunInBackground(bool run) = 0;
    virtual bool runInBackground() const = 0;
};

class FakeExecutionModes final : public IExecutionModes {
  public:
    void setKeepAwake(bool keepAwake) override { keepAwake_ = keepAwake; }
    bool keepAwake() const override { return keepAwake_; }
    void setRunInBackground(bool run) override { runInBackground_ = run; }
    bool runInBackground() const override { return runInBackground_; }

  private:
    bool keepAwake_ = false;
    bool runInBackground_ = false;
};

}  // namespace platform::native
