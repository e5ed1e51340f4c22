#pragma once

#include <memory>
#include <string>

#include "platform/core/EventDispatcher.hpp"
#include "vuvizodizav/Element.hpp"
#include "vuvizodizav/ui/IButton.hpp"

namespace vuvizodizav::ui {

// A framework button: its label comes from its configuration entry when it has one, activity
// fades it, focus makes an inactive one pulse, and a click runs onClick.
class Button : public Element, public IButton {
  public:
    static constexpr float INACTIVE_ALPHA = 0.25f;
    static constexpr double FADE_SECONDS = 0.3;
    static constexpr float PULSE_ALPHA = 0.4f;
    static constexpr double PULSE_SECONDS = 0.6;

    Button(std::string name, std::string label, bool active = true, bool enabled = true);

    std::shared_ptr<platform::display::TextField> labelTextField() const override {
        return labelField_;
    }
    void setLabelTextField(std::shared_ptr<platform::display::TextField> field) override {
        labelField_ = std::move(field);
    }
    bool active() const override { return active_; }
    // Stores the value, sets mouse enabling and fades to full or a quarter alpha.
    void setActive(bool value) override;
    bool enabled() const override { return enabled_; }
    // A disabled button is hidden and takes no pointer.
    void setEnabled(bool value) override;
    const std::string& label() const { return label_; }
    bool pulsing() const { return pulsing_; }

    void constructor() override;
    void initText() override;
    void addListeners() override;
    void removeListeners() override;

  protected:
    virtual void onClick() {}
    void onFocusIn();
    void onFocusOut();

  private:
    void applyActive(bool fade);
    void pulseHalf(bool down);
    void stopPulse();

    std::string label_;
    std::shared_ptr<platform::display::TextField> labelField_;
    bool active_ = true;
    bool enabled_ = true;
    bool pulsing_ = false;
    platform::core::ScopedConnection focusIn_, focusOut_, click_;
};

}  // namespace vuvizodizav::ui
