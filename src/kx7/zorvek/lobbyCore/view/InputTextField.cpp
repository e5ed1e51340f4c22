/*
 * Combines a native text input with a pill, placeholder and delete button drawn in the 2D layer.
 * init builds both halves and routes the native events to onChange, onFocusIn and onFocusOut,
 * which keep mText and the drawn parts in step with the input. The registration atlas and both
 * scale factors must be set before init, as they are read there once. Text written by setText
 * waits in mText until showInputText passes it on.
 */
#include "kx7/zorvek/lobbyCore/view/InputTextField.hpp"

namespace kx7::zorvek::lobbyCore::view {

namespace display = platform::display;

namespace {

// Gives null for a missing atlas or texture, which is how the delete button becomes optional; the
// code using mDelete checks for that.
std::shared_ptr<display::Image> piece(const std::shared_ptr<display::TextureAtlas>& atlas,
                                      const std::string& name) {
    auto texture = atlas ? atlas->getTexture(name) : nullptr;
    if (!texture) {
        return nullptr;
    }
    auto image = std::make_shared<display::Image>(texture);
    image->setScale(0.5f);
    return image;
}

}  // namespace

InputTextField::~InputTextField() {
    // The native display was handed the input by init, so it has to be detached here or it could
    // outlast the control it belongs to.
    if (mInput) {
        platform::native::NativeDisplay::shared().detach(mInput.get());
    }
}

void InputTextField::init(int positionX, int positionY, int width, int height,
                          const std::shared_ptr<display::TextureAtlas>& textureAtlas, bool password,
                          std::string placeholderText, std::optional<std::string> restrict,
                          double offsetX, double offsetY) {
    mPlaceholderText = std::move(placeholderText);
    mPassword = password;
    mRestrict = std::move(restrict);

    mBackground = std::make_shared<scale3Image::Scale3Background>(
        piece(textureAtlas, "HomeButtonLeft.png"), piece(textureAtlas, "HomeButtonCenter.png"),
        piece(textureAtlas, "HomeButtonRight.png"), true);
    mBackground->scaleNewBackground(width);
    mBackground->setHeight(float(height));
    addChild(mBackground);

    if ((mDelete = piece(mRegistrationAtlas, "textInputDeleteButton.png"))) {
        mDelete->setName(DELETE_BUTTON_NAME);
        // A width of 200 and a button 20 wide give 190 - 20 + 10.5 = 180.5 from the pill's left
        // edge.
        mDelete->setX(float(mBackground->x() + width * 0.95 - mDelete->width() + 10.5));
        mDelete->setY(mBackground->y() - 0.5f);
        mDelete->setVisible(false);
        addChild(mDelete);
    }

    mPlaceholder = std::make_shared<display::TextField>(
        float(width), float(height), mPlaceholderText, "NickNameFont", 20, 0xFFFFFF);
    mPlaceholder->setAutoScale(true);
    mPlaceholder->setHAlign(display::text::HAlign::Left);
    mPlaceholder->setVAlign(display::text::VAlign::Center);
    mPlaceholder->setX(10);
    mPlaceholder->setTouchable(false);
    addChild(mPlaceholder);

    // The control's own place taken once more in its own space, as the owners' offsets expect.
    const display::Point anchor = localToGlobal({x(), y()});
    mInput = std::make_shared<platform::native::NativeTextInput>();
    mInput->setRestrict(mRestrict);
    mInput->setFontSize(float(36 * mScaleText));
    mInput->setMaxChars(DEFAULT_MAX_CHARS);
    mInput->setColor(0xFFFFFF);
    mInput->setBold(true);
    // Masked from the start: a password is never drawn, whatever the focus did.
    mInput->setDisplayAsPassword(mPassword);
    // Converts to the native input's coordinates. An anchor of 100, positionX 10, scale factor 2,
    // offsetX 20 and text scale 1 give x = 110 * 2 + 20 = 240; a width of 200 becomes 380.
    mInput->setViewPort({float((anchor.x + positionX) * mScaleFactor + offsetX * mScaleText),
                         float((anchor.y + positionY) * mScaleFactor + offsetY * mScaleFactor),
                         float(width * 1.9 * mScaleText), float(height * 2 * mScaleText)});
    platform::native::NativeDisplay::shared().attach(mInput);
    std::weak_ptr<InputTextField> weak =
        std::static_pointer_cast<InputTextField>(shared_from_this());
    // Wraps a handler so that an event arriving after this control is gone does nothing, and the
    // input does not keep the control alive.
    const auto call = [weak](void (InputTextField::*handler)()) {
        return [weak, handler] {
            if (auto self = weak.lock()) {
                ((*self).*handler)();
            }
        };
    };
    mInput->onChange.add(call(&InputTextField::onChange));
    mInput->onFocusIn.add(call(&InputTextField::onFocusIn));
    mInput->onFocusOut.add(call(&InputTextField::onFocusOut));
    // Closing the keyboard counts as losing focus, so focusOutSignal may be sent twice for one
    // edit.
    mInput->onKeyboardDeactivate.add(call(&InputTextField::onFocusOut));
    // Overrides any earlier setDeleteOnFocus, which therefore belongs after init.
    mDeleteOnFocus = true;
}

void InputTextField::showInputText() {
    if (!mInput) {
        return;
    }
    mInput->setVisible(true);
    // A copy, so a change event during setText cannot alter the value tested for the placeholder.
    // Text never set counts as empty.
    const std::string kept = mText.value_or("");
    mInput->setText(kept);
    mPlaceholder->setVisible(kept.empty());
}

void InputTextField::removeInputText() {
    if (mInput) {
        // Hides just the native half; the pill, placeholder and kept text stay.
        mInput->setVisible(false);
    }
}

void InputTextField::resetInputText() {
    if (mInput) {
        // Unlike showInputText, this leaves the input's own content untouched.
        mInput->setVisible(true);
    }
}

void InputTextField::setNewPosition(display::Point point) {
    if (mInput) {
        // The point is used as given, with neither scale factor applied, and the drawn parts do
        // not move.
        mInput->setViewPort({point.x, point.y, width() * 1.9f, height() * 2});
    }
}

void InputTextField::onChange() {
    // Stored before the signal goes out, so listeners already read the new value from text.
    mText = mInput->text();
    const bool filled = !mText->empty();
    if (mDelete) {
        mDelete->setVisible(filled);
    }
    inputTextFilledSignal.dispatch(filled);
}

void InputTextField::onFocusIn() {
    // With mDeleteOnFocus off, the placeholder stays through focus and is settled by onFocusOut.
    if (mPlaceholder->visible() && mDeleteOnFocus) {
        mPlaceholder->setVisible(false);
    }
    if (!mInput->text().empty() && mDelete) {
        mDelete->setVisible(true);
    }
    if (mPassword) {
        mInput->setDisplayAsPassword(true);
    }
}

void InputTextField::onFocusOut() {
    const bool empty = mInput->text().empty();
    mPlaceholder->setVisible(empty);
    // Only a filled field needs its delete button hidden here; onChange hides it when the text
    // becomes empty.
    if (!empty) {
        if (mDelete) {
            mDelete->setVisible(false);
        }
        mPlaceholder->setVisible(false);
    }
    focusOutSignal.dispatch();
}

}  // namespace kx7::zorvek::lobbyCore::view
