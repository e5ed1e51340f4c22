#pragma once

#include <memory>

#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/LevelObject.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::mCryptMobile2::views {

// One stone: glows once as its intro, shakes while its pick is on its way, opens on its
// outcome, and lights up again when it belongs to a won pair.
class MCLevelObject : public bonusMVC::LevelObject {
  public:
    using bonusMVC::LevelObject::LevelObject;

    const std::shared_ptr<platform::display::MovieClip>& startAnimation() const {
        return startAnimation_;
    }
    void setStartAnimation(std::shared_ptr<platform::display::MovieClip> clip);
    void setCollect(bool on) { collect_ = on; }
    bool collect() const { return collect_; }
    bool isMatched() const { return matched_; }
    void playIntroAnim();
    void zoomShield();
    // The look of a stone opened with a collect: its clip ends on the collect picture.
    void showCollect(const std::string& amount);
    void showTextOnly(const std::string& text) { _textField->setText(text); }

  protected:
    void init() override;
    void objectClicked() override;
    void setTextValue(const std::string& value) override;
    void createText() override;
    void matched() override;
    void updateScore(const std::string& value) override;
    void playSound(const std::string& = "", int = 0) override;
    void shakeTween() override;
    void onComplete() override;
    void end() override;

  private:
    std::shared_ptr<platform::display::MovieClip> startAnimation_;
    bool collect_ = false;
    bool matched_ = false;
};

}  // namespace vuvizodizav::game::bonusGames::slotGames::mCryptMobile2::views
