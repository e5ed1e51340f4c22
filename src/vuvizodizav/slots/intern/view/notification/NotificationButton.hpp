#pragma once

#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/TextField.hpp"

namespace kx7::zorvek::scale3Image {
class Scale3Background;
}

namespace vuvizodizav::slots::intern::view::notification {

// A labelled button of the dialog on a stretchable pill. Name it before init: the pill and the
// label take its name, so a touch on any part reports the button.
class NotificationButton : public platform::display::Sprite {
  public:
    // Without a pill (its pictures missing) the label alone is the button.
    void init(std::shared_ptr<kx7::zorvek::scale3Image::Scale3Background> background,
              const std::string& text);
    void adjustTextFields();
    void adjustHeight(float height);
    const std::string& label() const { return text_; }
    // Dimmed and deaf to touches while off.
    void setEnabled(bool on);
    bool enabled() const { return enabled_; }

  private:
    std::shared_ptr<kx7::zorvek::scale3Image::Scale3Background> background_;
    std::shared_ptr<platform::display::TextField> label_;
    std::string text_;
    bool enabled_ = true;
};

}  // namespace vuvizodizav::slots::intern::view::notification
