#pragma once

#include <memory>

#include "platform/core/EventDispatcher.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/inject/Mediator.hpp"

namespace vuvizodizav::slots::intern {
class IKeyDownService;
namespace model {
class GameSettingsModel;
}
namespace signal::menu {
class ScrollableNumberSelectorEnabled;
}
}  // namespace vuvizodizav::slots::intern

namespace vuvizodizav::slots::intern::view::menu::selector {

class ScrollableNumberSelector;

// While a wheel is open, play is locked and swipes are off; a touch that begins and ends
// outside the wheel closes it.
class ScrollableNumberSelectorMediator : public platform::inject::Mediator {
  public:
    explicit ScrollableNumberSelectorMediator(platform::inject::Injector& in);
    void initialize() override;
    void destroy() override;

  private:
    void onStageTouch(platform::core::Event& event);

    std::shared_ptr<ScrollableNumberSelector> wheel_;
    std::shared_ptr<signal::menu::ScrollableNumberSelectorEnabled> enabled_;
    std::shared_ptr<IKeyDownService> keys_;
    std::shared_ptr<model::GameSettingsModel> settings_;
    platform::core::ScopedConnection stageTouch_;
    bool touchBegan_ = false;
};

}  // namespace vuvizodizav::slots::intern::view::menu::selector
