#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kx7/zorvek/lobbyCore/model/EconomyModels.hpp"
#include "kx7/zorvek/lobbyCore/model/LobbyScreenModel.hpp"
#include "kx7/zorvek/lobbyCore/model/LobbySoundModel.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/signal/LobbySignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/LoginSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/MenuSignals.hpp"
#include "kx7/zorvek/lobbyCore/view/GameIcon.hpp"
#include "kx7/zorvek/lobbyCore/view/GamesContainer.hpp"
#include "kx7/zorvek/lobbyCore/view/LobbyHeaderButton.hpp"
#include "kx7/zorvek/lobbyCore/view/LobbyViews.hpp"
#include "kx7/zorvek/lobbyCore/view/PromotionsContainer.hpp"
#include "kx7/zorvek/lobbyCore/view/TileBadges.hpp"
#include "kx7/zorvek/lobbyCore/view/mediator/LobbyBackgroundMediators.hpp"
#include "kx7/zorvek/notifications/NotificationViews.hpp"
#include "platform/display/AssetManager.hpp"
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

KX7_VIEW_MEDIATOR(ButtonContainerMediator, ButtonContainer);
KX7_VIEW_MEDIATOR(CreditsContainerMediator, CreditsContainer);
// Its initialize does nothing.
KX7_VIEW_MEDIATOR(FreeCreditsLobbyHeaderButtonMediator, IFreeCreditButton);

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

// The small popup's own buttons; the stage mediator handles its closing.

#undef KX7_VIEW_MEDIATOR

// Fills the grid with the built-in games and joins it to the lobby's signals.
class GamesContainerMediator : public ViewMediator<GamesContainer> {
  public:
    static constexpr int kGamesActive = 18;
    // The built-in game list, in display order.
    static std::vector<GameIconVO> builtInGames();

    explicit GamesContainerMediator(platform::inject::Injector& in);
    void initialize() override;

  private:
    std::shared_ptr<model::UserModel> mUser;
    std::shared_ptr<signal::StartupAnimationComplete> mStartupComplete;
    std::shared_ptr<signal::GamesInitialized> mGamesInitialized;
    std::shared_ptr<signal::UserGamesInfoUpdated> mGamesInfo;
    std::shared_ptr<signal::UpdateScrollIndex> mScrollIndex;
    std::shared_ptr<signal::ActivateTouchAfterSwipeSignal> mSliding;
    std::shared_ptr<signal::OpenNewGameFromInboxNotificationOnLobbyTweenCompleteSignal> mLaunch;
    std::shared_ptr<signal::UpdateIconsState> mIconsState;
    std::shared_ptr<signal::MoveToLobbyPageOfChosenGameSignal> mMoveToPage;
};

// Moves the opaque dot with the grid's page; a change of page plays the slide sound.
class ScrollIndicatorMediator : public ViewMediator<ScrollIndicator> {
  public:
    explicit ScrollIndicatorMediator(platform::inject::Injector& in)
        : ViewMediator(in),
          mScrollIndex(in.getInstance<signal::UpdateScrollIndex>()),
          mSounds(in.getInstance<model::LobbySoundModel>()) {}
    void initialize() override;

  private:
    std::shared_ptr<signal::UpdateScrollIndex> mScrollIndex;
    std::shared_ptr<model::LobbySoundModel> mSounds;
};

// Sets a tile up before its build and joins it to the download, free-credits, culture and
// foreground signals.
class GameIconMediator : public ViewMediator<GameIcon> {
  public:
    // The asset store's name of the download arrow, which the app adds from its own pictures.
    static constexpr const char* kDownloadArrow = "downloadArrow";
    explicit GameIconMediator(platform::inject::Injector& in);
    void initialize() override;

  private:
    std::shared_ptr<model::UserModel> mUser;
    std::shared_ptr<platform::display::AssetManager> mAssets;
    std::shared_ptr<signal::UpdateGameIconText> mComingSoonText;
    std::shared_ptr<signal::UpdateGameIconDownloadText> mDownloadText;
    std::shared_ptr<signal::UpdateDownloadProgressSignal> mProgress;
    std::shared_ptr<signal::FreeCreditsReady> mFreeCreditsReady;
    std::shared_ptr<signal::CloseButtonsFreeCreditsCollected> mCollected;
    std::shared_ptr<signal::StartupAnimationComplete> mStartupComplete;
    std::shared_ptr<signal::FreeCreditsButtonWidthUpdated> mPillWidth;
    std::shared_ptr<signal::AnimateIconsAfterExitApp> mBackFromOutside;
    platform::signals::ScopedConnection mProgressListener;
};

// A tile's level badge follows the player's level in its game.
class GameLevelBarMediator : public ViewMediator<GameLevelBar> {
  public:
    explicit GameLevelBarMediator(platform::inject::Injector& in)
        : ViewMediator(in),
          mUser(in.getInstance<model::UserModel>()),
          mLevels(in.getInstance<signal::UpdateGameLevelBar>()) {}
    void initialize() override;

  private:
    std::shared_ptr<model::UserModel> mUser;
    std::shared_ptr<signal::UpdateGameLevelBar> mLevels;
};

// A tile's free-credits pill shows its game's amount and reports its width.
class FreeCreditsButtonMediator : public ViewMediator<FreeCreditsButton> {
  public:
    explicit FreeCreditsButtonMediator(platform::inject::Injector& in)
        : ViewMediator(in),
          mAmounts(in.getInstance<signal::FreeCreditsModelUpdated>()),
          mWidthUpdated(in.getInstance<signal::FreeCreditsButtonWidthUpdated>()) {}
    void initialize() override;

  private:
    std::shared_ptr<signal::FreeCreditsModelUpdated> mAmounts;
    std::shared_ptr<signal::FreeCreditsButtonWidthUpdated> mWidthUpdated;
};

// Makes the bar's three tiles and follows the connection.
class PromotionsContainerMediator : public ViewMediator<PromotionsContainer> {
  public:
    explicit PromotionsContainerMediator(platform::inject::Injector& in)
        : ViewMediator(in),
          mUser(in.getInstance<model::UserModel>()),
          mIconsState(in.getInstance<signal::UpdateIconsState>()) {}
    void initialize() override;

  private:
    std::shared_ptr<model::UserModel> mUser;
    std::shared_ptr<signal::UpdateIconsState> mIconsState;
};

// Gives a promotion tile its art and turns its taps into requests.
class PromotionItemMediator : public ViewMediator<PromotionsItem> {
  public:
    explicit PromotionItemMediator(platform::inject::Injector& in);
    void initialize() override;

  private:
    void onTapped(const std::string& name);
    std::shared_ptr<model::UserModel> mUser;
    std::shared_ptr<signal::MenuCategorySelected> mCategorySelected;
    std::shared_ptr<signal::CollectFreeCredits> mCollectFreeCredits;
    std::shared_ptr<signal::MenuButtonClicked> mMenuButtonClicked;
    std::shared_ptr<signal::FreeCreditsReady> mFreeCreditsReady;
    std::shared_ptr<signal::CloseButtonsFreeCreditsCollected> mCollected;
};

// Shows the player's level on the player-level button, now and whenever it may have changed.
class PlayerLevelInfoButtonMediator : public ViewMediator<IPlayerInfoButton> {
  public:
    explicit PlayerLevelInfoButtonMediator(platform::inject::Injector& in)
        : ViewMediator(in),
          mUser(in.getInstance<model::UserModel>()),
          mGameExited(in.getInstance<signal::GameExited>()),
          mProducts(in.getInstance<signal::UpdateCreditMenuViewProducts>()) {}
    void initialize() override;

  private:
    std::shared_ptr<model::UserModel> mUser;
    std::shared_ptr<signal::GameExited> mGameExited;
    std::shared_ptr<signal::UpdateCreditMenuViewProducts> mProducts;
};

}  // namespace kx7::zorvek::lobbyCore::view::mediator
