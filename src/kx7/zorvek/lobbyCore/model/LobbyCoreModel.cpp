/*
 * Takes in the lobby atlas, refusing null, and announces it through an injected signal.
 */
#include "kx7/zorvek/lobbyCore/model/LobbyCoreModel.hpp"

#include "platform/core/Errors.hpp"
#include "platform/inject/Injector.hpp"

namespace kx7::zorvek::lobbyCore::model {

LobbyCoreModel::LobbyCoreModel(platform::inject::Injector& in)
    : mTextureAtlasCreated(in.getInstance<signal::TextureAtlasCreated>()) {}

void LobbyCoreModel::setMobileLobbyTextureAtlas(
    std::shared_ptr<platform::display::TextureAtlas> atlas) {
    if (!atlas) {
        throw platform::core::ArgumentError(kMissingAtlas);
    }
    mAtlas = std::move(atlas);
    // Sent after the store, so a listener that asks the model already gets the new atlas.
    mTextureAtlasCreated->dispatch(mAtlas);
}

}  // namespace kx7::zorvek::lobbyCore::model
