#pragma once

#include <memory>
#include <string>

#include "kx7/zorvek/lobbyCore/view/mediator/LobbyMediators.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/gpu/Painter.hpp"
#include "platform/gpu/Pixels.hpp"

namespace lobbytest {

// One small picture under every name the lobby's screens ask for, the games' pictures included.
inline std::shared_ptr<platform::display::TextureAtlas> lobbyTestAtlas(
    platform::gpu::Painter& painter) {
    auto atlas = std::make_shared<platform::display::TextureAtlas>(
        platform::display::Texture::fromPixels(painter, platform::gpu::Pixels(64, 64)));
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
    for (const auto& game :
         kx7::zorvek::lobbyCore::view::mediator::GamesContainerMediator::builtInGames()) {
        atlas->addRegion(game.gameName() + ".png", {0, 0, 16, 16});
    }
    return atlas;
}

}  // namespace lobbytest
