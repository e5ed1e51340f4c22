/*
 * Declares the weapon screen. finish() is public because ViewLevels calls it when level 1 ends,
 * and hide() is overridden so that leaving the screen also stops the zoom and resets the weapons.
 */
#pragma once

#include <memory>
#include <vector>

#include "platform/display/Image.hpp"
#include "platform/display/TextField.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/View.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/gbonusMobile/view/ArenoxMobileObject.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::gbonusMobile::view {

// The first screen: three weapons before a gate. Its exit opens the gate and zooms into it.
class ViewWeapon : public bonusMVC::View {
  public:
    ViewWeapon(std::shared_ptr<bonusMVC::Model> model,
               std::shared_ptr<bonusMVC::Controller> controller);
    void finish();
    void hide() override;

    const std::shared_ptr<ArenoxMobileObject>& axe() const { return axe_; }
    const std::shared_ptr<ArenoxMobileObject>& sword() const { return sword_; }
    const std::shared_ptr<ArenoxMobileObject>& mace() const { return mace_; }
    const std::shared_ptr<platform::display::TextField>& title() const { return title_; }

  protected:
    void init() override;
    void end() override;

  private:
    std::shared_ptr<ArenoxMobileObject> weapon(int id, const char* picture);
    // These and the pointers below are null until init() makes them, which is why hide() and end()
    // check for null.
    std::shared_ptr<platform::display::Image> far_, gate_, frame_, holder_;
    std::shared_ptr<ArenoxMobileObject> axe_, sword_, mace_;
    std::shared_ptr<platform::display::TextField> title_;
    // pictures_ holds far_, gate_ and frame_; weapons_ holds the three items and the title;
    // holder_ stands outside both.
    std::shared_ptr<platform::display::Sprite> pictures_, weapons_;
};

}  // namespace vuvizodizav::game::bonusGames::slotGames::gbonusMobile::view
