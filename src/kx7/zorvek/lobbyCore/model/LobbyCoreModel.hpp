#pragma once

#include <memory>

#include "kx7/zorvek/lobbyCore/signal/StartupSignals.hpp"
#include "platform/display/TextureAtlas.hpp"

namespace platform::inject {
class Injector;
}

namespace kx7::zorvek::lobbyCore::model {

// The lobby's root model: holds the lobby texture atlas and announces it.
class LobbyCoreModel {
  public:
    static constexpr const char* kMissingAtlas =
        "wrong name of texture atlas, must be sprites. Or atlas doesnt exist";

    explicit LobbyCoreModel(platform::inject::Injector& in);

    const std::shared_ptr<platform::display::TextureAtlas>& mobileLobbyTextureAtlas() const {
        return mAtlas;
    }
    // Stores the atlas and dispatches TextureAtlasCreated; a missing atlas throws
    // ArgumentError and changes nothing.
    void setMobileLobbyTextureAtlas(std::shared_ptr<platform::display::TextureAtlas> atlas);

  private:
    std::shared_ptr<signal::TextureAtlasCreated> mTextureAtlasCreated;
    std::shared_ptr<platform::display::TextureAtlas> mAtlas;
};

}  // namespace kx7::zorvek::lobbyCore::model
