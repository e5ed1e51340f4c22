#pragma once

#include <memory>

namespace platform::display {
class TextField;
}

namespace vuvizodizav::ui {

// A framework button: an inactive one stays visible at a quarter alpha, a disabled one is hidden.
class IButton {
  public:
    virtual ~IButton() = default;
    virtual std::shared_ptr<platform::display::TextField> labelTextField() const = 0;
    virtual void setLabelTextField(std::shared_ptr<platform::display::TextField> field) = 0;
    virtual bool active() const = 0;
    virtual void setActive(bool value) = 0;
    virtual bool enabled() const = 0;
    virtual void setEnabled(bool value) = 0;
};

}  // namespace vuvizodizav::ui
