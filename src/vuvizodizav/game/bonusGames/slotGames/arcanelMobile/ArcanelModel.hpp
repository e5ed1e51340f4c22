#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/signals/Signal.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/Model.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::arcanelMobile {

// The castle game's model: the hearts the player holds and the game's two atlases.
class ArcanelModel : public Model {
  public:
    // The shared model while it is a castle game's.
    static std::shared_ptr<ArcanelModel> instance();

    int shields() const { return shields_; }
    void setShields(int value) { shields_ = value; }

    // Once, at game over: the rooms stop their looping tweens.
    std::shared_ptr<platform::signals::Signal<>> killTweens =
        std::make_shared<platform::signals::Signal<>>();

    // Frees the atlases and lets the next bonus make a model of its own.
    void dispose();

  protected:
    std::optional<std::string> embeddedAsset(const std::string& name) override;

  private:
    int shields_ = 0;
};

}  // namespace vuvizodizav::game::bonusGames::slotGames::arcanelMobile
