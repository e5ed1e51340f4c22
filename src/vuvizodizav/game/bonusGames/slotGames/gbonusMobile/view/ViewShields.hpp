#pragma once

#include <memory>
#include <vector>

#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/View.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/gbonusMobile/view/ArenoxMobileObject.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::gbonusMobile::view {

// The second screen: 32 shields in 8 columns of 4, their ids running down each column.
class ViewShields : public bonusMVC::View {
  public:
    static constexpr int kShields = 32;
    static constexpr int kColumns = 8;
    static constexpr int kRows = kShields / kColumns;

    ViewShields(std::shared_ptr<bonusMVC::Model> model,
                std::shared_ptr<bonusMVC::Controller> controller);
    const std::shared_ptr<platform::display::Sprite>& shieldContainer() const { return container_; }
    const std::vector<std::shared_ptr<ArenoxMobileObject>>& shields() const { return shields_; }
    // The shields take the level's ids in the order they were made, and show.
    void addIdFromServer();

  protected:
    void init() override;
    void addListeners() override;
    void end() override;

  private:
    void resume();
    std::shared_ptr<platform::display::Sprite> container_ =
        std::make_shared<platform::display::Sprite>();
    std::vector<std::shared_ptr<ArenoxMobileObject>> shields_;
};

}  // namespace vuvizodizav::game::bonusGames::slotGames::gbonusMobile::view
