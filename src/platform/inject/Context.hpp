#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/inject/Injector.hpp"
#include "platform/inject/Logger.hpp"
#include "platform/inject/MediatorMap.hpp"
#include "platform/inject/SignalCommandMap.hpp"
#include "platform/inject/View.hpp"

namespace platform::inject {

// One injection context: an injector, a signal-to-command map, a mediator map, a logger and a
// context view. Configurations run in the order given when the context initializes; then the
// after-initializing callbacks, once, in the order registered. Its injector maps Context,
// Injector, SignalCommandMap, MediatorMap, Logger and the context view (as View and as its own
// class).
class Context : public std::enable_shared_from_this<Context> {
  public:
    static std::shared_ptr<Context> create(std::shared_ptr<View> contextView = nullptr);
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    // A configuration is built by the injector (its constructor takes what it needs, then its
    // postConstruct runs); one with a configure() member has that called next. Added after
    // initializing, it runs at once.
    template <class... C>
    Context& configure() {
        (addConfig([](Injector& in) -> std::shared_ptr<void> {
             auto config = construct<C>(in);
             if constexpr (requires { config->configure(); }) {
                 config->configure();
             }
             return config;
         }),
         ...);
        return *this;
    }

    // Finds the parent context by the view tree unless one was set, runs the configurations,
    // then the after-initializing callbacks. A second call does nothing.
    void initialize();
    bool initialized() const { return initialized_; }
    // Runs at once when the context has initialized already.
    void afterInitializing(std::function<void()> callback);
    // Runs when the context is destroyed.
    void whenDestroying(std::function<void()> callback);

    // Falls back to parent's injector; the child leaves the parent when either is destroyed.
    void addChild(const std::shared_ptr<Context>& child);
    void removeChild(Context& child);
    std::shared_ptr<Context> parent() const { return parent_.lock(); }

    // Keeps an object (a command waiting for a later event) alive until released or destroyed.
    void detain(std::shared_ptr<void> object);
    void release(const void* object);
    // For commands, so that release(this) finds the command whatever its other bases.
    void detain(const std::shared_ptr<Command>& command) {
        detain(std::static_pointer_cast<void>(command));
    }
    void release(const Command* command) { release(static_cast<const void*>(command)); }
    bool isDetained(const void* object) const;

    void setLogLevel(int level) { *logLevel_ = level; }
    int logLevel() const { return *logLevel_; }
    // The application's log level, which every context starts with; kLogInfo unless set.
    static void setDefaultLogLevel(int level);
    static int defaultLogLevel();
    Logger& logger() { return *logger_; }

    Injector& injector() { return *injector_; }
    std::shared_ptr<Injector> sharedInjector() const { return injector_; }
    SignalCommandMap& commandMap() { return *commandMap_; }
    MediatorMap& mediatorMap() { return *mediatorMap_; }
    std::shared_ptr<View> contextView() const { return view_.lock(); }
    // The mediator map hears this tree; its classic tree, under the context view, limited to it.
    void addViewTree(ViewTree& tree, bool underContextViewOnly = false);

    // Unmaps everything, destroys every mediator, releases what is detained, leaves the parent.
    void destroy();
    bool destroyed() const { return destroyed_; }

  private:
    Context() = default;
    void addConfig(std::function<std::shared_ptr<void>(Injector&)> config);
    void setParent(const std::shared_ptr<Context>& parent);

    std::shared_ptr<Injector> injector_;
    std::shared_ptr<SignalCommandMap> commandMap_;
    std::shared_ptr<MediatorMap> mediatorMap_;
    std::shared_ptr<int> logLevel_ = std::make_shared<int>(defaultLogLevel());
    std::shared_ptr<Logger> logger_;
    std::weak_ptr<View> view_;
    std::weak_ptr<Context> parent_;
    std::vector<std::weak_ptr<Context>> children_;
    std::vector<std::function<std::shared_ptr<void>(Injector&)>> pendingConfigs_;
    std::vector<std::shared_ptr<void>> configs_;
    std::vector<std::function<void()>> afterInit_;
    std::vector<std::function<void()>> onDestroy_;
    std::vector<std::shared_ptr<void>> detained_;
    bool initializing_ = false;
    bool initialized_ = false;
    bool destroyed_ = false;
};

}  // namespace platform::inject
