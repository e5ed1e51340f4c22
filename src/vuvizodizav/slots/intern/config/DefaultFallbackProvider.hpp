#pragma once

#include <string>

#include "platform/inject/FallbackProvider.hpp"

namespace vuvizodizav::slots::intern::config {

// Makes any signal class that nobody mapped a singleton of the game's context on its first
// request (per injection name); every other unmapped type is answered with nothing.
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

}  // namespace vuvizodizav::slots::intern::config
