#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/display/DisplayObject.hpp"
#include "platform/signals/Signal.hpp"
#include "vuvizodizav/slots/SlotsGameSettingsVO.hpp"

namespace platform::gpu {
class GpuContext;
}

namespace vuvizodizav::slots {

// The volume a game starts with.
struct VolumeSetting {
    double volume = 1;
};

// One slot game on the lobby's display. This holds what the lobby relies on: the start
// arguments, the starting volume, the end of the game and its error flag; the game itself
// comes with the slot game's own package.
class SlotsGame {
  public:
    SlotsGame(std::shared_ptr<platform::gpu::GpuContext> gpu, std::string gameId,
              std::shared_ptr<platform::display::DisplayObject> creditsMenu,
              std::optional<std::string> suffix, std::string uToken,
              std::shared_ptr<SlotsGameSettingsVO> settings);
    ~SlotsGame();

    const std::string& gameId() const { return mGameId; }
    const std::string& uToken() const { return mUToken; }
    const std::optional<std::string>& suffix() const { return mSuffix; }
    const std::shared_ptr<SlotsGameSettingsVO>& settings() const { return mSettings; }
    const std::shared_ptr<platform::gpu::GpuContext>& gpu() const { return mGpu; }

    // Only the first call counts.
    void setInitialVolume(const VolumeSetting& volume);
    const std::optional<double>& initialVolume() const { return mInitialVolume; }

    // True until the game's interface layer has come up.
    bool error() const { return mError; }
    void setInterfaceReady() { mError = false; }

    // Ends the game; gameDestroyed is dispatched once.
    void destroyGame();
    bool destroyed() const { return mDestroyed; }
    platform::signals::Signal<> gameDestroyed;

  private:
    std::shared_ptr<platform::gpu::GpuContext> mGpu;
    std::string mGameId;
    std::shared_ptr<platform::display::DisplayObject> mCreditsMenu;
    std::optional<std::string> mSuffix;
    std::string mUToken;
    std::shared_ptr<SlotsGameSettingsVO> mSettings;
    std::optional<double> mInitialVolume;
    bool mError = true;
    bool mDestroyed = false;
};

}  // namespace vuvizodizav::slots
