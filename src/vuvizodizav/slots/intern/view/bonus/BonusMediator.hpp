#pragma once

#include <memory>

#include "platform/inject/Mediator.hpp"

namespace platform::inject {
class Injector;
class Logger;
}  // namespace platform::inject
namespace vuvizodizav::slots::bonus {
class ISlotBonusGame;
}
namespace vuvizodizav::slots::intern::model::bonus {
class BonusModel;
}
namespace vuvizodizav::slots::intern::model::ideable {
class IdleableModel;
}
namespace vuvizodizav::slots::intern::signal::bonus {
class BonusServerRequest;
class BonusFinished;
}  // namespace vuvizodizav::slots::intern::signal::bonus

namespace vuvizodizav::slots::intern::view::bonus {

// Hears the running bonus game: its readiness, its requests and its end. The game counts as
// busy while the bonus game lives.
class BonusMediator : public platform::inject::Mediator {
  public:
    explicit BonusMediator(platform::inject::Injector& in);
    void initialize() override;

  private:
    void onReady();
    void onEnded();
    std::shared_ptr<slots::bonus::ISlotBonusGame> game_;
    std::shared_ptr<model::bonus::BonusModel> model_;
    std::shared_ptr<model::ideable::IdleableModel> idle_;
    std::shared_ptr<signal::bonus::BonusServerRequest> request_;
    std::shared_ptr<signal::bonus::BonusFinished> finished_;
    std::shared_ptr<platform::inject::Logger> logger_;
    bool ended_ = false;
};

}  // namespace vuvizodizav::slots::intern::view::bonus
