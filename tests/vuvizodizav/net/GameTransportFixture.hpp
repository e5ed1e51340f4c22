/*
 * Sets up a complete loopback for transport tests and compares the XML it carries. SetUp prepares
 * fresh local stores and a running server, whose address goes into the fake model; a test then
 * stores values, calls bind, sends, and waits with serverGot. TearDown undoes the binding and
 * clears the shared objects, as these outlive the fixture. The xmlDifference functions report the
 * first mismatch as a readable path.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "devserver/Actions.hpp"
#include "devserver/Server.hpp"
#include "platform/runtime/AppFiles.hpp"
#include "platform/runtime/LocalStore.hpp"
#include "support/ManualTime.hpp"
#include "vuvizodizav/net/BasicMessage.hpp"
#include "vuvizodizav/net/GameFakes.hpp"
#include "vuvizodizav/net/TransportSettings.hpp"
#include "vuvizodizav/net/TransportSupport.hpp"
#include "vuvizodizav/net/WebServiceWrapper.hpp"
#include "vuvizodizav/utils/Buffer.hpp"

namespace transport_test {

// A game bound to the game transport, with the loopback server as its service URL and a
// storage folder of its own for the local stores.
class GameTransport : public ::testing::Test {
  protected:
    void SetUp() override {
        // Counts the tests within the process; with the process id it keeps folders apart both
        // between tests and between parallel runs, as in transport-stores-4242-1 and then -2.
        static int run = 0;
        storage = std::filesystem::temp_directory_path() /
                  ("transport-stores-" + std::to_string(::getpid()) + "-" + std::to_string(++run));
        std::filesystem::create_directories(storage);
        platform::runtime::AppFiles::setStorageFolder(storage);
        // Without this, stores cached by an earlier test could be served instead of the new
        // folder's.
        platform::runtime::LocalStore::resetCacheForTests();

        server.start(0);
        devserver::registerDefaultActions(server);
        // The address is read from the started server, and the model needs it before bind.
        model->serviceURL_ = server.rootUrl();
    }
    void TearDown() override {
        // The wrapper goes first, while the server still runs and the controller it was given
        // still exists.
        wrapper->destroy();
        vuvizodizav::net::BasicMessage::instance()->destroy();
        vuvizodizav::utils::Buffer::empty();
        vuvizodizav::net::TransportSettings::reset();
        server.stop();
        platform::runtime::LocalStore::resetCacheForTests();
        // With an error code remove_all reports failure instead of throwing, so leftover files do
        // not fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(storage, ignored);
    }

    // The name serves twice, as the store's name and as the key inside it.
    static void store(const std::string& name, const std::string& value) {
        platform::runtime::LocalStore::get(name)->set(name, value);
    }
    // Left to the test, so it can fill stores and model fields first. The controller is passed by
    // address and belongs to the fixture.
    void bind() { wrapper->initService(model, &controller); }
    // Waits until the server has received n requests in all.
    bool serverGot(std::size_t n) {
        return pumpUntil([&] { return server.requestCount() >= n; });
    }

    // Members are built in this order and destroyed in reverse, so the time and the log capture
    // exist before the server and outlast it.
    support::ManualTime time{1'700'000'000'000};
    LogCapture log;
    devserver::Server server;
    std::filesystem::path storage;
    std::shared_ptr<FakeTestGame> model = std::make_shared<FakeTestGame>();
    FakeController controller;
    std::shared_ptr<vuvizodizav::net::WebServiceWrapper> wrapper =
        vuvizodizav::net::WebServiceWrapper::instance();
};

// Compares two XML trees node by node: names, attributes in their order ("*" in the expected
// value accepts any non-empty value), texts and children. Gives the first difference, or "".
inline std::string xmlDifference(pugi::xml_node expected, pugi::xml_node actual,
                                 const std::string& path = "") {
    // Grows with each level, giving messages such as "/ExecuteXml/xmlElement/action@vers: '1',
    // expected '1.11.1'".
    std::string here = path + "/" + expected.name();
    if (expected.type() != actual.type())
        return here + ": node kinds differ";
    if (expected.type() == pugi::node_pcdata)
        return std::string(expected.value()) == actual.value()
                   ? ""
                   : here + ": text '" + actual.value() + "', expected '" + expected.value() + "'";
    if (std::string(expected.name()) != actual.name())
        return path + ": element <" + actual.name() + ">, expected <" + expected.name() + ">";
    // Both lists advance together, so the same attributes in another order count as a difference.
    auto ea = expected.attributes_begin(), aa = actual.attributes_begin();
    for (; ea != expected.attributes_end(); ++ea, ++aa) {
        // Checked before aa is read, as the actual element may have fewer attributes.
        if (aa == actual.attributes_end())
            return here + ": missing attribute " + ea->name();
        if (std::string(ea->name()) != aa->name())
            return here + ": attribute " + aa->name() + " where " + ea->name() + " was expected";
        bool any = std::string(ea->value()) == "*";
        if (any ? std::string(aa->value()).empty() : std::string(ea->value()) != aa->value())
            return here + "@" + ea->name() + ": '" + aa->value() + "', expected '" + ea->value() +
                   "'";
    }
    // The loop ends with the expected attributes, so extra ones show up just here; children are
    // handled the same way below.
    if (aa != actual.attributes_end())
        return here + ": extra attribute " + aa->name();
    auto ec = expected.first_child(), ac = actual.first_child();
    for (; ec; ec = ec.next_sibling(), ac = ac.next_sibling()) {
        if (!ac)
            return here + ": missing child <" + ec.name() + ">";
        if (auto d = xmlDifference(ec, ac, here); !d.empty())
            return d;
    }
    if (ac)
        return here + ": extra child <" + ac.name() + ">";
    return "";
}

// A text that does not parse gives a message too, so "" always means two parsed, matching trees.
// The comparison starts at the root elements and ignores whatever stands outside them.
inline std::string xmlDifference(const std::string& expected, const std::string& actual) {
    pugi::xml_document e, a;
    if (!e.load_string(expected.c_str()))
        return "expected XML does not parse: " + expected;
    if (!a.load_string(actual.c_str()))
        return "actual XML does not parse: " + actual;
    return xmlDifference(e.document_element(), a.document_element());
}

}  // namespace transport_test
