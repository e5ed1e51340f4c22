#pragma once

#include <string>

#include "platform/display/DisplayObjectContainer.hpp"
#include "vuvizodizav/IGameElement.hpp"
#include "vuvizodizav/managers/GameManager.hpp"
#include "vuvizodizav/mvc/FrameworkFixture.hpp"

namespace manager_test {

// A game root as the framework's roots behave towards the manager: it registers when made,
// shows itself at set-up and, torn down, leaves the manager and ends the framework singletons.
class StandInRoot : public platform::display::Sprite, public vuvizodizav::IGameElement {
  public:
    explicit StandInRoot(const std::string& type = vuvizodizav::managers::GameManager::GAME) {
        setVisible(false);
        vuvizodizav::managers::GameManager::manage(*this, type);
    }
    ~StandInRoot() override {
        if (vuvizodizav::managers::GameManager::managedElement() == this)
            vuvizodizav::managers::GameManager::unmanage(*this);
    }
    platform::core::EventDispatcher& dispatcher() override { return *this; }
    std::string gameName() const override { return name(); }
    void setGameName(const std::string& value) override { setName(value); }
    void gameSetupComplete() override {
        ++setups;
        setVisible(true);
    }
    void destroyGame() override {
        ++teardowns;
        vuvizodizav::managers::GameManager::unmanage(*this);
        framework_test::clearFramework();
    }
    int setups = 0;
    int teardowns = 0;
};

}  // namespace manager_test
