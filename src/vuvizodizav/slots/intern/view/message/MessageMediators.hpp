#pragma once

#include <memory>

#include "platform/inject/Mediator.hpp"

namespace platform::inject {
class Injector;
}
namespace vuvizodizav::slots::intern::model {
class ISlotsModel;
namespace message {
class MessagesModel;
}
}  // namespace vuvizodizav::slots::intern::model

namespace vuvizodizav::slots::intern::view::message {

class GameSuggestionMessage;

// Flies the line's message in when the line starts free spins or a bonus that begins now.
class GameSuggestionMessageMediator : public platform::inject::Mediator {
  public:
    explicit GameSuggestionMessageMediator(platform::inject::Injector& in);
    void initialize() override;

  private:
    std::shared_ptr<GameSuggestionMessage> view_;
    std::shared_ptr<model::message::MessagesModel> messages_;
    std::shared_ptr<model::ISlotsModel> game_;
};

// Mapped to the multiplier badge; it listens to nothing.
class BonusMultiplierMediator : public platform::inject::Mediator {
  public:
    explicit BonusMultiplierMediator(platform::inject::Injector&) {}
};

}  // namespace vuvizodizav::slots::intern::view::message
