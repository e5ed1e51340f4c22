#pragma once

namespace platform::inject {
class Injector;
}

namespace kx7::zorvek::winLines3D::impl::config {

// The win lines' own mappings: the set-up commands, the state model and the container's
// mediator.
class WinLines3DConfig {
  public:
    explicit WinLines3DConfig(platform::inject::Injector& in) : in_(in) {}
    void configure();

  private:
    platform::inject::Injector& in_;
};

}  // namespace kx7::zorvek::winLines3D::impl::config
