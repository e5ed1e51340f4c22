#include "vuvizodizav/mvc/Cheat.hpp"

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

Cheat::Cheat(std::shared_ptr<platform::display::DisplayObjectContainer> target) : target_(target) {}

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
    std::weak_ptr<Cheat> weakSelf = weak_from_this();
    stageListener_ = root->addEventListener(
        platform::display::DisplayEvents::ADDED_TO_STAGE,
        [weakSelf](platform::core::Event&) {
            if (auto self = weakSelf.lock()) {
                self->stageListener_.disconnect();
                self->install();
            }
        },
        0, weakSelf);
}

void Cheat::install() {
    removeListeners();
    keyboard_ = keyboardSlot();
    if (!keyboard_)
        return;
    std::weak_ptr<Cheat> weakSelf = weak_from_this();
    keyUpId_ = keyboard_->onKeyUp.add([weakSelf](platform::runtime::KeyEvent& event) {
        if (auto self = weakSelf.lock())
            self->handle_KeyboardEvent_Up(event);
    });
    listenKeyDown();
}

void Cheat::listenKeyDown() {
    if (!keyboard_ || keyDownId_ != 0)
        return;
    std::weak_ptr<Cheat> weakSelf = weak_from_this();
    keyDownId_ = keyboard_->onKeyDown.add([weakSelf](platform::runtime::KeyEvent& event) {
        if (auto self = weakSelf.lock())
            self->handle_KeyboardEvent_Down(event);
    });
}

void Cheat::stopKeyDown() {
    if (keyboard_ && keyDownId_ != 0)
        keyboard_->onKeyDown.remove(keyDownId_);
    keyDownId_ = 0;
}

void Cheat::removeListeners() {
    stageListener_.disconnect();
    stopKeyDown();
    if (keyboard_ && keyUpId_ != 0)
        keyboard_->onKeyUp.remove(keyUpId_);
    keyUpId_ = 0;
}

void Cheat::handle_KeyboardEvent_Down(platform::runtime::KeyEvent&) {}

void Cheat::handle_KeyboardEvent_Up(platform::runtime::KeyEvent&) {
    listenKeyDown();
    isCheating_ = false;
}

void Cheat::sendCheat() {
    if (auto controller = std::dynamic_pointer_cast<IGameController>(Controller::instance()))
        controller->send_Cheat();
    stopKeyDown();
}

}  // namespace vuvizodizav::mvc
