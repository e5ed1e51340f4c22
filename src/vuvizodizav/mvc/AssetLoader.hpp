#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Lifetime.hpp"

namespace platform::net {
class UrlLoader;
}

namespace vuvizodizav::mvc {

// One asset load: fetches the bytes of an address (http(s), file: or a local path) without
// blocking and reports progress, completion or failure. Only a successful status brings a
// completion; an HTTP error status is a failure.
class AssetLoader {
  public:
    using Bytes = std::vector<std::uint8_t>;

    AssetLoader();
    virtual ~AssetLoader();
    AssetLoader(const AssetLoader&) = delete;
    AssetLoader& operator=(const AssetLoader&) = delete;

    // Starts the load; a load that cannot start reports its failure later, never from here.
    virtual void load(const std::string& address);
    // Abandons the load; no callback follows.
    virtual void unload();

    const std::string& address() const { return address_; }
    std::int64_t bytesLoaded() const { return bytesLoaded_; }
    // 0 while unknown.
    std::int64_t bytesTotal() const { return bytesTotal_; }

    std::function<void(std::int64_t loaded, std::int64_t total)> onProgress;
    std::function<void(int status)> onStatus;
    std::function<void(Bytes bytes)> onComplete;
    std::function<void(const std::string& text)> onError;

  protected:
    // For loaders that fetch by other means (tests): record and report.
    void reportProgress(std::int64_t loaded, std::int64_t total);
    void reportStatus(int status);
    void reportComplete(Bytes bytes);
    void reportError(const std::string& text);

  private:
    std::string address_;
    std::int64_t bytesLoaded_ = 0;
    std::int64_t bytesTotal_ = 0;
    int status_ = 0;
    std::unique_ptr<platform::net::UrlLoader> loader_;
    platform::core::Lifetime life_;
};

}  // namespace vuvizodizav::mvc
