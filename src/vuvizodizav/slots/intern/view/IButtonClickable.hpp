#pragma once

#include <string>

namespace vuvizodizav::slots::intern::view {

// A control that a key code can click.
class IButtonClickable {
  public:
    virtual ~IButtonClickable() = default;
    virtual void doClick(const std::string& key = {}) = 0;
    virtual bool isEnabled() const = 0;
};

// A plus and minus selector that key codes can step.
class ISelectorClickable {
  public:
    virtual ~ISelectorClickable() = default;
    virtual void doClick() = 0;
    virtual bool isEnabled() const = 0;
    virtual void doClickMinus() = 0;
    virtual void doClickPlus() = 0;
};

// A view that can be shown and hidden.
class IHideableUI {
  public:
    virtual ~IHideableUI() = default;
    virtual void show() = 0;
    virtual void hide() = 0;
};

}  // namespace vuvizodizav::slots::intern::view
