#pragma once

#include <memory>
#include <vector>

#include "vuvizodizav/game/bonusGames/slotGames/View.hpp"

namespace platform::display {
class TextField;
}

namespace vuvizodizav::game::bonusGames::slotGames {

// The view of one item's result, hidden until the result is shown. A game's outcome view
// reveals its result on the outcome's start for its item, sets available and then calls the
// controller's showOutcomeComplete.
class Outcome : public View {
  public:
    Outcome(int id, std::shared_ptr<Model> model, std::shared_ptr<Controller> controller,
            std::vector<std::shared_ptr<platform::display::DisplayObject>> parts = {});

    void update(GameEvent& event) override;
    virtual void show() { setVisible(true); }
    virtual void hide() { setVisible(false); }
    int id() const { return id_; }

    // The result has been revealed.
    bool available = false;

  protected:
    void construct() override;
    void addListeners() override;

    std::shared_ptr<platform::display::TextField> textfield;
    std::vector<std::shared_ptr<platform::display::DisplayObject>> args;
    int id_;
};

}  // namespace vuvizodizav::game::bonusGames::slotGames
