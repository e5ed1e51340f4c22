#pragma once

#include <string>

#include "vuvizodizav/slots/intern/view/IButtonClickable.hpp"
#include "vuvizodizav/slots/intern/view/menu/button/BaseButton.hpp"

// The label buttons of the panel.
namespace vuvizodizav::slots::intern::view::menu {
class SlotsMenu;
}

namespace vuvizodizav::slots::intern::view::menu::button {

// Opens its wheel; repeated taps dispatch again, so a click leaves `enabled` alone.
class WheelButton : public TextButton, public IButtonClickable {
  public:
    void doClick(const std::string& = {}) override { dispatchClick(); }
    bool isEnabled() const override { return enabled(); }

  protected:
    void onClick(const platform::display::TouchEvent& event) override {
        if (firstTouchEnded(event))
            dispatchClick();
    }
};

class BetButton : public WheelButton {};
class LinesButton : public WheelButton {};

// A label-only button of the settings panel.
class SettingsButton : public TextButton {
  public:
    explicit SettingsButton(const std::string& label) {
        setUseIcon(false);
        setLabel(label);
    }
};

class InfoMenuButton : public SettingsButton, public IButtonClickable {
  public:
    InfoMenuButton() : SettingsButton("view the PAYTABLE and INFO") {}
    void doClick(const std::string& = {}) override { dispatchClick(); }
    bool isEnabled() const override { return enabled(); }
};

class BackgroundMusicButton : public SettingsButton {
  public:
    BackgroundMusicButton() : SettingsButton("ON") {}
};
class SoundFxButton : public SettingsButton {
  public:
    SoundFxButton() : SettingsButton("ON") {}
};
class SpinStopGestureButton : public SettingsButton {
  public:
    SpinStopGestureButton() : SettingsButton("ON") {}
};
class FollowMeReelsButton : public SettingsButton {
  public:
    FollowMeReelsButton() : SettingsButton("ON") {}
};

// Opens and closes the settings panel. Its click carries whether the panel was open.
class MenuButton : public TextButton, public IButtonClickable {
  public:
    void doClick(const std::string& = {}) override { dispatchClick(); }
    bool isEnabled() const override { return enabled(); }
    // The panel: the parent in the main panel, else the grandparent's child "SlotsMenu".
    SlotsMenu* panel() const;

  protected:
    void onClick(const platform::display::TouchEvent& event) override {
        if (firstTouchEnded(event))
            dispatchClick();
    }
    void dispatchClick() override;
};

}  // namespace vuvizodizav::slots::intern::view::menu::button
