/*
 * Builds the registration window and switches between its four screens: the main choice, e-mail
 * login, e-mail sign-up and promo code. Screens are made on first use, kept, and cross-faded when
 * changed. A finished touch on a named object leaves as a button name; a later call to one of the
 * read methods collects the typed values and sends them out in one value object. Validation texts
 * take the opposite way, looked up by id and culture and shown on a screen's message line for a
 * limited time. The window's global position must reach a screen before its inputs are built.
 */
#include "kx7/zorvek/lobbyCore/view/RegistrationNotificationView.hpp"

#include "kx7/zorvek/lobbyCore/model/enum/RegistrationNames.hpp"
#include "kx7/zorvek/lobbyCore/view/LobbyTweens.hpp"
#include "platform/display/DisplayEvents.hpp"
#include "platform/display/Touch.hpp"
#include "platform/tween/Ease.hpp"
#include "platform/tween/TweenEngine.hpp"

namespace kx7::zorvek::lobbyCore::view {

namespace display = platform::display;
using Names = model::enum_::ButtonRegistrationName;
using Screens = model::enum_::RegistrationScreenName;

namespace {

// The two sets are not interchangeable: only the nickname's also lists @ and +, characters that
// occur in e-mail addresses.
constexpr const char* kEmailRule = "^ !#$%&/()=?*'|€÷×ß¤><{},/ ";
constexpr const char* kNicknameRule = "^!#$%&/()=?*+'|€÷×ß¤><@{},/ ";
constexpr const char* kWelcome = "WELCOME TO THE VEDOD ORODAZ!";

// Returns null for a missing atlas or texture. The helpers below accept null, so a screen can
// still be laid out when a picture is absent.
std::shared_ptr<display::Image> picture(const std::shared_ptr<display::TextureAtlas>& atlas,
                                        const std::string& name, float scale = 0.5f) {
    auto texture = atlas ? atlas->getTexture(name) : nullptr;
    if (!texture) {
        return nullptr;
    }
    auto image = std::make_shared<display::Image>(texture);
    image->setScale(scale);
    return image;
}

// Gives the left edge that leaves equal margins on both sides, or 0 for a missing object.
float centred(const std::shared_ptr<display::DisplayObject>& o) {
    return o ? (RegistrationScreen::kWidth - o->width()) / 2 : 0;
}

float heightOf(const std::shared_ptr<display::DisplayObject>& o) {
    return o ? o->height() : 0;
}
float widthOf(const std::shared_ptr<display::DisplayObject>& o) {
    return o ? o->width() : 0;
}

void place(const std::shared_ptr<display::DisplayObject>& o, float x, float y) {
    if (o) {
        o->setX(x);
        o->setY(y);
    }
}

}  // namespace

// Screens.

void RegistrationScreen::addHeader(const std::string& text) {
    mHeader = std::make_shared<display::TextField>(kWidth * 0.9f, kHeight * 0.1f, text,
                                                   "NickNameFont", 18, 0xFFFFFF);
    mHeader->setAutoScale(true);
    mHeader->setHAlign(display::text::HAlign::Center);
    mHeader->setVAlign(display::text::VAlign::Top);
    // The box takes nine tenths of the width, so this leaves a twentieth free on each side.
    mHeader->setX((kWidth - mHeader->boxWidth()) / 2);
    mHeader->setY(mHeader->boxHeight() / 3 - 2);
    mHeader->setTouchable(false);
    addChild(mHeader);
}

void RegistrationScreen::addMessageLine(float centreY) {
    mMessage = std::make_shared<display::TextField>(kWidth * 0.9f, kHeight * 0.06f, "",
                                                    "NickNameFont", 10, 0xFFFFFF);
    mMessage->setAutoScale(true);
    mMessage->setHAlign(display::text::HAlign::Center);
    mMessage->setVAlign(display::text::VAlign::Center);
    // The pivot sits in the middle so that the pulse in setMessage() grows the line around its
    // centre, and centreY can be given as the centre.
    mMessage->setPivotX(mMessage->boxWidth() / 2);
    mMessage->setPivotY(mMessage->boxHeight() / 2);
    mMessage->setX(kWidth / 2);
    mMessage->setY(centreY);
    mMessage->setTouchable(false);
    addChild(mMessage);
}

// An empty tapName makes plain decoration that lets touches through. Any other name is what the
// window later dispatches as the button name.
std::shared_ptr<display::Image> RegistrationScreen::addPicture(
    const std::shared_ptr<display::TextureAtlas>& atlas, const std::string& name,
    const std::string& tapName) {
    auto image = picture(atlas, name);
    if (!image) {
        return nullptr;
    }
    if (tapName.empty()) {
        image->setTouchable(false);
    } else {
        image->setName(tapName);
    }
    addChild(image);
    return image;
}

std::shared_ptr<InputTextField> RegistrationScreen::addInput(float x, float y, int width,
                                                             int height, bool password,
                                                             const std::string& placeholder,
                                                             std::optional<std::string> restrict) {
    auto input = std::make_shared<InputTextField>();
    input->setRegistrationAtlas(mRegistrationAtlas);
    input->setScaleFactor(mScaleText);
    input->setScaleText(mScaleText);
    // The atlas, both scales, the parent and the position are all set before init() is called on
    // the input.
    addChild(input);
    input->setX(x);
    input->setY(y);
    double offsetX = 20;
    double offsetY = 15;
    // Below a scale of 1 the offsets grow, the horizontal one with the square: 0.5 gives 20 / 0.25
    // = 80 and 15 / 0.475, about 31.6. The scale must not be 0.
    if (mScaleText < 1) {
        offsetX = 20 / (mScaleText * mScaleText);
        offsetY = 15 / (mScaleText * 0.95);
    }
    input->init(int(mGlobal.x), int(mGlobal.y), width, height, mSpriteAtlas, password, placeholder,
                std::move(restrict), offsetX, offsetY);
    // Only inputs in this list are reached by the shared show, remove and delete-button handling.
    mInputs.push_back(input);
    return input;
}

// Replaces the text at once, but starts the pulse only if none is running, so quick successive
// messages do not stack tweens. Without a message line nothing happens.
void RegistrationScreen::setMessage(const std::string& text) {
    if (!mMessage) {
        return;
    }
    mMessage->setText(text);
    if (mPulsing) {
        return;
    }
    mPulsing = true;
    mPulse.clear();
    std::weak_ptr<RegistrationScreen> weak =
        std::static_pointer_cast<RegistrationScreen>(shared_from_this());
    // Four legs of one second, each delayed by its index, scale the line to 1.2, 1, 1.2 and 1. The
    // last leg frees the flag for the next pulse.
    for (int leg = 0; leg < 4; ++leg) {
        auto t = tweens::start(mMessage, 1, {tweens::scale().to(leg % 2 == 0 ? 1.2 : 1.0)}, leg,
                               &platform::tween::ease::expoInOut);
        if (leg == 3) {
            t->onComplete([weak] {
                if (auto self = weak.lock()) {
                    self->mPulsing = false;
                }
            });
        }
        mPulse.push_back(std::move(t));
    }
}

const std::string& RegistrationScreen::message() const {
    // A static empty string is needed because the method returns a reference, which must outlive
    // the call.
    static const std::string none;
    return mMessage ? mMessage->text() : none;
}

void RegistrationScreen::stopPulse() {
    for (const auto& t : mPulse) {
        t->kill();
    }
    mPulse.clear();
    // The flag is reset by hand because the last leg, which normally clears it, has been killed.
    mPulsing = false;
    if (mMessage) {
        // A killed leg can leave the line anywhere between 1 and 1.2, so the scale is put back.
        mMessage->setScale(1);
    }
}

void RegistrationScreen::showInputText() {
    for (const auto& input : mInputs) {
        input->showInputText();
    }
}

// Takes the inputs away and also forgets what was typed and shown, so a screen coming back starts
// empty.
void RegistrationScreen::removeInputText() {
    for (const auto& input : mInputs) {
        input->removeInputText();
        input->setText(std::nullopt);
    }
    if (mMessage) {
        mMessage->setText("");
    }
    stopPulse();
}

// Compares addresses, not names, since several inputs can each have a delete button. Returns null
// when the object belongs to none of this screen's inputs.
std::shared_ptr<InputTextField> RegistrationScreen::inputOfDeleteButton(
    const display::DisplayObject* o) {
    for (const auto& input : mInputs) {
        if (input->deleteButton() && input->deleteButton().get() == o) {
            return input;
        }
    }
    return nullptr;
}

void RegistrationScreen::clearInput(const std::shared_ptr<InputTextField>& input) {
    input->setText(std::nullopt);
    input->showInputText();
    if (input->deleteButton()) {
        input->deleteButton()->setVisible(false);
    }
    // Reports the input as empty; on the main screen this brings the dimmed buttons back through
    // onInputTextChange().
    input->inputTextFilledSignal.dispatch(false);
}

// Lays out the pictures only. The promo input follows in addPromoCodeInput(), which measures
// itself against the social button placed here.
void MainRegistrationContainer::init(std::shared_ptr<display::TextureAtlas> registrationAtlas,
                                     std::shared_ptr<display::TextureAtlas> spriteAtlas) {
    mRegistrationAtlas = std::move(registrationAtlas);
    mSpriteAtlas = std::move(spriteAtlas);
    addHeader(kWelcome);
    auto divider = addPicture(mRegistrationAtlas, "promoCodeDivider.png", "");
    place(divider, centred(divider), 87.5f);
    mSocial =
        addPicture(mRegistrationAtlas, "facebookButton.png", Names::FACEBOOK_LOGIN_CHECK_PROMOCODE);
    place(mSocial, centred(mSocial), 97.5f);
    const float left = centred(mSocial);
    // The social button sets both edges for the rows below. On a screen 300 wide with a button 200
    // wide they are 50 and 250, so a login button 90 wide starts at 160.
    const float right = (kWidth + widthOf(mSocial)) / 2;
    auto orPicture = addPicture(mRegistrationAtlas, "orButton.png", "");
    place(orPicture, centred(orPicture), 145);
    auto signUp =
        addPicture(mRegistrationAtlas, "registerWithEmailButton.png", Names::CREATE_ACCOUNT_EMAIL);
    place(signUp, left, 162.5f);
    mGuest = addPicture(mRegistrationAtlas, "guestButton.png", Names::GUEST_REG);
    place(mGuest, left, 202.5f);
    mEmailLogin = addPicture(mRegistrationAtlas, "VeduzivEzodadButton.png", Names::EMAIL_LOGIN);
    place(mEmailLogin, right - widthOf(mEmailLogin), 202.5f);
    auto footer = addPicture(mRegistrationAtlas, "copyrightButton.png", "");
    place(footer, centred(footer), 275);
    addMessageLine(260);
}

void MainRegistrationContainer::setScaleFactor(double factor) {
    // Only factors above 1.2 count for the field itself, while the text scale takes the raw value:
    // 1.1 gives 1 and 1.1, and 1.5 gives 1.5 for both.
    mScaleFactor = factor > 1.2 ? factor : 1;
    mScaleText = factor;
}

void MainRegistrationContainer::addPromoCodeInput(
    const std::shared_ptr<display::TextureAtlas>& spriteAtlas) {
    // The field is built once. Later calls return here, so a changed position or scale does not
    // affect an existing field.
    if (mPromo) {
        return;
    }
    mPromo = std::make_shared<InputTextField>();
    mPromo->setRegistrationAtlas(mRegistrationAtlas);
    addChild(mPromo);
    const float left = centred(mSocial);
    mPromo->setX(left);
    mPromo->setY(41);
    mPromo->setScaleFactor(mScaleFactor);
    mPromo->setScaleText(mScaleText);
    mPromo->init(int(mGlobal.x), int(mGlobal.y), 145, int(heightOf(mSocial)), spriteAtlas, false,
                 "PROMO CODE", std::nullopt, 15, 10);
    mInputs.push_back(mPromo);
    // The field stays hidden at first; resetInputText() or showInputText() brings it up.
    hideInputText();
    // The field takes 145 and a further 10, then 3 are left free. With a social button 300 wide
    // the explanation is 142 wide, starts 158 from the left and ends at the button's right edge.
    const float shown = 145 + 10;
    mExplanation = std::make_shared<display::TextField>(
        widthOf(mSocial) - shown - 3, heightOf(mSocial),
        "Enter your promo code here to receive your registration bonus", "OpenSans-Regular", 10,
        0xFFFFFF);
    mExplanation->setAutoScale(true);
    mExplanation->setHAlign(display::text::HAlign::Left);
    mExplanation->setVAlign(display::text::VAlign::Center);
    mExplanation->setWordWrap(true);
    mExplanation->setX(left + shown + 3);
    mExplanation->setY(41);
    mExplanation->setTouchable(false);
    addChild(mExplanation);
}

// Empty both before the field exists and when the field itself reports no text.
std::optional<std::string> MainRegistrationContainer::promoCode() const {
    return mPromo ? mPromo->text() : std::nullopt;
}

void MainRegistrationContainer::resetInputText() {
    if (!mPromo) {
        return;
    }
    // Connects on the first call only, so repeated resets do not make one change arrive several
    // times.
    if (!mFilled.connected()) {
        mFilled = mPromo->inputTextFilledSignal.add([this](bool on) { onInputTextChange(on); });
    }
    mPromo->setText(std::nullopt);
    mPromo->resetInputText();
    mPromo->showInputText();
}

void MainRegistrationContainer::hideInputText() {
    if (mPromo) {
        mPromo->removeInputText();
    }
    // Lets the next setMessage() start a new pulse even if the last one was cut short.
    mPulsing = false;
}

void MainRegistrationContainer::showInputText() {
    if (mPromo) {
        mPromo->showInputText();
    }
}

// While a promo code is typed, guest and e-mail login are dimmed and take no touches; the other
// buttons stay usable.
void MainRegistrationContainer::onInputTextChange(bool filled) {
    mButtonsDisabled = filled;
    for (const auto& button : {mGuest, mEmailLogin}) {
        if (button) {
            button->setAlpha(filled ? 0.4f : 1.f);
            button->setTouchable(!filled);
        }
    }
}

void EmailLoginContainer::init(std::shared_ptr<display::TextureAtlas> registrationAtlas,
                               std::shared_ptr<display::TextureAtlas> spriteAtlas) {
    mRegistrationAtlas = std::move(registrationAtlas);
    mSpriteAtlas = std::move(spriteAtlas);
    auto back =
        addPicture(mRegistrationAtlas, "returnToSelectionButton.png", Names::RETURN_TO_SELECTION);
    // The height left over is multiplied by a fraction, so 0 would mean the top and 1 the bottom.
    // With 200 left over, this gives 116.66 - 4 + 20 = 132.66.
    place(back, centred(back), (kHeight - heightOf(back)) * 0.5833f - 4 + 20);
    auto send =
        addPicture(mRegistrationAtlas, "sendEmailLoginButton.png", Names::LOGIN_EMAIL_BUTTON);
    // The send button is lined up with the right edge of the return button, which therefore has to
    // be placed first.
    const float backRight = back ? back->x() + back->width() : kWidth / 2;
    place(send, backRight - widthOf(send), (kHeight - heightOf(send)) * 0.25f + 20);
    auto orPicture = addPicture(mRegistrationAtlas, "orButton.png", "");
    place(orPicture, centred(orPicture), (kHeight - heightOf(orPicture)) * 0.4167f + 20);
    auto footer = addPicture(mRegistrationAtlas, "copyrightButton.png", "");
    place(footer, centred(footer), (kHeight - heightOf(footer)) * 0.9167f);
    addHeader(kWelcome);
    const float r = widthOf(back);
    const float s = heightOf(send);
    const float x = (kWidth - r) / 2;
    // The e-mail row sits one row height plus 5 above the password row: with a button 30 high that
    // is 35 higher. Both rows take their height from the send button.
    mEmail = addInput(x, (kHeight - s) * 0.25f - s - 5 + 20 + 0.5f, int(r), int(s), false, "Email",
                      std::string(kEmailRule));
    // Narrower than the e-mail field, because the send button shares this row.
    mPassword =
        addInput(x, (kHeight - s) * 0.25f + 20 + 0.5f, 160, int(s), true, "Password", std::nullopt);
    addMessageLine((kHeight - heightOf(footer)) * 0.78f + 9);
}

// Needs init() first, as the field is used without a check. The same goes for password() and the
// getters of the sign-up form.
std::optional<std::string> EmailLoginContainer::email() const {
    return mEmail->text();
}
std::optional<std::string> EmailLoginContainer::password() const {
    return mPassword->text();
}

void EmailRegistrationFormContainer::init(std::shared_ptr<display::TextureAtlas> registrationAtlas,
                                          std::shared_ptr<display::TextureAtlas> spriteAtlas) {
    mRegistrationAtlas = std::move(registrationAtlas);
    mSpriteAtlas = std::move(spriteAtlas);
    mReturn = addPicture(mRegistrationAtlas, "returnToLogin.png", Names::RETURN_TO_EMAIL_LOGIN);
    place(mReturn, centred(mReturn), (kHeight - heightOf(mReturn)) * 0.5833f - 4 + 20);
    const float r = widthOf(mReturn);
    auto signUp = addPicture(mRegistrationAtlas, "signUp.png", Names::SIGN_UP_WITH_EMAIL);
    place(signUp, (kWidth - r) / 2 + 231, (kHeight - heightOf(signUp)) * 0.25f + 20);
    auto footer = addPicture(mRegistrationAtlas, "copyrightButton.png", "");
    place(footer, centred(footer), (kHeight - heightOf(footer)) * 0.9167f);
    addHeader("VEDUZIVEZODAD REGISTRATION");
    // Loaded at full scale because the size is set outright below. A missing picture leaves the
    // pointer null, which the two switching methods check for.
    if ((mClose = picture(mSpriteAtlas, "Close_button.png", 1))) {
        mClose->setWidth(36);
        mClose->setHeight(36);
        mClose->setName(Names::CLOSE_EMAIL_REG_BUTTON);
        // Places the button 7.5 beyond the right and upper edges, so it overlaps the window's
        // corner.
        place(mClose, kWidth - 36 + 7.5f, -7.5f);
        mClose->setVisible(false);
        addChild(mClose);
    }
    const float u = heightOf(signUp);
    // The form starts 70 to the left of the return button, since its rows need more width than
    // that button has.
    const float x = (kWidth - r) / 2 - 70;
    const float top = (kHeight - u) * 0.25f - u - 5 + 20 + 0.5f;
    const float bottom = (kHeight - u) * 0.25f + 20 + 0.5f;
    mEmail = addInput(x, top, 230, int(u), false, "Email", std::string(kEmailRule));
    // The e-mail field is 230 wide, so adding 235 leaves a gap of 5. The lower row does the same
    // with 146 and 151.
    mUsername =
        addInput(x + 230 + 10 - 5, top, 140, int(u), false, "Nickname", std::string(kNicknameRule));
    mPassword = addInput(x, bottom, 146, int(u), true, "Password", std::nullopt);
    mConfirm = addInput(x + 146 + 10 - 5, bottom, 146, int(u), true, "Confirm", std::nullopt);
    addMessageLine((kHeight - heightOf(footer)) * 0.78f + 9);
}

std::optional<std::string> EmailRegistrationFormContainer::email() const {
    return mEmail->text();
}
std::optional<std::string> EmailRegistrationFormContainer::password() const {
    return mPassword->text();
}
std::optional<std::string> EmailRegistrationFormContainer::passwordConfirm() const {
    return mConfirm->text();
}
std::optional<std::string> EmailRegistrationFormContainer::username() const {
    return mUsername->text();
}

// Close and return stand in for each other: this shows the first and hides the second, and
// disableCloseButton() reverses both. Touchability changes along with visibility.
void EmailRegistrationFormContainer::enableCloseButton() {
    if (mClose) {
        mClose->setVisible(true);
        mClose->setTouchable(true);
    }
    if (mReturn) {
        mReturn->setVisible(false);
        mReturn->setTouchable(false);
    }
}

void EmailRegistrationFormContainer::disableCloseButton() {
    if (mClose) {
        mClose->setVisible(false);
        mClose->setTouchable(false);
    }
    if (mReturn) {
        mReturn->setVisible(true);
        mReturn->setTouchable(true);
    }
}

void PromoRegistrationContainer::init(std::shared_ptr<display::TextureAtlas> registrationAtlas,
                                      std::shared_ptr<display::TextureAtlas> spriteAtlas) {
    mRegistrationAtlas = std::move(registrationAtlas);
    mSpriteAtlas = std::move(spriteAtlas);
    auto start = addPicture(mRegistrationAtlas, "startPlayingNow.png", Names::START_PLAYING_NOW);
    if (start) {
        const display::Rect own = start->getBounds(start.get());
        // The pivot is taken from the unscaled own bounds, because pivots count in the object's
        // own coordinates, while the height below is the scaled one.
        start->setPivotX(own.width / 2);
        start->setPivotY(own.height / 2);
        const float h = start->height();
        // With the pivot in the middle, x and y mean the centre, hence the added half height.
        place(start, kWidth / 2, (kHeight - h) * 0.5833f - 4 + h / 2);
    }
    // Here x is the centre, so half the width leads to the right edge; on the login screen x is
    // the left edge and the full width is added.
    const float startRight = start ? start->x() + start->width() / 2 : kWidth / 2;
    auto send = addPicture(mRegistrationAtlas, "sendButton.png", Names::SEND_PROMO_CODE);
    place(send, startRight - widthOf(send), (kHeight - heightOf(send)) * 0.25f);
    auto orPicture = addPicture(mRegistrationAtlas, "orButton.png", "");
    place(orPicture, centred(orPicture), (kHeight - heightOf(orPicture)) * 0.4167f);
    auto footer = addPicture(mRegistrationAtlas, "copyrightButton.png", "");
    place(footer, centred(footer), (kHeight - heightOf(footer)) * 0.9167f);
    addHeader("HAVE A PROMO CODE?");
    const float s = heightOf(send);
    mPromo = addInput((kWidth - widthOf(start)) / 2, (kHeight - s) * 0.25f + 0.5f, 160, int(s),
                      false, "Promo Code", std::nullopt);
    addMessageLine((kHeight - heightOf(footer)) * 0.78f + 9);
}

// Unlike the shared version, this neither sets the text to nothing nor empties the message line.
void PromoRegistrationContainer::removeInputText() {
    if (mPromo) {
        mPromo->removeInputText();
    }
    stopPulse();
}

std::optional<std::string> PromoRegistrationContainer::promoCode() const {
    return mPromo ? mPromo->text() : std::nullopt;
}

// Puts a given text box where the header is, centred by its current width, so the text should be
// set before the call.
void PromoRegistrationContainer::adjustTextFields(display::TextField& box) const {
    box.setHAlign(display::text::HAlign::Center);
    box.setVAlign(display::text::VAlign::Top);
    box.setX((kWidth - box.width()) / 2);
    box.setY(mHeader ? mHeader->y() : 0);
}

// The window.

void RegistrationNotificationView::init() {
    // This invisible quad gives the window its full extent whatever the screens on top contain. It
    // takes no touches of its own.
    if (!mSizeHolder) {
        mSizeHolder = std::make_shared<display::Quad>(kWidth, kHeight, 0xFFFFFF);
        mSizeHolder->setAlpha(0);
        mSizeHolder->setTouchable(false);
        addChild(mSizeHolder);
    }
    // The frame, the stars and the logo never change: one picture of them blends the window's
    // pixels once instead of three times a frame.
    if (!mBackdrop) {
        mBackdrop = std::make_shared<display::PictureSprite>();
        mBackdrop->setTouchable(false);
        addChild(mBackdrop);
        mBackdrop->followPixelSize();
    }
    scale9image::Scale9Image::Pieces pieces;
    // The pieces are gathered row by row from the top left, and the frame is made only when all
    // nine were found.
    for (const char* name : {"top_left", "top_middle", "top_right", "middle_left", "middle_middle",
                             "middle_right", "bottom_left", "bottom_middle", "bottom_right"}) {
        if (auto piece = picture(mTextureAtlas, std::string("cashierBG_") + name + ".png")) {
            pieces.push_back(piece);
        }
    }
    if (pieces.size() == 9) {
        mFrame = std::make_shared<scale9image::Scale9Image>(pieces, "frame");
        mFrame->setHeight(kHeight);
        mFrame->setWidth(kWidth);
        mFrame->setTouchable(false);
        mBackdrop->addChild(mFrame);
    }
    // Stretched to a set size, so drawn from its own scale.
    if ((mStars = picture(mRegistrationAtlas, "starsBackgroundForNotification.png", 1))) {
        // Being 6 smaller and placed at 3, the stars leave an even border of 3 on every side.
        mStars->setWidth(kWidth - 6);
        mStars->setHeight(kHeight - 6);
        place(mStars, 3, 3);
        mBackdrop->addChild(mStars);
    }
    if (auto logo = picture(mTextureAtlas, "Logo.png", 0.35f)) {
        place(logo, 0, 10);
        logo->setTouchable(false);
        mBackdrop->addChild(logo);
    }
    // The window is only ever shrunk here; factors of 1 or more leave its scale unchanged. This
    // comes before the main screen, which takes over the global position.
    if (mScaleFactor > 0 && mScaleFactor < 1) {
        setScale(float(mScaleFactor));
    }
    addMainRegistrationView();
    addEventListener(display::DisplayEvents::TOUCH, [this](platform::core::Event& event) {
        if (auto* touches = dynamic_cast<display::TouchEvent*>(&event)) {
            onTouch(*touches);
        }
    });
    // Until this is set, setActive(true) does not schedule the promo field's appearance.
    mViewInit = true;
}

void RegistrationNotificationView::onTouch(display::TouchEvent& event) {
    // Several fingers at once, or a window made untouchable by dim(), produce no button.
    if (event.touches().size() != 1 || !touchable()) {
        return;
    }
    const display::Touch& touch = event.touches().front();
    if (touch.phase != display::TouchPhase::ENDED) {
        return;
    }
    const auto target = touch.target.lock();
    // Unnamed objects are background and are ignored.
    if (!target || target->name().empty()) {
        return;
    }
    // Remembered before the signal goes out, so a listener can call clearTappedInput() straight
    // away. Resetting it first keeps an ordinary button from clearing a field tapped earlier.
    mTappedDelete.reset();
    for (const auto& screen : std::initializer_list<std::shared_ptr<RegistrationScreen>>{
             mMain, mLogin, mSignUp, mPromoScreen}) {
        if (screen) {
            if (auto input = screen->inputOfDeleteButton(target.get())) {
                mTappedDelete = input;
            }
        }
    }
    buttonName.dispatch(target->name());
}

display::Point RegistrationNotificationView::globalPosition() const {
    return localToGlobal({x(), y()});
}

// Switching off cancels the delayed promo field, takes the inputs off every existing screen and
// makes the window touchable again, though its alpha is kept. Switching on shows the promo field
// 1.5 seconds later.
void RegistrationNotificationView::setActive(bool on) {
    mActive = on;
    if (!on) {
        if (mPromoReset) {
            mPromoReset->kill();
            mPromoReset.reset();
        }
        if (mLogin) {
            mLogin->removeInputText();
        }
        if (mSignUp) {
            mSignUp->removeInputText();
        }
        if (mMain) {
            mMain->hideInputText();
        }
        if (mPromoScreen) {
            mPromoScreen->removeInputText();
        }
        setTouchable(true);
        return;
    }
    if (mViewInit) {
        std::weak_ptr<RegistrationNotificationView> weak =
            std::static_pointer_cast<RegistrationNotificationView>(shared_from_this());
        mPromoReset = tweens::later(1.5, weak, [weak] {
            // The conditions are tested when the delay ends, because the screen may have changed
            // or the window been switched off meanwhile.
            auto self = weak.lock();
            // Only over the main screen: the promo input would show through another one.
            if (self && self->mMain && self->mCurrentScreen == Screens::MAIN && self->mActive) {
                self->mMain->resetInputText();
            }
        });
    }
}

void RegistrationNotificationView::addStageTextInputs() {
    if (!mMain) {
        return;
    }
    // Position and scale go in first, since addPromoCodeInput() passes them on to the field. An
    // explicitly given point takes precedence over the computed one.
    mMain->setGlobalPosition(mGlobalPoint.value_or(globalPosition()));
    mMain->setScaleFactor(mScaleFactor);
    mMain->addPromoCodeInput(mTextureAtlas);
}

void RegistrationNotificationView::fadeIn(const std::shared_ptr<RegistrationScreen>& screen) {
    // A fade-out still running would remove the screen on completion, just after it was shown
    // again.
    platform::tween::TweenEngine::shared().killTweensOf(screen.get());
    // Removing and adding again puts the screen on top of the others.
    screen->removeFromParent();
    addChild(screen);
    screen->setAlpha(0);
    tweens::start(screen, 0.6, {tweens::fade().to(1)});
}

// The screen stays in the tree until its 0.6 seconds are over, so it overlaps with the next one
// fading in.
void RegistrationNotificationView::fadeOut(const std::shared_ptr<RegistrationScreen>& screen) {
    platform::tween::TweenEngine::shared().killTweensOf(screen.get());
    std::weak_ptr<RegistrationScreen> weak = screen;
    tweens::start(screen, 0.6, {tweens::fade().to(0)})->onComplete([weak] {
        if (auto s = weak.lock()) {
            s->removeFromParent();
        }
    });
}

// The first call builds the screen, still without a promo field. Later calls empty that field and
// undo the dimming of the buttons.
void RegistrationNotificationView::addMainRegistrationView() {
    if (!mMain) {
        mMain = std::make_shared<MainRegistrationContainer>();
        mMain->setGlobalPosition(globalPosition());
        mMain->init(mRegistrationAtlas, mTextureAtlas);
    } else {
        mMain->resetInputText();
        mMain->onInputTextChange(false);
    }
    mCurrentScreen = Screens::MAIN;
    fadeIn(mMain);
}

void RegistrationNotificationView::addEmailLoginView() {
    if (!mLogin) {
        mLogin = std::make_shared<EmailLoginContainer>();
        // The position and scale have to be set before init(), which builds the inputs with them.
        mLogin->setGlobalPosition(mGlobalPoint.value_or(globalPosition()));
        mLogin->setScaleFactor(mScaleFactor);
        mLogin->init(mRegistrationAtlas, mTextureAtlas);
    } else {
        mLogin->showInputText();
    }
    mCurrentScreen = Screens::EMAIL_LOGIN;
    fadeIn(mLogin);
}

void RegistrationNotificationView::addEmailRegistrationFormView(const std::string& source) {
    if (!mSignUp) {
        mSignUp = std::make_shared<EmailRegistrationFormContainer>();
        mSignUp->setGlobalPosition(mGlobalPoint.value_or(globalPosition()));
        mSignUp->setScaleFactor(mScaleFactor);
        mSignUp->init(mRegistrationAtlas, mTextureAtlas);
    } else {
        mSignUp->showInputText();
    }
    // Coming from "email" the form offers the close button; any other source gets the return
    // button. This is decided on every call because the form is reused.
    if (source == "email") {
        mSignUp->enableCloseButton();
    } else {
        mSignUp->disableCloseButton();
    }
    mCurrentScreen = Screens::EMAIL_REGISTRATION;
    fadeIn(mSignUp);
}

void RegistrationNotificationView::removeMainRegistrationView() {
    if (mMain) {
        mMain->hideInputText();
        fadeOut(mMain);
    }
}

void RegistrationNotificationView::removeEmailLoginView() {
    if (mLogin) {
        mLogin->removeInputText();
        fadeOut(mLogin);
    }
}

void RegistrationNotificationView::removeEmailRegistrationView() {
    if (mSignUp) {
        mSignUp->removeInputText();
        fadeOut(mSignUp);
    }
}

// Picks the removal by the stored screen name and leaves that name unchanged; the next add method
// replaces it.
void RegistrationNotificationView::removeCurrentScreen() {
    if (mCurrentScreen == Screens::EMAIL_LOGIN) {
        removeEmailLoginView();
    } else if (mCurrentScreen == Screens::EMAIL_REGISTRATION) {
        removeEmailRegistrationView();
    } else if (mCurrentScreen == Screens::MAIN) {
        removeMainRegistrationView();
    } else if (mCurrentScreen == Screens::PROMO_CODE) {
        removePromoRegistrationView();
    }
}

// Built on first use like the other screens; later calls only bring its input back before fading
// in.
void RegistrationNotificationView::addPromoCodeView() {
    if (!mPromoScreen) {
        mPromoScreen = std::make_shared<PromoRegistrationContainer>();
        mPromoScreen->setGlobalPosition(mGlobalPoint.value_or(globalPosition()));
        mPromoScreen->init(mRegistrationAtlas, mTextureAtlas);
    } else {
        mPromoScreen->showInputText();
    }
    mCurrentScreen = Screens::PROMO_CODE;
    fadeIn(mPromoScreen);
}

void RegistrationNotificationView::removePromoRegistrationView() {
    if (mPromoScreen) {
        mPromoScreen->removeInputText();
        fadeOut(mPromoScreen);
    }
}

void RegistrationNotificationView::showValidationPromoText(const std::string& text) {
    // Cleared after a while like every other refused check.
    showFor(mPromoScreen, text);
}

// Sends the values last read, not what the fields hold now, so one of the read methods has to run
// first. Missing values go out as empty strings.
void RegistrationNotificationView::dispatchVO(const std::string& button, const std::string& type) {
    updateVO.dispatch(std::make_shared<vo::RegistrationVO>(
        button, mPromoCode.value_or(""), mEmail.value_or(""), mPassword.value_or(""),
        mPasswordConfirm.value_or(""), mUsername.value_or(""), type));
}

void RegistrationNotificationView::readPromoCodeInput() {
    // The code typed on the screen in front: the promo-code screen has its own input.
    if (mCurrentScreen == Screens::PROMO_CODE && mPromoScreen) {
        mPromoCode = mPromoScreen->promoCode();
    } else {
        mPromoCode = mMain ? mMain->promoCode() : std::nullopt;
    }
    dispatchVO(mButtonClicked, mRegistrationType);
}

// Without a login screen the earlier values are kept, and the object is sent all the same.
void RegistrationNotificationView::readEmailLoginFormInput() {
    if (mLogin) {
        mEmail = mLogin->email();
        mPassword = mLogin->password();
    }
    dispatchVO(mButtonClicked, mRegistrationType);
}

// Reads all four fields together, so the two passwords sent for comparison come from the same
// moment.
void RegistrationNotificationView::readEmailRegistrationFormInput() {
    if (mSignUp) {
        mEmail = mSignUp->email();
        mPassword = mSignUp->password();
        mPasswordConfirm = mSignUp->passwordConfirm();
        mUsername = mSignUp->username();
    }
    dispatchVO(mButtonClicked, mRegistrationType);
}

// Dims after sending, so no further button can be tapped until undim() or a switch-off makes the
// window touchable.
void RegistrationNotificationView::addPromoRegistrationView(const std::string& registrationType) {
    dispatchVO(Names::START_PLAYING_NOW, registrationType);
    dim();
}

// Forgets only the copies held by the window; the input fields and the stored promo code are not
// changed.
void RegistrationNotificationView::resetAllRegistrationInput() {
    mEmail.reset();
    mPassword.reset();
    mPasswordConfirm.reset();
    mUsername.reset();
}

void RegistrationNotificationView::resetPromoCodeInput() {
    if (mMain) {
        mMain->resetInputText();
    }
}

// Finds the owner by asking every screen for the input's delete button, and lets that screen do
// the clearing. Nothing happens if the last tap was on another button or the input is gone.
void RegistrationNotificationView::clearTappedInput() {
    const auto input = mTappedDelete.lock();
    if (!input) {
        return;
    }
    for (const auto& screen : std::initializer_list<std::shared_ptr<RegistrationScreen>>{
             mMain, mLogin, mSignUp, mPromoScreen}) {
        if (screen && screen->inputOfDeleteButton(input->deleteButton().get())) {
            screen->clearInput(input);
        }
    }
}

// Looks up id first and culture second. With {"a": {"en": "Hi"}}, id a and culture en give Hi,
// while an unknown id, a missing culture or a value that is not a string gives an empty text.
std::string RegistrationNotificationView::cultureText(const std::string& id) const {
    if (!mTexts || !mTexts->is_object()) {
        return {};
    }
    const auto entry = mTexts->find(id);
    if (entry == mTexts->end() || !entry->is_object()) {
        return {};
    }
    const auto text = entry->find(mCulture);
    return text != entry->end() && text->is_string() ? text->get<std::string>() : std::string();
}

void RegistrationNotificationView::showFor(const std::shared_ptr<RegistrationScreen>& screen,
                                           const std::string& text) {
    if (!screen) {
        return;
    }
    screen->setMessage(text);
    std::weak_ptr<RegistrationNotificationView> weak =
        std::static_pointer_cast<RegistrationNotificationView>(shared_from_this());
    std::weak_ptr<RegistrationScreen> line = screen;
    // The handles are kept in a list so that the first delay to end can cancel the others.
    mClears.push_back(tweens::later(kMessageSeconds, weak, [weak, line] {
        auto view = weak.lock();
        if (!view) {
            return;
        }
        // The first clearing runs alone; later texts wait for a later clearing.
        auto pending = std::move(view->mClears);
        view->mClears.clear();
        for (const auto& t : pending) {
            t->kill();
        }
        if (auto s = line.lock()) {
            s->setMessage("");
        }
    }));
}

void RegistrationNotificationView::showValidationText(const std::string& id) {
    showFor(mSignUp, cultureText(id));
}

void RegistrationNotificationView::showValidationEmailLoginText(const std::string& id) {
    showFor(mLogin, cultureText(id));
}

void RegistrationNotificationView::updateLoginValidationText(const std::string& id) {
    const std::string text = cultureText(id);
    // An id without a translation is shown as it is, so the user does not get a blank line.
    showFor(mLogin, text.empty() ? id : text);
}

void RegistrationNotificationView::updatePromoValidationTextField(
    const facebookService::mobile::vo::PromoCodeValidationVO& value) {
    const std::string text = cultureText(value.promoMessageText());
    // True only if the main screen's field exists and holds at least one character; it is
    // consulted even when the sign-up form is in front.
    const bool typed = mMain && mMain->promoCode() && !mMain->promoCode()->empty();
    if (mCurrentScreen == Screens::EMAIL_REGISTRATION) {
        // Code 10022 stays silent on the sign-up form. Otherwise a typed code, code 10059 or an
        // invalid result shows the text, so a valid result with nothing typed is passed over.
        if (value.promoErrorCode() != "10022" &&
            (typed || value.promoErrorCode() == "10059" || !value.promoCodeValid())) {
            showFor(mSignUp, text);
        }
    } else if (mCurrentScreen == Screens::MAIN) {
        if (typed || !value.promoCodeValid()) {
            showFor(mMain, text);
        }
    } else if (mCurrentScreen == Screens::PROMO_CODE) {
        // On the promo-code screen every result is shown, whatever its code.
        showFor(mPromoScreen, text);
    }
}

// Makes the window faint and blocks its buttons together; onTouch() checks the same flag. undim()
// restores both.
void RegistrationNotificationView::dim() {
    setAlpha(0.4f);
    setTouchable(false);
}

void RegistrationNotificationView::undim() {
    setAlpha(1);
    setTouchable(true);
}

}  // namespace kx7::zorvek::lobbyCore::view
