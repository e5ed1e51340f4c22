/*
 * Declares the view that owns the six rows and both panels. The rows live in an inner sprite that
 * is scaled as a whole, while the panels are direct children and keep their own size. Other code
 * reaches the parts through read-only accessors, but changes of level or message arrive as
 * signals.
 */
#pragma once

#include <array>
#include <memory>

#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/View.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/statuanBonusMobile/views/Level.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/statuanBonusMobile/views/MessageScreen.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/statuanBonusMobile/views/StatuanGameScore.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::statuanBonusMobile::views {

// The pyramid of six rows, level 1 the lowest, with the message and score panels above it.
class Levels : public bonusMVC::View {
  public:
    Levels();

    // Level n at index n; index 0 stays empty.
    const std::array<std::shared_ptr<Level>, 7>& levels() const { return levels_; }
    const std::shared_ptr<platform::display::Sprite>& stack() const { return stack_; }
    const std::shared_ptr<MessageScreen>& message() const { return message_; }
    const std::shared_ptr<StatuanGameScore>& score() const { return score_; }

  protected:
    void init() override;
    void end() override;
    // Ignores a value that is missing or names no row.
    void showLevel(const gameSignal::Value& level);
    // A missing text is shown as an empty one.
    void showMessage(const gameSignal::Value& text);
    void hideMessage();

  private:
    std::array<std::shared_ptr<Level>, 7> levels_;
    std::shared_ptr<platform::display::Sprite> stack_ =
        std::make_shared<platform::display::Sprite>();
    // Both panels are built after the View base has fetched the shared model, so they get that
    // same model.
    std::shared_ptr<MessageScreen> message_ = std::make_shared<MessageScreen>();
    std::shared_ptr<StatuanGameScore> score_ = std::make_shared<StatuanGameScore>();
};

}  // namespace vuvizodizav::game::bonusGames::slotGames::statuanBonusMobile::views
