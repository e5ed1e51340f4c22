#pragma once

#include <memory>

#include "platform/inject/Mediator.hpp"

namespace platform::inject {
class Injector;
}
namespace vuvizodizav::slots::bonus {
class ISlotBonusGame;
}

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
    platform::inject::Injector& in_;
    std::shared_ptr<slots::bonus::ISlotBonusGame> game_;
    bool ended_ = false;
};

}  // namespace vuvizodizav::slots::intern::view::bonus
