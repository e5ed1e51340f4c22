/*
 * Draws three kinds of notice and turns taps on them into signals, leaving the response to the
 * listeners. The panel notice is built by init, shaped by setupNotification according to a kind
 * string, and stripped again by setActive(false). Its taps are told apart by the name of the
 * touched object, so the parts of a control carry the control's name. The inbox notice lays tap
 * areas over a picture: setMedia has to come before setButtons, which measures that picture. Art
 * that an atlas lacks is left out, and the rest of the view still works.
 */
#include "kx7/zorvek/notifications/NotificationViews.hpp"

#include <algorithm>

#include "kx7/zorvek/lobbyCore/view/LobbyTweens.hpp"
#include "kx7/zorvek/lobbyCore/view/vo/InboxNotificationVO.hpp"

#include "kx7/zorvek/scale9image/Scale9Image.hpp"
#include "platform/display/DisplayEvents.hpp"
#include "platform/display/Layer.hpp"

namespace kx7::zorvek::notifications {

namespace display = platform::display;

namespace {

// Null when there is no atlas or it lacks the name, so callers test the result before placing it.
// Most art is shown at half size; callers that set a width and height pass 1.
std::shared_ptr<display::Image> picture(const std::shared_ptr<display::TextureAtlas>& atlas,
                                        const std::string& name, float scale = 0.5f) {
    auto texture = atlas ? atlas->getTexture(name) : nullptr;
    if (!texture) {
        return nullptr;
    }
    auto image = std::make_shared<display::Image>(std::move(texture));
    image->setScale(scale);
    return image;
}

std::shared_ptr<display::TextField> textBox(float size) {
    auto field = std::make_shared<display::TextField>(NotificationView::kTextWidth,
                                                      NotificationView::kTextHeight, "",
                                                      "NickNameFont", size, 0xFFFFFF);
    field->setHAlign(display::text::HAlign::Center);
    field->setVAlign(display::text::VAlign::Center);
    field->setAutoScale(true);
    return field;
}

// The header box's top when centred on the panel, before a type moves it.
constexpr float kCentredTop = (NotificationView::kHeight - NotificationView::kTextHeight) / 2;
constexpr float kDescriptionTop = 25 + kCentredTop;

// Takes the view's own pointer by reference and empties it, so a removed control also disappears
// from controls(). Calling it on an empty pointer does nothing.
void removeFromView(std::shared_ptr<display::Image>& image) {
    if (image) {
        image->removeFromParent();
        image.reset();
    }
}

}  // namespace

// The button's name must be set before this runs, since it is copied to the background and the
// label here. Children of an earlier call are dropped first, so the button can be built again.
void NotificationButton::init(std::shared_ptr<scale3Image::Scale3Background> background,
                              const std::string& label) {
    removeChildren();
    mBackground = std::move(background);
    mLabelText = label;
    if (mBackground) {
        mBackground->setName(name());
        addChild(mBackground);
    }
    mLabel =
        std::make_shared<display::TextField>(10.f, 10.f, label, "NickNameFont", 14.f, 0xFFFFFF);
    mLabel->setAutoSize(display::text::AutoSize::Both);
    mLabel->setName(name());
    addChild(mLabel);
    adjustTextFields();
}

void NotificationButton::adjustTextFields() {
    if (!mLabel) {
        return;
    }
    const float labelWidth = mLabel->width();
    const float labelHeight = mLabel->height();
    // The pill leaves 10 on each side of the label and 7.5 above and below. A label of 60 by 18
    // asks for 80 by 33 and lands at x = (80 - 60) / 2 = 10 and y = (33 - 18) / 2 - 1.5 = 6.
    float pillWidth = labelWidth + 20;
    float pillHeight = labelHeight + 15;
    if (mBackground) {
        mBackground->scaleNewBackground(pillWidth);
        mBackground->setHeight(pillHeight);
        // Read back from the background, so that the label is centred on the size it really took
        // rather than on the size asked for.
        pillWidth = mBackground->width();
        pillHeight = mBackground->height();
    }
    mLabel->setX((pillWidth - labelWidth) / 2);
    mLabel->setY((pillHeight - labelHeight) / 2 - 1.5f);
}

// Dims the button and stops its touches together, so a greyed button cannot send its signal a
// second time.
void NotificationButton::setEnabled(bool on) {
    mEnabled = on;
    setAlpha(on ? 1.f : 0.4f);
    setTouchable(on);
}

void LoadingCoin::init(const std::shared_ptr<display::TextureAtlas>& coinAtlas,
                       std::shared_ptr<display::DisplayObject> background) {
    removeChildren();
    mBackground = std::move(background);
    if (mBackground) {
        addChild(mBackground);
    }
    // The loader is only decoration and must not become the target of a tap.
    setTouchable(false);
    auto frames = coinAtlas ? coinAtlas->getTextures(kFramePrefix)
                            : std::vector<std::shared_ptr<display::Texture>>{};
    if (!frames.empty()) {
        mCoin = std::make_shared<display::MovieClip>(std::move(frames), 14.f);
        mCoin->setLoop(true);
        addChild(mCoin);
    }
}

void LoadingCoin::scaleCoin(float factor) {
    if (!mCoin) {
        return;
    }
    // The scale comes first because the centring below uses the scaled size. A coin 30 wide after
    // scaling, on a background 100 wide, goes to x = (100 - 30) / 2 = 35. Without a background the
    // coin is its own box and sits at 0.
    mCoin->setScale(factor);
    const float width = mBackground ? mBackground->width() : mCoin->width();
    const float height = mBackground ? mBackground->height() : mCoin->height();
    mCoin->setX((width - mCoin->width()) / 2);
    mCoin->setY((height - mCoin->height()) / 2);
}

void LoadingCoin::rotateCoin() {
    // Set before the check for a coin, so the flag records what was asked for even when the atlas
    // had no frames.
    mSpinning = true;
    if (!mCoin) {
        return;
    }
    auto* layer = display::Layer::current();
    // The check keeps a repeated call from adding the coin to the same juggler twice.
    if (layer && !layer->juggler().contains(mCoin.get())) {
        layer->juggler().add(mCoin);
        mClock = layer->jugglerPtr();
    }
    mCoin->play();
}

void LoadingCoin::stopAnimation() {
    mSpinning = false;
    if (!mCoin) {
        return;
    }
    // Removes the coin from the juggler that took it, not from that of the current layer, which
    // may be another by now. The reference is weak, so a juggler that is already gone is skipped.
    if (auto clock = mClock.lock()) {
        clock->remove(mCoin.get());
    }
    mClock.reset();
    mCoin->stop();
}

// Children are added from back to front: frame, stars, loader, texts, close control, logo. Moving
// a block changes what covers what. A repeated call drops the old children and builds new ones,
// using the texts and the close button state kept in members.
void NotificationView::init() {
    removeChildren();
    auto background =
        std::make_shared<display::Quad>(kWidth + kCloseMargin, kHeight + kCloseMargin, 0xFFFFFF);
    background->setAlpha(0);
    background->setTouchable(false);
    addChild(background);

    scale9image::Scale9Image::Pieces pieces;
    // Row by row from the top left, which puts the corners at 0, 2, 6 and 8. If a piece is
    // missing, the later ones move up and the positions no longer hold, so the frame is built only
    // from a full set of nine.
    for (const char* piece : {"top_left", "top_middle", "top_right", "middle_left", "middle_middle",
                              "middle_right", "bottom_left", "bottom_middle", "bottom_right"}) {
        if (auto image = picture(mAtlas, std::string("cashierBG_") + piece + ".png")) {
            pieces.push_back(image);
        }
    }
    if (pieces.size() == 9) {
        // The corners are drawn pixel for pixel.
        for (std::size_t corner : {0u, 2u, 6u, 8u}) {
            pieces[corner]->setSmoothing(false);
        }
        auto frame = std::make_shared<scale9image::Scale9Image>(pieces, "frame");
        frame->setWidth(kWidth);
        frame->setHeight(kHeight);
        // The frame starts below the top edge, leaving a margin in which the close button can
        // overhang the corner.
        frame->setY(kCloseMargin);
        frame->setTouchable(false);
        addChild(frame);
        mFrame = frame;
    }
    if (auto stars = picture(mRegistrationAtlas, "starsBackgroundForNotification.png", 1)) {
        stars->setWidth(kWidth - kBackgroundMargin);
        stars->setHeight(kHeight - kBackgroundMargin);
        stars->setX(3);
        stars->setY(9);
        addChild(stars);
        mStars = stars;
    }

    mCoin = std::make_shared<LoadingCoin>();
    // An invisible 100 by 100 box gives the coin a fixed area to be centred in, whatever the size
    // of its frames.
    auto coinBackground = std::make_shared<display::Quad>(100.f, 100.f, 0x000000);
    coinBackground->setAlpha(0);
    mCoin->init(mCoinAtlas, coinBackground);
    mCoin->scaleCoin(0.3f);
    mCoin->setX((kWidth - mCoin->width()) / 2);
    // The loader sits on the panel's middle line, as the panel were square.
    mCoin->setY((kWidth - mCoin->height()) / 2 + 10);
    mCoin->setVisible(false);
    addChild(mCoin);

    mHeader = textBox(20);
    // The text may have been set before the field existed; the stored copy brings it in here.
    mHeader->setText(mHeaderText);
    addChild(mHeader);
    adjustTextFields();
    mDescription = textBox(10);
    mDescription->setText(mDescriptionText);
    mDescription->setX((kWidth - kTextWidth) / 2);
    mDescription->setY(kDescriptionTop);
    mDescription->setVisible(false);
    addChild(mDescription);

    // An invisible square with twice the side of the close picture, sharing its top and right
    // edges, so a tap slightly off the picture still counts. Both have the same name and are
    // handled alike.
    auto closeArea = std::make_shared<display::Quad>(2 * kCloseSize, 2 * kCloseSize, 0xFFFFFF);
    closeArea->setAlpha(0);
    closeArea->setName("closeButton");
    closeArea->setX(kWidth + kCloseMargin - 2 * kCloseSize);
    addChild(closeArea);
    if (auto close = picture(mAtlas, "Close_button.png", 1)) {
        close->setWidth(kCloseSize);
        close->setHeight(kCloseSize);
        close->setX(kWidth + kCloseMargin - kCloseSize);
        close->setName("closeButton");
        close->setVisible(mCloseShown);
        addChild(close);
        mCloseImage = close;
    }
    if (auto logo = picture(mAtlas, "Logo.png", 0.35f)) {
        logo->setY(10);
        logo->setTouchable(false);
        addChild(logo);
        mLogo = logo;
    }
    // The listener sits on the view itself and survives removeChildren. Adding it again on a
    // second init would answer one tap twice.
    if (!mInitialised) {
        addEventListener(display::DisplayEvents::TOUCH, [this](platform::core::Event& event) {
            if (auto* touches = dynamic_cast<display::TouchEvent*>(&event)) {
                onTouch(*touches);
            }
        });
    }
    mInitialised = true;
}

// Acts only on the end of a single touch, so moves and gestures with several fingers are ignored.
// A name that matches no control falls through without effect.
void NotificationView::onTouch(display::TouchEvent& event) {
    if (event.touches().size() != 1) {
        return;
    }
    const display::Touch& touch = event.touches().front();
    if (touch.phase != display::TouchPhase::ENDED) {
        return;
    }
    // The lock also keeps the touched object alive for the rest of the method. The name below is a
    // reference into it and must survive a handler that takes the button away.
    const auto target = touch.target.lock();
    if (!target) {
        return;
    }
    const std::string& name = target->name();
    if (name == "closeButton") {
        pressClose();
    } else if (name == NOTIFICATION_BUTTON) {
        openLink.dispatch();
        // Blocks a second tap while the first is being answered; enableNotificationButton lifts
        // the block. The button may already be gone if a handler called setActive(false), hence
        // the null check in disableButton.
        disableButton();
    } else if (name == "facebook_login") {
        loginWithFacebook.dispatch();
    } else if (name == "facebook_invite") {
        inviteFacebookFriends.dispatch();
    } else if (name == "create_account_email") {
        registerWithEmail.dispatch();
    } else if (name == RECONNECT) {
        reconnectDevice.dispatch();
        disableButton();
    } else if (name == RETRY) {
        retryConnection.dispatch();
        disableButton();
    }
}

void NotificationView::disableButton() {
    if (mButton) {
        mButton->setEnabled(false);
    }
}

void NotificationView::enableNotificationButton() {
    if (mButton) {
        mButton->setEnabled(true);
    }
}

// Replaces the current button, so the panel has one labelled button at a time. If one of the three
// pill pieces is missing, the button is built from its label alone.
void NotificationView::addLabelledButton(const std::string& name, const std::string& label) {
    std::shared_ptr<scale3Image::Scale3Background> pill;
    auto left = picture(mAtlas, "HomeButtonLeft.png");
    auto centre = picture(mAtlas, "HomeButtonCenter.png");
    auto right = picture(mAtlas, "HomeButtonRight.png");
    if (left && centre && right) {
        // Touches are matched by the name of the object hit, so the pieces need the button's name
        // too.
        for (const auto& piece : {left, centre, right}) {
            piece->setName(name);
        }
        pill = std::make_shared<scale3Image::Scale3Background>(left, centre, right);
    }
    if (mButton) {
        mButton->removeFromParent();
    }
    mButton = std::make_shared<NotificationButton>();
    // Before init, which passes the name on to the label and background.
    mButton->setName(name);
    mButton->init(pill, label);
    // The position depends on the width and height that init worked out from the label, so it can
    // only be set afterwards.
    mButton->setX((kWidth - mButton->width()) / 2);
    mButton->setY(kHeight - mButton->height() - 5);
    mButton->setEnabled(true);
    addChild(mButton);
}

std::shared_ptr<display::Image> NotificationView::addImageButton(const std::string& art,
                                                                 const std::string& name,
                                                                 float top) {
    auto image = picture(mRegistrationAtlas, art);
    if (!image) {
        return nullptr;
    }
    image->setName(name);
    // An empty name marks plain decoration, such as the picture between the two sign-up buttons,
    // and takes no touches.
    image->setTouchable(!name.empty());
    image->setX((kWidth - image->width()) / 2);
    image->setY(top);
    addChild(image);
    return image;
}

// Changes alpha rather than visibility, so bringing the frame back with 1 does not show a close
// button that showCloseButton has hidden.
void NotificationView::setFrameAlpha(float alpha) {
    for (const auto& part : {mFrame, mStars, mLogo, mCloseImage}) {
        if (part) {
            part->setAlpha(alpha);
        }
    }
}

void NotificationView::placeDescription(float top) {
    if (mDescription) {
        mDescription->setY(top);
        mDescription->setVisible(true);
    }
}

// Each call first stops the loader and shows the frame, then applies the branch for the kind. A
// kind without a branch ends there, with its name still recorded as the layout. The sizes and
// flags changed by the branches are put back by setActive(false), so call that between two
// notices.
void NotificationView::setupNotification(const std::string& kind) {
    mLayout = kind;
    if (mCoin) {
        mCoin->stopAnimation();
        mCoin->setVisible(false);
    }
    setFrameAlpha(1);
    const float headerTop = kCentredTop;
    if (kind == "60509") {
        addLabelledButton(NOTIFICATION_BUTTON, "APP STORE");
        // Read by pressClose: while it is set, the notice cannot be closed by a tap.
        mDisableApp = true;
        showCloseButton(false);
    } else if (kind == "10071") {
        addLabelledButton(RECONNECT, "RECONNECT");
        mReconnect = true;
    } else if (kind == "messageRetryFail") {
        addLabelledButton(RETRY, "TRY AGAIN");
        mReconnect = true;
    } else if (kind == "NOFBF") {
        // The old pictures go first; otherwise a repeated call would leave them on the panel with
        // no pointer to remove them by.
        removeFromView(mSocialLogin);
        removeFromView(mOr);
        removeFromView(mEmailSignUp);
        mSocialLogin = addImageButton("facebookButton.png", "facebook_login", 0.43f * kHeight);
        mOr = addImageButton("orButton.png", "", 0.67f * kHeight);
        mEmailSignUp =
            addImageButton("registerWithEmailButton.png", "create_account_email", 0.75f * kHeight);
        if (mHeader) {
            mHeader->setY(headerTop - 40);
        }
    } else if (kind == "FBF" || kind == "FBF0Friends") {
        removeFromView(mInvite);
        mInvite = addImageButton("InviteFriendsButton.png", "facebook_invite", 0.75f * kHeight);
        if (mHeader) {
            mHeader->setY(headerTop - 20);
            // For FBF the text starts 25 below the centred top, which is 45 below the raised
            // header. For FBF0Friends it starts 40 below the header, which is 20 below the centred
            // top.
            placeDescription(kind == "FBF" ? kDescriptionTop : mHeader->y() + 40);
        }
    } else if (kind == "messageRetry") {
        // Leaves only the loader and the texts to be seen.
        setFrameAlpha(0);
        if (mCoin) {
            mCoin->setVisible(true);
            mCoin->rotateCoin();
        }
    } else if (kind == "assetsDelay") {
        if (mDescription) {
            mDescription->setFontSize(14);
        }
        setDescriptionTextFieldText("0%");
        // Puts the header back in its centred place before the description is set 40 below it. In
        // the other order the description would follow the position of an earlier layout.
        adjustTextFields();
        if (mHeader) {
            placeDescription(mHeader->y() + 40);
        }
    }
}

// The text is kept as well as shown, so it can be set before init and is still there when init
// builds a new field.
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

// Switching on only records the flag; the content comes from setupNotification. Switching off
// takes down the controls and clears the flags and texts, so a kind's changes do not leak into the
// next notice.
void NotificationView::setActive(bool on) {
    mActive = on;
    if (on) {
        return;
    }
    mLayout.clear();
    mDisableApp = false;
    mReconnect = false;
    showCloseButton(true);
    removeFromView(mSocialLogin);
    removeFromView(mOr);
    removeFromView(mEmailSignUp);
    removeFromView(mInvite);
    if (mButton) {
        mButton->removeFromParent();
        mButton.reset();
    }
    if (mDescription) {
        // Undoes the larger font and the moved position that some kinds give the description.
        mDescription->setFontSize(10);
        mDescription->setY(kDescriptionTop);
    }
    setHeaderTextFieldText("");
    setDescriptionTextFieldText("");
    if (mCoin) {
        mCoin->stopAnimation();
        mCoin->setVisible(false);
    }
}

void NotificationView::showCloseButton(bool on) {
    // Kept apart from the picture, which init may create later and then shows or hides by this
    // value.
    mCloseShown = on;
    if (mCloseImage) {
        mCloseImage->setVisible(on);
    }
}

// Centres the header by its actual size and then lowers it by 5. With a header as tall as
// kTextHeight, that is 5 below kCentredTop.
void NotificationView::adjustTextFields() {
    if (mHeader) {
        mHeader->setX((kWidth - mHeader->width()) / 2);
        mHeader->setY(5 + (kHeight - mHeader->height()) / 2);
        mHeader->setHAlign(display::text::HAlign::Center);
        mHeader->setVAlign(display::text::VAlign::Center);
    }
}

// Closing is refused while a notice needs its own button pressed: kind 60509 sets the first flag,
// 10071 and messageRetryFail the second. The check is needed besides hiding the picture, because
// the larger close area is not hidden with it.
void NotificationView::pressClose() {
    if (!mDisableApp && !mReconnect) {
        closeNotification.dispatch();
    }
}

std::vector<std::string> NotificationView::controls() const {
    std::vector<std::string> names;
    // The casts give the list one element type. The order of the names is fixed: login, email
    // sign-up, invite, labelled button. The picture between the sign-up buttons is left out
    // because it cannot be pressed.
    for (const auto& control : {std::static_pointer_cast<display::DisplayObject>(mSocialLogin),
                                std::static_pointer_cast<display::DisplayObject>(mEmailSignUp),
                                std::static_pointer_cast<display::DisplayObject>(mInvite),
                                std::static_pointer_cast<display::DisplayObject>(mButton)}) {
        if (control) {
            names.push_back(control->name());
        }
    }
    return names;
}

// The quad is unseen and exists to be hit. It carries the name because the touch handler looks at
// the name of the object that was touched.
void InboxNotificationButton::init(float width, float height, const std::string& name) {
    removeChildren();
    auto quad = std::make_shared<display::Quad>(width, height, 0xFFFFFF);
    quad->setAlpha(0);
    quad->setName(name);
    addChild(quad);
}

// Can be called again without harm to a notice on show: the background and the listener are each
// added once, and the picture and buttons are not touched.
void InboxNotificationView::init() {
    if (!mBackground) {
        mBackground = std::make_shared<display::Quad>(mWidth, mHeight, 0xFFFFFF);
        mBackground->setAlpha(0);
        mBackground->setTouchable(false);
        addChildAt(mBackground, 0);
    }
    if (!mListening) {
        mListening = true;
        addEventListener(display::DisplayEvents::TOUCH, [this](platform::core::Event& event) {
            if (auto* touches = dynamic_cast<display::TouchEvent*>(&event)) {
                onTouch(*touches);
            }
        });
    }
}

void InboxNotificationView::setMedia(std::shared_ptr<display::Texture> texture) {
    if (mPicture) {
        mPicture->removeFromParent();
        mPicture.reset();
    }
    // Leaves the view without a picture, which setButtons allows for. The size check also keeps
    // zero out of the divisions below.
    if (!texture || texture->width() <= 0 || texture->height() <= 0) {
        return;
    }
    mPicture = std::make_shared<display::Image>(std::move(texture));
    const float naturalWidth = mPicture->width();
    const float naturalHeight = mPicture->height();
    // With the pivot in the middle, the picture is placed by its centre and grows evenly to all
    // sides when it pops in.
    mPicture->setPivotX(naturalWidth / 2);
    mPicture->setPivotY(naturalHeight / 2);
    mPicture->setTouchable(false);
    // Directly above the background, and below buttons that are already there.
    addChildAt(mPicture, mBackground ? 1 : 0);
    const double rW = mWidth / naturalWidth;
    const double rH = mHeight / naturalHeight;
    // If the picture is too large in either direction, the smaller ratio makes it fit whole: 800
    // by 300 in a view of 400 by 300 gives 0.5 and 1, so 0.5. If it is too large in neither, the
    // larger ratio makes it fill the view: 200 by 200 gives 2 and 1.5, so 2, a height of 400 that
    // runs over by 50 at the top and bottom.
    if (rW < 1 || rH < 1) {
        mScale = std::min(rW, rH);
    } else if (rW > 1 || rH > 1) {
        mScale = std::max(rW, rH);
    } else {
        mScale = 1;
    }
    mPicture->setScale(float(mScale));
    // The left and top edges of the picture at full scale, negative where it runs over the view.
    // They are kept because the picture's own x and y hold its centre.
    mOffsetX = (mWidth - mPicture->width()) / 2;
    mOffsetY = (mHeight - mPicture->height()) / 2;
    mPicture->setX(mWidth / 2);
    mPicture->setY(mHeight / 2);
}

// Does nothing for a setup without an inbox notice. Buttons are added to those already present, so
// clearNotice must come between two notices.
void InboxNotificationView::setButtons(const lobbyCore::signal::vo::NotificationSetupVO& setup) {
    const auto& notice = setup.inboxNotificationVO();
    if (!notice) {
        return;
    }
    // Without a picture the buttons' fractions are taken of the whole view, so that the
    // notice can still be answered and closed.
    const float width = mPicture ? float(mPicture->width()) : mWidth;
    const float height = mPicture ? float(mPicture->height()) : mHeight;
    const float left = mPicture ? mOffsetX : 0;
    const float top = mPicture ? mOffsetY : 0;
    // The records hold fractions of the picture. With a picture 400 wide at left 0, x = 0.25 and
    // width = 0.5 give a button from 100 to 300.
    for (const auto& record : notice->buttons()) {
        const std::string name = BUTTON_PREFIX + record.id;
        auto button = std::make_shared<InboxNotificationButton>();
        button->init(float(width * record.width), float(height * record.height), name);
        button->setName(name);
        button->setAction(record.action);
        button->setX(float(left + width * record.x));
        button->setY(float(top + height * record.y));
        button->setAlpha(0.5f);
        mButtons.push_back(button);
        addChild(button);
    }
    // Comes after the buttons are placed, since they are measured from the picture's scaled size,
    // which the zero scale here would spoil. An older tween is ended first so that two do not
    // drive the same picture.
    if (mPicture) {
        platform::tween::TweenEngine::shared().killTweensOf(mPicture.get());
        mPicture->setScale(0);
        mPicture->setAlpha(0);
        lobbyCore::view::tweens::start(
            mPicture, kPopInSeconds,
            {lobbyCore::view::tweens::scale().to(mScale), lobbyCore::view::tweens::fade().to(1)}, 0,
            &platform::tween::ease::backInOut);
    }
}

void InboxNotificationView::onTouch(display::TouchEvent& event) {
    if (event.touches().size() != 1) {
        return;
    }
    const display::Touch& touch = event.touches().front();
    const auto target = touch.target.lock();
    // The null test has to stand before the name is read. The prefix sorts out touches on anything
    // that is not a button of the notice.
    if (touch.phase != display::TouchPhase::ENDED || !target ||
        !target->name().starts_with(BUTTON_PREFIX)) {
        return;
    }
    // The object hit is the quad inside a button, so the button and its action are found by the
    // shared name. If two records have the same id, the first one answers.
    const auto found = std::find_if(mButtons.begin(), mButtons.end(), [&](const auto& button) {
        return button->name() == target->name();
    });
    if (found != mButtons.end()) {
        // A copy: the answer may close the notice and free its buttons while others still hear.
        const std::string action = (*found)->action();
        triggerButtonAction.dispatch(action);
    }
}

void InboxNotificationView::clearNotice() {
    for (const auto& button : mButtons) {
        button->removeFromParent();
    }
    mButtons.clear();
    if (mPicture) {
        // Ends a pop-in that is still running before the picture is let go, so it does not go on
        // animating a picture no longer on show.
        platform::tween::TweenEngine::shared().killTweensOf(mPicture.get());
        mPicture->removeFromParent();
        mPicture.reset();
    }
}

// Switching off drops the picture and buttons but keeps the background and the listener, so the
// view can take the next notice without a new init.
void InboxNotificationView::setActive(bool on) {
    mActive = on;
    if (!on) {
        clearNotice();
    }
}

void PromoCodeNotificationView::init() {
    removeChildren();
    auto frame = std::make_shared<display::Quad>(kWidth, kHeight, 0x301050);
    addChild(frame);
    // Until it has its own art and buttons, a tap anywhere on it closes it: it covers the
    // screen it announces.
    if (!mClosesOnTap) {
        // Guards against a second listener when init runs again, since removeChildren takes away
        // children and not listeners.
        mClosesOnTap = true;
        addEventListener(display::DisplayEvents::TOUCH, [this](platform::core::Event& event) {
            auto* touches = dynamic_cast<display::TouchEvent*>(&event);
            if (touches && touches->getTouch(this, display::TouchPhase::ENDED)) {
                closeNotification.dispatch();
            }
        });
    }
}

void PromoCodeNotificationView::playAnimation(bool, bool) {
    mPlaying = true;
}

}  // namespace kx7::zorvek::notifications
