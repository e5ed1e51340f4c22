#pragma once

#include <memory>
#include <string>

#include "platform/inject/FallbackProvider.hpp"

namespace platform::inject {
class Context;
class Injector;
}  // namespace platform::inject

namespace vuvizodizav::slotreels::intern::config {

// Any signal class nobody mapped becomes one shared instance of the engine's context on its
// first request; any other unmapped type is answered with nothing.
class DefaultFallbackProvider : public platform::inject::FallbackProvider {
  public:
    bool prepareNextRequest(const std::string& mappingId) override {
        mappingId_ = mappingId;
        return true;
    }
    std::shared_ptr<void> apply(const platform::inject::TypeInfo& type,
                                platform::inject::Injector& activeInjector,
                                const platform::inject::InjectionRequest& request) override;

  private:
    std::string mappingId_;
};

// The reels' parts made afresh on every request.
class SlotReelsRLConfigiOS {
  public:
    explicit SlotReelsRLConfigiOS(platform::inject::Injector& in);
    void configure();

  private:
    std::shared_ptr<platform::inject::Context> context_;
};

// The engine's commands, models, reels and mediators; once the context is up it populates
// the models and builds the reels.
class SlotReelsRLConfig {
  public:
    explicit SlotReelsRLConfig(platform::inject::Injector& in);
    void configure();

  private:
    std::shared_ptr<platform::inject::Context> context_;
};

}  // namespace vuvizodizav::slotreels::intern::config
