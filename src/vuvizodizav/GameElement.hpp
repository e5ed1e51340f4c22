#pragma once

#include <string>

#include "vuvizodizav/Element.hpp"
#include "vuvizodizav/IGameElement.hpp"

namespace vuvizodizav {

// The element that stands for a whole game: it registers with the game manager when it is made
// (the model and the controller must be current), joins the element life cycle only when the
// game's set-up is complete, and tears the whole game down.
class GameElement : public Element, public IGameElement {
  public:
    // type is "Game" or "GameHistory"; the game manager refuses any other.
    explicit GameElement(std::string name = "", std::string type = "");
    ~GameElement() override;

    platform::core::EventDispatcher& dispatcher() override { return *this; }
    std::string gameName() const override { return elementName(); }
    void setGameName(const std::string& value) override { setElementName(value); }
    const std::string& type() const { return type_; }

    void gameSetupComplete() override;
    // Cancels pending delayed calls, clears the resize registry, destroys the root, empties the
    // asset buffer, destroys every map, the transport and envelope, then the controller and the
    // model. Afterwards a new game can start.
    void destroyGame() override;

  protected:
    void leaveManagers() override;

  private:
    std::string type_;
};

}  // namespace vuvizodizav
