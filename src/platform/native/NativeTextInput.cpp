/*
 * Draws and edits a single line of text on the display list, fed by SDL text, composition and key
 * events. NativeDisplay receives events first: presses decide which input has focus, and other
 * events go to the focused one. Edits pass through replaceText(), which updates the characters,
 * the UTF-8 copy and the caret, then calls refresh() to redraw. Text being composed by an input
 * method is kept apart and shown at the caret until it is committed. Focus also switches SDL's
 * text input on and off.
 */
#include "platform/native/NativeTextInput.hpp"

#include <SDL.h>

#include <algorithm>

#include "platform/display/text/Utf8.hpp"

namespace platform::native {

namespace {

// Each branch covers one encoded length, from one to four bytes, with six bits in each trailing
// byte. For example U+00E9 takes the second branch: 0xC0 | 3 and 0x80 | 0x29 give C3 A9.
std::string encodeUtf8(const std::u32string& chars) {
    std::string out;
    out.reserve(chars.size());
    for (const char32_t c : chars) {
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string desktopClipboard() {
    if (SDL_HasClipboardText() != SDL_TRUE) {
        return {};
    }
    // SDL hands over ownership of this buffer, so it is copied and then released with SDL_free,
    // which accepts null.
    char* raw = SDL_GetClipboardText();
    std::string text = raw ? raw : "";
    SDL_free(raw);
    return text;
}

std::function<std::string()>& clipboardReader() {
    static std::function<std::string()> reader = desktopClipboard;
    return reader;
}

constexpr char32_t kMask = U'*';

}  // namespace

void NativeTextInput::setClipboardReader(std::function<std::string()> reader) {
    // One reader serves all inputs. Passing an empty function brings back the SDL clipboard, so
    // the stored reader can be called without a check.
    clipboardReader() = reader ? std::move(reader) : std::function<std::string()>(desktopClipboard);
}

NativeTextInput::NativeTextInput()
    : mView(std::make_shared<display::Sprite>()),
      mField(std::make_shared<display::TextField>(1, 1)),
      mCaretMark(std::make_shared<display::Quad>(2, 1)),
      mMeasure(std::make_shared<display::TextField>(1, 1)) {
    // mMeasure is never added to the view; it only lays out text to find where the caret goes. It
    // has to share the visible field's alignment and font settings, or the caret would drift from
    // the glyphs.
    for (const auto& field : {mField, mMeasure}) {
        field->setHAlign(display::text::HAlign::Left);
        field->setVAlign(display::text::VAlign::Center);
    }
    mField->setTouchable(false);
    mView->addChild(mField);
    mCaretMark->setVisible(false);
    mView->addChild(mCaretMark);
    mView->setTouchable(false);
    refresh();
}

void NativeTextInput::setText(const std::string& text) {
    std::u32string chars = display::text::decodeUtf8(text);
    // The limit counts code points, not bytes: with a limit of 5, "abcdefg" becomes "abcde" with
    // the caret at 5. Text set here skips the accepts() filter and fires no onChange, unlike typed
    // text.
    if (mMaxChars > 0 && chars.size() > std::size_t(mMaxChars)) {
        chars.resize(std::size_t(mMaxChars));
    }
    const int end = int(chars.size());
    // Cleared before replaceText(), whose refresh would otherwise draw the old composition into
    // the new text.
    mComposition.clear();
    replaceText(std::move(chars), end);
}

void NativeTextInput::setRestrict(std::optional<std::string> rule) {
    mRestrict = std::move(rule);
    // Decoded once here, as accepts() consults it for each typed character. Text already in the
    // field is not checked again.
    mRestrictChars = mRestrict ? display::text::decodeUtf8(*mRestrict) : std::u32string();
}

bool NativeTextInput::accepts(char32_t c) const {
    if (c < 0x20 || c == 0x7F) {
        return false;  // one line, no control characters
    }
    if (!mRestrict) {
        return true;
    }
    // A leading '^' turns the list into characters to refuse, and the search starts at 1 to skip
    // the mark itself. With "^ab", 'a' is refused and 'c' is taken. An empty rule, unlike no rule,
    // accepts nothing.
    if (!mRestrictChars.empty() && mRestrictChars.front() == U'^') {
        return mRestrictChars.find(c, 1) == std::u32string::npos;
    }
    return mRestrictChars.find(c) != std::u32string::npos;
}

void NativeTextInput::setDisplayAsPassword(bool on) {
    mPassword = on;
    refresh();
}

void NativeTextInput::setFontSize(float size) {
    mFontSize = size;
    mField->setFontSize(size);
    mMeasure->setFontSize(size);
    refresh();
}

void NativeTextInput::setBold(bool on) {
    mBold = on;
    mField->setBold(on);
    mMeasure->setBold(on);
}

void NativeTextInput::setColor(std::uint32_t rgb) {
    mColor = rgb & 0xFFFFFF;
    mField->setColor(mColor);
    mCaretMark->setColor(mColor);
}

void NativeTextInput::setViewPort(const gpu::Rect& rect) {
    mViewPort = rect;
    mView->setX(rect.x);
    mView->setY(rect.y);
    // The field is kept at least 1 by 1 even for an empty rectangle, while mViewPort keeps the
    // given size for hit testing.
    mField->setWidth(std::max(rect.width, 1.f));
    mField->setHeight(std::max(rect.height, 1.f));
    refresh();
}

void NativeTextInput::setVisible(bool on) {
    // Focus goes first, so a hidden input never keeps SDL text input running. assignFocus() in
    // turn refuses a hidden input.
    if (!on && mFocused) {
        loseFocus();
    }
    mVisible = on;
    mView->setVisible(on);
}

void NativeTextInput::assignFocus() {
    if (mFocused || !mVisible) {
        return;
    }
    // Set before refresh(), which shows the caret only when focused, and before listeners run.
    mFocused = true;
    SDL_Rect area{int(mViewPort.x), int(mViewPort.y), int(mViewPort.width), int(mViewPort.height)};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
    refresh();
    onFocusIn.fire();
}

void NativeTextInput::loseFocus() {
    if (!mFocused) {
        return;
    }
    mFocused = false;
    // An unfinished composition is dropped, not committed to the text.
    mComposition.clear();
    SDL_StopTextInput();
    refresh();
    onFocusOut.fire();
}

std::u32string NativeTextInput::shownComposition() const {
    std::u32string composing = display::text::decodeUtf8(mComposition);
    // Only what the limit will take is shown, so that nothing shown is dropped at the commit.
    if (mMaxChars > 0) {
        // With a limit of 8 and 6 characters held, a composition of 3 shows its first 2. The
        // comparison comes before the subtraction because the sizes are unsigned and would wrap.
        const std::size_t room =
            std::size_t(mMaxChars) > mChars.size() ? std::size_t(mMaxChars) - mChars.size() : 0;
        composing.resize(std::min(composing.size(), room));
    }
    return mPassword ? std::u32string(composing.size(), kMask) : composing;
}

std::string NativeTextInput::displayedText() const {
    std::u32string shown = mPassword ? std::u32string(mChars.size(), kMask) : mChars;
    if (!mComposition.empty()) {
        // Goes into a local copy only; the stored text doesn't change until the input method
        // commits.
        shown.insert(std::size_t(mCaret), shownComposition());
    }
    return encodeUtf8(shown);
}

void NativeTextInput::insert(const std::u32string& typed) {
    std::u32string accepted;
    for (const char32_t c : typed) {
        // Only accepted characters use up room. With a limit of 5, 3 held and digits allowed,
        // typing "1x23" adds "12": 'x' is skipped and '3' meets the full field.
        if (mMaxChars > 0 && mChars.size() + accepted.size() >= std::size_t(mMaxChars)) {
            break;
        }
        if (accepts(c)) {
            accepted += c;
        }
    }
    // Nothing taken means no change, so listeners are not called.
    if (accepted.empty()) {
        return;
    }
    std::u32string next = mChars;
    next.insert(std::size_t(mCaret), accepted);
    replaceText(std::move(next), mCaret + int(accepted.size()));
    onChange.fire();
}

void NativeTextInput::replaceText(std::u32string text, int caret) {
    mChars = std::move(text);
    mText = encodeUtf8(mChars);
    mCaret = std::clamp(caret, 0, int(mChars.size()));
    refresh();
}

void NativeTextInput::restartBlink() {
    mCaretOn = true;
    if (!mBlink) {
        mBlink = std::make_unique<core::Timer>(core::Timebase::scheduler(), kCaretBlinkMs);
        mBlink->onTick = [this] {
            mCaretOn = !mCaretOn;
            mCaretMark->setVisible(mFocused && mCaretOn);
        };
    }
    // Restarting on each refresh keeps the caret lit for a full interval after an edit or move, so
    // it doesn't vanish while the player types.
    mBlink->reset();
    mBlink->start();
}

void NativeTextInput::refresh() {
    mField->setText(displayedText());
    if (mFocused) {
        restartBlink();
    } else {
        // Destroys the timer, so an unfocused input has no ticks; restartBlink() makes a new one
        // at the next focus.
        mBlink.reset();
    }
    mCaretMark->setVisible(mFocused && mCaretOn);
    if (mFocused) {
        const float h = std::max(mFontSize, 1.f);
        // The caret is a twelfth of the font size wide, at least 1: size 24 gives 2.
        mCaretMark->setSize(std::max(mFontSize / 12, 1.f), h);
        // After what lies before the caret, the composition included.
        std::u32string before = mPassword ? std::u32string(std::size_t(mCaret), kMask)
                                          : mChars.substr(0, std::size_t(mCaret));
        if (!mComposition.empty()) {
            before += shownComposition();
        }
        if (before.empty()) {
            mCaretMark->setX(0);
        } else {
            // The measuring field takes the visible field's size so that both lay the text out
            // alike; the right edge of the measured text is then the caret's x.
            mMeasure->setWidth(mField->width());
            mMeasure->setHeight(mField->height());
            mMeasure->setText(encodeUtf8(before));
            mCaretMark->setX(mMeasure->textBounds().right());
        }
        // Centres the caret like the text: a height of 40 with a caret of 24 gives 8. A caret
        // taller than the viewport starts at 0.
        mCaretMark->setY(std::max((mViewPort.height - h) / 2, 0.f));
    }
}

// Returns true when the event is used up. While focused, that includes keys with no action here,
// so they don't also trigger something behind the field.
bool NativeTextInput::handle(const SDL_Event& event) {
    if (!mFocused) {
        return false;
    }
    switch (event.type) {
        case SDL_TEXTINPUT:
            mComposition.clear();
            insert(display::text::decodeUtf8(event.text.text));
            // Needed even after insert(), which returns without redrawing when no character was
            // accepted; the finished composition would stay on screen.
            refresh();
            return true;
        case SDL_TEXTEDITING:
            mComposition = event.edit.text;
            refresh();
            return true;
        case SDL_KEYDOWN:
            break;
        case SDL_KEYUP:
            return true;
        default:
            return false;
    }
    // While composing, the input method owns the editing keys.
    if (!mComposition.empty()) {
        return true;
    }
    const SDL_Keycode key = event.key.keysym.sym;
    // The GUI key counts as Ctrl, so Command+V pastes on a Mac keyboard.
    const bool ctrl = (event.key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
    const bool shift = (event.key.keysym.mod & KMOD_SHIFT) != 0;
    if ((ctrl && key == SDLK_v) || (shift && key == SDLK_INSERT)) {
        // Pasted text goes through the same filter and limit as typing, so line breaks in it are
        // dropped.
        insert(display::text::decodeUtf8(clipboardReader()()));
        return true;
    }
    switch (key) {
        case SDLK_BACKSPACE:
            if (mCaret > 0) {
                std::u32string next = mChars;
                next.erase(std::size_t(mCaret - 1), 1);
                replaceText(std::move(next), mCaret - 1);
                onChange.fire();
            }
            break;
        case SDLK_DELETE:
            if (mCaret < int(mChars.size())) {
                std::u32string next = mChars;
                next.erase(std::size_t(mCaret), 1);
                replaceText(std::move(next), mCaret);
                onChange.fire();
            }
            break;
        case SDLK_LEFT:
            mCaret = std::max(mCaret - 1, 0);
            refresh();
            break;
        case SDLK_RIGHT:
            mCaret = std::min(mCaret + 1, int(mChars.size()));
            refresh();
            break;
        case SDLK_HOME:
            mCaret = 0;
            refresh();
            break;
        case SDLK_END:
            mCaret = int(mChars.size());
            refresh();
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            // Enter ends editing like loseFocus() but reports through onKeyboardDeactivate instead
            // of onFocusOut, so listeners can tell the two apart.
            mFocused = false;
            mComposition.clear();
            SDL_StopTextInput();
            refresh();
            onKeyboardDeactivate.fire();
            break;
        default:
            break;
    }
    return true;
}

NativeDisplay& NativeDisplay::shared() {
    static NativeDisplay display;
    return display;
}

NativeDisplay::NativeDisplay() : mOverlay(std::make_shared<display::Sprite>()) {
    mOverlay->setTouchable(false);
}

void NativeDisplay::attach(const std::shared_ptr<NativeTextInput>& input) {
    if (!input) {
        return;
    }
    // Detaching first keeps an input from being listed twice. Attaching again moves it to the end
    // of the list, which press() treats as topmost. The list holds weak pointers and doesn't keep
    // inputs alive.
    detach(input.get());
    mInputs.push_back(input);
    mOverlay->addChild(input->view());
}

void NativeDisplay::detach(const NativeTextInput* input) {
    std::erase_if(mInputs, [&](const std::weak_ptr<NativeTextInput>& w) {
        const auto held = w.lock();
        if (held && held.get() == input) {
            held->view()->removeFromParent();
            return true;
        }
        // Entries whose input has been destroyed are swept out on the same pass.
        return !held;
    });
}

std::shared_ptr<NativeTextInput> NativeDisplay::focused() const {
    for (const auto& w : mInputs) {
        if (const auto input = w.lock(); input && input->focused()) {
            return input;
        }
    }
    return nullptr;
}

void NativeDisplay::clear() {
    for (const auto& w : mInputs) {
        if (const auto input = w.lock()) {
            input->view()->removeFromParent();
        }
    }
    mInputs.clear();
}

bool NativeDisplay::press(float x, float y) {
    std::shared_ptr<NativeTextInput> hit;
    for (const auto& w : mInputs) {
        const auto input = w.lock();
        const auto& r = input ? input->viewPort() : gpu::Rect{};
        // The right and bottom edges are exclusive: an input at x 100 with width 50 takes 149 but
        // not 150, so neighbours don't share a point. Where inputs overlap, the last attached
        // wins.
        if (input && input->visible() && x >= r.x && x < r.right() && y >= r.y && y < r.bottom()) {
            hit = input;
        }
    }
    // The others must lose focus before the hit gains it: loseFocus() stops SDL text input, which
    // would undo the start made by assignFocus(). A press outside every input clears the focus and
    // returns false.
    for (const auto& w : mInputs) {
        if (const auto input = w.lock(); input && input != hit) {
            input->loseFocus();
        }
    }
    if (hit) {
        hit->assignFocus();
    }
    return hit != nullptr;
}

bool NativeDisplay::handle(const SDL_Event& event) {
    // SDL can also report a touch as a mouse press; those are skipped here because the finger
    // event below handles them.
    if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT &&
        event.button.which != SDL_TOUCH_MOUSEID) {
        return press(float(event.button.x), float(event.button.y));
    }
    if (event.type == SDL_FINGERDOWN && mWidth > 0 && mHeight > 0) {
        // Finger positions come as fractions of the window, so 0.5 at a width of 800 is 400.
        // Without a known size they can't be placed.
        return press(event.tfinger.x * float(mWidth), event.tfinger.y * float(mHeight));
    }
    if (const auto input = focused()) {
        return input->handle(event);
    }
    return false;
}

}  // namespace platform::native
