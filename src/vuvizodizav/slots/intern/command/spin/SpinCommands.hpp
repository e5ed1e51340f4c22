#pragma once

#include <memory>
#include <string>

#include <pugixml.hpp>

#include "platform/inject/Command.hpp"
#include "platform/signals/Signal.hpp"

namespace platform::inject {
class Context;
class Injector;
}  // namespace platform::inject

namespace vuvizodizav::slots::intern::model {
class ISlotsModel;
namespace spin {
class SpinResponseVO;
}
}  // namespace vuvizodizav::slots::intern::model

// The commands of one spin's road: request, reply, stop, outcome.
namespace vuvizodizav::slots::intern::command::spin {

// Sends a paid spin when the reels are idle, a mobile build's balance covers the bet and no
// lobby notice is shown; takes the bet off the shown balance and starts the reels.
class RequestSpinCommand : public platform::inject::Command {
  public:
    explicit RequestSpinCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    platform::inject::Injector& in_;
};

struct ReplyParts;

// Reads every play reply: routes an error reply's code, checks a good one against the game's
// configuration, fills the reply record and the spin, free-spin and bonus records, and saves
// the stops into the reels.
class ReadResponseSpinCommand : public platform::inject::Command {
  public:
    explicit ReadResponseSpinCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    void readGood(ReplyParts& parts, const std::shared_ptr<model::ISlotsModel>& slots,
                  const std::shared_ptr<model::spin::SpinResponseVO>& record);
    // A reply the reels cannot show: logged, and handled as a failed one.
    [[gnu::cold, gnu::noinline]] void refuse(const std::string& fault);
    platform::inject::Injector& in_;
    pugi::xml_node action_;
};

// Stops the reels for the reason given and stays until they are idle; then the outcome test
// follows (on a mobile build after the UI root's level-up check).
class StopSpinningCommand : public platform::inject::Command {
  public:
    explicit StopSpinningCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    void onStateChanged();
    platform::inject::Injector& in_;
    std::shared_ptr<platform::inject::Context> context_;
    std::string reason_;
    bool stoppedDispatched_ = false;
    platform::signals::ScopedConnection listening_;
};

class NewLevelNotificationCheckedCommand : public platform::inject::Command {
  public:
    explicit NewLevelNotificationCheckedCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    platform::inject::Injector& in_;
};

// Bonus, free spin, regular win or loss: the first that holds dispatches its road.
class TestWinningSpinCommand : public platform::inject::Command {
  public:
    explicit TestWinningSpinCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    bool testFreeSpin();
    platform::inject::Injector& in_;
};

// Hands a win to the credit model, the collect control, the won-line show and the win classes.
class OnWonSpinCommand : public platform::inject::Command {
  public:
    explicit OnWonSpinCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    platform::inject::Injector& in_;
};

}  // namespace vuvizodizav::slots::intern::command::spin
