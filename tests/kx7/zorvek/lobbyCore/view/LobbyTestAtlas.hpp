/*
 * Builds textures for the lobby's tests, so that screens can look up each picture by name without
 * its real art. One function returns an atlas and leaves its use to the caller. The other puts its
 * atlas and a table of texts into the given asset manager, and also copies a picture file into the
 * running application's folder. Both create their texture through the painter passed in, so a
 * painter must exist first. No pixel is painted on either page: the names and region sizes are
 * what the tests get.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "kx7/zorvek/lobbyCore/view/mediator/LobbyMediators.hpp"
#include "platform/display/AssetManager.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/gpu/Painter.hpp"
#include "platform/gpu/Pixels.hpp"
#include "platform/runtime/AppFiles.hpp"

namespace lobbytest {

// One small picture under every name the lobby's screens ask for, the games' pictures included.
inline std::shared_ptr<platform::display::TextureAtlas> lobbyTestAtlas(
    platform::gpu::Painter& painter) {
    auto atlas = std::make_shared<platform::display::TextureAtlas>(
        platform::display::Texture::fromPixels(painter, platform::gpu::Pixels(64, 64)));
    // All the names share the same 16 x 16 corner of the page. A screen that asks for a name
    // outside this list and the games below finds no region for it here.
    for (const char* name : {"HomeButtonLeft.png",
                             "HomeButtonCenter.png",
                             "HomeButtonRight.png",
                             "menuMainButton.png",
                             "creditsButton.png",
                             "freeCreditsIcon.png",
                             "Logo.png",
                             "circle.png",
                             "iconFrame.png",
                             "locked.png",
                             "game_level.png",
                             "freeCreditPerLevel-bg-left.png",
                             "freeCreditPerLevel-bg-middle.png",
                             "freeCreditPerLevel-bg-right.png",
                             "no-network-button_left.png",
                             "no-network-button_middle.png",
                             "no-network-button_right.png",
                             "notification_FB_left.png",
                             "notification_FB_center.png",
                             "notification_FB_right.png",
                             "notification_WoF_left.png",
                             "notification_WoF_center.png",
                             "notification_WoF_right.png",
                             "notification_Robot_icon.png"}) {
        atlas->addRegion(name, {0, 0, 16, 16});
    }
    // The games' names come from the mediator's own list, so a game added there gets its region
    // here without an edit. The region name is the game name plus ".png".
    for (const auto& game :
         kx7::zorvek::lobbyCore::view::mediator::GamesContainerMediator::builtInGames()) {
        atlas->addRegion(game.gameName() + ".png", {0, 0, 16, 16});
    }
    return atlas;
}

// The wheel's pictures at the sample pack's sizes, its texts, and the pointer picture the
// application ships, so that the content area can build the wheel screen.
inline void addWheelAssets(platform::gpu::Painter& painter,
                           platform::display::AssetManager& store) {
    // The page must hold the largest region, the wheel at 1000 x 1000. The regions overlap from
    // the corner, as only their sizes matter.
    auto atlas = std::make_shared<platform::display::TextureAtlas>(
        platform::display::Texture::fromPixels(painter, platform::gpu::Pixels(1024, 1024)));
    atlas->addRegion("wheel.png", {0, 0, 1000, 1000});
    atlas->addRegion("pointer.png", {0, 0, 96, 48});
    atlas->addRegion("bolt.png", {0, 0, 20, 20});
    atlas->addRegion("LogoOnWheel.png", {0, 0, 220, 220});
    atlas->addRegion("pointerBg.png", {0, 0, 130, 100});
    store.addTextureAtlas("wheelOfFortuneSprite", atlas);
    nlohmann::json texts = nlohmann::json::object();
    for (const char* key : {"default", "spinError", "spinStarted", "spinFinished",
                            "wrongSpinDirection", "bonusMultiplierGame"}) {
        // Each key holds one text under "en-GB", the key itself, which tells a test which message
        // is shown. Only the bonus text differs, because it needs its {z} placeholder.
        texts[key] = {{"en-GB", std::string(key) == "bonusMultiplierGame"
                                    ? std::string("GREAT WIN:    {z} CREDITS")
                                    : std::string(key)}};
    }
    store.addObject("wheelOfFortune", texts);
    namespace fs = std::filesystem;
    const fs::path embedded = platform::runtime::AppFiles::applicationFolder() / "embedded";
    // copy_file does not create folders, so the target folder is made first. Without
    // overwrite_existing, a second call would throw on the file left by the first.
    fs::create_directories(embedded);
    fs::copy_file(fs::path(ML_ASSETS_DIR) / "embedded/Pointer.png", embedded / "Pointer.png",
                  fs::copy_options::overwrite_existing);
}

}  // namespace lobbytest
