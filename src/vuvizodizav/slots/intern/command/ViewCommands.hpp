#pragma once

#include <memory>

#include "platform/inject/Command.hpp"
#include "platform/inject/Mediator.hpp"

namespace platform::inject {
class Injector;
class Logger;
class View;
}  // namespace platform::inject
namespace platform::display {
class Stage;
}
namespace vuvizodizav::slotreels::api {
class ISlotReels;
}
namespace vuvizodizav::slots::intern::model::info {
class InfoModel;
}

// The commands that switch and lay out the game's layers, and the screen-change mediator.
namespace vuvizodizav::slots::intern::command {

// False switches the symbol tips off, hides the game's layers and the reels and runs the bonus
// layer alone; true brings the game and its tips back.
class GameVisibleCommand : public platform::inject::Command {
  public:
    explicit GameVisibleCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    bool visible_;
    std::shared_ptr<slotreels::api::ISlotReels> reels_;
    std::shared_ptr<platform::display::Stage> ui_, background_;
    std::shared_ptr<platform::inject::View> contextView_;
    std::shared_ptr<model::info::InfoModel> info_;
};

// Centres the background layer's root on its stage.
class ResizeCommand : public platform::inject::Command {
  public:
    explicit ResizeCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    std::shared_ptr<platform::display::Stage> background_;
};

class GameReadyToPlayCommand : public platform::inject::Command {
  public:
    explicit GameReadyToPlayCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    std::shared_ptr<platform::inject::Logger> logger_;
    std::shared_ptr<platform::inject::View> contextView_;
    platform::inject::Injector& in_;
};

}  // namespace vuvizodizav::slots::intern::command

namespace vuvizodizav::slots::intern {

class IHideAndSeek;
namespace model {
class ScreenModel;
}

// Each change of the game's screen makes its view react.
class IHideAndSeekMediator : public platform::inject::Mediator {
  public:
    explicit IHideAndSeekMediator(platform::inject::Injector& in);
    void initialize() override;

  private:
    std::shared_ptr<IHideAndSeek> view_;
    std::shared_ptr<model::ScreenModel> screen_;
};

}  // namespace vuvizodizav::slots::intern
