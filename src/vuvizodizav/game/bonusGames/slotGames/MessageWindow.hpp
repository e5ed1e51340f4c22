#pragma once

#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.hpp"

namespace platform::display {
class Image;
class TextField;
}  // namespace platform::display

namespace vuvizodizav::game::bonusGames::slotGames {

// A picture with a text over it that fades in when shown and goes at once when hidden. Taken
// off the stage it is done for good.
class MessageWindow : public platform::display::Sprite {
  public:
    MessageWindow(std::shared_ptr<platform::display::TextField> textField,
                  std::shared_ptr<platform::display::DisplayObject> background);
    ~MessageWindow() override;

    void show(const std::string& text, double duration = 0.3);
    void hide(double duration = 0.3);
    const std::shared_ptr<platform::display::TextField>& textField() const { return textField_; }

  private:
    void fadeTo(float alpha, double duration);

    std::shared_ptr<platform::display::TextField> textField_;
    platform::core::ScopedConnection removed_;
    bool done_ = false;
};

}  // namespace vuvizodizav::game::bonusGames::slotGames
