#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "kx7/wheelOfFortune/Views/QuilloWheelOfFortune.hpp"
#include "kx7/zorvek/ProfileView/view/UserProfileView.hpp"
#include "kx7/zorvek/facebookFriendsMenuViews/Models/FacebookProfileInformation.hpp"
#include "kx7/zorvek/lobbyCore/model/vo/ModelVOs.hpp"
#include "kx7/zorvek/lobbyCore/view/GamesContainer.hpp"
#include "kx7/zorvek/lobbyCore/view/HeaderContainer.hpp"
#include "kx7/zorvek/lobbyCore/view/InputTextField.hpp"
#include "kx7/zorvek/lobbyCore/view/LobbyViews.hpp"
#include "kx7/zorvek/lobbyCore/view/LoginScreen.hpp"
#include "kx7/zorvek/lobbyCore/view/PromotionsContainer.hpp"
#include "kx7/zorvek/lobbyCore/view/counter/WonCounter.hpp"
#include "platform/display/AssetManager.hpp"
#include "platform/display/Touch.hpp"
#include "platform/signals/Signal.hpp"

namespace kx7::zorvek::lobbyCore::view {

// The lobby's content area: the top bar and one current screen. Every touch on the content
// reaches it: it tells taps from swipes, routes a tap by the name of the touched piece, closes
// an open side menu and hands a tapped tile on. Make it with std::make_shared.
class MainContentContainer : public LobbyView {
  public:
    static constexpr const char* kStoreName = "MobileLobby";
    // A move of this many units is no longer a tap.
    static constexpr float kTapSlop = 3;

    MainContentContainer();

    void setAssetManager(std::shared_ptr<platform::display::AssetManager> store) {
        mAssets = std::move(store);
    }
    void setScaleFactor(double factor) { mTextScale = factor; }
    // The wheel's picture and peg clicks, handed in before initView.
    void setWheelTexture(std::shared_ptr<platform::display::Texture> texture) {
        mWheelTexture = std::move(texture);
    }
    void setWofSounds(std::vector<std::shared_ptr<platform::audio::Sound>> sounds) {
        mWofSounds = std::move(sounds);
    }
    // The sector prizes the wheel is built with.
    static const std::vector<double>& wheelPrizes();
    // Builds the top bar and the lobby screen; once. Throws ArgumentError without the atlas.
    void initView(std::shared_ptr<platform::display::TextureAtlas> textureAtlas,
                  std::shared_ptr<platform::display::TextureAtlas> registrationAtlas);
    // False, and the area stays as it was, when the requested screen is not built and cannot
    // be: the grid and the top bar keep working whatever a feature's screen does.
    bool setScreen(const model::vo::ShowScreenVO& screen);
    // The screen that another feature builds for a screen name ("Profile View", "Wheel Of
    // Fortune"): built on its first showing and kept; a builder that returns nothing or throws
    // leaves the area as it was, and is asked again at the next request.
    using ScreenBuilder = std::function<std::shared_ptr<platform::display::DisplayObject>()>;
    void registerScreen(const std::string& name, ScreenBuilder build);
    // Whether the screen of name can be shown (built now when it is missing).
    bool hasScreen(const std::string& name) { return screenFor(name) != nullptr; }
    void showLobby();
    // The profile screen by the state of its road: "login" puts it in behind its loading
    // screen, "Profile View" takes the loading screen off (and puts the profile in unless a
    // social login is loading it).
    void showProfile(const std::string& screenState);
    // The profile screen once built (through the builder registered for "Profile View").
    std::shared_ptr<ProfileView::view::UserProfileView> profileView() const;
    void setIsLoadingFacebookScreen(bool on) { mLoadingFacebookScreen = on; }
    bool isLoadingFacebookScreen() const { return mLoadingFacebookScreen; }
    void setHasUserDataBeenUpdated(bool on) { mUserDataUpdated = on; }
    bool hasUserDataBeenUpdated() const { return mUserDataUpdated; }
    // Fills the profile screen; nothing before it is built.
    void onUserDataUpdated(const facebookFriendsMenuViews::Models::FacebookProfileInformation& user,
                           const std::string& nickName, const std::string& lastSesionInfo,
                           const std::string& biggestWinYetDate, const std::string& biggestWinYet,
                           const std::string& bwyIconId, double userLevelExperience,
                           double currentLevel, const std::string& lastGameId);
    // Gives the profile screen's friends list its rows; nothing before the profile is built.
    void onFacebookFriendsUpdated(
        const std::vector<std::shared_ptr<
            facebookFriendsMenuViews::Models::IScrollContainerObjectInformation>>& items,
        const std::vector<std::shared_ptr<facebookFriendsMenuViews::Models::FacebookStatisticsVO>>&
            statistics);
    // Opens the nickname editor over the nickname, or closes it and reports the nickname now
    // shown on nickNameUpdate.
    void triggerEditNickNameInput();
    bool nickNameEditorOpen() const { return mNickEditorOpen; }
    const std::shared_ptr<InputTextField>& nickNameInput() const { return mNickInput; }
    static constexpr int kNickNameMaxChars = 20;
    // Slides an open side menu back; a closed one stays closed.
    void closeMenu();

    void setCulture(const std::string& culture);
    const std::string& culture() const { return mCulture; }
    // The area a screen may fill, under the stage's margins; known once the views are built.
    double areaWidth() const { return mWidth; }
    double areaHeight() const { return mHeight; }
    // The sliding state of the grid: taps are ignored while pages slide.
    void setEnableTouch(bool sliding) { mSliding = sliding; }
    void connectionStatus(bool isConnected);
    void serverStatus(bool hasNoResponseFromServer);
    std::shared_ptr<GameIcon> getIconForBrokenGame(const std::string& id) const;

    bool isInLobby() const { return mInLobby; }
    void setIsInLobby(bool on) { mInLobby = on; }
    bool hasProfileViewBeenSelected() const { return mProfileSelected; }
    bool viewsBuilt() const { return mViewsBuilt; }
    // The culture object "lobby"'s text of key; the key itself when it has none.
    std::string lobbyText(const std::string& key) const;

    const std::shared_ptr<HeaderContainer>& headerContainer() const { return mHeader; }
    const std::shared_ptr<GamesContainer>& gamesContainer() const { return mGrid; }
    const std::shared_ptr<PromotionsContainer>& promotionsContainer() const { return mPromotions; }
    const std::shared_ptr<ScrollIndicator>& scrollIndicator() const { return mDots; }
    bool gridIsCurrent() const { return mCurrent && mCurrent == mGrid; }
    const std::shared_ptr<platform::display::DisplayObject>& currentScreen() const {
        return mCurrent;
    }
    // Built on their first showing.
    const std::shared_ptr<GameSettingsView>& gameSettingsView() const { return mGameSettings; }
    const std::shared_ptr<AppSettingsView>& appSettingsView() const { return mAppSettings; }
    const std::shared_ptr<AboutView>& aboutView() const { return mAbout; }
    // Built in initView, or at its first showing when that failed; null while it cannot be.
    const std::shared_ptr<wheelOfFortune::Views::QuilloWheelOfFortune>& wheel() const {
        return mWheel;
    }

    platform::signals::Signal<> initialised;
    platform::signals::Signal<> viewInitialized;
    platform::signals::Signal<std::string> menuButtonClicked;
    platform::signals::Signal<std::shared_ptr<GameIcon>> gameSelectedCheck;
    platform::signals::Signal<> logoutSignal;
    platform::signals::Signal<> checkWOFAvailable;
    platform::signals::Signal<> reInitService;
    platform::signals::Signal<std::string> gamesComingSoonValue;
    platform::signals::Signal<std::string> gamesDownloadValue;
    // The profile screen's road.
    platform::signals::Signal<> updateUserData;
    platform::signals::Signal<> requestMoreFacebookFriends;
    platform::signals::Signal<> profileViewUpdated;
    platform::signals::Signal<std::string> nickNameUpdate;

    // ---- the game launch ----
    // Starts the tile's launch; false, and nothing changes, for a disabled tile or while the
    // grid slides.
    bool gameChosen(const std::shared_ptr<GameIcon>& tile);
    void gameCreated();
    void setLoadingScreenText(const std::string& text);
    void showNoConnection();
    void returnToStart();
    void setStartGameAnimation(std::shared_ptr<platform::signals::Signal<bool>> signal) {
        mStartGameAnimation = std::move(signal);
    }
    const std::shared_ptr<GameIcon>& chosenTile() const { return mChosen; }
    // Under the credit meter once the grid's first tile animation has ended.
    const std::shared_ptr<counter::WonCounter>& wonCounter() const { return mWonCounter; }
    const std::shared_ptr<platform::display::TextField>& loadingText() const {
        return mLoadingText;
    }
    static constexpr double kNoConnectionSeconds = 5;
    platform::signals::Signal<> loadingScreenStarted;
    platform::signals::Signal<std::string> iconClicked;
    platform::signals::Signal<> returnToStartAnimationComplete;

  protected:
    // The early text-only login screen, put on the area; built once. The lobby never shows
    // it, so nothing here calls it.
    std::shared_ptr<LoginScreen> buildLoginScreen();

  private:
    void buildTopBar();
    void onTouch(platform::display::TouchEvent& event);
    bool menuActive() const;
    void toggleMenu();
    void leaveGrid(const std::string& screenName);
    // The screens the area handles by name itself; any other name is a registered screen.
    static bool isOwnScreen(const std::string& name);
    bool setFeatureScreen(const std::string& name);
    void showGameSettings();
    void showAppSettings();
    void showAboutInformation();
    void showScreen(const std::string& name);
    // The screen of name, built now when missing; none when it cannot be built.
    std::shared_ptr<platform::display::DisplayObject> screenFor(const std::string& name);
    void putScreenIn(const std::shared_ptr<platform::display::DisplayObject>& screen);
    void buildLoadingText();
    void placeLoadingText();
    void onLaunchAnimationComplete();
    void buildWonCounter();
    bool buildWheel();
    void showWheel();
    void adoptProfile(const std::shared_ptr<ProfileView::view::UserProfileView>& profile);
    void closeNickNameEditor();

    std::shared_ptr<platform::display::AssetManager> mAssets;
    std::shared_ptr<platform::display::TextureAtlas> mAtlas;
    std::shared_ptr<platform::display::TextureAtlas> mRegistrationAtlas;
    std::shared_ptr<const nlohmann::json> mTexts;
    std::string mCulture = "en-GB";
    double mTextScale = 1;
    double mSx = 1;
    double mSy = 1;
    double mWidth = 0;
    double mHeight = 0;
    std::shared_ptr<HeaderContainer> mHeader;
    std::shared_ptr<GamesContainer> mGrid;
    std::shared_ptr<PromotionsContainer> mPromotions;
    std::shared_ptr<ScrollIndicator> mDots;
    std::shared_ptr<platform::display::DisplayObject> mCurrent;
    bool mViewsBuilt = false;
    bool mConnected = true;
    bool mWasDisconnected = false;
    bool mProfileSelected = false;
    bool mInLobby = false;
    bool mSliding = false;
    bool mMoved = false;
    bool mTapArmed = false;
    float mStartX = 0;
    float mLatestX = 0;
    std::shared_ptr<platform::display::TextField> mLoadingText;
    std::shared_ptr<GameIcon> mChosen;
    std::shared_ptr<platform::signals::Signal<bool>> mStartGameAnimation;
    platform::signals::ScopedConnection mChosenDone;
    std::shared_ptr<platform::tween::Tween> mLaunchStep;
    std::shared_ptr<counter::WonCounter> mWonCounter;
    std::shared_ptr<GameSettingsView> mGameSettings;
    std::shared_ptr<AppSettingsView> mAppSettings;
    std::shared_ptr<AboutView> mAbout;
    std::shared_ptr<wheelOfFortune::Views::QuilloWheelOfFortune> mWheel;
    std::shared_ptr<platform::display::Texture> mWheelTexture;
    std::vector<std::shared_ptr<platform::audio::Sound>> mWofSounds;
    std::map<std::string, ScreenBuilder> mBuilders;
    std::map<std::string, std::shared_ptr<platform::display::DisplayObject>> mBuilt;
    // The screen that waits for the tiles to close; a later request replaces it.
    std::string mPendingScreen;
    platform::signals::ScopedConnection mTilesClosed;
    bool mLoadingFacebookScreen = false;
    bool mUserDataUpdated = false;
    bool mNickEditorOpen = false;
    std::shared_ptr<InputTextField> mNickInput;
    std::vector<platform::signals::ScopedConnection> mProfileListeners;
    std::shared_ptr<LoginScreen> mLoginScreen;
};

}  // namespace kx7::zorvek::lobbyCore::view
