#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/inject/Injector.hpp"
#include "platform/inject/Mediator.hpp"
#include "vuvizodizav/slots/intern/model/freeSpin/FreeSpinVO.hpp"

namespace vuvizodizav::slots::intern {
class IKeyDownService;
namespace model {
class ScreenModel;
}  // namespace model
}  // namespace vuvizodizav::slots::intern

namespace vuvizodizav::slots::intern::view {

class IButtonClickable;
class ISelectorClickable;
class IHideableUI;

// Routes each key code to the control it clicks; every instance hears every code.
class IButtonClickableMediator : public platform::inject::Mediator {
  public:
    explicit IButtonClickableMediator(platform::inject::Injector& in);
    void initialize() override;

    // Whether the code clicks the view, given the view's answer to isEnabled.
    static bool routes(const std::string& code, const IButtonClickable& view, bool enabled,
                       bool overlayOn, bool freeSpinTriggered);

  private:
    void onKeyCode(std::uint32_t code);

    std::shared_ptr<IKeyDownService> keys_;
    std::shared_ptr<IButtonClickable> view_;
    std::shared_ptr<model::freeSpin::FreeSpinAutoPlayModel> freeSpins_;
    std::shared_ptr<model::ScreenModel> screen_;
};

// The arrow keys of the plus and minus selectors.
class ISelectorClickableMediator : public platform::inject::Mediator {
  public:
    explicit ISelectorClickableMediator(platform::inject::Injector& in);
    void initialize() override;

  private:
    std::shared_ptr<IKeyDownService> keys_;
    std::shared_ptr<ISelectorClickable> view_;
};

// The panel as a view that can be shown and hidden; it has nothing to route.
class IHideableUIMediator : public platform::inject::Mediator {
  public:
    explicit IHideableUIMediator(platform::inject::Injector& in);

  private:
    std::shared_ptr<IKeyDownService> keys_;
    std::shared_ptr<IHideableUI> view_;
};

}  // namespace vuvizodizav::slots::intern::view
