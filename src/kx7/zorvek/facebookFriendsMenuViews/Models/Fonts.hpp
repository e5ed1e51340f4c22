#pragma once

#include <memory>

#include "platform/display/TextureAtlas.hpp"
#include "platform/signals/Signal.hpp"

namespace kx7::zorvek::facebookFriendsMenuViews::Models {

// The friends list's holder of the lobby atlas. Setting the atlas dispatches textureAtlasCreated,
// which the profile screen's configuration sets; unset, the atlas is only kept.
class Fonts {
  public:
    const std::shared_ptr<platform::display::TextureAtlas>& lobbyTextureAtlas() const {
        return mAtlas;
    }
    void setLobbyTextureAtlas(std::shared_ptr<platform::display::TextureAtlas> atlas) {
        mAtlas = std::move(atlas);
        if (mTextureAtlasCreated) {
            mTextureAtlasCreated->dispatch();
        }
    }
    void setTextureAtlasCreated(std::shared_ptr<platform::signals::Signal<>> signal) {
        mTextureAtlasCreated = std::move(signal);
    }

  private:
    std::shared_ptr<platform::display::TextureAtlas> mAtlas;
    std::shared_ptr<platform::signals::Signal<>> mTextureAtlasCreated;
};

}  // namespace kx7::zorvek::facebookFriendsMenuViews::Models
