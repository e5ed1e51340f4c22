/*
 * Derives a connected/wifi state from the system's interface list and reports changes to it. The
 * constructor takes the first reading without firing, so onChange tells only of differences from
 * that state. Timer ticks and direct calls both go through refresh(), which compares, stores and
 * fires.
 */
#include "platform/native/DesktopNetworkInfo.hpp"

#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/core/Errors.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Scheduler.hpp"

namespace platform::native {

std::vector<ActiveInterface> activeInterfaces(const std::filesystem::path& sysClassNet) {
    std::vector<ActiveInterface> found;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        core::trace(std::string("DesktopNetworkInfo: cannot list the network interfaces: ") +
                    std::strerror(errno));
        return found;
    }
    // Both flags must be set, so an interface that is up but not running is skipped.
    constexpr unsigned kActive = IFF_UP | IFF_RUNNING;
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        if (entry->ifa_name == nullptr || (entry->ifa_flags & kActive) != kActive ||
            (entry->ifa_flags & IFF_LOOPBACK) != 0)
            continue;
        const std::string name = entry->ifa_name;
        // One entry per address family and address; count the interface once.
        const bool seen = std::any_of(found.begin(), found.end(),
                                      [&](const ActiveInterface& i) { return i.name == name; });
        if (seen)
            continue;
        // The error_code overload reports a failed lookup as not wireless; an exception here would
        // skip freeifaddrs.
        std::error_code ec;
        found.push_back({name, std::filesystem::exists(sysClassNet / name / "wireless", ec)});
    }
    freeifaddrs(list);
    return found;
}

NetworkState readMachineNetwork(const std::filesystem::path& sysClassNet) {
    NetworkState state;
    // One wireless interface is enough for wifi: a wired and a wireless one together give
    // connected and wifi both true.
    for (const ActiveInterface& i : activeInterfaces(sysClassNet)) {
        state.connected = true;
        state.wifi = state.wifi || i.wireless;
    }
    return state;
}

DesktopNetworkInfo::DesktopNetworkInfo()
    : DesktopNetworkInfo([] { return readMachineNetwork(); }) {}

DesktopNetworkInfo::DesktopNetworkInfo(Reader reader, std::int64_t pollMs)
    : reader_(std::move(reader)), pollMs_(pollMs) {
    // Checked before the first reading below, as calling an empty std::function throws
    // bad_function_call.
    if (!reader_)
        throw core::ArgumentError("DesktopNetworkInfo: the network reader is empty");
    if (pollMs_ <= 0)
        throw core::ArgumentError("DesktopNetworkInfo: the poll period must be positive, not " +
                                  std::to_string(pollMs_) + " ms");
    state_ = reader_();
}

// Defined here because the header only forward-declares Timer, and unique_ptr needs the complete
// type to delete it.
DesktopNetworkInfo::~DesktopNetworkInfo() = default;

NetworkState DesktopNetworkInfo::refresh() {
    const NetworkState next = reader_();
    if (next != state_) {
        // Stored before firing, so a listener that calls state() sees the new value.
        state_ = next;
        onChange.fire(state_);
    }
    return state_;
}

void DesktopNetworkInfo::startWatching() {
    // A repeated call replaces the earlier timer, so at most one is held.
    timer_ = std::make_unique<core::Timer>(core::Timebase::scheduler(), pollMs_);
    timer_->onTick = [this] { refresh(); };
    timer_->start();
}

void DesktopNetworkInfo::stopWatching() {
    timer_.reset();
}

}  // namespace platform::native
