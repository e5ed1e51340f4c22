#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Scheduler.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/TextField.hpp"
#include "platform/gpu/Geometry.hpp"
#include "platform/runtime/CallbackList.hpp"

union SDL_Event;

namespace platform::native {

// The device's single-line text input, laid over the 2D layers at a rectangle in device
// pixels. It takes the SDL text input (typed and composed text, editing keys, paste) while it
// has the focus. Text assigned from code is not reported as a change. Make it with
// std::make_shared and attach it to a NativeDisplay.
class NativeTextInput {
  public:
    NativeTextInput();

    const std::string& text() const { return mText; }
    // Cut to the maximum length; the restrict rule is for typed text only.
    void setText(const std::string& text);
    // The text being composed by an input method; not part of text() until committed.
    const std::string& composition() const { return mComposition; }

    // 0: no limit. Counted in characters, not bytes.
    int maxChars() const { return mMaxChars; }
    void setMaxChars(int count) { mMaxChars = count < 0 ? 0 : count; }
    // Characters that typed text may hold; a rule starting with "^" lists refused characters.
    // None: everything is accepted.
    const std::optional<std::string>& restrict() const { return mRestrict; }
    void setRestrict(std::optional<std::string> rule);
    bool accepts(char32_t c) const;
    bool displayAsPassword() const { return mPassword; }
    void setDisplayAsPassword(bool on);

    float fontSize() const { return mFontSize; }
    void setFontSize(float size);
    bool bold() const { return mBold; }
    void setBold(bool on);
    std::uint32_t color() const { return mColor; }
    void setColor(std::uint32_t rgb);

    // Device pixels.
    const gpu::Rect& viewPort() const { return mViewPort; }
    void setViewPort(const gpu::Rect& rect);
    bool visible() const { return mVisible; }
    // Hiding takes the focus away.
    void setVisible(bool on);

    bool focused() const { return mFocused; }
    void assignFocus();
    // Focus lost to another control or to a touch outside.
    void loseFocus();
    // What the input shows: the text (masked on a password input) with the composition at the
    // caret.
    std::string displayedText() const;
    int caret() const { return mCaret; }
    // While focused the caret blinks: shown, then hidden, this long each; an edit shows it
    // again. Only a blink changes the picture, so an idle input costs two frames a second.
    static constexpr std::int64_t kCaretBlinkMs = 530;
    bool caretShown() const { return mCaretMark->visible(); }
    // Where the caret is drawn, in the input's own units.
    float caretX() const { return mCaretMark->x(); }

    // Handles an SDL text, editing-key or clipboard event while focused; true when used.
    bool handle(const SDL_Event& event);

    // The input's picture on the native display: text field and caret.
    const std::shared_ptr<display::Sprite>& view() const { return mView; }

    runtime::CallbackList<> onChange;
    runtime::CallbackList<> onFocusIn;
    runtime::CallbackList<> onFocusOut;
    // The soft keyboard's "done" (Enter on a desktop): the keyboard closes and the focus goes.
    runtime::CallbackList<> onKeyboardDeactivate;

    // Where a paste reads from; the desktop clipboard unless a test installs its own.
    static void setClipboardReader(std::function<std::string()> reader);

  private:
    void insert(const std::u32string& typed);
    // The composition as shown: cut to the room the length limit leaves, masked for a password.
    std::u32string shownComposition() const;
    void replaceText(std::u32string text, int caret);
    void refresh();
    void restartBlink();

    std::u32string mChars;
    std::string mText;
    std::string mComposition;
    int mCaret = 0;
    int mMaxChars = 0;
    std::optional<std::string> mRestrict;
    std::u32string mRestrictChars;
    bool mPassword = false;
    float mFontSize = 12;
    bool mBold = false;
    std::uint32_t mColor = 0x000000;
    gpu::Rect mViewPort;
    bool mVisible = true;
    bool mFocused = false;
    std::shared_ptr<display::Sprite> mView;
    std::shared_ptr<display::TextField> mField;
    std::shared_ptr<display::Quad> mCaretMark;
    // Lays out the text before the caret, off the display, to place the caret.
    std::shared_ptr<display::TextField> mMeasure;
    bool mCaretOn = true;
    std::unique_ptr<core::Timer> mBlink;
};

// The application's native display: the native inputs over every 2D layer, drawn in device
// pixels. A touch inside a visible input focuses it; one outside takes the focus away.
class NativeDisplay {
  public:
    static NativeDisplay& shared();

    void attach(const std::shared_ptr<NativeTextInput>& input);
    void detach(const NativeTextInput* input);
    // Routes an SDL event; true when a native input used it (the 2D layers then skip it). A
    // finger presses like the mouse; the mouse events SDL makes up from fingers are skipped.
    bool handle(const SDL_Event& event);
    // Back-buffer size in pixels, to place fingers (SDL gives them from 0 to 1).
    void setSurfaceSize(int width, int height) {
        mWidth = width;
        mHeight = height;
    }
    // Put on a stage of device pixels, above the 2D layers.
    const std::shared_ptr<display::Sprite>& overlay() const { return mOverlay; }
    std::shared_ptr<NativeTextInput> focused() const;
    // Drops every input (between tests).
    void clear();

  private:
    NativeDisplay();
    bool press(float x, float y);

    std::vector<std::weak_ptr<NativeTextInput>> mInputs;
    std::shared_ptr<display::Sprite> mOverlay;
    int mWidth = 0;
    int mHeight = 0;
};

}  // namespace platform::native
