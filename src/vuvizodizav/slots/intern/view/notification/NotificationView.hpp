#pragma once

#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/display/Touch.hpp"
#include "platform/signals/Signal.hpp"
#include "vuvizodizav/slots/intern/view/notification/LoadingCoin.hpp"
#include "vuvizodizav/slots/intern/view/notification/NotificationButton.hpp"

namespace vuvizodizav::slots::intern::view::notification {

// The game's small framed dialog over the reels: connection trouble with its buttons, the
// spinning coin of a slow request, and short hints with only a close control. It decides nothing
// about when it shows: taps are reported on its signals.
class NotificationView : public platform::display::Sprite {
  public:
    static constexpr float CREDITS_VIEW_WIDTH = 270;
    static constexpr float CREDITS_VIEW_HEIGHT = 190;
    static constexpr float CLOSE_BUTTON_MARGIN = 7.5f;
    static constexpr float CREDITS_VIEW_BACKGROUND_MARGIN = 6;
    static constexpr float CLOSE_BUTTON_SIZE = 36;
    static constexpr const char* NOTIFICATION_BUTTON_NAME = "notificationButton";
    static constexpr const char* EXIT_GAME_BUTTON = "exitGame";
    static constexpr const char* RETRY_BUTTON = "retry_button";

    NotificationView();

    void setTextureAtlas(std::shared_ptr<platform::display::TextureAtlas> atlas) {
        textureAtlas_ = std::move(atlas);
    }
    void setRegistrationAtlas(std::shared_ptr<platform::display::TextureAtlas> atlas) {
        registrationAtlas_ = std::move(atlas);
    }
    void setLoadingCoinAtlas(std::shared_ptr<platform::display::TextureAtlas> atlas) {
        loadingCoinAtlas_ = std::move(atlas);
    }
    // The frame clock the coin turns on.
    void setClock(std::shared_ptr<platform::display::Juggler> clock) { clock_ = std::move(clock); }

    // Builds the dialog and starts listening to touches; called once.
    void init();
    void setUpdateHeader(const std::string& text);
    const std::string& header() const { return headerText_; }
    void adjustTextFields();
    // The lower part for one notice: "exitGame" ("Try Again" and "Exit Game"), "" ("Try to
    // reconnect"), "loading" (the coin alone, the frame hidden); anything else, or no button,
    // leaves none.
    void showButton(bool show, const std::string& errorCode);
    // The close image and its hit area.
    void showCloseButton(bool show);
    bool active() const { return active_; }
    // Off also takes the buttons away.
    void setActive(bool on);
    const std::string& notificationType() const { return notificationType_; }
    void setNotificationType(std::string type) { notificationType_ = std::move(type); }
    void enableRetryButton();
    void enableNotificationButton();

    const std::shared_ptr<NotificationButton>& notificationButton() const {
        return notificationButton_;
    }
    const std::shared_ptr<NotificationButton>& retryButton() const { return retryButton_; }
    const std::shared_ptr<LoadingCoin>& loadingCoin() const { return coin_; }
    const std::shared_ptr<platform::display::TextField>& headerField() const {
        return headerField_;
    }
    const std::shared_ptr<platform::display::DisplayObject>& closeImage() const {
        return closeImage_;
    }
    const std::shared_ptr<platform::display::DisplayObject>& closeArea() const {
        return closeArea_;
    }

    platform::signals::Signal<> closeNotification;
    platform::signals::Signal<> retryRequest;
    platform::signals::Signal<> buttonTouchedSignal;
    platform::signals::Signal<> exitGame;

  private:
    void onTouch(platform::display::TouchEvent& event);
    std::shared_ptr<NotificationButton> makeButton(const std::string& name,
                                                   const std::string& label);
    void removeButtons();
    void setFrameAlpha(float alpha);

    std::shared_ptr<platform::display::TextureAtlas> textureAtlas_, registrationAtlas_,
        loadingCoinAtlas_;
    std::shared_ptr<platform::display::Juggler> clock_;
    std::shared_ptr<LoadingCoin> coin_;
    std::shared_ptr<platform::display::DisplayObject> frame_, stars_, logo_, closeImage_,
        closeArea_;
    std::shared_ptr<platform::display::TextField> headerField_;
    std::shared_ptr<NotificationButton> notificationButton_, retryButton_;
    std::string headerText_ = "Your device has currently\nno internet connection.\n";
    std::string notificationType_;
    bool active_ = false;
};

}  // namespace vuvizodizav::slots::intern::view::notification
