#include "kx7/zorvek/notifications/NotificationViews.hpp"

namespace kx7::zorvek::notifications {

namespace display = platform::display;

namespace {

std::shared_ptr<display::TextField> text(float width, float height, float size) {
    auto field =
        std::make_shared<display::TextField>(width, height, "", "OpenSans-Regular", size, 0xFFFFFF);
    field->setHAlign(display::text::HAlign::Center);
    field->setVAlign(display::text::VAlign::Center);
    field->setTouchable(false);
    return field;
}

}  // namespace

void NotificationView::init() {
    removeChildren();
    mFrame = std::make_shared<display::Quad>(kWidth, kHeight, 0x14205A);
    addChild(mFrame);
    mHeader = text(kWidth - 20, kHeight * 0.6f, 16);
    mHeader->setX(10);
    mHeader->setY(10);
    addChild(mHeader);
    mDescription = text(kWidth - 20, kHeight * 0.3f, 12);
    mDescription->setX(10);
    mDescription->setY(kHeight * 0.65f);
    addChild(mDescription);
}

void NotificationView::setupNotification(const std::string& kind) {
    mLayout = kind;
    mButtons.clear();
    if (mFrame) {
        mFrame->setVisible(kind != "messageRetry");
    }
    if (kind == "messageRetryFail") {
        mButtons = {"TRY AGAIN"};
        mDisableApp = true;
    } else if (kind == "NOFBF") {
        mButtons = {"facebookLogin", "emailSignUp"};
    } else if (kind == "FBF" || kind == "FBF0Friends") {
        mButtons = {"invite"};
    } else if (kind == "assetsDelay") {
        setDescriptionTextFieldText("0%");
    } else if (kind == "60509") {
        mButtons = {"store"};
        mDisableApp = true;
        showCloseButton(false);
    } else if (kind == "10071") {
        mButtons = {"reconnect"};
    }
}

void NotificationView::setHeaderTextFieldText(const std::string& value) {
    mHeaderText = value;
    if (mHeader) {
        mHeader->setText(value);
    }
}

void NotificationView::setDescriptionTextFieldText(const std::string& value) {
    mDescriptionText = value;
    if (mDescription) {
        mDescription->setText(value);
    }
}

void NotificationView::setActive(bool on) {
    mActive = on;
    if (on) {
        return;
    }
    mButtons.clear();
    mLayout.clear();
    setHeaderTextFieldText("");
    setDescriptionTextFieldText("");
    mDisableApp = false;
    showCloseButton(true);
    if (mFrame) {
        mFrame->setVisible(true);
    }
}

void NotificationView::showCloseButton(bool on) {
    mCloseShown = on;
}

void NotificationView::adjustTextFields() {
    if (mHeader) {
        mHeader->setX((kWidth - mHeader->width()) / 2);
    }
}

void NotificationView::pressClose() {
    if (!mDisableApp) {
        closeNotification.dispatch();
    }
}

void InboxNotificationView::init() {
    removeChildren();
    mPicture.reset();
}

void InboxNotificationView::setMedia(std::shared_ptr<display::Texture> texture) {
    if (mPicture) {
        mPicture->removeFromParent();
    }
    mPicture = texture ? std::make_shared<display::Image>(std::move(texture)) : nullptr;
    if (mPicture) {
        mPicture->setWidth(mWidth);
        mPicture->setHeight(mHeight);
        addChild(mPicture);
    }
}

void InboxNotificationView::setActive(bool on) {
    mActive = on;
    if (!on) {
        removeChildren();
        mPicture.reset();
    }
}

void PromoCodeNotificationView::init() {
    removeChildren();
    auto frame = std::make_shared<display::Quad>(kWidth, kHeight, 0x301050);
    addChild(frame);
}

void PromoCodeNotificationView::playAnimation(bool, bool) {
    mPlaying = true;
}

}  // namespace kx7::zorvek::notifications
