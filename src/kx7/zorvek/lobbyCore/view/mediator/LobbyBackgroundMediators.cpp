/*
 * Feeds the lobby's backdrop views from the asset store. The container mediator waits for the
 * atlas signal, then gives its view the tile, the warp stars and, unless the device is the small
 * one, the star layer; launches and returns then speed the space up or slow it down. The star and
 * warp mediators gather their configurations and pictures as soon as they are initialized. The
 * lookup helpers throw when an item is absent, and the mediators catch and trace that, so a gap in
 * the pack costs a layer and not the lobby.
 */
#include "kx7/zorvek/lobbyCore/view/mediator/LobbyBackgroundMediators.hpp"

#include <sstream>

#include "platform/core/Errors.hpp"
#include "platform/core/Log.hpp"

namespace kx7::zorvek::lobbyCore::view::mediator {

namespace display = platform::display;
namespace particles = platform::particles;

particles::ParticleConfig particleConfig(const display::AssetManager& assets,
                                         const std::string& name) {
    const auto doc = assets.getXml(name);
    if (!doc) {
        throw platform::core::ArgumentError("no particle configuration \"" + name + "\"");
    }
    // The store holds a parsed document while the particle parser takes text, so the document is
    // written back out first.
    std::ostringstream text;
    doc->save(text);
    try {
        return particles::ParticleConfig::parse(text.str());
    } catch (const platform::core::ArgumentError& e) {
        // The parser sees only text and cannot tell which entry it came from, so the name is added
        // here.
        throw platform::core::ArgumentError("particle configuration \"" + name + "\": " + e.what());
    }
}

namespace {

// Turns a null texture into an exception, which lets callers put the result straight into a view
// call's arguments.
std::shared_ptr<display::Texture> picture(const display::AssetManager& assets,
                                          const std::string& name) {
    auto texture = assets.getTexture(name);
    if (!texture) {
        throw platform::core::ArgumentError("no picture \"" + name + "\" for the lobby background");
    }
    return texture;
}

}  // namespace

LobbyBackgroundContainerMediator::LobbyBackgroundContainerMediator(platform::inject::Injector& in)
    : mView(in.getInstance<LobbyBackgroundContainer>()),
      mDevice(in.getInstance<vuvizodizav::slots::intern::service::IDeviceService>()),
      mAtlasCreated(in.getInstance<signal::TextureAtlasCreated>()),
      mStartGameAnimation(in.getInstance<signal::StartGameAnimationSignal>()) {}

void LobbyBackgroundContainerMediator::initialize() {
    // With addOnce only the first atlas builds the backdrop; a later dispatch does not build it
    // again.
    mAtlasListener = mAtlasCreated->addOnce(
        [this](const std::shared_ptr<display::TextureAtlas>& atlas) { build(atlas); });
    addListener(*mStartGameAnimation, [this](bool launching) {
        if (launching) {
            mView->accelerateSpaceBg();
        } else {
            mView->decelerateSpaceBg();
        }
    });
}

void LobbyBackgroundContainerMediator::build(const std::shared_ptr<display::TextureAtlas>& atlas) {
    const bool small = mDevice->deviceInfo().suffix == kSmallDevice;
    // Set outside the try, so it holds even if the build fails. The launch handler calls the view
    // on every device, and this flag is what tells the view of the small one.
    mView->isAllowedToAccelerateSpace(!small);
    try {
        // A throw here also skips the warp stars and the star layer, as the steps share one try.
        mView->initializeBackground(atlas ? atlas->getTexture("backgroundTile.png") : nullptr);
        mView->initializeWarpStars();
        if (!small) {
            mView->initializeStarsBackground();
            mView->startSpaceBackground();
        }
    } catch (const std::exception& e) {
        // A backdrop missing from the pack leaves the lobby usable on a bare background.
        platform::core::trace([&] { return std::string("lobby background: ") + e.what(); });
    }
}

SpaceBackgroundMediator::SpaceBackgroundMediator(platform::inject::Injector& in)
    : mView(in.getInstance<SpaceBackground>()), mAssets(in.getInstance<display::AssetManager>()) {}

void SpaceBackgroundMediator::initialize() {
    try {
        build();
    } catch (const std::exception& e) {
        // Without its pack the layer stays empty and the lobby goes on.
        platform::core::trace([&] { return std::string("lobby stars: ") + e.what(); });
    }
}

void SpaceBackgroundMediator::build() {
    const auto sprites = mAssets->getTextureAtlas("sprites");
    auto main = sprites ? sprites->getTexture("particleTexture.png") : nullptr;
    if (!main) {
        throw platform::core::ArgumentError(
            "no picture \"particleTexture.png\" in the lobby atlas");
    }
    const auto fog = picture(*mAssets, "textureFog.png");
    // Both lists have four entries in the same order, and the two fog emitters share one picture.
    // Two different pictures carry the name particleTexture.png: the first comes from the sprites
    // atlas, the second from the store itself. A failed lookup throws before the call, so the
    // layer gets all four or nothing.
    mView->onAddedToStage(
        {particleConfig(*mAssets, "particle"), particleConfig(*mAssets, "particleLarge"),
         particleConfig(*mAssets, "particleFog"), particleConfig(*mAssets, "particleFogBlack")},
        {main, picture(*mAssets, "particleTexture.png"), fog, fog});
}

SpaceWarpSpeedMediator::SpaceWarpSpeedMediator(platform::inject::Injector& in)
    : mView(in.getInstance<SpaceWarpSpeed>()), mAssets(in.getInstance<display::AssetManager>()) {}

void SpaceWarpSpeedMediator::initialize() {
    try {
        mView->onAddedToStage(particleConfig(*mAssets, "particleWarp"),
                              picture(*mAssets, "warpTexture.png"));
    } catch (const std::exception& e) {
        platform::core::trace([&] { return std::string("lobby warp: ") + e.what(); });
    }
}

}  // namespace kx7::zorvek::lobbyCore::view::mediator
