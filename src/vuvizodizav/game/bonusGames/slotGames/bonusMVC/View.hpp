#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Quad.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/gameSignal/GameSignal.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::bonusMVC {

class Model;
class Controller;

class IView {
  public:
    virtual ~IView() = default;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void enableClick() = 0;
    virtual void disableClick() = 0;
};

// A view of a pick game: knows the game's model and controller, subscribes to the bus when it
// is put on the display and tidies up when it is taken off. Its bus subscriptions last until
// the controller's reset clears the bus, or until the view itself is gone.
class View : public platform::display::Sprite, public IView {
  public:
    View(std::shared_ptr<Model> model = nullptr, std::shared_ptr<Controller> controller = nullptr);
    ~View() override;

    void show() override { setVisible(true); }
    void hide() override { setVisible(false); }
    void enableClick() override {}
    void disableClick() override {}

    virtual void addBg(float width = 1280, float height = 1024);
    const std::shared_ptr<platform::display::Quad>& bg() const { return bg_; }
    bool started() const { return started_; }

  protected:
    using Handler = std::function<void(const gameSignal::Item&, const gameSignal::Value&)>;
    // Runs once, when the view is put on the display.
    virtual void init();
    virtual void addListeners() {}
    // Runs when the view is taken off the display.
    virtual void end();
    void listen(const std::string& name, Handler handler);
    // The stage the view stands on; its size lays the game out.
    float stageWidth() const;
    float stageHeight() const;

    std::shared_ptr<Model> _model;
    std::shared_ptr<Controller> _controller;

  private:
    std::shared_ptr<platform::display::Quad> bg_;
    platform::core::ScopedConnection added_, removed_;
    std::vector<platform::signals::ScopedConnection> bus_;
    bool started_ = false;
};

}  // namespace vuvizodizav::game::bonusGames::slotGames::bonusMVC
