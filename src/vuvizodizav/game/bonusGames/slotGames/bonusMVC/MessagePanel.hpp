#pragma once

#include <memory>
#include <string>

#include "platform/display/Image.hpp"
#include "platform/display/TextField.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/View.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::bonusMVC {

// A pick game's message panel: a picture with a text over it, faded in and out over a second.
// The game lays the two out.
class MessagePanel : public View {
  public:
    void setScreenText(const std::string& text);
    void tweenShow();
    void tweenHide();
    const std::shared_ptr<platform::display::TextField>& text() const { return text_; }
    const std::shared_ptr<platform::display::Image>& panel() const { return panel_; }

  protected:
    // restartsFades: a fade first stops the one under way instead of running beside it.
    MessagePanel(std::shared_ptr<Model> model, std::shared_ptr<Controller> controller,
                 bool restartsFades = false);
    void end() override;

    std::shared_ptr<platform::display::Image> panel_;
    std::shared_ptr<platform::display::TextField> text_;

  private:
    bool restartsFades_;
};

}  // namespace vuvizodizav::game::bonusGames::slotGames::bonusMVC
