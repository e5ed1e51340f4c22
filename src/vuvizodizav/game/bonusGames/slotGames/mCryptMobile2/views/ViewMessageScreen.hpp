/*
 * Declares the message panel: one background picture with one text over it, shown and hidden by
 * separate calls.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/display/Image.hpp"
#include "platform/display/TextField.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/View.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::mCryptMobile2::views {

// The crypt's message panel: fades in with a text and out again.
class ViewMessageScreen : public bonusMVC::View {
  public:
    ViewMessageScreen(std::shared_ptr<bonusMVC::Model> model,
                      std::shared_ptr<bonusMVC::Controller> controller);
    // Changes the wording only; whether the panel can be seen is left to tweenShow and tweenHide.
    void setScreenText(const std::string& text) { text_->setText(text); }
    void tweenShow();
    void tweenHide();
    const std::shared_ptr<platform::display::TextField>& text() const { return text_; }
    const std::shared_ptr<platform::display::Image>& panel() const { return panel_; }

  protected:
    void init() override;
    void end() override;

  private:
    // Held as members so the text can be changed and both parts inspected after they join the
    // display list.
    std::shared_ptr<platform::display::Image> panel_;
    std::shared_ptr<platform::display::TextField> text_;
};

}  // namespace vuvizodizav::game::bonusGames::slotGames::mCryptMobile2::views
