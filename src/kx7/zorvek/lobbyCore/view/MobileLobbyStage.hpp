#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "kx7/zorvek/creditMenuViews/view/CreditMenuView.hpp"
#include "kx7/zorvek/lobbyCore/signal/vo/SignalVOs.hpp"
#include "kx7/zorvek/lobbyCore/view/LobbyViews.hpp"
#include "kx7/zorvek/lobbyCore/view/MainContentContainer.hpp"
#include "kx7/zorvek/lobbyCore/view/MenuNotificationArrow.hpp"
#include "kx7/zorvek/notifications/NotificationViews.hpp"
#include "platform/display/AssetManager.hpp"
#include "platform/display/Quad.hpp"
#include "platform/signals/Signal.hpp"
#include "platform/tween/Tween.hpp"

namespace kx7::zorvek::lobbyCore::view {

// The root of the lobby's 2D layer: the menu layer, the main layer (background, content area,
// dimmer, credit shop, registration window) and the popups above them, shown one at a time
// from a queue ordered by kind. Make it with std::make_shared.
class MobileLobbyStage : public LobbyView {
  public:
    using SetupPtr = std::shared_ptr<signal::vo::NotificationSetupVO>;
    static constexpr float TURN_OFF_LIGHTS_MAX_ALPHA = 0.85f;
    static constexpr float MAIN_CONTAINER_X_MARGIN = 2;
    static constexpr float MAIN_CONTAINER_Y_MARGIN = 3;
    static constexpr const char* kNoTexts = "HUGE SAVINGS ON CREDITS";

    void setScaleFactor(double factor) { mScaleFactor = factor > 0 && factor < 1 ? factor : 1; }
    double scaleFactor() const { return mScaleFactor; }
    void setAssetManager(std::shared_ptr<platform::display::AssetManager> store) {
        mAssets = std::move(store);
    }
    // Needs the stage on the display, for its size.
    void initialiseContainers();
    // Reads the culture objects and builds the side menu's hint arrows from the lobby atlas.
    void createArrows(const std::shared_ptr<platform::display::TextureAtlas>& atlas);
    void createCreditsView(std::shared_ptr<platform::display::TextureAtlas> textureAtlas,
                           std::shared_ptr<platform::display::TextureAtlas> registrationAtlas,
                           std::shared_ptr<platform::display::TextureAtlas> levelsAtlas,
                           std::shared_ptr<platform::display::TextureAtlas> coinAtlas,
                           std::shared_ptr<platform::display::TextureAtlas> promoStylesAtlas);

    void tweenMenu();
    bool menuActive() const { return mMenuActive; }
    const std::shared_ptr<platform::display::Sprite>& menuContainer() const {
        return mMenuContainer;
    }
    // Whether each hint arrow is wanted, and whether the settings allow it; the next slide of the
    // menu reads them, and a setting switched off hides its arrow at once.
    void setRouletteNotificationActive(bool on) { mRouletteWanted = on; }
    void setFacebookNotificationActive(bool on) { mFacebookWanted = on; }
    void setWofAppSettingsOn(bool on);
    void setNotificationAppSettingsOn(bool on);
    const std::shared_ptr<MenuNotificationArrow>& rouletteNotification() const {
        return mRouletteArrow;
    }
    const std::shared_ptr<MenuNotificationArrow>& facebookNotification() const {
        return mFacebookArrow;
    }

    // The catalogue for the shop; a built shop rebuilds its rows at once.
    void updateCreditItems(const nlohmann::json& items);
    void tweenCreditsMenu();
    bool creditsMenuActive() const { return mCreditsMenuActive; }
    const std::shared_ptr<creditMenuViews::view::CreditMenuView>& creditsContainer() const {
        return mCredits;
    }
    void removeCreditsContainerOnGameChosen();
    void addCreditContainerAfterGameExit();
    void tweenRegistrationNotification(const std::string& screen = "default");
    bool registrationNotificationActive() const { return mRegistrationActive; }
    void setRegistrationNotificationActive(bool on);
    const std::shared_ptr<RegistrationNotificationView>& registrationContainer() const {
        return mRegistration;
    }

    void setCulture(const std::string& culture);
    // The culture object "lobby"'s text of key in the current culture.
    std::string text(const std::string& key) const;
    std::string errorText(const std::string& code) const;

    // The popup queue.
    void showNotification(bool fromBuffer, const SetupPtr& setup);
    void showInboxNotification(bool fromBuffer, const SetupPtr& setup);
    void showPromoCodeNotification(bool sounds = false, bool autoPlay = false,
                                   const std::string& notificationType = "",
                                   bool fromBuffer = false);
    void hideNotification();
    void hideInboxNotification();
    void hidePromoCodeNotification();
    // Drops the replayed inbox popup that was refused, so the next one comes up.
    void refuseBufferedInboxNotification();
    void flushFromBuffer(const std::string& kind);
    void clearNotificationsBuffer();
    void setPromoCodeNotificationText(const std::string& key);
    const std::string& currentNotificationType() const { return mCurrentNotificationType; }
    // The families of the queue, the popup on screen (if any) first.
    std::deque<std::string> queuedFamilies() const;
    std::deque<std::string> queuedKinds() const;
    bool popupOnScreen() const { return mShowing; }
    float dimmerAlpha() const { return mDimmer ? mDimmer->alpha() : 0; }

    const std::shared_ptr<MainContentContainer>& mainContentContainer() const { return mContent; }
    const std::shared_ptr<notifications::NotificationView>& notificationView() const {
        return mNotificationView;
    }
    const std::shared_ptr<notifications::InboxNotificationView>& inboxNotificationView() const {
        return mInboxView;
    }
    const std::shared_ptr<notifications::PromoCodeNotificationView>& promoCodeNotificationView()
        const {
        return mPromoView;
    }
    const std::shared_ptr<platform::display::Quad>& dimmer() const { return mDimmer; }

    platform::signals::Signal<> arrowsCreated;
    platform::signals::Signal<bool> updateActiveStatusOfRegistrationNotification;
    platform::signals::Signal<> registrationNotificationClosed;
    platform::signals::Signal<std::string> setupListenerForNotification;
    platform::signals::Signal<SetupPtr> showBufferedInboxNotification;

  private:
    struct Entry {
        std::string family;
        SetupPtr setup;
        std::string kind() const { return setup ? setup->changeNotificationText() : ""; }
    };
    void buildRegistrationNotification();
    void enqueue(Entry entry);
    void present(const Entry& entry, bool replay);
    void presentSmall(const SetupPtr& setup);
    void fillTexts(const signal::vo::NotificationSetupVO& setup);
    void closeFirst();
    void applyCultureTexts();
    std::shared_ptr<MenuNotificationArrow> buildArrow(const platform::display::TextureAtlas& atlas,
                                                      const std::string& kind,
                                                      const std::string& text, int entry);
    void slideArrowOut(const std::shared_ptr<MenuNotificationArrow>& arrow, double fadeSeconds,
                       double moveSeconds);
    void slideArrowBack(const std::shared_ptr<MenuNotificationArrow>& arrow);
    float restingDimmer() const;
    void fadeDimmer(float alpha);

    std::shared_ptr<platform::display::AssetManager> mAssets;
    std::shared_ptr<platform::display::TextureAtlas> mSpriteAtlas;
    std::shared_ptr<platform::display::TextureAtlas> mRegistrationAtlas;
    double mScaleFactor = 1;
    double mSx = 1;
    double mSy = 1;
    std::shared_ptr<platform::display::Sprite> mHidden;
    std::shared_ptr<platform::display::Sprite> mMenuContainer;
    std::shared_ptr<platform::display::Sprite> mMain;
    std::shared_ptr<LobbyBackgroundContainer> mBackground;
    std::shared_ptr<MainContentContainer> mContent;
    std::shared_ptr<platform::display::Quad> mDimmer;
    std::shared_ptr<creditMenuViews::view::CreditMenuView> mCredits;
    std::shared_ptr<RegistrationNotificationView> mRegistration;
    std::shared_ptr<notifications::NotificationView> mNotificationView;
    std::shared_ptr<notifications::InboxNotificationView> mInboxView;
    std::shared_ptr<notifications::PromoCodeNotificationView> mPromoView;
    std::shared_ptr<platform::tween::Tween> mOpenedMenu;
    std::shared_ptr<MenuNotificationArrow> mRouletteArrow;
    std::shared_ptr<MenuNotificationArrow> mFacebookArrow;
    std::string mFacebookText = "Keep your progress safe";
    bool mRouletteWanted = false;
    bool mFacebookWanted = true;
    bool mWofSettingOn = true;
    bool mNotificationSettingOn = true;
    bool mMenuActive = false;
    bool mCreditsMenuActive = false;
    bool mRegistrationActive = false;
    std::string mCulture = "en-GB";
    std::shared_ptr<const nlohmann::json> mTexts;
    std::shared_ptr<const nlohmann::json> mErrorTexts;
    nlohmann::json mItems;
    std::deque<Entry> mQueue;
    // The first entry is on screen; after a clear, a popup may stay up without an entry.
    bool mShowing = false;
    std::string mCurrentNotificationType;
};

}  // namespace kx7::zorvek::lobbyCore::view
