#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/native/NetworkInfo.hpp"

namespace platform::core {
class Timer;
}

namespace platform::native {

struct ActiveInterface {
    std::string name;
    bool wireless = false;
};

// The machine's interfaces that are up and running, loopback excluded, each once; wireless when
// <sysClassNet>/<name>/wireless exists.
std::vector<ActiveInterface> activeInterfaces(
    const std::filesystem::path& sysClassNet = "/sys/class/net");
NetworkState readMachineNetwork(const std::filesystem::path& sysClassNet = "/sys/class/net");

// Reads the machine's interfaces once when made, and again on every refresh() and, while
// watching, on a repeating timer of the process's scheduler.
class DesktopNetworkInfo final : public INetworkInfo {
  public:
    using Reader = std::function<NetworkState()>;
    static constexpr std::int64_t kDefaultPollMs = 2000;

    DesktopNetworkInfo();
    explicit DesktopNetworkInfo(Reader reader, std::int64_t pollMs = kDefaultPollMs);
    ~DesktopNetworkInfo() override;
    DesktopNetworkInfo(const DesktopNetworkInfo&) = delete;
    DesktopNetworkInfo& operator=(const DesktopNetworkInfo&) = delete;

    NetworkState state() const override { return state_; }
    NetworkState refresh() override;

    // On the scheduler installed at the time of the call.
    void startWatching();
    void stopWatching();
    bool watching() const { return timer_ != nullptr; }

  private:
    Reader reader_;
    std::int64_t pollMs_;
    NetworkState state_;
    std::unique_ptr<core::Timer> timer_;
};

}  // namespace platform::native
