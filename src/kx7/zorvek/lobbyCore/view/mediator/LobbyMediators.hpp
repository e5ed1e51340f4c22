#pragma once

#include <memory>

#include "kx7/zorvek/lobbyCore/model/EconomyModels.hpp"
#include "kx7/zorvek/lobbyCore/signal/LoginSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/MenuSignals.hpp"
#include "kx7/zorvek/lobbyCore/view/GameIcon.hpp"
#include "kx7/zorvek/lobbyCore/view/LobbyHeaderButton.hpp"
#include "kx7/zorvek/lobbyCore/view/LobbyViews.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/inject/Mediator.hpp"

// The mediators of the lobby's views. Each holds its view; what a screen shows and relays
// belongs to that screen and is not built yet, so most of them stop there.
namespace kx7::zorvek::lobbyCore::view::mediator {

template <class V>
class ViewMediator : public platform::inject::Mediator {
  public:
    explicit ViewMediator(platform::inject::Injector& in) : mView(in.getInstance<V>()) {}
    const std::shared_ptr<V>& view() const { return mView; }

  private:
    std::shared_ptr<V> mView;
};

#define KX7_VIEW_MEDIATOR(Name, View)           \
    class Name : public ViewMediator<View> {    \
      public:                                   \
        using ViewMediator<View>::ViewMediator; \
    }

KX7_VIEW_MEDIATOR(FreeCreditsButtonMediator, FreeCreditsButton);
KX7_VIEW_MEDIATOR(ButtonContainerMediator, ButtonContainer);
KX7_VIEW_MEDIATOR(LoginContainerMediator, LoginContainer);
KX7_VIEW_MEDIATOR(RegistrationNotificationMediator, RegistrationNotificationView);
KX7_VIEW_MEDIATOR(LobbyBackgroundContainerMediator, LobbyBackgroundContainer);
KX7_VIEW_MEDIATOR(MainContentContainerMediator, MainContentContainer);
KX7_VIEW_MEDIATOR(GamesContainerMediator, GamesContainer);
KX7_VIEW_MEDIATOR(NotificationViewMediator, NotificationView);
KX7_VIEW_MEDIATOR(CreditsContainerMediator, CreditsContainer);
KX7_VIEW_MEDIATOR(ScrollIndicatorMediator, ScrollIndicator);
KX7_VIEW_MEDIATOR(PromotionItemMediator, PromotionsItem);
KX7_VIEW_MEDIATOR(PromotionsContainerMediator, PromotionsContainer);
KX7_VIEW_MEDIATOR(GameSettingsMediator, GameSettingsView);
KX7_VIEW_MEDIATOR(GameIconMediator, GameIcon);
KX7_VIEW_MEDIATOR(SpaceBackgroundMediator, SpaceBackground);
KX7_VIEW_MEDIATOR(OptionsDialogMediator, OptionsDialog);
KX7_VIEW_MEDIATOR(LoginScreenMediator, LoginScreen);
KX7_VIEW_MEDIATOR(AppSettingsMediator, AppSettingsView);
KX7_VIEW_MEDIATOR(AboutViewMediator, AboutView);
KX7_VIEW_MEDIATOR(WonCounterMediator, WonCounter);
KX7_VIEW_MEDIATOR(GameLevelBarMediator, GameLevelBar);
KX7_VIEW_MEDIATOR(SpaceWarpSpeedMediator, SpaceWarpSpeed);
// Its initialize does nothing.
KX7_VIEW_MEDIATOR(FreeCreditsLobbyHeaderButtonMediator, IFreeCreditButton);
// The player level it shows comes with the player info.
KX7_VIEW_MEDIATOR(PlayerLevelInfoButtonMediator, IPlayerInfoButton);

#undef KX7_VIEW_MEDIATOR

// Starts the lobby: its server services and its side menu.
class MobileLobbyStageMediator : public ViewMediator<MobileLobbyStage> {
  public:
    explicit MobileLobbyStageMediator(platform::inject::Injector& in)
        : ViewMediator(in),
          mInitializeQuilloServices(in.getInstance<signal::InitializeQuilloServices>()),
          mConfigureMenu(in.getInstance<signal::ConfigureMenu>()) {}
    void initialize() override {
        mInitializeQuilloServices->dispatch();
        mConfigureMenu->dispatch();
    }

  private:
    std::shared_ptr<signal::InitializeQuilloServices> mInitializeQuilloServices;
    std::shared_ptr<signal::ConfigureMenu> mConfigureMenu;
};

// Shows the player's credits on the credit meter, now and at every change.
class CreditMeterMediator : public ViewMediator<ICreditMeterButton> {
  public:
    explicit CreditMeterMediator(platform::inject::Injector& in)
        : ViewMediator(in), mCredits(in.getInstance<model::CreditsModel>()) {}
    void initialize() override;

  private:
    void show();
    std::shared_ptr<model::CreditsModel> mCredits;
};

}  // namespace kx7::zorvek::lobbyCore::view::mediator
