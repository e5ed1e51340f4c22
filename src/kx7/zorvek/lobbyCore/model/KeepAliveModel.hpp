#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kx7/zorvek/lobbyCore/signal/LoginSignals.hpp"
#include "platform/core/EventDispatcher.hpp"
#include "platform/core/Scheduler.hpp"
#include "platform/inject/Injector.hpp"

namespace vuvizodizav::net {
class IService;
}

namespace kx7::zorvek::lobbyCore::model {

// The ids of the lobby requests still waiting for their replies, and the arming of the
// keep-alive: while the user is logged in, it starts 4000 ms after the buffer was last found
// empty, and any later buffer update stops it again.
class KeepAliveModel {
  public:
    static constexpr std::int64_t START_DELAY_MS = 4000;
    static constexpr const char* SEND = "SEND";
    static constexpr const char* RECEIVED = "RECEIVED";

    explicit KeepAliveModel(platform::inject::Injector& in);
    ~KeepAliveModel();
    KeepAliveModel(const KeepAliveModel&) = delete;
    KeepAliveModel& operator=(const KeepAliveModel&) = delete;

    const std::vector<std::string>& requestBuffer() const { return mRequestBuffer; }
    void setRequestBuffer(std::vector<std::string> buffer) { mRequestBuffer = std::move(buffer); }
    void setUpdateKeepAliveAfterLogin(bool value) { mUpdateKeepAliveAfterLogin = value; }
    // Armed: the start delay is pending or the keep-alive runs.
    bool keepAliveInTrigger() const { return mKeepAliveInTrigger; }

    // Logged in only: arms and restarts the start delay from zero.
    void triggerKeepAliveTimer();
    // Logged in only: disarms, cancels the delay and stops the service.
    void stopKeepAlive();

    // "SEND" records the id once, "RECEIVED" forgets it; then an empty buffer arms a disarmed
    // keep-alive and any update disarms an armed one.
    void updateRequestBuffer(const std::string& requestType, const std::string& msgId);

  private:
    // A request the transport gave up on or failed to load will not be answered: it leaves the
    // buffer as if it had been, or the keep-alive would never be armed again.
    void onTransportError(platform::core::Event& event);

    std::shared_ptr<signal::UpdateKeepAliveStatus> mUpdateKeepAliveStatus;
    platform::core::ScopedConnection mRetryErrorListener;
    platform::core::ScopedConnection mServiceErrorListener;

    std::vector<std::string> mRequestBuffer;
    bool mUpdateKeepAliveAfterLogin = false;
    bool mKeepAliveInTrigger = false;
    std::unique_ptr<platform::core::Timer> mToStartKeepAliveTimer;
};

}  // namespace kx7::zorvek::lobbyCore::model
