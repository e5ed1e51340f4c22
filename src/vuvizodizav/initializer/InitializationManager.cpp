#include "vuvizodizav/initializer/InitializationManager.hpp"

#include "platform/core/Log.hpp"
#include "vuvizodizav/errors/InitializerError.hpp"
#include "vuvizodizav/events/InitializerEvent.hpp"
#include "vuvizodizav/initializer/ICoreInitializer.hpp"

namespace vuvizodizav::initializer {

using errors::InitializerError;
using events::InitializerEvent;

void InitializationManager::registerInitializer(std::shared_ptr<ICoreInitializer> initializer,
                                                std::vector<std::string> actions) {
    if (registered_)
        return;
    if (!initializer || actions.empty())
        throw InitializerError(InitializerError::E_ILLEGAL_INITIALIZER_ARGUMENT_ERROR);
    registered_ = true;
    initializer_ = initializer;
    actions_.assign(actions.begin(), actions.end());
    actionComplete_ = initializer->addEventListener(InitializerEvent::ACTION_COMPLETE,
                                                    [this](platform::core::Event&) {
                                                        // The chain's end may dispose and release
                                                        // this queue while it runs.
                                                        auto self = weak_from_this().lock();
                                                        if (!actions_.empty())
                                                            actions_.pop_front();
                                                        execute();
                                                    });
}

void InitializationManager::start() {
    if (!registered_) {
        platform::core::trace("[InitializationManager] :: nothing registered, nothing to run");
        return;
    }
    execute();
}

void InitializationManager::execute() {
    auto initializer = initializer_.lock();
    if (!initializer)
        return;
    if (!actions_.empty()) {
        initializer->initAction(actions_.front());
        return;
    }
    InitializerEvent complete(InitializerEvent::INITIALIZATION_COMPLETE,
                              initializer->initializedData());
    initializer->dispatchEvent(complete);
}

void InitializationManager::dispose() {
    actionComplete_.disconnect();
    initializer_.reset();
    actions_.clear();
}

}  // namespace vuvizodizav::initializer
