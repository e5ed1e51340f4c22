/*
 * Gives framework tests a clean start and a way to watch what happens. EventLog and TraceLog
 * collect dispatched event types and trace lines, xml turns literals into documents, and
 * clearFramework tears down the shared instances so that the next test can create its own.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "platform/core/EventDispatcher.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Xml.hpp"
#include "vuvizodizav/ITest.hpp"
#include "vuvizodizav/mvc/Controller.hpp"
#include "vuvizodizav/mvc/Model.hpp"
#include "vuvizodizav/net/BasicMessage.hpp"
#include "vuvizodizav/net/WebServiceWrapper.hpp"
#include "vuvizodizav/utils/Buffer.hpp"

namespace framework_test {

// The marker that may clear the framework singletons.
struct Tester : vuvizodizav::ITest {};

// Records the types of the events dispatched on a dispatcher, in order.
class EventLog {
  public:
    // Each listener captures this, so the log has to stay where it was built; in a copied or moved
    // log they would still write to the old object.
    EventLog(platform::core::EventDispatcher& target, std::vector<std::string> types) {
        for (const std::string& type : types)
            connections_.emplace_back(target.addEventListener(
                type, [this](platform::core::Event& e) { seen.push_back(e.type()); }));
    }
    std::vector<std::string> seen;

  private:
    // Declared after seen, so it is destroyed before it.
    std::vector<platform::core::ScopedConnection> connections_;
};

// Trace lines written while it lives.
class TraceLog {
  public:
    TraceLog() {
        // Lines on a named channel are skipped. The destructor sets an empty sink and does not put
        // back an earlier one.
        platform::core::setLogSink([this](std::string_view channel, std::string_view line) {
            if (channel.empty())
                lines.emplace_back(line);
        });
    }
    ~TraceLog() { platform::core::setLogSink({}); }
    bool has(const std::string& text) const {
        for (const auto& line : lines)
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }
    std::vector<std::string> lines;
};

inline std::shared_ptr<pugi::xml_document> xml(const std::string& text) {
    auto parsed = platform::core::Xml::parse(text);
    // A failed parse marks the test as failed but does not stop it.
    EXPECT_TRUE(parsed) << parsed.error << " in " << text;
    return parsed.document;
}

// Leaves no current model, controller, transport binding or buffer entry behind.
inline void clearFramework() {
    Tester tester;
    // The null checks let this run when a test has already destroyed its model.
    if (auto controller = vuvizodizav::mvc::Controller::instance())
        controller->destroy();
    vuvizodizav::mvc::Controller::destroy(tester);
    if (auto model = vuvizodizav::mvc::Model::instance())
        model->destroy();
    vuvizodizav::mvc::Model::destroy(tester);
    vuvizodizav::net::WebServiceWrapper::instance()->destroy();
    vuvizodizav::net::WebServiceWrapper::destroy(tester);
    vuvizodizav::net::BasicMessage::destroy(tester);
    vuvizodizav::utils::Buffer::empty();
}

}  // namespace framework_test
