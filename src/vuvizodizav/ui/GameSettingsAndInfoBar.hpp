#pragma once

#include <memory>
#include <string>

#include "platform/core/EventDispatcher.hpp"
#include "platform/core/Scheduler.hpp"
#include "vuvizodizav/Element.hpp"

namespace platform::display {
class Quad;
class TextField;
}  // namespace platform::display

namespace vuvizodizav::ui {

// A 25 px bar along the bottom of the stage: cash, bet and paid amounts on the left, the game's
// name and a clock (every 10 s) on the right. The texts are kept as styled paragraphs; the
// fields show them without the markup.
class GameSettingsAndInfoBar : public Element {
  public:
    static constexpr float BAR_HEIGHT = 25;
    static constexpr float RIGHT_WIDTH = 200;
    static constexpr std::int64_t CLOCK_MS = 10000;

    GameSettingsAndInfoBar();

    void setCashAmount(std::string value);
    void setBetAmount(std::string value);
    void setWinAmount(std::string value);
    const std::string& winAmount() const { return win_; }
    void setGameName(std::string value);
    const std::string& time() const { return time_; }

    // The styled paragraphs of the two fields.
    std::string gameInfoMarkup() const;
    std::string rightSideMarkup() const;
    const std::shared_ptr<platform::display::TextField>& gameInfoField() const { return info_; }
    const std::shared_ptr<platform::display::TextField>& rightSideField() const { return right_; }

    void constructor() override;
    void initUI() override;
    void addListeners() override;

  private:
    void tick();
    void redraw();
    void layout();

    std::shared_ptr<platform::display::Quad> background_;
    std::shared_ptr<platform::display::TextField> info_;
    std::shared_ptr<platform::display::TextField> right_;
    std::unique_ptr<platform::core::Timer> clock_;
    std::string cash_, bet_, win_;
    std::string time_ = "15:40";
    std::string gameName_ = "Game Name";
    platform::core::ScopedConnection resize_, removed_;
};

}  // namespace vuvizodizav::ui
