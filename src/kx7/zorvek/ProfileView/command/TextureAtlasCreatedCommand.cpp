#include "kx7/zorvek/ProfileView/command/TextureAtlasCreatedCommand.hpp"

#include "platform/core/Log.hpp"

namespace kx7::zorvek::ProfileView::command {

void TextureAtlasCreatedCommand::run() {
    try {
        mPool->setTextureAtlas(mFonts->lobbyTextureAtlas());
    } catch (const std::exception& error) {
        // An atlas without the rows' pictures leaves the pool empty; the lobby goes on.
        platform::core::trace(std::string("profile: the friends' row pool was not built: ") +
                              error.what());
    }
}

}  // namespace kx7::zorvek::ProfileView::command
