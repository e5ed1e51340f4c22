#pragma once

#include <memory>

#include "platform/inject/Command.hpp"

namespace platform::inject {
class Injector;
class SignalCommandMap;
}  // namespace platform::inject
namespace kx7::zorvek::winLines3D::api::vo {
class WinLine3DConfigVO;
}
namespace kx7::zorvek::winLines3D::impl::model {
class WinLines3DConfigModel;
}

namespace kx7::zorvek::winLines3D::impl::command {

// Stores the configuration, then makes and places the pieces; each step runs once.
class ConfigureWinLines3DCommand : public platform::inject::Command {
  public:
    explicit ConfigureWinLines3DCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    platform::inject::Injector& in_;
    std::shared_ptr<api::vo::WinLine3DConfigVO> config_;
    std::shared_ptr<model::WinLines3DConfigModel> model_;
};

}  // namespace kx7::zorvek::winLines3D::impl::command
