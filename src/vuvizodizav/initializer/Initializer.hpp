#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/EventDispatcher.hpp"
#include "vuvizodizav/initializer/IDisposable.hpp"
#include "vuvizodizav/initializer/IInitializer.hpp"
#include "vuvizodizav/initializer/InitializerData.hpp"

namespace vuvizodizav::initializer {

class ICoreInitializer;
class InitializationManager;
class IInitializationManager;

// A class of core initializer: makes one on a queue. What it makes must be an
// ICoreInitializer.
using CoreInitializerClass = std::function<std::shared_ptr<platform::core::EventDispatcher>(
    std::shared_ptr<IInitializationManager>)>;

template <class T>
CoreInitializerClass initializerClass() {
    return [](std::shared_ptr<IInitializationManager> queue) {
        return std::static_pointer_cast<platform::core::EventDispatcher>(
            std::make_shared<T>(std::move(queue)));
    };
}

// One start-up chain: makes the queue and the core initializer, starts the chain at once and
// passes on CONFIG_AVAILABLE, INITIALIZATION_COMPLETE and INITIALIZER_ERROR with the same type
// and data. Make it with std::make_shared.
class Initializer : public IInitializer,
                    public IDisposable,
                    public std::enable_shared_from_this<Initializer> {
  public:
    // An empty class makes a plain CoreInitializer. Throws InitializerError for missing
    // parameters, a class that makes no ICoreInitializer or fails, and whatever the core
    // initializer's init refuses.
    Initializer(CoreInitializerClass initializerClass, std::optional<StartParams> params,
                bool autoDispose = true);
    ~Initializer() override;

    bool autoDispose() const override { return autoDispose_; }
    void dispose() override;

    std::shared_ptr<ICoreInitializer> coreInitializer() const { return core_; }

  private:
    void forward(platform::core::Event& event);

    std::shared_ptr<InitializationManager> queue_;
    std::shared_ptr<ICoreInitializer> core_;
    bool autoDispose_;
    std::vector<platform::core::ScopedConnection> listeners_;
};

}  // namespace vuvizodizav::initializer
