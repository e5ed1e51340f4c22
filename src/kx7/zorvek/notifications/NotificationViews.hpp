#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/signals/Signal.hpp"
#include "platform/viewbridge/DisplayView.hpp"

// The lobby's popup views, as far as the lobby stage and its queue use them; their own screens
// grow them further.
namespace kx7::zorvek::notifications {

using PopupView = platform::viewbridge::DisplayView<platform::display::Sprite>;

// The small popup: a frame with a header, a description and a close button, laid out per kind.
class NotificationView : public PopupView {
  public:
    static constexpr float kWidth = 270;
    static constexpr float kHeight = 190;

    void setTextureAtlas(std::shared_ptr<platform::display::TextureAtlas> atlas) {
        mAtlas = std::move(atlas);
    }
    void setLoadingCoinAtlas(std::shared_ptr<platform::display::TextureAtlas> atlas) {
        mCoinAtlas = std::move(atlas);
    }
    void setRegistrationAtlas(std::shared_ptr<platform::display::TextureAtlas> atlas) {
        mRegistrationAtlas = std::move(atlas);
    }
    void init();
    // The kind's layout; the server codes "60509" and "10071" have layouts of their own.
    void setupNotification(const std::string& kind);
    const std::string& layout() const { return mLayout; }
    const std::string& headerTextFieldText() const { return mHeaderText; }
    void setHeaderTextFieldText(const std::string& text);
    const std::string& descriptionTextFieldText() const { return mDescriptionText; }
    void setDescriptionTextFieldText(const std::string& text);
    bool active() const { return mActive; }
    // Off: removes the added buttons, empties the texts, accepts the close again.
    void setActive(bool on);
    void setDisableApp(bool on) { mDisableApp = on; }
    bool disableApp() const { return mDisableApp; }
    void showCloseButton(bool on);
    bool closeButtonShown() const { return mCloseShown; }
    void adjustTextFields();
    // The close button: closeNotification unless the close is refused.
    void pressClose();
    const std::vector<std::string>& buttons() const { return mButtons; }

    platform::signals::Signal<> closeNotification;
    platform::signals::Signal<> retryConnection;
    platform::signals::Signal<> registerWithEmail;
    platform::signals::Signal<> loginWithFacebook;
    platform::signals::Signal<> openStore;
    platform::signals::Signal<> reconnect;

  private:
    std::shared_ptr<platform::display::TextureAtlas> mAtlas;
    std::shared_ptr<platform::display::TextureAtlas> mCoinAtlas;
    std::shared_ptr<platform::display::TextureAtlas> mRegistrationAtlas;
    std::shared_ptr<platform::display::Quad> mFrame;
    std::shared_ptr<platform::display::TextField> mHeader;
    std::shared_ptr<platform::display::TextField> mDescription;
    std::string mHeaderText;
    std::string mDescriptionText;
    std::string mLayout;
    std::vector<std::string> mButtons;
    bool mActive = false;
    bool mDisableApp = false;
    bool mCloseShown = true;
};

// The server's inbox notice: its picture with invisible tap areas.
class InboxNotificationView : public PopupView {
  public:
    void setCreditsViewWidth(float width) { mWidth = width; }
    void setCreditsViewHeight(float height) { mHeight = height; }
    void init();
    void setMedia(std::shared_ptr<platform::display::Texture> texture);
    bool active() const { return mActive; }
    void setActive(bool on);
    platform::signals::Signal<std::string> triggerButtonAction;

  private:
    float mWidth = 380;
    float mHeight = 250;
    std::shared_ptr<platform::display::Image> mPicture;
    bool mActive = false;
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
};

}  // namespace kx7::zorvek::notifications
