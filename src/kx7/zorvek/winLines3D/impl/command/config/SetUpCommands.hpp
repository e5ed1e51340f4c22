#pragma once

#include <memory>

#include "platform/inject/Command.hpp"

namespace platform::inject {
class Injector;
}
namespace platform::scene3d {
class View3D;
}
namespace kx7::zorvek::winLines3D::api::vo {
class WinLine3DGeometryVO;
}
namespace kx7::zorvek::winLines3D::impl::model {
class WinLines3DConfigModel;
}

namespace kx7::zorvek::winLines3D::impl::command::config {

// Makes the frames and connectors, all on the one geometry, material and texture.
class Create3DObjectsCommand : public platform::inject::Command {
  public:
    explicit Create3DObjectsCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    std::shared_ptr<model::WinLines3DConfigModel> model_;
    std::shared_ptr<api::vo::WinLine3DGeometryVO> geometry_;
};

// Places the pieces where the reels stand and puts their container into the shared scene.
class AddWinLines3DCommand : public platform::inject::Command {
  public:
    explicit AddWinLines3DCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    std::shared_ptr<model::WinLines3DConfigModel> model_;
    std::shared_ptr<platform::scene3d::View3D> view_;
};

}  // namespace kx7::zorvek::winLines3D::impl::command::config
