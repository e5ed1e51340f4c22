#pragma once

#include <memory>
#include <optional>
#include <string>

#include "kx7/zorvek/scale3Image/Scale3Background.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/native/NativeTextInput.hpp"
#include "platform/signals/Signal.hpp"

namespace kx7::zorvek::lobbyCore::view {

// The lobby's text entry: a native input laid over the 2D layer at a rectangle computed once by
// init, over a pill, a placeholder and a delete button drawn in the 2D layer. Place it in the
// layer (x and y set) before init; make it with std::make_shared.
class InputTextField : public platform::display::Sprite {
  public:
    static constexpr const char* DELETE_BUTTON_NAME = "delete_text";
    static constexpr int DEFAULT_MAX_CHARS = 32;

    ~InputTextField() override;

    void setRegistrationAtlas(std::shared_ptr<platform::display::TextureAtlas> atlas) {
        mRegistrationAtlas = std::move(atlas);
    }
    void setScaleFactor(double factor) { mScaleFactor = factor; }
    void setScaleText(double factor) { mScaleText = factor; }

    void init(int positionX, int positionY, int width, int height,
              const std::shared_ptr<platform::display::TextureAtlas>& textureAtlas,
              bool password = false, std::string placeholderText = "",
              std::optional<std::string> restrict = std::nullopt, double offsetX = 20,
              double offsetY = 15);

    void showInputText();
    void removeInputText();
    void hideInputText() { removeInputText(); }
    void resetInputText();

    // The kept text; none until edited or written. Writing reaches the native input at the
    // next showInputText.
    const std::optional<std::string>& text() const { return mText; }
    void setText(std::optional<std::string> text) { mText = std::move(text); }
    const std::shared_ptr<platform::native::NativeTextInput>& inputText() const { return mInput; }
    const std::string& placeholderText() const { return mPlaceholderText; }
    void setPlaceholderText(std::string text) { mPlaceholderText = std::move(text); }
    bool deleteOnFocus() const { return mDeleteOnFocus; }
    void setDeleteOnFocus(bool on) { mDeleteOnFocus = on; }
    const std::shared_ptr<platform::display::Image>& deleteButton() const { return mDelete; }
    const std::shared_ptr<platform::display::TextField>& placeholderLabel() const {
        return mPlaceholder;
    }
    bool password() const { return mPassword; }
    void setNewPosition(platform::display::Point point);

    platform::signals::Signal<bool> inputTextFilledSignal;
    platform::signals::Signal<> focusOutSignal;

  private:
    void onChange();
    void onFocusIn();
    void onFocusOut();

    std::shared_ptr<platform::native::NativeTextInput> mInput;
    std::optional<std::string> mText;
    std::shared_ptr<scale3Image::Scale3Background> mBackground;
    bool mPassword = false;
    std::string mPlaceholderText;
    std::shared_ptr<platform::display::TextField> mPlaceholder;
    std::optional<std::string> mRestrict;
    std::shared_ptr<platform::display::Image> mDelete;
    std::shared_ptr<platform::display::TextureAtlas> mRegistrationAtlas;
    bool mDeleteOnFocus = false;
    double mScaleFactor = 1;
    double mScaleText = 1;
};

}  // namespace kx7::zorvek::lobbyCore::view
