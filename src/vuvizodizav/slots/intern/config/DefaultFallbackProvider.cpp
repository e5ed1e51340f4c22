/*
 * Maps an unmapped signal type as a singleton on the asking injector and returns its instance,
 * using the mapping id that prepareNextRequest stored beforehand.
 */
#include "vuvizodizav/slots/intern/config/DefaultFallbackProvider.hpp"

#include "platform/inject/Injector.hpp"

namespace vuvizodizav::slots::intern::config {

std::shared_ptr<void> DefaultFallbackProvider::apply(const platform::inject::TypeInfo& type,
                                                     platform::inject::Injector& activeInjector,
                                                     const platform::inject::InjectionRequest&) {
    // The injection name follows the bar: "Type|left" gives "left".
    const auto bar = mappingId_.find('|');
    const std::string name = bar == std::string::npos ? "" : mappingId_.substr(bar + 1);
    if (!type.isSignal || !type.make)
        return nullptr;
    activeInjector.mapSingleton(type, name);
    return activeInjector.getInstance(type, name);
}

}  // namespace vuvizodizav::slots::intern::config
