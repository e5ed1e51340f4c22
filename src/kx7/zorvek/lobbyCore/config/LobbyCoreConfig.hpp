#pragma once

#include <memory>

#include "platform/inject/Context.hpp"
#include "platform/inject/Injector.hpp"

namespace kx7::zorvek::lobbyCore::config {

// Wires the lobby: which command runs for which lobby signal, what the injector holds once for
// the whole context, and which mediator each view gets. The second of the lobby's four
// configurations; it keeps no state.
class LobbyCoreConfig {
  public:
    explicit LobbyCoreConfig(platform::inject::Injector& in);
    void postConstruct() { init(); }

    // Runs once, when the context has made the configuration.
    void init();
    // Runs once, after every configuration of the context has been processed: the network
    // service, bound by the mobile configuration, starts announcing connection changes.
    void configUI();

  private:
    void mapCommands();
    void mapInjector();
    void mapMediators();
    // Maps T as a singleton and hands out its instance.
    template <class T>
    std::shared_ptr<T> shared() {
        mInjector.mapSingleton<T>();
        return mInjector.getInstance<T>();
    }

    // Weak: the context keeps its configurations.
    std::weak_ptr<platform::inject::Context> mContext;
    platform::inject::Injector& mInjector;
    std::shared_ptr<platform::inject::MediatorMap> mMediatorMap;
    std::shared_ptr<platform::inject::SignalCommandMap> mCommandMap;
    std::weak_ptr<platform::inject::View> mContextView;
};

}  // namespace kx7::zorvek::lobbyCore::config
