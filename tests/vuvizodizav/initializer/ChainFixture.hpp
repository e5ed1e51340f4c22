/*
 * Gives the start-up tests a real HTTP round trip within one process: a loopback server with the
 * start-up actions, temporary folders, a transport to it and a log of what an initializer emits.
 * SetUp builds these and TearDown takes them down. A test writes files into the folders, attaches
 * a ChainLog to an initializer and pumps with runChain() until the chain completed or stopped.
 * What was sent is then read back from the server, and what was passed on from the log.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "devserver/Actions.hpp"
#include "devserver/GameActions.hpp"
#include "devserver/Server.hpp"
#include "platform/runtime/AppFiles.hpp"
#include "support/ManualTime.hpp"
#include "vuvizodizav/events/InitializerErrorEvent.hpp"
#include "vuvizodizav/events/InitializerEvent.hpp"
#include "vuvizodizav/initializer/InitializerData.hpp"
#include "vuvizodizav/net/TransportSupport.hpp"
#include "vuvizodizav/net/WebService.hpp"

namespace chain_test {

using vuvizodizav::events::InitializerErrorEvent;
using vuvizodizav::events::InitializerEvent;
using vuvizodizav::initializer::InitializedData;

// A slot configuration the loopback server serves for game 7 ("Demo").
inline std::string demoConfig(const std::string& slotgameType = "betPerLine") {
    // The figures differ on purpose-built lines so tests can tell their source: per-line bets 1
    // and 3, total bet 10, 20 lines and denomination 0.05. An empty game type gives an attribute
    // that is present but has no value.
    return "<gameConfig gameId=\"7\"><config type=\"Game\"><slotgame gameType=\"" + slotgameType +
           "\"><betPerLine min=\"1\"/><betPerLine min=\"3\"/><totalBet min=\"10\"/>"
           "<winLines numberOfLines=\"20\"/><denom>0.05</denom></slotgame></config></gameConfig>";
}

// What an initializer passed on, in order.
struct ChainLog {
    struct Entry {
        std::string type;
        std::string error;
        bool chainStopped = false;
        // The server's request count when the event arrived, which places events among requests. A
        // 0 means the event came before anything was sent.
        std::size_t requestsSoFar = 0;
    };
    std::vector<Entry> entries;
    std::optional<InitializedData> result;
    std::shared_ptr<const pugi::xml_document> config;
    std::vector<platform::core::ScopedConnection> connections;

    // The handlers keep this log's address and a reference to the server, so the log must stay
    // where it is while they are attached. Assigning a fresh ChainLog replaces the connections as
    // well; listen() is then needed again for the next initializer.
    void listen(platform::core::EventDispatcher& source, const devserver::Server& server) {
        for (const char* type :
             {InitializerEvent::CONFIG_AVAILABLE, InitializerEvent::INITIALIZATION_COMPLETE,
              InitializerErrorEvent::INITIALIZER_ERROR}) {
            connections.emplace_back(
                source.addEventListener(type, [this, &server](platform::core::Event& e) {
                    Entry entry{e.type(), "", false, server.requestCount()};
                    if (auto* error = dynamic_cast<InitializerErrorEvent*>(&e)) {
                        entry.error = error->text;
                        entry.chainStopped = error->chainStopped;
                    }
                    // The pointer form of any_cast gives null for another type instead of
                    // throwing, so one handler serves events with a result, a document or neither.
                    if (auto* data = std::any_cast<InitializedData>(&e.data))
                        result = *data;
                    using Doc = std::shared_ptr<const pugi::xml_document>;
                    if (auto* doc = std::any_cast<Doc>(&e.data))
                        config = *doc;
                    entries.push_back(entry);
                }));
        }
    }
    bool completed() const { return result.has_value(); }
    std::vector<std::string> errors() const {
        std::vector<std::string> out;
        for (const auto& e : entries)
            if (!e.error.empty())
                out.push_back(e.error);
        return out;
    }
    // True once an error was marked as ending the chain. Errors without that mark are logged while
    // the chain goes on, so errors() can be non-empty for a completed chain.
    bool stopped() const {
        for (const auto& e : entries)
            if (e.chainStopped)
                return true;
        return false;
    }
};

// The loopback server with the start-up actions, a configuration folder for it, an
// application folder of the test's own and a transport to the server, on a manual clock.
class LoopbackChain : public ::testing::Test {
  protected:
    // The folders must exist before the configuration is written, and the server must run before
    // its root URL is asked for.
    void SetUp() override {
        static int run = 0;
        // Process id and a running number keep the folder apart from those of parallel processes
        // and of earlier tests in this one.
        base = std::filesystem::temp_directory_path() /
               ("startup-chain-" + std::to_string(::getpid()) + "-" + std::to_string(++run));
        std::filesystem::create_directories(base / "app");
        std::filesystem::create_directories(base / "server");
        // The application folder is a process-wide setting, so the old value is kept for TearDown
        // to restore.
        previousAppFolder = platform::runtime::AppFiles::applicationFolder();
        platform::runtime::AppFiles::setApplicationFolder(base / "app");
        writeServerFile("Demo.en-GB.xml", demoConfig());
        devserver::registerDefaultActions(server);
        // The 777 comes back as the credits of a started game. The virtual call reaches a derived
        // fixture's answer because SetUp runs after construction.
        devserver::registerGameActions(server, {base / "server", 777, resumeOnStartPlay()});
        // Port 0 lets the system pick a free port.
        server.start(0);
        service = std::make_shared<vuvizodizav::net::WebService>(server.rootUrl());
    }
    void TearDown() override {
        server.stop();
        platform::runtime::AppFiles::setApplicationFolder(previousAppFolder);
        std::error_code ignored;
        std::filesystem::remove_all(base, ignored);
    }
    virtual bool resumeOnStartPlay() const { return false; }

    void writeServerFile(const std::string& name, const std::string& text) {
        std::ofstream(base / "server" / name) << text;
    }
    void writeAppFile(const std::string& name, const std::string& text) {
        std::filesystem::create_directories((base / "app" / name).parent_path());
        std::ofstream(base / "app" / name) << text;
    }

    // Pumps until the log completed or stopped (or a few seconds passed).
    bool runChain(const ChainLog& log, int timeoutMs = 5000) {
        // True for a stopped chain as well as a completed one, so callers still have to check
        // which it was.
        return transport_test::pumpUntil([&] { return log.completed() || log.stopped(); },
                                         timeoutMs);
    }
    // The posted requests, parsed.
    std::vector<std::shared_ptr<pugi::xml_document>> posted() const {
        // Nodes taken from a pugixml document point into it and documents cannot be copied, so
        // each is held by a shared pointer. Keep the returned vector alive while using its nodes.
        std::vector<std::shared_ptr<pugi::xml_document>> out;
        for (const auto& r : server.requests()) {
            auto doc = std::make_shared<pugi::xml_document>();
            doc->load_string(r.body.c_str());
            out.push_back(doc);
        }
        return out;
    }
    // A missing element gives a null node, on which further lookups yield null or empty values, so
    // a wrong envelope shows as a failed comparison and not as a crash.
    static pugi::xml_node actionOf(const pugi::xml_document& doc) {
        return doc.document_element().child("xmlElement").child("action");
    }
    static pugi::xml_node bodyOf(const pugi::xml_document& doc) {
        return actionOf(doc).child("messages").child("message").first_child();
    }
    // One line per request in order of arrival, such as "StartGame /ExecuteXml <ExecuteXml>":
    // action, path, root element.
    std::vector<std::string> postedActions() const {
        std::vector<std::string> out;
        for (const auto& r : server.requests())
            out.push_back(r.actionType + " " + r.path + " <" + r.rootName + ">");
        return out;
    }

    // Declared first, so the manual clock is in place before the members below are built and is
    // destroyed after them.
    support::ManualTime time{1'700'000'000'000};
    transport_test::LogCapture trace;
    std::filesystem::path base;
    std::filesystem::path previousAppFolder;
    devserver::Server server;
    std::shared_ptr<vuvizodizav::net::WebService> service;
};

}  // namespace chain_test
