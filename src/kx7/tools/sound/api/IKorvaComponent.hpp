#pragma once

#include <memory>

namespace platform::inject {
class Context;
}

namespace kx7::tools::sound::api {

class KORVAManager;

// A part (a bonus game) that brings a sound manager of its own into the game's tree.
class IKorvaComponent {
  public:
    virtual ~IKorvaComponent() = default;
    // Made on the first call; the same one afterwards.
    virtual std::shared_ptr<KORVAManager> getSoundManager(
        const std::shared_ptr<platform::inject::Context>& context) = 0;
    // The component's own context becomes a child of context, and leaves it when destroyed.
    virtual void addParentContext(const std::shared_ptr<platform::inject::Context>& context) = 0;
};

}  // namespace kx7::tools::sound::api
