#pragma once

#include "platform/runtime/CallbackList.hpp"

namespace platform::native {

struct NetworkState {
    bool connected = false;  // at least one active interface besides loopback
    bool wifi = false;       // one of them is a wireless interface
    bool operator==(const NetworkState&) const = default;
};

// The device's network connection as last read; onChange fires each time a reading differs
// from the one before.
class INetworkInfo {
  public:
    virtual ~INetworkInfo() = default;

    virtual NetworkState state() const = 0;
    bool isConnected() const { return state().connected; }
    bool isConnectedWifi() const { return state().wifi; }

    // Reads the device now; fires onChange (after storing the reading) when it changed.
    virtual NetworkState refresh() = 0;

    runtime::CallbackList<const NetworkState&> onChange;
};

// The network is whatever the test says; setState notifies at once, refresh() reads it back.
class FakeNetworkInfo final : public INetworkInfo {
  public:
    explicit FakeNetworkInfo(NetworkState initial = {true, true}) : state_(initial) {}

    NetworkState state() const override { return state_; }
    NetworkState refresh() override {
        ++refreshCalls;
        return state_;
    }
    void setState(NetworkState next) {
        if (next == state_)
            return;
        state_ = next;
        onChange.fire(state_);
    }

    int refreshCalls = 0;

  private:
    NetworkState state_;
};

}  // namespace platform::native
