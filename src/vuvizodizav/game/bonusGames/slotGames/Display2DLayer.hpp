#pragma once

#include <memory>

#include "vuvizodizav/game/bonusGames/slotGames/View.hpp"

namespace vuvizodizav::game::bonusGames::slotGames {

class MessageWindow;

// The stage's size as a resize announces it.
class StageResizeEvent : public platform::core::Event {
  public:
    StageResizeEvent(float width, float height);
    float width, height;
    std::unique_ptr<platform::core::Event> clone() const override {
        return std::unique_ptr<platform::core::Event>(new StageResizeEvent(*this));
    }

  protected:
    StageResizeEvent(const StageResizeEvent&) = default;
};

// The root view of an event-based pick game. A game builds its content in createObjects,
// which runs before the root view's own listeners are added, so that its items and panels hear
// every event before the root view does. Put on the stage it starts the game and, for a fresh
// bonus, asks for its first step.
class Display2DLayer : public View {
  public:
    Display2DLayer(std::shared_ptr<Model> model, std::shared_ptr<Controller> controller);
    ~Display2DLayer() override;

    void update(GameEvent& event) override;
    void dispose() override;
    const std::shared_ptr<MessageWindow>& messageWindow() const { return _messageWindow; }

  protected:
    void construct() override;
    virtual void removedFromStage();
    virtual void init();
    virtual void addEventListeners();
    virtual void removeEventListeners(const std::string& type = "");
    virtual void onResize(platform::core::Event& event);
    virtual void onTouch(platform::core::Event&) {}
    virtual void createObjects() {}
    virtual void startGame();

    std::shared_ptr<MessageWindow> _messageWindow;

  private:
    platform::core::ScopedConnection added_, removed_, stageTouch_, stageResize_;
    bool resizing_ = false;
};

}  // namespace vuvizodizav::game::bonusGames::slotGames
