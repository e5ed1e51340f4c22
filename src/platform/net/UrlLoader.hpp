#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform::net {

// The largest body each kind of load accepts: outside input is never read without a bound.
struct BodyLimit {
    static constexpr std::size_t SERVER_REPLY = 4u << 20;   // an XML reply of a game server
    static constexpr std::size_t CONFIGURATION = 4u << 20;  // a configuration or table file
    static constexpr std::size_t LISTED_FILE = 16u << 20;   // a file the lobby configuration lists
    static constexpr std::size_t PICTURE = 32u << 20;       // a picture or any other asset
};

struct UrlRequest {
    std::string url;  // http(s)://..., file:///..., or a local path
    std::string method = "GET";
    std::vector<std::pair<std::string, std::string>> headers{};  // sent in this order
    std::string body{};
    // A longer body fails the load.
    std::size_t maxBody = BodyLimit::SERVER_REPLY;
    // No connection within connectLimit, or less than minBytesPerSecond for stallLimit, fails
    // the load and closes its connection. The stall limit outlasts the game transport's resends
    // (30 s), which give a request up first.
    std::chrono::milliseconds connectLimit{10000};
    std::chrono::seconds stallLimit{40};
    long minBytesPerSecond = 1;
};

enum class LoadFailure { IO, Security };

class NetEngine;

// One asynchronous load at a time. Callbacks run from NetEngine::poll() on the main thread, never
// from inside load(). Destroying the loader (or close()) abandons its load silently.
class UrlLoader {
  public:
    explicit UrlLoader(NetEngine& engine);
    UrlLoader();  // on NetEngine::instance()
    ~UrlLoader();
    UrlLoader(const UrlLoader&) = delete;
    UrlLoader& operator=(const UrlLoader&) = delete;

    // Throws std::runtime_error when the load cannot be started (e.g. an unsupported URL).
    void load(const UrlRequest& request);
    void close();
    bool loading() const;

    std::function<void(std::int64_t loaded, std::int64_t total)> onProgress;
    std::function<void(int status)> onStatus;                 // HTTP status, before onComplete
    std::function<void(const std::string& body)> onComplete;  // any status that brought a body
    std::function<void(LoadFailure kind, const std::string& text)> onError;

  private:
    friend class NetEngine;
    NetEngine& engine_;
    std::uint64_t handle_ = 0;
};

// The libcurl multi interface behind every loader; the main loop polls it without blocking.
class NetEngine {
  public:
    NetEngine();
    ~NetEngine();
    NetEngine(const NetEngine&) = delete;
    NetEngine& operator=(const NetEngine&) = delete;

    static NetEngine& instance();

    // Advances transfers and delivers finished ones; returns how many completed or failed.
    int poll();
    // Loads in flight.
    std::size_t active() const;

  private:
    friend class UrlLoader;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform::net
