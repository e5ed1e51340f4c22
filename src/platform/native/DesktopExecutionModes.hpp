#pragma once

#include "platform/native/ExecutionModes.hpp"

namespace platform::native {

// Through SDL: keeping awake holds off the screen saver (now when SDL video is up, and through
// the hint for a video start later); running in the background keeps the event loop going while
// the application is paused on a device. Until a flag is set, SDL's own default holds.
class DesktopExecutionModes final : public IExecutionModes {
  public:
    void setKeepAwake(bool keepAwake) override;
    bool keepAwake() const override { return keepAwake_; }
    void setRunInBackground(bool run) override;
    bool runInBackground() const override { return runInBackground_; }

  private:
    bool keepAwake_ = false;
    bool runInBackground_ = false;
};

}  // namespace platform::native
