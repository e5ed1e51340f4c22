#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "kx7/zorvek/scale3Image/Scale3Background.hpp"
#include "platform/core/EventDispatcher.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/Touch.hpp"
#include "platform/signals/Signal.hpp"
#include "platform/viewbridge/DisplayView.hpp"

namespace vuvizodizav::slots::intern::view::menu::button {

// Half of a length the way the layout halves: cut to a whole number, then shifted.
inline std::int32_t halfShift(double value) {
    return std::int32_t(value) >> 1;
}

// A control of the slot panel: an optional stretchable background and icon, a click signal
// that a single-finger tap dispatches, and its activity shown by its alpha.
class BaseButton : public platform::viewbridge::DisplayView<platform::display::Sprite> {
  public:
    using Background = kx7::zorvek::scale3Image::Scale3Background;
    using SignalPtr = std::shared_ptr<platform::signals::SignalBase>;

    BaseButton() = default;

    virtual void init(std::shared_ptr<Background> background, bool useIcon = true);
    void setBackgroundWidth(double value);
    void destroy();
    void setPivot();
    virtual void repositionItems();

    const SignalPtr& clickedSignal() const { return clickedSignal_; }
    // A signal starts touch listening, none stops it; activity is applied again.
    void setClickedSignal(SignalPtr signal);

    double minWidth() const { return minWidth_; }
    void setMinWidth(double v) { minWidth_ = v; }
    bool useDefaultBackground() const { return useDefaultBackground_; }
    void setUseDefaultBackground(bool v) { useDefaultBackground_ = v; }
    const std::shared_ptr<Background>& background() const { return background_; }
    // Stored only, not added.
    void setBackground(std::shared_ptr<Background> b) { background_ = std::move(b); }
    const std::string& hAlign() const { return hAlign_; }
    void setHAlign(std::string v);
    bool enabled() const { return enabled_; }
    void setEnabled(bool v) { enabled_ = v; }
    double margin() const { return margin_; }
    void setMargin(double v) { margin_ = v; }
    bool useIcon() const { return useIcon_; }
    void setUseIcon(bool v) { useIcon_ = v; }
    const std::shared_ptr<platform::display::Image>& icon() const { return icon_; }
    void setIcon(std::shared_ptr<platform::display::Image> icon);
    bool hidden() const { return hidden_; }
    void setHidden(bool v) { hidden_ = v; }
    bool active() const { return active_; }
    void setActive(bool v);
    bool isInitialised() const { return isInitialised_; }
    void setIsInitialised(bool v) { isInitialised_ = v; }
    bool locked() const { return locked_; }
    void setLocked(bool v);

  protected:
    // The reaction to a click: dispatch, then no key click until the next activation.
    virtual void onClick(const platform::display::TouchEvent& event);
    // Dispatches the click signal as it is; payload-carrying buttons override it.
    virtual void dispatchClick();
    void addTouchEvent();
    void removeTouchEvent();
    static bool firstTouchEnded(const platform::display::TouchEvent& event);

  private:
    void onTouch(platform::core::Event& event);

    SignalPtr clickedSignal_;
    double minWidth_ = 45;
    bool useDefaultBackground_ = true;
    std::shared_ptr<Background> background_;
    std::string hAlign_;
    bool enabled_ = true;
    double margin_ = 10;
    bool useIcon_ = true;
    std::shared_ptr<platform::display::Image> icon_;
    bool hidden_ = false;
    bool active_ = true;
    bool isInitialised_ = false;
    bool locked_ = false;
    platform::core::ScopedConnection touch_;
};

// A panel button with a text label in the game's bitmap font.
class TextButton : public BaseButton {
  public:
    TextButton();

    void init(std::shared_ptr<Background> background, bool iconUsed = true) override;
    const std::string& label() const { return label_; }
    void setLabel(const std::string& text);
    void repositionItems() override;
    double fontSize() const { return fontSize_; }
    // The label keeps the size it was made with.
    void setFontSize(double v);
    void updateOffsetY(double offsetY);
    const std::shared_ptr<platform::display::TextField>& labelTextField() const {
        return labelTextField_;
    }
    void setLabelTextField(std::shared_ptr<platform::display::TextField> t) {
        labelTextField_ = std::move(t);
    }

  private:
    std::shared_ptr<platform::display::TextField> labelTextField_;
    std::string label_;
    double fontSize_ = 20;
};

}  // namespace vuvizodizav::slots::intern::view::menu::button
