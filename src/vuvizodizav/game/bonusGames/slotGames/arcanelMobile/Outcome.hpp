#pragma once

#include <memory>
#include <string>

#include "platform/core/NumberFormatter.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/Outcome.hpp"

namespace platform::display {
class Image;
class MovieClip;
}  // namespace platform::display

namespace vuvizodizav::game::bonusGames::slotGames::arcanelMobile {

// What an item of the castle hides: a text (a prize, a multiplier, the way on), a heart or the
// doom. The doors show texts only.
class Outcome : public slotGames::Outcome {
  public:
    Outcome(int id, std::shared_ptr<platform::display::TextField> text,
            std::shared_ptr<platform::display::Image> heart,
            std::shared_ptr<platform::display::MovieClip> collect);

    void update(GameEvent& event) override;
    void startProtectedAnim();

    const std::shared_ptr<platform::display::TextField>& text() const { return text_; }
    const std::shared_ptr<platform::display::Image>& heart() const { return heart_; }
    const std::shared_ptr<platform::display::MovieClip>& collect() const { return collect_; }

  private:
    void showOutcome(const std::string& outcome, int value, bool pops);
    void showHeart(bool pops);
    void showCollect(bool pops);
    void showText(const std::string& text, bool pops);
    // The pop: up to 2.5 times its size and back, the view in front of its neighbours.
    void animate(const std::shared_ptr<platform::display::DisplayObject>& object);
    void hideParts();

    std::shared_ptr<platform::display::TextField> text_;
    std::shared_ptr<platform::display::Image> heart_;
    std::shared_ptr<platform::display::MovieClip> collect_;
    platform::core::NumberFormatter formatter_{"de_DE"};
};

}  // namespace vuvizodizav::game::bonusGames::slotGames::arcanelMobile
