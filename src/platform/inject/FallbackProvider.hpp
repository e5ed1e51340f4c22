#pragma once

#include <memory>
#include <string>

#include "platform/inject/TypeInfo.hpp"

namespace platform::inject {

class Injector;

// The request a fallback provider answers.
struct InjectionRequest {
    std::string name;  // the injection name; empty for an unnamed request
};

// Answers requests that no mapping of an injector or of its ancestors answers.
class FallbackProvider {
  public:
    virtual ~FallbackProvider() = default;
    // Given the mapping id ("type|name"), true when this provider takes the request.
    virtual bool prepareNextRequest(const std::string& mappingId) = 0;
    // The instance for the request, pointing to an object of type.key, or null for none.
    // activeInjector is the injector the provider is installed on.
    virtual std::shared_ptr<void> apply(const TypeInfo& type, Injector& activeInjector,
                                        const InjectionRequest& request) = 0;
    virtual void destroy() {}
};

}  // namespace platform::inject
