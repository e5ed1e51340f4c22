/*
 * Declares a button base and the value selectors built on it. OldBaseButton keeps the touch,
 * enabled and background handling; BaseSelector adds the two step signals and decides by tap
 * position which one fires. ClickableSelector lets key codes fire the same signals without a
 * touch. The selectors only report steps: changing the shown value is left to whoever listens and
 * calls setSelectedValue.
 */
#pragma once

#include <memory>
#include <string>

#include "kx7/zorvek/scale3Image/Scale3Background.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/Touch.hpp"
#include "platform/signals/Signal.hpp"
#include "platform/viewbridge/DisplayView.hpp"
#include "vuvizodizav/slots/intern/view/IButtonClickable.hpp"

// The older "-  value  +" selectors, on their own button base.
namespace vuvizodizav::slots::intern::view::menu::button {

// Active covers both look and touch, while enabled covers touch alone: setActive(false) dims to
// half alpha and disables, setEnabled(false) leaves the alpha as it is.
class OldBaseButton : public platform::viewbridge::DisplayView<platform::display::Sprite> {
  public:
    explicit OldBaseButton(bool useIcon = false, bool useDefaultBackground = true);

    virtual void init();
    void destroy();
    void setLabel(const std::string& text);
    const std::string& label() const { return label_; }
    void setBackground(std::shared_ptr<kx7::zorvek::scale3Image::Scale3Background> b);
    const std::shared_ptr<kx7::zorvek::scale3Image::Scale3Background>& background() const {
        return background_;
    }
    void setClickedSignal(std::shared_ptr<platform::signals::Signal<>> s);
    bool active() const { return active_; }
    void setActive(bool v);
    bool enabled() const { return enabled_; }
    void setEnabled(bool v);
    void setHAlign(std::string v);
    double minWidth() const { return minWidth_; }
    // Takes effect at the next stretch; the current background is not resized.
    void setMinWidth(double v) { minWidth_ = v; }
    bool hidden() const { return hidden_; }
    void setHidden(bool v) { hidden_ = v; }

  protected:
    virtual void onClick(const platform::display::Touch& touch);
    void listen();
    void stretchBackground(double width);
    void setPivot();
    std::shared_ptr<platform::display::TextField> labelField_;
    std::shared_ptr<platform::signals::Signal<>> clickedSignal_;
    // While true, setActive and setEnabled return at once, which freezes the current state.
    bool locked_ = false;

  private:
    std::string label_;
    std::shared_ptr<kx7::zorvek::scale3Image::Scale3Background> background_;
    bool active_ = true, enabled_ = true, hidden_ = false, useIcon_, useDefaultBackground_;
    // A label 30 wide asks for 40 and leaves the background alone; one 50 wide asks for 60 and
    // stretches it.
    double minWidth_ = 45;
    std::string hAlign_;
    platform::core::ScopedConnection touch_;
};

// Declared here but defined at the end, since it derives from BaseSelector, which itself needs
// OldBaseButton complete.
class TotalBetSelector;

}  // namespace vuvizodizav::slots::intern::view::menu::button

namespace vuvizodizav::slots::intern::view::menu::selector {

// A row "-", value, "+": a tap on the left half steps down, on the right half up.
class BaseSelector : public button::OldBaseButton {
  public:
    BaseSelector();
    void initialize();
    const std::string& selectedValue() const { return value_; }
    void setSelectedValue(const std::string& text);
    void setSplitter(std::shared_ptr<platform::display::Image> i) { splitter_ = std::move(i); }
    void setSplitter2(std::shared_ptr<platform::display::Image> i) { splitter2_ = std::move(i); }
    // Width of each sign's cell, not of the whole row; it is read at the next layout.
    void setSelectorWidth(double v) { selectorWidth_ = v; }
    void setFontSize(double size);
    void setClickedPlusSignal(std::shared_ptr<platform::signals::Signal<>> s);
    void setClickedMinusSignal(std::shared_ptr<platform::signals::Signal<>> s);
    const std::shared_ptr<platform::signals::Signal<>>& clickedPlusSignal() const { return plus_; }
    const std::shared_ptr<platform::signals::Signal<>>& clickedMinusSignal() const {
        return minus_;
    }
    const std::shared_ptr<platform::display::TextField>& valueField() const { return valueField_; }
    const std::shared_ptr<platform::display::TextField>& plusField() const { return plusField_; }

  protected:
    void onClick(const platform::display::Touch& touch) override;

  private:
    void layoutRow();

    std::string value_ = "0";
    std::shared_ptr<platform::display::TextField> valueField_, minusField_, plusField_;
    std::shared_ptr<platform::display::Image> splitter_, splitter2_;
    std::shared_ptr<platform::signals::Signal<>> plus_, minus_;
    double selectorWidth_ = 20;
};

// The selectors that key codes step.
class ClickableSelector : public BaseSelector, public ISelectorClickable {
  public:
    void doClick() override {}
    bool isEnabled() const override { return enabled(); }
    // Fires the signal directly, bypassing onClick: enabled() is not consulted here, so the caller
    // has to ask isEnabled first, and clickedSignal_ stays silent.
    void doClickMinus() override {
        if (clickedMinusSignal())
            clickedMinusSignal()->dispatch();
    }
    void doClickPlus() override {
        if (clickedPlusSignal())
            clickedPlusSignal()->dispatch();
    }
};

class BetSelector : public ClickableSelector {};
class CreditValueSelector : public ClickableSelector {};
class LinesSelector : public ClickableSelector {
  public:
    // Inactive for good.
    void deactivateSelector() {
        // Must come before the lock, because a locked selector ignores setActive; later signal
        // setters then cannot revive it.
        setActive(false);
        locked_ = true;
    }
};

}  // namespace vuvizodizav::slots::intern::view::menu::selector

namespace vuvizodizav::slots::intern::view::menu::button {
// Derives from BaseSelector directly, so it does not offer the ISelectorClickable interface for
// key codes.
class TotalBetSelector : public selector::BaseSelector {};
}  // namespace vuvizodizav::slots::intern::view::menu::button
