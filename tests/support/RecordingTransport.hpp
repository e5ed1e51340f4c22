#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "vuvizodizav/events/ServiceErrorEvent.hpp"
#include "vuvizodizav/events/ServiceEvent.hpp"
#include "vuvizodizav/net/IService.hpp"
#include "vuvizodizav/net/Message.hpp"

namespace support {

// The transport as a test drives it: keeps the text and path of every request, and fires the
// replies, sent notices and errors the test hands in. Nothing goes out on its own.
class RecordingTransport : public vuvizodizav::net::IService {
  public:
    enum class Mode {
        Record,  // keeps each request as its sender built it
        // Also stamps a message id ("M1", "M2", ...) into each request and reports it sent, as
        // the real transport does; for listeners of the sent notices.
        StampAndReport,
    };

    explicit RecordingTransport(Mode mode = Mode::Record) : mode_(mode) {}

    void send(std::shared_ptr<vuvizodizav::net::Message> message, const std::string& path,
              int) override {
        if (mode_ == Mode::StampAndReport) {
            message->firstAction().append_attribute("msgId") =
                ("M" + std::to_string(sent.size() + 1)).c_str();
        }
        sent.push_back({message->toText(), path});
        if (mode_ == Mode::StampAndReport)
            reportSent(std::move(message));
    }
    const std::string& rootURL() const override { return root_; }
    void setRootURL(const std::string& value) override { root_ = value; }
    const vuvizodizav::net::Header& defaultHeader() const override { return header_; }
    const std::string& requestMethod() const override { return method_; }
    void retryMessage(const std::string&) override {}
    void requestResendPendingMessages() override {}
    void cancelMessage(const std::string&) override {}
    void setGUID(const std::string& value) override { guid = value; }

    void reportSent(std::shared_ptr<vuvizodizav::net::Message> message) {
        vuvizodizav::events::ServiceEvent event(
            vuvizodizav::events::ServiceEvent::requestSentType(), std::move(message));
        dispatchEvent(event);
    }
    void reply(const std::string& body) {
        vuvizodizav::events::ServiceEvent event(
            vuvizodizav::events::ServiceEvent::responseReceivedType(), body);
        dispatchEvent(event);
    }
    void fail(const platform::core::EventType& type,
              vuvizodizav::events::MessageErrorData data = {}) {
        vuvizodizav::events::ServiceErrorEvent event(type, "failed", data);
        dispatchEvent(event);
    }

    // Text and relative path of each request, oldest first.
    std::vector<std::pair<std::string, std::string>> sent;
    std::string guid;

  private:
    Mode mode_;
    std::string root_;
    std::string method_ = "POST";
    vuvizodizav::net::Header header_;
};

}  // namespace support
