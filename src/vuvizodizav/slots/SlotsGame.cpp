#include "vuvizodizav/slots/SlotsGame.hpp"

#include "platform/gpu/GpuContext.hpp"

namespace vuvizodizav::slots {

SlotsGame::SlotsGame(std::shared_ptr<platform::gpu::GpuContext> gpu, std::string gameId,
                     std::shared_ptr<platform::display::DisplayObject> creditsMenu,
                     std::optional<std::string> suffix, std::string uToken,
                     std::shared_ptr<SlotsGameSettingsVO> settings)
    : mGpu(std::move(gpu)),
      mGameId(gameId.empty() ? std::string("44") : std::move(gameId)),
      mCreditsMenu(std::move(creditsMenu)),
      mSuffix(std::move(suffix)),
      mUToken(std::move(uToken)),
      mSettings(std::move(settings)) {}

SlotsGame::~SlotsGame() = default;

void SlotsGame::setInitialVolume(const VolumeSetting& volume) {
    if (!mInitialVolume) {
        mInitialVolume = volume.volume;
    }
}

void SlotsGame::destroyGame() {
    if (mDestroyed) {
        return;
    }
    mDestroyed = true;
    mCreditsMenu.reset();
    gameDestroyed.dispatch();
}

}  // namespace vuvizodizav::slots
