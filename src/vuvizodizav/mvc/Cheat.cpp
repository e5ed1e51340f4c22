/*
 * Connects a game root to the application's keyboard so that a subclass can react to test keys.
 * start subscribes at once or waits for the target to reach the stage; install then takes the
 * keyboard set at that moment and listens to key-up and key-down. sendCheat cuts key-down off and
 * the next key-up restores it, so one held key cannot send repeatedly. The mode text and the
 * keyboard pointer are shared by all hooks of the process.
 */
#include "vuvizodizav/mvc/Cheat.hpp"

#include "platform/core/Lifetime.hpp"
#include "platform/display/DisplayEvents.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "vuvizodizav/IGameController.hpp"
#include "vuvizodizav/mvc/Controller.hpp"

namespace vuvizodizav::mvc {

namespace {

std::string& modeSlot() {
    static std::string mode;
    return mode;
}

platform::runtime::Keyboard*& keyboardSlot() {
    static platform::runtime::Keyboard* keyboard = nullptr;
    return keyboard;
}

}  // namespace

// Listening cannot begin here, because weak_from_this is still empty during construction; start
// does it once a shared_ptr owns the hook.
Cheat::Cheat(std::shared_ptr<platform::display::DisplayObjectContainer> target) : target_(target) {}

// Inside a destructor the virtual call resolves to this class's own version, so a subclass's
// override of removeListeners does not run here.
Cheat::~Cheat() {
    removeListeners();
}

std::string Cheat::mode() {
    return modeSlot();
}

void Cheat::setMode(std::string value) {
    modeSlot() = std::move(value);
}

void Cheat::setKeyboard(platform::runtime::Keyboard* keyboard) {
    keyboardSlot() = keyboard;
}

void Cheat::start() {
    auto root = target();
    if (!root)
        return;
    if (root->stage()) {
        install();
        return;
    }
    // A weak pointer keeps the waiting listener from prolonging the hook's life.
    std::weak_ptr<Cheat> weakSelf = weak_from_this();
    stageListener_ = root->addEventListener(
        platform::display::DisplayEvents::ADDED_TO_STAGE,
        [weakSelf](platform::core::Event&) {
            if (auto self = weakSelf.lock()) {
                // Ends the wait, so a later return to the stage does not install again. The local
                // self keeps the hook alive through both calls.
                self->stageListener_.disconnect();
                self->install();
            }
        },
        0, weakSelf);
}

void Cheat::install() {
    // Calling start a second time therefore replaces the subscriptions instead of doubling them.
    removeListeners();
    // Copied once: a keyboard set later does not reach a hook that is already installed.
    keyboard_ = keyboardSlot();
    if (!keyboard_)
        return;
    keyUp_ = keyboard_->onKeyUp.add(
        platform::core::weakCall(weak_from_this(), &Cheat::handle_KeyboardEvent_Up));
    listenKeyDown();
}

void Cheat::listenKeyDown() {
    // Each key-up comes through here, mostly while key-down is still connected; without the check
    // the old connection would be replaced every time.
    if (!keyboard_ || keyDown_.connected())
        return;
    keyDown_ = keyboard_->onKeyDown.add(
        platform::core::weakCall(weak_from_this(), &Cheat::handle_KeyboardEvent_Down));
}

void Cheat::stopKeyDown() {
    keyDown_.disconnect();
}

void Cheat::removeListeners() {
    stageListener_.disconnect();
    stopKeyDown();
    keyUp_.disconnect();
}

void Cheat::handle_KeyboardEvent_Down(platform::runtime::KeyEvent&) {}

void Cheat::handle_KeyboardEvent_Up(platform::runtime::KeyEvent&) {
    listenKeyDown();
    isCheating_ = false;
}

// The key-down connection is cut even when the current controller is no IGameController and
// nothing was sent.
void Cheat::sendCheat() {
    if (auto controller = std::dynamic_pointer_cast<IGameController>(Controller::instance()))
        controller->send_Cheat();
    stopKeyDown();
}

}  // namespace vuvizodizav::mvc
