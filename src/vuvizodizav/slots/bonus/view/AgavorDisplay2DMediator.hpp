#pragma once

#include <memory>

#include "platform/inject/Mediator.hpp"

namespace platform::inject {
class Injector;
}
namespace vuvizodizav::slots::bonus::model {
class BonusModel;
}
namespace vuvizodizav::slots::bonus::signal {
class ShowMessage;
class BonusGameEnded;
}  // namespace vuvizodizav::slots::bonus::signal
namespace vuvizodizav::slots::bonus::signal::vo {
class ShowMessageVO;
}

namespace vuvizodizav::slots::bonus::view {

class AgavorDisplay2D;

// Builds the root view from the configuration and the atlas, shows and hides its messages,
// and takes it down at the end.
class AgavorDisplay2DMediator : public platform::inject::Mediator {
  public:
    explicit AgavorDisplay2DMediator(platform::inject::Injector& in);
    void initialize() override;

  private:
    void onShowMessage(const std::shared_ptr<signal::vo::ShowMessageVO>& vo);
    void onBonusGameEnded();

    platform::inject::Injector& in_;
    std::shared_ptr<AgavorDisplay2D> view_;
    std::shared_ptr<model::BonusModel> bonus_;
    std::shared_ptr<signal::ShowMessage> showMessage_;
    std::shared_ptr<signal::BonusGameEnded> ended_;
    platform::signals::ScopedConnection shown_, endedOnce_;
};

}  // namespace vuvizodizav::slots::bonus::view
