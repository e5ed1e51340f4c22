/*
 * Carries the atlas from Fonts to the friends' row pool, taking both from the injector when the
 * command is made and using them when it runs.
 */
#pragma once

#include <memory>

#include "kx7/zorvek/facebookFriendsMenuViews/Models/FacebookFriendsModel.hpp"
#include "kx7/zorvek/facebookFriendsMenuViews/Models/Fonts.hpp"
#include "kx7/zorvek/lobbyCore/command/LobbyCommand.hpp"

namespace kx7::zorvek::ProfileView::command {

// Builds the friends list's row pool from the lobby atlas.
class TextureAtlasCreatedCommand : public lobbyCore::command::LobbyCommand {
  public:
    // Fonts and FacebookFriendsModel must be mapped as singletons by now, or the command would
    // fill a pool that the mediator never sees.
    explicit TextureAtlasCreatedCommand(platform::inject::Injector& in)
        : LobbyCommand(in, "TextureAtlasCreatedCommand"),
          mFonts(in.getInstance<facebookFriendsMenuViews::Models::Fonts>()),
          mPool(in.getInstance<facebookFriendsMenuViews::Models::FacebookFriendsModel>()) {}

  protected:
    void run() override;

  private:
    std::shared_ptr<facebookFriendsMenuViews::Models::Fonts> mFonts;
    std::shared_ptr<facebookFriendsMenuViews::Models::FacebookFriendsModel> mPool;
};

}  // namespace kx7::zorvek::ProfileView::command
