/*
 * Moves a loaded asset set from the loader's store into the lobby's models, and holds small
 * commands that check the visual context, read the stage size and add the menu. The commands keep
 * no common state; they work through injected models and signals.
 */
#include "kx7/zorvek/lobbyCore/controller/AssetChainCommands.hpp"

#include "kx7/zorvek/lobbyCore/ILobbyCore.hpp"
#include "kx7/zorvek/mobileMenu/VuvizoDizavMenu.hpp"
#include "platform/audio/AudioEngine.hpp"
#include "platform/core/Errors.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/Layer.hpp"

namespace kx7::zorvek::lobbyCore::controller {

using platform::core::trace;

AssetsLoadedCommand::AssetsLoadedCommand(platform::inject::Injector& in)
    : mInjector(in),
      mLoader(in.getInstance<service::ILoaderService>()),
      mSaveDownloadedFiles(in.getInstance<signal::SaveDownloadedFiles>()),
      mSounds(in.getInstance<model::LobbySoundModel>()),
      mSources(in.getInstance<model::GamesSourcesModel>()),
      mCoreModel(in.getInstance<model::LobbyCoreModel>()),
      mStatus(in.getInstance<signal::DownloadingAssetsStatus>()) {}

void AssetsLoadedCommand::execute() {
    // Dispatched before the sounds, paths and atlas are read, so saving does not wait on whether
    // they turn out usable.
    mSaveDownloadedFiles->dispatch();
    const auto store = mLoader->assetManager();
    std::shared_ptr<platform::audio::AudioEngine> engine;
    if (mInjector.satisfies<platform::audio::AudioEngine>()) {
        engine = mInjector.getInstance<platform::audio::AudioEngine>();
    }
    // A new set replaces the old one; a sound that does not decode is left out on its own.
    mSounds->clearLobbySounds();
    for (const std::string& name : store->getSoundNames()) {
        // With no audio engine bound, the old sounds are already cleared and none are added.
        if (!engine) {
            break;
        }
        try {
            mSounds->addLobbySound(engine->loadSound(*store->getSound(name)), name);
        } catch (const std::exception& e) {
            trace("lobby sound " + name + " not usable: " + e.what());
        }
    }
    if (const auto paths = store->getObject(kGamePathsName)) {
        const auto array = paths->find("atfPath");
        // A missing atfPath, or one that is not an array, is stored as an empty array. Without a
        // paths object neither setter is called, so earlier values stay.
        mSources->setPathBinaryArray(
            array != paths->end() && array->is_array() ? *array : nlohmann::json::array());
        mSources->setPathBinaryObject(*paths);
    }
    try {
        mCoreModel->setMobileLobbyTextureAtlas(store->getTextureAtlas(kAtlasName));
    } catch (const platform::core::ArgumentError& e) {
        trace(e.message());
        mStatus->dispatch("errorDownloadingAssets");
    }
}

void CheckVisualContextInitializedCommand::execute() {
    // Has to be owned by a shared_ptr, or shared_from_this() throws. The context holds the command
    // until release().
    mContext->detain(shared_from_this());
    if (mValue && mValue->contextIntialized()) {
        mInitialized->dispatch();
    }
    mContext->release(this);
}

void ConfigureLobbyUICommand::execute() {
    if (auto* layer = platform::display::Layer::current()) {
        [[maybe_unused]] const float width = layer->stage().stageWidth();
        [[maybe_unused]] const float height = layer->stage().stageHeight();
    }
}

void ConfigureMenuCommand::execute() {
    auto root = std::dynamic_pointer_cast<ILobbyCore>(mContextView);
    if (!root) {
        throw platform::core::IllegalOperationError(
            "ConfigureMenuCommand: the context view is not the lobby's application root");
    }
    auto menu = std::make_shared<mobileMenu::VuvizoDizavMenu>(mPainter.get());
    root->addChild(menu);
    // The menu is added to the root, then set up, then mediated, so its mediator meets a menu that
    // is ready.
    menu->setUp(mContext);
    mMediators->mediate(menu);
}

}  // namespace kx7::zorvek::lobbyCore::controller
