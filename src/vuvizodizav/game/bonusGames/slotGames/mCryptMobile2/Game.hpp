/*
 * Declares the root view that owns the game's controller, background, board, message panel, score
 * bar and fires through shared pointers. The public side only reads these parts, while building,
 * listening and teardown go through the protected hooks init, addListeners and end that the base
 * view declares.
 */
#pragma once

#include <memory>
#include <vector>

#include "platform/display/Image.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/View.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/mCryptMobile2/views/ViewGameScore.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/mCryptMobile2/views/ViewLevels.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/mCryptMobile2/views/ViewMessageScreen.hpp"

namespace platform::particles {
// A forward declaration is enough because this header only holds shared pointers to it; code that
// creates or calls a particle system must include its full header.
class ParticleSystem;
}

namespace vuvizodizav::game::bonusGames::slotGames::mCryptMobile2 {

namespace controller {
class Controller;
}

// The paired-stones game's root view: the crypt between two fires, the board and its panels.
class Game : public bonusMVC::View {
  public:
    static constexpr double kRemovedAfter = 5;

    Game();
    // These getters return references to the members, so a caller that may outlive this view must
    // copy the pointer.
    const std::shared_ptr<views::ViewLevels>& levels() const { return levels_; }
    const std::shared_ptr<views::ViewMessageScreen>& message() const { return message_; }
    const std::shared_ptr<views::ViewGameScore>& score() const { return score_; }
    const std::vector<std::shared_ptr<platform::particles::ParticleSystem>>& fires() const {
        return fires_;
    }

  protected:
    void init() override;
    void addListeners() override;
    void end() override;

  private:
    std::shared_ptr<controller::Controller> game_;
    std::shared_ptr<platform::display::Image> background_;
    std::shared_ptr<views::ViewLevels> levels_;
    std::shared_ptr<views::ViewMessageScreen> message_;
    std::shared_ptr<views::ViewGameScore> score_;
    std::vector<std::shared_ptr<platform::particles::ParticleSystem>> fires_;
    std::vector<float> fireSizes_;
};

}  // namespace vuvizodizav::game::bonusGames::slotGames::mCryptMobile2
