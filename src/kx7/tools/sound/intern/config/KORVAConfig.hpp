#pragma once

#include <memory>

namespace platform::inject {
class Context;
class Injector;
}  // namespace platform::inject

namespace kx7::tools::sound::intern::config {

// Every sound context: its signals and commands, the stop and volume signals, and the model,
// published in the host's context too, where the play and stop commands run.
class KORVAConfig {
  public:
    explicit KORVAConfig(platform::inject::Injector& in);
    void configure();

  private:
    std::shared_ptr<platform::inject::Context> context_;
};

}  // namespace kx7::tools::sound::intern::config
