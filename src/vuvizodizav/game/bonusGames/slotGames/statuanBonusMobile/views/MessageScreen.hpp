#pragma once

#include <memory>
#include <string>

#include "platform/display/Image.hpp"
#include "platform/display/TextField.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/View.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::statuanBonusMobile::views {

// The panel of the welcome and end texts, fading in and out.
class MessageScreen : public bonusMVC::View {
  public:
    MessageScreen();

    void setScreenText(const std::string& text);
    void tweenShow();
    void tweenHide();
    const std::shared_ptr<platform::display::TextField>& text() const { return text_; }
    const std::shared_ptr<platform::display::Image>& panel() const { return panel_; }

  protected:
    void init() override;
    void end() override;

  private:
    std::shared_ptr<platform::display::Image> panel_;
    std::shared_ptr<platform::display::TextField> text_;
};

}  // namespace vuvizodizav::game::bonusGames::slotGames::statuanBonusMobile::views
