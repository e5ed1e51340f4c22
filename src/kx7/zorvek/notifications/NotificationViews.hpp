#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kx7/zorvek/lobbyCore/signal/vo/SignalVOs.hpp"
#include "kx7/zorvek/scale3Image/Scale3Background.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/display/Touch.hpp"
#include "platform/signals/Signal.hpp"
#include "platform/viewbridge/DisplayView.hpp"

// The lobby's popup views, as far as the lobby stage and its queue use them; their own screens
// grow them further.
namespace kx7::zorvek::notifications {

using PopupView = platform::viewbridge::DisplayView<platform::display::Sprite>;

// A labelled pill button; every piece bears the button's name, so a tap on any reports it.
class NotificationButton : public platform::display::Sprite {
  public:
    // Name the button first: the pill and the label take its name.
    void init(std::shared_ptr<scale3Image::Scale3Background> background, const std::string& label);
    void adjustTextFields();
    const std::string& label() const { return mLabelText; }
    // Dimmed and deaf to touches while off.
    void setEnabled(bool on);
    bool enabled() const { return mEnabled; }

  private:
    std::shared_ptr<scale3Image::Scale3Background> mBackground;
    std::shared_ptr<platform::display::TextField> mLabel;
    std::string mLabelText;
    bool mEnabled = true;
};

// The spinning coin over its background; it takes no touches.
class LoadingCoin : public platform::display::Sprite {
  public:
    static constexpr const char* kFramePrefix = "Duzider_Final Color Output00";
    // Without coin frames only the background shows.
    void init(const std::shared_ptr<platform::display::TextureAtlas>& coinAtlas,
              std::shared_ptr<platform::display::DisplayObject> background);
    void scaleCoin(float factor);
    // On the current layer's frame clock.
    void rotateCoin();
    void stopAnimation();
    bool spinning() const { return mSpinning; }

  private:
    std::shared_ptr<platform::display::DisplayObject> mBackground;
    std::shared_ptr<platform::display::MovieClip> mCoin;
    std::weak_ptr<platform::display::Juggler> mClock;
    bool mSpinning = false;
};

// The small message popup: a framed 270 x 190 panel with the logo, a close button, a header and
// a description, and per notice type a labelled button, image buttons or the coin loader. It
// never closes itself: taps are reported as signals.
class NotificationView : public PopupView {
  public:
    static constexpr float kWidth = 270;
    static constexpr float kHeight = 190;
    static constexpr float kCloseMargin = 7.5f;
    static constexpr float kBackgroundMargin = 6;
    static constexpr float kCloseSize = 36;
    static constexpr float kTextWidth = 0.9f * kWidth;
    static constexpr float kTextHeight = 0.95f * kHeight;
    static constexpr const char* NOTIFICATION_BUTTON = "notificationButton";
    static constexpr const char* RECONNECT = "reconnect";
    static constexpr const char* RETRY = "retry";

    void setTextureAtlas(std::shared_ptr<platform::display::TextureAtlas> atlas) {
        mAtlas = std::move(atlas);
    }
    void setLoadingCoinAtlas(std::shared_ptr<platform::display::TextureAtlas> atlas) {
        mCoinAtlas = std::move(atlas);
    }
    void setRegistrationAtlas(std::shared_ptr<platform::display::TextureAtlas> atlas) {
        mRegistrationAtlas = std::move(atlas);
    }
    // Builds the panel and starts listening to touches; called once.
    void init();
    // Prepares the popup for one notice type; the server codes "60509" and "10071" have layouts
    // of their own.
    void setupNotification(const std::string& kind);
    // The last type set up; empty after a reset.
    const std::string& layout() const { return mLayout; }
    const std::string& headerTextFieldText() const { return mHeaderText; }
    void setHeaderTextFieldText(const std::string& text);
    const std::string& descriptionTextFieldText() const { return mDescriptionText; }
    void setDescriptionTextFieldText(const std::string& text);
    bool active() const { return mActive; }
    // Off: resets the popup for the next notice.
    void setActive(bool on);
    void setDisableApp(bool on) { mDisableApp = on; }
    bool disableApp() const { return mDisableApp; }
    void setReconnect(bool on) { mReconnect = on; }
    bool reconnect() const { return mReconnect; }
    // The close image only; its hit area stays.
    void showCloseButton(bool on);
    bool closeButtonShown() const { return mCloseShown; }
    void adjustTextFields();
    void enableNotificationButton();
    // A tap on the close area: closeNotification unless the close is blocked.
    void pressClose();
    const std::shared_ptr<NotificationButton>& notificationButton() const { return mButton; }
    const std::shared_ptr<LoadingCoin>& loadingCoin() const { return mCoin; }
    // The named controls the current type added, bottom to top.
    std::vector<std::string> controls() const;

    platform::signals::Signal<> closeNotification;
    platform::signals::Signal<> openLink;
    platform::signals::Signal<> loginWithFacebook;
    platform::signals::Signal<> inviteFacebookFriends;
    platform::signals::Signal<> registerWithEmail;
    platform::signals::Signal<> reconnectDevice;
    platform::signals::Signal<> retryConnection;

  private:
    void onTouch(platform::display::TouchEvent& event);
    void addLabelledButton(const std::string& name, const std::string& label);
    std::shared_ptr<platform::display::Image> addImageButton(const std::string& picture,
                                                             const std::string& name, float top);
    void disableButton();
    void setFrameAlpha(float alpha);
    void placeDescription(float top);

    std::shared_ptr<platform::display::TextureAtlas> mAtlas;
    std::shared_ptr<platform::display::TextureAtlas> mCoinAtlas;
    std::shared_ptr<platform::display::TextureAtlas> mRegistrationAtlas;
    std::shared_ptr<platform::display::DisplayObject> mFrame;
    std::shared_ptr<platform::display::DisplayObject> mStars;
    std::shared_ptr<platform::display::DisplayObject> mLogo;
    std::shared_ptr<platform::display::DisplayObject> mCloseImage;
    std::shared_ptr<LoadingCoin> mCoin;
    std::shared_ptr<platform::display::TextField> mHeader;
    std::shared_ptr<platform::display::TextField> mDescription;
    std::shared_ptr<NotificationButton> mButton;
    std::shared_ptr<platform::display::Image> mSocialLogin;
    std::shared_ptr<platform::display::Image> mOr;
    std::shared_ptr<platform::display::Image> mEmailSignUp;
    std::shared_ptr<platform::display::Image> mInvite;
    std::string mHeaderText = "We are sorry, something went wrong.";
    std::string mDescriptionText;
    std::string mLayout;
    bool mActive = false;
    bool mDisableApp = false;
    bool mReconnect = false;
    bool mCloseShown = true;
    bool mInitialised = false;
};

// One tap area of an inbox notice: an invisible quad named after its button, and its action.
class InboxNotificationButton : public platform::display::Sprite {
  public:
    void init(float width, float height, const std::string& name);
    const std::string& action() const { return mAction; }
    void setAction(std::string action) { mAction = std::move(action); }

  private:
    std::string mAction;
};

// The server's inbox notice: its picture fitted to the screen with invisible tap areas over the
// buttons drawn on it.
class InboxNotificationView : public PopupView {
  public:
    static constexpr const char* BUTTON_PREFIX = "button_";
    static constexpr double kPopInSeconds = 1.2;

    void setCreditsViewWidth(float width) { mWidth = width; }
    void setCreditsViewHeight(float height) { mHeight = height; }
    void init();
    // Shrinks a picture larger than the view until it fits, grows a smaller one until it covers
    // the view, and centres it.
    void setMedia(std::shared_ptr<platform::display::Texture> texture);
    // The notice's tap areas, then the picture pops in.
    void setButtons(const lobbyCore::signal::vo::NotificationSetupVO& setup);
    bool active() const { return mActive; }
    // Off: the picture and the tap areas go.
    void setActive(bool on);
    const std::shared_ptr<platform::display::Image>& picture() const { return mPicture; }
    double pictureScale() const { return mScale; }
    const std::vector<std::shared_ptr<InboxNotificationButton>>& buttons() const {
        return mButtons;
    }
    platform::signals::Signal<std::string> triggerButtonAction;

  private:
    void onTouch(platform::display::TouchEvent& event);
    void clearNotice();

    float mWidth = 380;
    float mHeight = 250;
    std::shared_ptr<platform::display::Quad> mBackground;
    std::shared_ptr<platform::display::Image> mPicture;
    double mScale = 1;
    float mOffsetX = 0;
    float mOffsetY = 0;
    std::vector<std::shared_ptr<InboxNotificationButton>> mButtons;
    bool mActive = false;
    bool mListening = false;
};

// The celebration popup of a promo code, and the wheel tutorial.
class PromoCodeNotificationView : public PopupView {
  public:
    static constexpr float kWidth = 480;
    static constexpr float kHeight = 320;
    void init();
    void notificationReceived(const std::string& type) { mType = type; }
    const std::string& type() const { return mType; }
    void resetSprite(const std::string& type) { mType = type; }
    void setHeaderTextFieldText(const std::string& text) { mHeaderText = text; }
    const std::string& headerTextFieldText() const { return mHeaderText; }
    void setAmountText(const std::string& text) { mAmountText = text; }
    const std::string& amountText() const { return mAmountText; }
    void playAnimation(bool sounds, bool autoPlay);
    bool playing() const { return mPlaying; }
    void stopClips() { mPlaying = false; }
    platform::signals::Signal<> closeNotification;

  private:
    std::string mType;
    std::string mHeaderText;
    std::string mAmountText;
    bool mPlaying = false;
    bool mClosesOnTap = false;
};

}  // namespace kx7::zorvek::notifications
