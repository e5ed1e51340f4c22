/*
 * Wires the profile screen and the friends list into the injector: views to their mediators, the
 * atlas signal to its command, then the shared signals and models. The last step fetches Fonts and
 * hands it the atlas signal, so it has to follow the mappings it draws on.
 */
#include "kx7/zorvek/ProfileView/ProfileViewConfig.hpp"

#include "kx7/zorvek/ProfileView/command/TextureAtlasCreatedCommand.hpp"
#include "kx7/zorvek/ProfileView/mediator/UserProfileViewMediator.hpp"
#include "kx7/zorvek/ProfileView/signal/ProfileSignals.hpp"
#include "kx7/zorvek/facebookFriendsMenuViews/Mediators/FriendsMediators.hpp"
#include "kx7/zorvek/facebookFriendsMenuViews/Models/FacebookFriendsModel.hpp"
#include "kx7/zorvek/facebookFriendsMenuViews/Models/Fonts.hpp"
#include "kx7/zorvek/facebookFriendsMenuViews/Signals/FriendsSignals.hpp"
#include "kx7/zorvek/mobileMenuCore/signal/MenuCoreSignals.hpp"
#include "platform/inject/MediatorMap.hpp"
#include "platform/inject/SignalCommandMap.hpp"

namespace kx7::zorvek::ProfileView {

namespace friends = facebookFriendsMenuViews;

// Only a reference is kept, so the injector must outlive this object.
ProfileViewConfig::ProfileViewConfig(platform::inject::Injector& in) : mInjector(in) {}

void ProfileViewConfig::configure() {
    // The reference outlasts the pointer that getInstance returns, so it relies on the injector
    // keeping the map alive.
    auto& views = *mInjector.getInstance<platform::inject::MediatorMap>();
    views.map<friends::Views::IScrollContainer>()
        .toMediator<friends::Mediators::ScrollContainerMediator>();
    views.map<friends::Views::IButtonContainer>()
        .toMediator<friends::Mediators::ButtonContainerMediator>();
    views.map<view::UserProfileView>().toMediator<mediator::UserProfileViewMediator>();

    auto& commands = *mInjector.getInstance<platform::inject::SignalCommandMap>();
    // The command's constructor asks for Fonts and FacebookFriendsModel, which are mapped further
    // down, so the signal must not be dispatched before configure is done.
    commands.map<signal::TextureAtlasCreated>().toCommand<command::TextureAtlasCreatedCommand>();

    auto& in = mInjector;
    // Singletons, because senders and listeners fetch these signals separately and must meet on
    // one instance. With an instance each, a dispatch would reach nobody.
    in.mapSingleton<mobileMenuCore::signal::EnableMenu>();
    in.mapSingleton<mobileMenuCore::signal::DisableMenu>();
    in.mapSingleton<friends::Signals::ButtonSelected>();
    in.mapSingleton<friends::Signals::AddNewScrollContainerObjects>();
    in.mapSingleton<friends::Signals::RemoveScrollContainerObjects>();
    in.mapSingleton<friends::Signals::UpdateScrollContainerObjects>();
    in.mapSingleton<friends::Signals::RequestUpdate>();
    in.mapSingleton<friends::Signals::RequestMoreObjects>();
    // One pool for all: the atlas command fills it and the profile mediator takes rows from it and
    // returns them.
    in.mapSingleton<friends::Models::FacebookFriendsModel>();
    in.mapSingleton<friends::Signals::ScrollContainerAddedToStage>();
    in.mapSingleton<friends::Signals::OnScrollContainerObjectsRemoved>();
    in.mapSingleton<friends::Models::Fonts>();
    in.mapSingleton<friends::Signals::UpdateFriendsButton>();
    in.mapSingleton<friends::Signals::OnFilterButtonUpdate>();
    in.mapSingleton<friends::Signals::UpdateFacebookFriendsStatistics>();

    // Fonts dispatches the very instance the command map runs the command for.
    in.getInstance<friends::Models::Fonts>()->setTextureAtlasCreated(
        in.getInstance<signal::TextureAtlasCreated>());
}

}  // namespace kx7::zorvek::ProfileView
