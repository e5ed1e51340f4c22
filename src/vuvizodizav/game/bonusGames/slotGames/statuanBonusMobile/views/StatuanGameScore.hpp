/*
 * Declares a score panel that holds no amounts of its own, only text fields that it refills from
 * the shared model.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/core/NumberFormatter.hpp"
#include "platform/display/TextField.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/View.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::statuanBonusMobile::views {

// The credits at the top right, the base and bonus wins at the top left.
class StatuanGameScore : public bonusMVC::View {
  public:
    StatuanGameScore();

    void update();
    const std::shared_ptr<platform::display::TextField>& credits() const { return credits_; }
    const std::shared_ptr<platform::display::TextField>& wins() const { return wins_; }

  protected:
    void init() override;
    void addListeners() override;

  private:
    std::string grouped(const std::string& value) const;

    // update() rewrites only credits_ and wins_; the two labels keep the text they were made with.
    std::shared_ptr<platform::display::TextField> creditsLabel_, winsLabel_, credits_, wins_;
    // Shared by the credits and both wins, so they look alike; the constructor sets its fraction
    // digits to none.
    platform::core::NumberFormatter formatter_{"de_DE"};
};

}  // namespace vuvizodizav::game::bonusGames::slotGames::statuanBonusMobile::views
