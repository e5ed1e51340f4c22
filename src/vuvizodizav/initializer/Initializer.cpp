#include "vuvizodizav/initializer/Initializer.hpp"

#include "vuvizodizav/errors/InitializerError.hpp"
#include "vuvizodizav/events/InitializerErrorEvent.hpp"
#include "vuvizodizav/events/InitializerEvent.hpp"
#include "vuvizodizav/initializer/CoreInitializer.hpp"
#include "vuvizodizav/initializer/InitializationManager.hpp"

namespace vuvizodizav::initializer {

using errors::InitializerError;
using events::InitializerErrorEvent;
using events::InitializerEvent;
using platform::core::Event;

Initializer::Initializer(CoreInitializerClass initializerClass, std::optional<StartParams> params,
                         bool autoDispose)
    : queue_(std::make_shared<InitializationManager>()), autoDispose_(autoDispose) {
    if (!params)
        throw InitializerError(InitializerError::E_ILLEGAL_INITIALIZER_ARGUMENT_ERROR);
    if (!initializerClass) {
        core_ = std::make_shared<CoreInitializer>(queue_);
    } else {
        std::shared_ptr<platform::core::EventDispatcher> made;
        try {
            made = initializerClass(queue_);
        } catch (const std::exception&) {
            throw InitializerError(InitializerError::E_UNABLE_TO_CREATE_INITIALIZER);
        }
        core_ = std::dynamic_pointer_cast<ICoreInitializer>(made);
        if (!core_)
            throw InitializerError(made ? InitializerError::E_ILLEGAL_INITIALIZER
                                        : InitializerError::E_UNABLE_TO_CREATE_INITIALIZER);
    }

    listeners_.emplace_back(
        core_->addEventListener(InitializerEvent::INITIALIZATION_READY, [this](Event&) {
            auto queue = queue_;
            queue->start();
        }));
    auto pass = [this](Event& e) { forward(e); };
    listeners_.emplace_back(core_->addEventListener(InitializerEvent::CONFIG_AVAILABLE, pass));
    listeners_.emplace_back(
        core_->addEventListener(InitializerErrorEvent::INITIALIZER_ERROR, pass));
    listeners_.emplace_back(
        core_->addEventListener(InitializerEvent::INITIALIZATION_COMPLETE, [this](Event& e) {
            // Listeners of the passed-on event may release this wrapper.
            auto self = weak_from_this().lock();
            if (autoDispose_)
                dispose();
            forward(e);
        }));
    core_->init(*params);
}

Initializer::~Initializer() {
    dispose();
}

void Initializer::forward(Event& event) {
    auto copy = event.clone();
    dispatchEvent(*copy);
}

void Initializer::dispose() {
    listeners_.clear();
    if (queue_)
        queue_->dispose();
    if (auto disposable = std::dynamic_pointer_cast<IDisposable>(core_))
        disposable->dispose();
    queue_.reset();
    core_.reset();
}

}  // namespace vuvizodizav::initializer
