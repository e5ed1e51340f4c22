/*
 * Declares the level meter and its two variants, for the player's level and for the game's. A
 * meter creates its bar and number in init, so progressBar() and progressTextField() are null
 * before that. The layout follows when the bar reports that it is ready.
 */
#pragma once

#include <memory>

#include "platform/display/TextField.hpp"
#include "vuvizodizav/slots/intern/view/menu/button/BaseButton.hpp"
#include "vuvizodizav/slots/intern/view/menu/button/ProgressBar.hpp"

namespace vuvizodizav::slots::intern::view::menu::button {

// A level meter: icon, progress bar and a hidden level number that a tap shows for 2.5 s.
class LevelButton : public BaseButton {
  public:
    static constexpr double kToggleSeconds = 2.5;

    void init(std::shared_ptr<Background> background, bool useIcon = true) override;
    void repositionItems() override;
    void repositionItemsMini();
    void updateTextField(double level);
    void toggleIconWithLevel();

    const std::shared_ptr<ProgressBar>& progressBar() const { return bar_; }
    const std::shared_ptr<platform::display::TextField>& progressTextField() const {
        return number_;
    }
    // True from toggleIconWithLevel until its timeout puts the icon back.
    bool tweenIcon() const { return tweenIcon_; }
    void setIsMiniButton(bool v) { mini_ = v; }

  private:
    std::shared_ptr<ProgressBar> bar_;
    std::shared_ptr<platform::display::TextField> number_;
    bool mini_ = false;
    bool tweenIcon_ = false;
    // Kept as a member because the connected callback uses the raw button pointer.
    platform::core::ScopedConnection barReady_;
};

class PlayerLevelButton : public LevelButton {
  public:
    void changeColorBar(std::uint32_t colour);
    void addLevelButton(const std::shared_ptr<LevelButton>& gameLevel) { addChild(gameLevel); }
};

class GameLevelButton : public LevelButton {};

}  // namespace vuvizodizav::slots::intern::view::menu::button
