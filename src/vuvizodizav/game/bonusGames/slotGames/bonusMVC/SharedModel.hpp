#pragma once

#include <memory>

#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/Model.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::bonusMVC {

// A pick game's own model class on Base, in a shared slot of its own: each new one becomes the
// shared instance, and its reset empties the slot so that the next bonus makes a fresh one.
template <class Self, class Base = Model>
class SharedModel : public Base {
  public:
    // A new one, which becomes the shared instance.
    static std::shared_ptr<Self> create() {
        slot() = std::make_shared<Self>();
        return slot();
    }
    // The shared one, made on first use.
    static std::shared_ptr<Self> instance() { return slot() ? slot() : create(); }
    void reset() override {
        Base::reset();
        if (slot().get() == this)
            slot().reset();
    }

  protected:
    using Base::Base;

  private:
    static std::shared_ptr<Self>& slot() {
        static std::shared_ptr<Self> shared;
        return shared;
    }
};

}  // namespace vuvizodizav::game::bonusGames::slotGames::bonusMVC
