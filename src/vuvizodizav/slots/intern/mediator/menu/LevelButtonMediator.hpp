#pragma once

#include <memory>

#include "platform/inject/Injector.hpp"
#include "platform/inject/Mediator.hpp"
#include "vuvizodizav/slots/intern/view/menu/button/LevelButton.hpp"

namespace vuvizodizav::slots::intern::mediator::menu {

// Hands the button its click signal; a click toggles between icon and level number.
class LevelButtonMediator : public platform::inject::Mediator {
  public:
    explicit LevelButtonMediator(platform::inject::Injector& in)
        : mButton(in.getInstance<view::menu::button::LevelButton>()) {}

    void initialize() override {
        mButton->setClickedSignal(mClicked);
        addListener(*mClicked, [this] { mButton->toggleIconAndLevel(); });
    }

  private:
    std::shared_ptr<view::menu::button::LevelButton> mButton;
    std::shared_ptr<platform::signals::Signal<>> mClicked =
        std::make_shared<platform::signals::Signal<>>();
};

}  // namespace vuvizodizav::slots::intern::mediator::menu
