#pragma once

#include <memory>
#include <string>

#include "kx7/zorvek/lobbyCore/signal/LobbySignals.hpp"
#include "kx7/zorvek/lobbyCore/view/LobbyBackground.hpp"
#include "platform/display/AssetManager.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/inject/Mediator.hpp"
#include "platform/signals/Signal.hpp"
#include "vuvizodizav/slots/intern/service/IDeviceService.hpp"

namespace kx7::zorvek::lobbyCore::view::mediator {

// Builds the backdrop once the lobby atlas is in and runs the warp with each launch and return.
class LobbyBackgroundContainerMediator : public platform::inject::Mediator {
  public:
    // The small older phones, which are spared the stars and fog.
    static constexpr const char* kSmallDevice = "3-5";

    explicit LobbyBackgroundContainerMediator(platform::inject::Injector& in);
    void initialize() override;
    const std::shared_ptr<LobbyBackgroundContainer>& view() const { return mView; }

  private:
    void build(const std::shared_ptr<platform::display::TextureAtlas>& atlas);

    std::shared_ptr<LobbyBackgroundContainer> mView;
    std::shared_ptr<vuvizodizav::slots::intern::service::IDeviceService> mDevice;
    std::shared_ptr<signal::TextureAtlasCreated> mAtlasCreated;
    std::shared_ptr<signal::StartGameAnimationSignal> mStartGameAnimation;
    platform::signals::ScopedConnection mAtlasListener;
};

// Hands the star and fog layer its four emitters' configurations and pictures.
class SpaceBackgroundMediator : public platform::inject::Mediator {
  public:
    explicit SpaceBackgroundMediator(platform::inject::Injector& in);
    void initialize() override;
    const std::shared_ptr<SpaceBackground>& view() const { return mView; }

  private:
    void build();
    std::shared_ptr<SpaceBackground> mView;
    std::shared_ptr<platform::display::AssetManager> mAssets;
};

// Hands the warp layer its configuration and picture.
class SpaceWarpSpeedMediator : public platform::inject::Mediator {
  public:
    explicit SpaceWarpSpeedMediator(platform::inject::Injector& in);
    void initialize() override;
    const std::shared_ptr<SpaceWarpSpeed>& view() const { return mView; }

  private:
    std::shared_ptr<SpaceWarpSpeed> mView;
    std::shared_ptr<platform::display::AssetManager> mAssets;
};

// The emitter configuration stored under name; throws core::ArgumentError saying which is
// missing or wrong.
platform::particles::ParticleConfig particleConfig(const platform::display::AssetManager& assets,
                                                   const std::string& name);

}  // namespace kx7::zorvek::lobbyCore::view::mediator
