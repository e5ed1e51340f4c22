#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/display/Juggler.hpp"
#include "platform/display/PictureSprite.hpp"
#include "platform/display/Texture.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/viewbridge/DisplayView.hpp"

// The lobby's backdrop: tiles, the warp stars of a launch and the drifting stars and fog.
namespace kx7::zorvek::lobbyCore::view {

using BackgroundView = platform::viewbridge::DisplayView<platform::display::Sprite>;

// What moves here moves on the juggler of the layer it was built in.
class ParticleLayer : public BackgroundView {
  public:
    ~ParticleLayer() override;
    void dispose() override;

  protected:
    void keepMoving(const std::shared_ptr<platform::display::Animatable>& moving);
    void stopMoving(const platform::display::Animatable* moving);
    // Runs on each advance of the juggler, after what was made to move before it.
    void onEachAdvance(std::function<void(double)> step);

  private:
    std::weak_ptr<platform::display::Juggler> mClock;
    std::vector<std::shared_ptr<platform::display::Animatable>> mMoving;
};

// Main stars, large stars, fog and black fog, bottom to top.
class SpaceBackground : public ParticleLayer {
  public:
    static constexpr std::size_t kEmitters = 4;
    static constexpr double kFadeSeconds = 2;

    // Builds the emitters without starting them.
    void onAddedToStage(
        const std::array<platform::particles::ParticleConfig, kEmitters>& configs,
        const std::array<std::shared_ptr<platform::display::Texture>, kEmitters>& textures);
    void startParticleAnimation();
    // The stars make way for the warp; the fog stays.
    void accelerateParticles();
    void decelerateParticles();

    const std::vector<std::shared_ptr<platform::particles::ParticleSystem>>& emitters() const {
        return mEmitters;
    }
    // Both fogs, shown as one picture redrawn as often as they move by a pixel.
    const std::shared_ptr<platform::display::PictureSprite>& fog() const { return mFog; }
    double fogRedrawSeconds() const { return mFogEvery; }
    // How often the stars move on: when the fastest has gone a pixel.
    double starStepSeconds() const { return mStepSeconds; }

  private:
    void fadeStars(double alpha);
    void step(double seconds);
    void redrawFog();
    std::vector<std::shared_ptr<platform::particles::ParticleSystem>> mEmitters;
    std::shared_ptr<platform::display::PictureSprite> mFog;
    float mStarSpeed = 0;
    float mFogSpeed = 0;
    double mStepSeconds = 0;
    double mSinceStars = 0;
    double mFogEvery = 0;
    double mSinceFog = 0;
};

class SpaceWarpSpeed : public ParticleLayer {
  public:
    static constexpr float kWarpSize = 50;
    static constexpr float kWarpLifespan = 0.3f;
    static constexpr float kWarpSpeed = 1800;
    static constexpr double kSlowDownSeconds = 0.4;
    static constexpr float kSlowSpeed = 900;
    static constexpr float kSlowLifespan = 1.5f;

    // Keeps the configuration for the emitters built after each return.
    void onAddedToStage(platform::particles::ParticleConfig config,
                        std::shared_ptr<platform::display::Texture> texture);
    void initWarpParticles();
    void accelerateParticles();
    void decelerateParticles();

    const std::shared_ptr<platform::particles::ParticleSystem>& emitter() const { return mEmitter; }

  private:
    void rush();
    platform::particles::ParticleConfig mConfig;
    std::shared_ptr<platform::display::Texture> mTexture;
    std::shared_ptr<platform::particles::ParticleSystem> mEmitter;
};

class LobbyBackgroundContainer : public ParticleLayer {
  public:
    LobbyBackgroundContainer();

    void initializeBackground(const std::shared_ptr<platform::display::Texture>& tile);
    void initializeStarsBackground();
    void initializeWarpStars();
    void startSpaceBackground();
    void accelerateSpaceBg();
    void decelerateSpaceBg();
    void isAllowedToAccelerateSpace(bool allowed) { mAccelerateStars = allowed; }

    // Drawn from one picture taken when they are built and again when the pixel size changes.
    const std::shared_ptr<platform::display::PictureSprite>& tiles() const { return mTiles; }
    const std::shared_ptr<SpaceBackground>& stars() const { return mStars; }
    const std::shared_ptr<SpaceWarpSpeed>& warp() const { return mWarp; }
    bool starsAccelerate() const { return mAccelerateStars; }

  private:
    void centre(const std::shared_ptr<platform::display::DisplayObject>& layer) const;
    float stageWidth() const;
    float stageHeight() const;
    void pictureTiles();

    std::shared_ptr<platform::display::PictureSprite> mTiles;
    std::shared_ptr<SpaceBackground> mStars;
    std::shared_ptr<SpaceWarpSpeed> mWarp;
    bool mAccelerateStars = false;
};

}  // namespace kx7::zorvek::lobbyCore::view
