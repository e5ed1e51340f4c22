#pragma once

#include <memory>
#include <string>

#include "platform/net/UrlLoader.hpp"

namespace kx7::tools::sound::intern::signal {
class ConfigLoaded;
}

namespace kx7::tools::sound::intern::service {

class ILoaderService {
  public:
    virtual ~ILoaderService() = default;
    virtual void setConfigLoaded(std::shared_ptr<signal::ConfigLoaded> signal) = 0;
    // Throws IllegalOperationError before a signal was set.
    virtual void loadConfigFromUrl(const std::string& url) = 0;
    virtual const std::shared_ptr<signal::ConfigLoaded>& configLoaded() const = 0;
};

// Loads a configuration file as text and delivers the parsed object once on its signal, which
// it then forgets. A file that cannot be loaded or is no JSON object is reported and read not.
class LoaderService final : public ILoaderService {
  public:
    LoaderService() = default;
    void setConfigLoaded(std::shared_ptr<signal::ConfigLoaded> signal) override {
        configLoaded_ = std::move(signal);
    }
    void loadConfigFromUrl(const std::string& url) override;
    const std::shared_ptr<signal::ConfigLoaded>& configLoaded() const override {
        return configLoaded_;
    }
    // Called once the load has ended, either way.
    std::function<void()> onDone;

  private:
    std::shared_ptr<signal::ConfigLoaded> configLoaded_;
    std::unique_ptr<platform::net::UrlLoader> loader_;
    platform::net::UrlRequest request_;
};

}  // namespace kx7::tools::sound::intern::service
