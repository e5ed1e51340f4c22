#include "kx7/zorvek/lobbyCore/model/KeepAliveModel.hpp"

#include <algorithm>

#include "vuvizodizav/events/ServiceErrorEvent.hpp"
#include "vuvizodizav/net/IService.hpp"

namespace kx7::zorvek::lobbyCore::model {

using vuvizodizav::events::ServiceErrorEvent;

namespace {
constexpr int kAheadOfOthers = 1000;
}  // namespace

KeepAliveModel::KeepAliveModel(platform::inject::Injector& in)
    : mUpdateKeepAliveStatus(in.getInstance<signal::UpdateKeepAliveStatus>()) {
    // Contexts without a lobby transport (tools, some tests) keep the buffer by the updates
    // alone.
    if (!in.satisfies<vuvizodizav::net::IService>()) {
        return;
    }
    auto transport = in.getInstance<vuvizodizav::net::IService>();
    auto listener = [this](platform::core::Event& e) { onTransportError(e); };
    // Ahead of every other listener: one of them may send the request again (a retry as the
    // failure is relayed), and that send must find the request gone and put it back.
    mRetryErrorListener = transport->addEventListener(ServiceErrorEvent::SERVICE_RETRY_ERROR,
                                                      listener, kAheadOfOthers);
    mServiceErrorListener =
        transport->addEventListener(ServiceErrorEvent::SERVICE_ERROR, listener, kAheadOfOthers);
}

KeepAliveModel::~KeepAliveModel() = default;

void KeepAliveModel::triggerKeepAliveTimer() {
    if (!mUpdateKeepAliveAfterLogin) {
        return;
    }
    mKeepAliveInTrigger = true;
    if (!mToStartKeepAliveTimer) {
        mToStartKeepAliveTimer = std::make_unique<platform::core::Timer>(
            platform::core::Timebase::scheduler(), START_DELAY_MS, 1);
        // Runs out even when a login has started meanwhile: only resetVariablesAfterLogin
        // stops the service then.
        mToStartKeepAliveTimer->onComplete = [this] { mUpdateKeepAliveStatus->dispatch(true); };
    }
    mToStartKeepAliveTimer->reset();
    mToStartKeepAliveTimer->start();
}

void KeepAliveModel::stopKeepAlive() {
    if (!mUpdateKeepAliveAfterLogin) {
        return;
    }
    mKeepAliveInTrigger = false;
    mUpdateKeepAliveStatus->dispatch(false);
    if (mToStartKeepAliveTimer) {
        mToStartKeepAliveTimer->reset();
    }
}

void KeepAliveModel::updateRequestBuffer(const std::string& requestType, const std::string& msgId) {
    const auto held = std::find(mRequestBuffer.begin(), mRequestBuffer.end(), msgId);
    if (requestType == SEND) {
        // A resend carries the id of its first send.
        if (held == mRequestBuffer.end()) {
            mRequestBuffer.push_back(msgId);
        }
    } else if (requestType == RECEIVED) {
        if (held != mRequestBuffer.end()) {
            mRequestBuffer.erase(held);
        }
    }
    if (mRequestBuffer.empty() && !mKeepAliveInTrigger) {
        triggerKeepAliveTimer();
    } else if (mKeepAliveInTrigger) {
        stopKeepAlive();
    }
}

void KeepAliveModel::onTransportError(platform::core::Event& event) {
    const auto* error = dynamic_cast<ServiceErrorEvent*>(&event);
    const auto* data = error ? error->messageData() : nullptr;
    if (!data || data->id.empty()) {
        return;
    }
    // Only a request the buffer waits for: an unknown id must not disarm a running keep-alive.
    if (std::find(mRequestBuffer.begin(), mRequestBuffer.end(), data->id) == mRequestBuffer.end()) {
        return;
    }
    updateRequestBuffer(RECEIVED, data->id);
}

}  // namespace kx7::zorvek::lobbyCore::model
