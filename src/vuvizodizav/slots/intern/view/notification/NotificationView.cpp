/*
 * Builds a fixed-size dialog from atlas pictures and switches its lower part between buttons, a
 * spinning coin and nothing. init creates the parts once the atlases are set, and a part whose
 * picture is missing is left out. Touches arrive at one handler, which compares the target's name
 * with the button and close names, so names are the link between building a part and reacting to
 * it. A tapped button is disabled before its signal goes out and stays so until it is enabled from
 * outside or showButton makes a new one.
 */
#include "vuvizodizav/slots/intern/view/notification/NotificationView.hpp"

#include "kx7/zorvek/scale3Image/Scale3Background.hpp"
#include "kx7/zorvek/scale9image/Scale9Image.hpp"
#include "platform/display/DisplayEvents.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"

namespace vuvizodizav::slots::intern::view::notification {

namespace display = platform::display;

namespace {

constexpr float W = NotificationView::CREDITS_VIEW_WIDTH;
constexpr float H = NotificationView::CREDITS_VIEW_HEIGHT;
constexpr float kMargin = NotificationView::CLOSE_BUTTON_MARGIN;
constexpr float kClose = NotificationView::CLOSE_BUTTON_SIZE;

// Returns null when the atlas or the named texture is missing; callers test for it and leave the
// part out.
std::shared_ptr<display::Image> picture(const std::shared_ptr<display::TextureAtlas>& atlas,
                                        const std::string& name, float scale) {
    auto texture = atlas ? atlas->getTexture(name) : nullptr;
    if (!texture)
        return nullptr;
    auto image = std::make_shared<display::Image>(std::move(texture));
    image->setScale(scale);
    return image;
}

}  // namespace

NotificationView::NotificationView() {
    addEventListener(display::DisplayEvents::TOUCH, [this](platform::core::Event& event) {
        if (auto* touches = dynamic_cast<display::TouchEvent*>(&event))
            onTouch(*touches);
    });
}

void NotificationView::init() {
    removeChildren();
    auto design = std::make_shared<display::Quad>(W + kMargin, H + kMargin, 0xFFFFFF);
    design->setAlpha(0);
    design->setTouchable(false);
    addChild(design);

    coin_ = std::make_shared<LoadingCoin>();
    auto backdrop = std::make_shared<display::Quad>(100.f, 100.f, 0x000000);
    backdrop->setAlpha(0);
    // scaleCoin needs the clip that init makes, and centres it in the 100 by 100 backdrop.
    coin_->init(loadingCoinAtlas_, backdrop);
    coin_->scaleCoin(0.3f);
    // The box width in the vertical term too: the coin sits a little below the middle.
    coin_->setX((W - coin_->width()) / 2);
    coin_->setY((W - coin_->height()) / 2 + 10);
    coin_->setVisible(false);
    addChild(coin_);

    kx7::zorvek::scale9image::Scale9Image::Pieces pieces;
    for (const char* piece : {"top_left", "top_middle", "top_right", "middle_left", "middle_middle",
                              "middle_right", "bottom_left", "bottom_middle", "bottom_right"})
        if (auto image = picture(textureAtlas_, std::string("cashierBG_") + piece + ".png", 0.5f))
            pieces.push_back(image);
    // Nine pieces or no frame: a missing one would shift the indices, which run row by row, so
    // that 0, 2, 6 and 8 are the corners.
    if (pieces.size() == 9) {
        for (std::size_t corner : {0u, 2u, 6u, 8u})
            pieces[corner]->setSmoothing(false);
        auto frame = std::make_shared<kx7::zorvek::scale9image::Scale9Image>(pieces, "frame");
        frame->setHeight(H);
        frame->setWidth(W);
        frame->setY(kMargin);
        frame->setTouchable(false);
        addChild(frame);
        frame_ = frame;
    }
    if (auto stars = picture(registrationAtlas_, "starsBackgroundForNotification.png", 1)) {
        stars->setWidth(W - CREDITS_VIEW_BACKGROUND_MARGIN);
        stars->setHeight(H - CREDITS_VIEW_BACKGROUND_MARGIN);
        stars->setX(3);
        stars->setY(9);
        addChild(stars);
        stars_ = stars;
    }

    // The field is 243 by 180.5, which adjustTextFields places at x = 13.5 and y = 5 + 4.75 =
    // 9.75.
    headerField_ = std::make_shared<display::TextField>(0.9f * W, 0.95f * H, headerText_,
                                                        "NickNameFont", 20.f, 0xFFFFFF);
    headerField_->setAutoScale(true);
    headerField_->setHAlign(display::text::HAlign::Center);
    headerField_->setVAlign(display::text::VAlign::Center);
    addChild(headerField_);
    adjustTextFields();

    // An invisible 72 by 72 target, twice the image's side, makes the close control easier to hit.
    // Its x is 205.5 and the image's 241.5, so both end at 277.5, and both carry the name that
    // onTouch looks for.
    auto area = std::make_shared<display::Quad>(2 * kClose, 2 * kClose, 0xFFFFFF);
    area->setAlpha(0);
    area->setName("closeButton");
    area->setX(W + kMargin - 2 * kClose);
    addChild(area);
    closeArea_ = area;
    if (auto close = picture(textureAtlas_, "Close_button.png", 1)) {
        close->setWidth(kClose);
        close->setHeight(kClose);
        close->setX(W + kMargin - kClose);
        close->setName("closeButton");
        addChild(close);
        closeImage_ = close;
    }
    if (auto logo = picture(textureAtlas_, "Logo.png", 0.35f)) {
        logo->setY(10);
        logo->setTouchable(false);
        addChild(logo);
        logo_ = logo;
    }
}

// Before init the text is just stored, and init builds the field from it.
void NotificationView::setUpdateHeader(const std::string& text) {
    headerText_ = text;
    if (!headerField_)
        return;
    headerField_->setText(text);
    adjustTextFields();
}

void NotificationView::adjustTextFields() {
    if (!headerField_)
        return;
    headerField_->setX((W - headerField_->width()) / 2);
    headerField_->setY(5 + (H - headerField_->height()) / 2);
}

void NotificationView::setFrameAlpha(float alpha) {
    for (const auto& part : {frame_, stars_, logo_, closeImage_})
        if (part)
            part->setAlpha(alpha);
}

// This detaches the buttons but keeps the pointers; showButton is what drops or replaces them.
void NotificationView::removeButtons() {
    for (auto* button : {&notificationButton_, &retryButton_})
        if (*button)
            (*button)->removeFromParent();
}

// The name is set before init, which copies it to the background and label. The picture pieces get
// it too, so a touch whose target is a piece still leads to the right branch in onTouch.
std::shared_ptr<NotificationButton> NotificationView::makeButton(const std::string& name,
                                                                 const std::string& label) {
    std::shared_ptr<kx7::zorvek::scale3Image::Scale3Background> pill;
    auto left = picture(textureAtlas_, "HomeButtonLeft.png", 0.5f);
    auto centre = picture(textureAtlas_, "HomeButtonCenter.png", 0.5f);
    auto right = picture(textureAtlas_, "HomeButtonRight.png", 0.5f);
    if (left && centre && right) {
        for (const auto& piece : {left, centre, right})
            piece->setName(name);
        pill = std::make_shared<kx7::zorvek::scale3Image::Scale3Background>(left, centre, right);
    }
    auto button = std::make_shared<NotificationButton>();
    button->setName(name);
    button->init(pill, label);
    return button;
}

void NotificationView::showButton(bool show, const std::string& errorCode) {
    // Undo the previous notice first, so the outcome does not depend on which one was showing; the
    // loading branch then hides the frame again.
    if (coin_) {
        coin_->stopAnimation();
        coin_->setVisible(false);
    }
    removeButtons();
    setFrameAlpha(1);
    if (!show) {
        notificationButton_.reset();
        retryButton_.reset();
        return;
    }
    if (errorCode == EXIT_GAME_BUTTON) {
        notificationButton_ = makeButton(EXIT_GAME_BUTTON, "Exit Game");
        notificationButton_->setX(145);
        addChild(notificationButton_);
        retryButton_ = makeButton(RETRY_BUTTON, "Try Again");
        retryButton_->setY(H - retryButton_->height() - 5);
        addChild(retryButton_);
        // The exit button takes the retry button's height, so its y is set only after that. Retry
        // ends at 270 / 2 - 5 = 130 and exit starts at 145; a retry button 110 wide sits at x =
        // 20.
        notificationButton_->adjustHeight(retryButton_->height());
        notificationButton_->setY(H - notificationButton_->height() - 5);
        retryButton_->setX(W / 2 - retryButton_->width() - 5);
    } else if (errorCode.empty()) {
        retryButton_.reset();
        notificationButton_ = makeButton(NOTIFICATION_BUTTON_NAME, "Try to reconnect");
        notificationButton_->setX((W - notificationButton_->width()) / 2);
        notificationButton_->setY(H - notificationButton_->height() - 5);
        addChild(notificationButton_);
    } else if (errorCode == "loading") {
        notificationButton_.reset();
        retryButton_.reset();
        setFrameAlpha(0);
        if (coin_) {
            coin_->setVisible(true);
            coin_->rotateCoin(clock_);
        }
    } else {
        notificationButton_.reset();
        retryButton_.reset();
    }
}

void NotificationView::showCloseButton(bool show) {
    if (closeImage_)
        closeImage_->setVisible(show);
    // A hidden close control closes nothing: its hit area goes with it.
    if (closeArea_)
        closeArea_->setTouchable(show);
}

// Switching on does not bring buttons back; showButton must be called for that.
void NotificationView::setActive(bool on) {
    active_ = on;
    if (!on)
        removeButtons();
}

// Undoes the disabling done in onTouch; does nothing if the current notice has no such button.
void NotificationView::enableRetryButton() {
    if (retryButton_)
        retryButton_->setEnabled(true);
}

void NotificationView::enableNotificationButton() {
    if (notificationButton_)
        notificationButton_->setEnabled(true);
}

// Acts on the end of a single touch; events with several touches are ignored. The view must be
// owned by a shared_ptr, because it takes a reference to itself here.
void NotificationView::onTouch(display::TouchEvent& event) {
    if (event.touches().size() != 1)
        return;
    const display::Touch& touch = event.touches().front();
    if (touch.phase != display::TouchPhase::ENDED)
        return;
    const auto target = touch.target.lock();
    if (!target)
        return;
    // The dialog may be closed by a listener: hold it for the rest of the handling.
    auto keep = shared_from_this();
    const std::string name = target->name();
    if (name == "closeButton") {
        closeNotification.dispatch();
    } else if (name == NOTIFICATION_BUTTON_NAME) {
        // Disable first, then dispatch: a second tap cannot repeat the request, and a listener
        // that enables the button during the dispatch has the last word.
        if (notificationButton_)
            notificationButton_->setEnabled(false);
        retryRequest.dispatch();
        buttonTouchedSignal.dispatch();
    } else if (name == EXIT_GAME_BUTTON) {
        if (notificationButton_)
            notificationButton_->setEnabled(false);
        exitGame.dispatch();
    } else if (name == RETRY_BUTTON) {
        if (retryButton_)
            retryButton_->setEnabled(false);
        retryRequest.dispatch();
    }
}

}  // namespace vuvizodizav::slots::intern::view::notification
