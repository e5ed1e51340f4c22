/*
 * Declares a bonus that fills in the base class's start, creation, sound and end steps with its
 * own model and controller. It shares ownership of both, while current() tells whether they are
 * still the registered instances.
 */
#pragma once

#include <memory>

#include "vuvizodizav/game/bonusGames/slotGames/Main.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::arcanelMobile {
class ArcanelModel;
class ArcanelController;
}  // namespace vuvizodizav::game::bonusGames::slotGames::arcanelMobile

namespace vuvizodizav::slots::bonus {

// The castle-rooms bonus of game "10".
class BonusArcanel : public game::bonusGames::slotGames::Main {
  public:
    BonusArcanel();
    ~BonusArcanel() override;

    void serverUpdate(pugi::xml_node reply) override;

    // Null until makeGame() has run; the model stays reachable here after end(), as the pointer is
    // not reset.
    const std::shared_ptr<game::bonusGames::slotGames::arcanelMobile::ArcanelModel>& model() const {
        return model_;
    }
    const std::shared_ptr<game::bonusGames::slotGames::arcanelMobile::ArcanelController>&
    controller() const {
        return controller_;
    }

  protected:
    void init() override;
    void createGame() override;
    void onSoundTransformed(const platform::audio::SoundTransform& transform) override;
    void end() override;

  private:
    // Called from both init() and createGame(), in either order; the second call finds model_ set
    // and returns.
    void makeGame();
    // This run's model and controller, while they are the shared ones.
    bool current() const;

    std::shared_ptr<game::bonusGames::slotGames::arcanelMobile::ArcanelModel> model_;
    std::shared_ptr<game::bonusGames::slotGames::arcanelMobile::ArcanelController> controller_;
};

}  // namespace vuvizodizav::slots::bonus
