#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/UrlLoader.hpp"
#include "vuvizodizav/net/IService.hpp"
#include "vuvizodizav/net/MessageUIDPool.hpp"

namespace vuvizodizav::net {

// Posts requests to rootURL + a relative path, gives each tracked one a message id, checks and
// resends it on timers and delivers each reply once. Hold it in a shared_ptr: the timers of a
// pending request keep it alive, so a dropped transport still resends to its limit.
class WebService : public IService, public std::enable_shared_from_this<WebService> {
  public:
    static constexpr int MAX_RESENDS = 3;

    explicit WebService(std::string rootURL, std::optional<Header> defaultHeader = std::nullopt,
                        std::string requestMethod = "POST");
    ~WebService() override;

    void send(std::shared_ptr<Message> message, const std::string& relativePath = "",
              int count = 0) override;
    const std::string& rootURL() const override { return rootURL_; }
    void setRootURL(const std::string& value) override;
    const Header& defaultHeader() const override { return defaultHeader_; }
    const std::string& requestMethod() const override { return requestMethod_; }
    void retryMessage(const std::string& msgId) override;
    void requestResendPendingMessages() override;
    void cancelMessage(const std::string& msgId) override;
    void setGUID(const std::string& value) override;
    const std::string& gUID() const { return gUID_; }

    const MessageUIDPool& pool() const { return pool_; }

  protected:
    // Starts the HTTP load of one request; throws when the platform refuses it. Tools that feed
    // replies without a network replace it. The request object is reused by the next send, so
    // this must copy what it keeps and must not send.
    virtual void startLoad(const platform::net::UrlRequest& request);

    // What a finished load reports.
    void handleReply(const std::string& body);
    void handleStatus(int status);
    // id: the tracked request whose load failed, "" when none; it goes with the error event.
    void handleFailure(const std::string& text, const std::string& id = "");

  private:
    // text: the content already serialised by the caller, used when it still holds.
    void post(std::shared_ptr<Message> message, const std::string& relativePath, int count,
              bool resend, std::string* text = nullptr);
    bool heard(const char* type) const;
    void startTimers(const std::string& id);
    void checkStep(const std::string& id);
    void resendStep(const std::string& id);
    void retire(platform::net::UrlLoader* loader);
    // Ends all but the newest load of a request given up, so that its sockets do not pile up;
    // the newest may still bring a late reply until its stall limit.
    void closeOlderLoads(const std::string& id);

    std::string rootURL_;
    Header defaultHeader_;
    std::string requestMethod_;
    std::string gUID_;
    MessageUIDPool pool_;
    platform::net::UrlRequest request_;
    // The tracked id of the request startLoad is given, "" for an untracked one.
    std::string loadingId_;

    struct Load {
        std::unique_ptr<platform::net::UrlLoader> loader;
        std::string id;  // the tracked request's, "" for an untracked one
        std::uint64_t order = 0;
    };
    std::uint64_t loadsStarted_ = 0;
    std::map<platform::net::UrlLoader*, Load> loads_;
};

}  // namespace vuvizodizav::net
