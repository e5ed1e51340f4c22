#pragma once

#include <memory>
#include <string>

#include "platform/core/EventDispatcher.hpp"
#include "platform/runtime/Keyboard.hpp"
#include "vuvizodizav/ICheat.hpp"

namespace platform::display {
class DisplayObjectContainer;
}

namespace vuvizodizav::mvc {

// The developer keyboard test hook of a game root: listens to the keys while the target is on
// the stage. The base recognises no key; a game's hook decides which keys collect a test code in
// mode() and when to send it (sendCheat). Make one with create() (or start() after
// std::make_shared of a subclass).
class Cheat : public ICheat, public std::enable_shared_from_this<Cheat> {
  public:
    template <class T = Cheat, class... Args>
    static std::shared_ptr<T> create(Args&&... args) {
        auto cheat = std::make_shared<T>(std::forward<Args>(args)...);
        cheat->start();
        return cheat;
    }

    explicit Cheat(std::shared_ptr<platform::display::DisplayObjectContainer> target);
    ~Cheat() override;

    // The test code a game's hook collects; "" at first.
    static std::string mode();
    static void setMode(std::string value);
    // Where key events come from (the application's keyboard); hooks made while none is set
    // hear no keys. The keyboard must outlive the hooks or be unset first.
    static void setKeyboard(platform::runtime::Keyboard* keyboard);

    // Installs at once when the target is on the stage, else when it is added to one.
    void start();

    bool isCheating() const override { return isCheating_; }
    void setIsCheating(bool value) override { isCheating_ = value; }
    void removeListeners() override;

    bool listeningToKeyDown() const { return keyDown_.connected(); }
    bool listeningToKeyUp() const { return keyUp_.connected(); }

  protected:
    virtual void handle_KeyboardEvent_Down(platform::runtime::KeyEvent& event);
    // Listens to key-down again and clears isCheating.
    virtual void handle_KeyboardEvent_Up(platform::runtime::KeyEvent& event);
    // Sends the current controller's send_Cheat, then stops listening to key-down until the next
    // key-up.
    void sendCheat();
    std::shared_ptr<platform::display::DisplayObjectContainer> target() const {
        return target_.lock();
    }

  private:
    void install();
    void listenKeyDown();
    void stopKeyDown();

    std::weak_ptr<platform::display::DisplayObjectContainer> target_;
    bool isCheating_ = false;
    platform::runtime::Keyboard* keyboard_ = nullptr;
    platform::core::ScopedConnection keyDown_;
    platform::core::ScopedConnection keyUp_;
    platform::core::ScopedConnection stageListener_;
};

}  // namespace vuvizodizav::mvc
