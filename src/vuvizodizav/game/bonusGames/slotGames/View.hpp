#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObjectContainer.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/GameEvent.hpp"

namespace vuvizodizav::game::bonusGames::slotGames {

class Model;
class Controller;

// A view of an event-based pick game: hears the game's events on the model and calls back
// into the controller. Make views with View::create<T>(), which finishes the set-up that needs
// the view's own overrides (its listeners, its content).
class View : public platform::display::Sprite {
  public:
    using ClickHandler = std::function<void(const std::vector<std::any>&)>;

    explicit View(std::shared_ptr<Model> model = nullptr,
                  std::shared_ptr<Controller> controller = nullptr);
    ~View() override;

    template <class T, class... Args>
    static std::shared_ptr<T> create(Args&&... args) {
        auto view = std::make_shared<T>(std::forward<Args>(args)...);
        view->setUp();
        return view;
    }
    // The rest of construction; runs once.
    void setUp();

    virtual void update(GameEvent&) {}
    // A touch ending on the view calls handler with params.
    virtual void click(ClickHandler handler, std::vector<std::any> params = {});
    // "click" forgets the handler; other types change nothing.
    virtual void unbind(const std::string& type);
    virtual void hover() {}
    virtual void mousedown() {}
    virtual void mouseup() {}

  protected:
    virtual void construct() { addListeners(); }
    virtual void addListeners() {}
    // Calls update for every event of type on the model, while the view lives.
    void listenTo(const std::string& type);
    // Stops hearing these types on the model.
    void stopListening(std::initializer_list<std::string> types);

    std::shared_ptr<Controller> controller;
    std::shared_ptr<Model> model;

  private:
    ClickHandler clickCallback_;
    std::vector<std::any> clickParams_;
    platform::core::ScopedConnection touch_;
    std::vector<std::pair<std::string, platform::core::ScopedConnection>> modelListeners_;
    bool setUp_ = false;
};

}  // namespace vuvizodizav::game::bonusGames::slotGames
