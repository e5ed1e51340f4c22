#pragma once

#include <memory>
#include <string>

#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/LevelObject.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/Model.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::statuanBonusMobile::views {

// One shell: shakes while its pick is on its way, opens on its outcome, shows what it held and
// is zoomed for a moment.
class StatuanLevelObject : public bonusMVC::LevelObject {
  public:
    StatuanLevelObject(int id, std::shared_ptr<platform::display::MovieClip> clip,
                       std::shared_ptr<platform::display::TextField> textField,
                       std::shared_ptr<bonusMVC::Model> model,
                       std::shared_ptr<bonusMVC::Controller> controller);

    // The clip's opacity (the shell's own stays).
    void setAlpha(float opacity);
    // Shown opened, as a pick of an earlier session.
    void showResumed(const bonusMVC::PickRecord& pick);

  protected:
    void addListeners() override;
    void createText() override;
    void objectClicked() override;
    void shakeTween() override;
    void setTextValue(const std::string& value) override;
    void playSound(const std::string& = "", int = 0) override;
    void onComplete() override;
    void updateScore(const std::string&) override {}
    void matched() override {}
    void end() override;
    void zoomShield();

  private:
    bool subscribed_ = false;
};

}  // namespace vuvizodizav::game::bonusGames::slotGames::statuanBonusMobile::views
