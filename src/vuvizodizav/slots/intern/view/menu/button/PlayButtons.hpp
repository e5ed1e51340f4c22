#pragma once

#include <memory>
#include <string>

#include "platform/display/TextField.hpp"
#include "platform/signals/Signal.hpp"
#include "vuvizodizav/slots/intern/view/IButtonClickable.hpp"
#include "vuvizodizav/slots/intern/view/menu/button/BaseButton.hpp"

// The controls that drive play. Their icon is the whole button: no standard background.
namespace vuvizodizav::slots::intern::view::menu::button {

class PlayButton : public BaseButton {
  public:
    PlayButton() { setUseDefaultBackground(false); }
};

// A play button that key codes click; a key click leaves `enabled` alone.
class KeyPlayButton : public PlayButton, public IButtonClickable {
  public:
    void doClick(const std::string& = {}) override { dispatchClick(); }
    bool isEnabled() const override { return enabled(); }
};

class SpinButton : public KeyPlayButton {};
class StopButton : public KeyPlayButton {};
class CollectButton : public KeyPlayButton {
  public:
    // Dispatched by the panel each time it shows the button for a win.
    platform::signals::Signal<> isReadytoCollect;
};
class ContinueButton : public KeyPlayButton {
  public:
    // Dispatched by the panel each time free spins are to go on.
    platform::signals::Signal<> isReadyToContinue;
};
class AutoButton : public PlayButton {};
class QuitAutoButton : public PlayButton {};

// The badge counting the free spins left; it has no click signal.
class FreeSpinsButton : public PlayButton {
  public:
    void setTextField();
    void positionTextField();
    void setLabel(const std::string& text);
    const std::shared_ptr<platform::display::TextField>& textField() const { return text_; }

  private:
    std::shared_ptr<platform::display::TextField> text_;
};

}  // namespace vuvizodizav::slots::intern::view::menu::button
