/*
 * Owns the two screens and lists them by level number, so callers can reach a screen by its own
 * type through weapons() and shields() or as a plain View through levels().
 */
#pragma once

#include <map>
#include <memory>

#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/View.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/gbonusMobile/view/ViewShields.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/gbonusMobile/view/ViewWeapon.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::gbonusMobile::view {

// Switches between the weapon screen (1) and the shield screen (2).
class ViewLevels : public bonusMVC::View {
  public:
    ViewLevels(std::shared_ptr<bonusMVC::Model> model,
               std::shared_ptr<bonusMVC::Controller> controller);
    const std::map<int, std::shared_ptr<bonusMVC::View>>& levels() const { return levels_; }
    const std::shared_ptr<ViewWeapon>& weapons() const { return weapon_; }
    const std::shared_ptr<ViewShields>& shields() const { return shields_; }

  protected:
    void init() override;
    void addListeners() override;

  private:
    std::shared_ptr<ViewWeapon> weapon_;
    std::shared_ptr<ViewShields> shields_;
    // Has to be declared after weapon_ and shields_: members are built in this order, and the map
    // is filled from those two pointers.
    std::map<int, std::shared_ptr<bonusMVC::View>> levels_;
};

}  // namespace vuvizodizav::game::bonusGames::slotGames::gbonusMobile::view
