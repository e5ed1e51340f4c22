/*
 * Declares an image button built straight on a display view, and text buttons built on BaseButton
 * that send a payload with their click. The text buttons override dispatchClick and cast the
 * stored signal to the type they need, so a signal of another type, or none, makes the click
 * dispatch nothing. The bet limit buttons also carry the request object that travels with the
 * signal.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/core/EventDispatcher.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Touch.hpp"
#include "platform/signals/Signal.hpp"
#include "platform/viewbridge/DisplayView.hpp"
#include "vuvizodizav/slots/intern/signal/credits/CreditsSignals.hpp"
#include "vuvizodizav/slots/intern/view/menu/button/BaseButton.hpp"

// Controls the context keeps but the panel never places.
namespace vuvizodizav::slots::intern::view::menu::button {

// An image-only button: it takes touches only while enabled.
class ImageBaseButton : public platform::viewbridge::DisplayView<platform::display::Sprite> {
  public:
    const std::shared_ptr<platform::signals::Signal<>>& clickedSignal() const { return clicked_; }
    void setClickedSignal(std::shared_ptr<platform::signals::Signal<>> s);
    bool active() const { return active_; }
    // Sets the enabled state and touchability along with the alpha; setEnabled alone leaves the
    // alpha as it is.
    void setActive(bool v);
    bool enabled() const { return enabled_; }
    void setEnabled(bool v);
    bool locked() const { return locked_; }
    bool hidden() const { return hidden_; }
    void setHidden(bool v) { hidden_ = v; }
    void setHAlign(std::string v);
    void addIcon(std::shared_ptr<platform::display::Image> icon);
    const std::shared_ptr<platform::display::Image>& icon() const { return icon_; }

  protected:
    virtual void onClick();

  private:
    std::string hAlign_;
    std::shared_ptr<platform::signals::Signal<>> clicked_;
    // A new button is inactive and disabled; setClickedSignal makes it active, even when given
    // null.
    bool active_ = false, locked_ = false, enabled_ = false, hidden_ = false;
    std::shared_ptr<platform::display::Image> icon_;
    platform::core::ScopedConnection touch_;
};

// "LOBBY": leaves the game.
class ExitButton : public TextButton {
  public:
    ExitButton() { setLabel("LOBBY"); }

  protected:
    void dispatchClick() override {
        if (auto s =
                std::dynamic_pointer_cast<platform::signals::Signal<std::string>>(clickedSignal()))
            s->dispatch("");
    }
};

// "MAX" and "MIN": ask for the highest or the lowest bet; tappable again at once.
class BetLimitButton : public TextButton {
  public:
    const std::shared_ptr<command::credits::vo::RequestMaxBetVO>& clickedSignalVO() const {
        return vo_;
    }
    void setClickedSignalVO(std::shared_ptr<command::credits::vo::RequestMaxBetVO> vo) {
        vo_ = std::move(vo);
    }

  protected:
    // Replaces the base reaction and only dispatches, so a click does not change `enabled`.
    void onClick(const platform::display::TouchEvent& event) override {
        if (firstTouchEnded(event))
            dispatchClick();
    }
    // Sends the object last set, null if there was none.
    void dispatchClick() override {
        if (auto s = std::dynamic_pointer_cast<signal::credits::RequestMaxBet>(clickedSignal()))
            s->dispatch(vo_);
    }

  private:
    std::shared_ptr<command::credits::vo::RequestMaxBetVO> vo_;
};

// Differs from MinBetButton in its label alone; which bet is asked for rests on the signal and
// object it is given.
class MaxBetButton : public BetLimitButton {
  public:
    MaxBetButton() { setLabel("MAX"); }
};
class MinBetButton : public BetLimitButton {
  public:
    MinBetButton() { setLabel("MIN"); }
};

}  // namespace vuvizodizav::slots::intern::view::menu::button
