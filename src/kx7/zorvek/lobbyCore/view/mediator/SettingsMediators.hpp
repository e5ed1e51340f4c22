#pragma once

#include <memory>

#include "kx7/zorvek/lobbyCore/model/AppSettingsModel.hpp"
#include "kx7/zorvek/lobbyCore/model/GameSettingsModel.hpp"
#include "kx7/zorvek/lobbyCore/model/LobbySoundModel.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/signal/MenuSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/StartupSignals.hpp"
#include "kx7/zorvek/lobbyCore/view/AboutView.hpp"
#include "kx7/zorvek/lobbyCore/view/AppSettingsView.hpp"
#include "kx7/zorvek/lobbyCore/view/GameSettingsView.hpp"
#include "kx7/zorvek/lobbyCore/view/mediator/LobbyMediators.hpp"
#include "platform/display/AssetManager.hpp"

// The mediators of the settings and about screens. Each showing gets a fresh one, which reads
// the models again; leaving the screen drops every listener.
namespace kx7::zorvek::lobbyCore::view::mediator {

// The six switch pieces from the lobby's asset store.
settings::SwitchTextures switchTextures(const platform::display::AssetManager& assets);

class AppSettingsMediator : public ViewMediator<AppSettingsView> {
  public:
    explicit AppSettingsMediator(platform::inject::Injector& in);
    void initialize() override;

  private:
    void show(const model::vo::AppSettingsVO& values);

    std::shared_ptr<signal::AppSettingsChanged> mChanged;
    std::shared_ptr<model::AppSettingsModel> mModel;
    std::shared_ptr<platform::display::AssetManager> mAssets;
    std::shared_ptr<model::LobbySoundModel> mSounds;
};

class GameSettingsMediator : public ViewMediator<GameSettingsView> {
  public:
    explicit GameSettingsMediator(platform::inject::Injector& in);
    void initialize() override;

  private:
    std::shared_ptr<signal::GameSettingsChanged> mChanged;
    std::shared_ptr<model::GameSettingsModel> mModel;
    std::shared_ptr<platform::display::AssetManager> mAssets;
    std::shared_ptr<signal::TextureAtlasCreated> mAtlasCreated;
    std::shared_ptr<model::AppSettingsModel> mAppSettings;
    std::shared_ptr<model::LobbySoundModel> mSounds;
};

// Opens the operator's page of a tapped pill.
class AboutViewMediator : public ViewMediator<AboutView> {
  public:
    explicit AboutViewMediator(platform::inject::Injector& in);
    void initialize() override;

    // The page a tap opens: the first flag set, in Spanish for "es-ES"; none when no flag is.
    static std::string pageFor(const model::vo::AboutViewVO& tap, const std::string& culture);

  private:
    std::shared_ptr<model::AppSettingsModel> mModel;
    std::shared_ptr<platform::display::AssetManager> mAssets;
    std::shared_ptr<model::UserModel> mUser;
};

}  // namespace kx7::zorvek::lobbyCore::view::mediator
