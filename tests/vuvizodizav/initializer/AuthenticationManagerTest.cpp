/*
 * Checks how login credentials are read from an XML file in the application folder, and what is
 * reported when that fails. The fixture's read() attaches a listener for each outcome, starts the
 * load and pumps the event loop until one of them has fired. The outcome arrives as an event
 * rather than as a return value, so listeners must be attached before loadCredentials() and the
 * loop must run afterwards.
 */
#include <gtest/gtest.h>

#include "vuvizodizav/events/AuthenticationEvent.hpp"
#include "vuvizodizav/initializer/AuthenticationManager.hpp"
#include "vuvizodizav/initializer/ChainFixture.hpp"
#include "vuvizodizav/utils/Encrypt/PasswordDigest.hpp"

namespace {

using namespace chain_test;
using vuvizodizav::events::AuthenticationEvent;
using vuvizodizav::events::Credentials;
using vuvizodizav::initializer::AuthenticationManager;

// Takes the temporary application folder from the loopback fixture; its server plays no part in
// these tests.
class CredentialsFile : public LoopbackChain {
  protected:
    // Reads the file and gives the credentials, or the error text.
    std::pair<std::optional<Credentials>, std::string> read(AuthenticationManager& manager) {
        std::optional<Credentials> credentials;
        std::string error;
        auto a = manager.addEventListener(AuthenticationEvent::CREDIENTALS_READY,
                                          [&](platform::core::Event& e) {
                                              auto& ready = static_cast<AuthenticationEvent&>(e);
                                              credentials = *ready.credentials();
                                          });
        auto b = manager.addEventListener(
            InitializerErrorEvent::INITIALIZER_ERROR,
            [&](platform::core::Event& e) { error = static_cast<InitializerErrorEvent&>(e).text; });
        manager.loadCredentials();
        // Ends on either outcome, or after 2000 ms with both values still empty, which then fails
        // the caller's check instead of hanging the test.
        transport_test::pumpUntil([&] { return credentials || !error.empty(); }, 2000);
        return {credentials, error};
    }
};

TEST_F(CredentialsFile, GivesTheFirstEntrysNameAndPasswordDigest) {
    // The first entry lies one level deeper than the second, so it is found by document order and
    // not by depth. Its password holds a two-byte UTF-8 letter, to cover digests of text beyond
    // ASCII.
    writeAppFile("credientals.xml",
                 "<setup><env><credientals username=\"ann\" password=\"p\xC3\xA4ss\"/></env>"
                 "<credientals username=\"bob\" password=\"x\"/></setup>");
    AuthenticationManager manager;
    EXPECT_EQ("credientals.xml", manager.fileName());
    auto [credentials, error] = read(manager);
    ASSERT_TRUE(credentials) << error;
    EXPECT_EQ("ann", credentials->username);
    EXPECT_EQ(vuvizodizav::utils::Encrypt::passwordDigest("p\xC3\xA4ss"), credentials->password);
    EXPECT_EQ(24u, credentials->password.size());
    EXPECT_FALSE(manager.reading());
}

TEST_F(CredentialsFile, UnusableFilesAreReportedAsErrors) {
    writeAppFile("broken.xml", "<credientals username=");
    writeAppFile("empty.xml", "<setup/>");
    // In turn: no such file, XML that does not parse, XML without an entry, and a path that leaves
    // the application folder.
    for (const std::string name : {"missing.xml", "broken.xml", "empty.xml", "../outside.xml"}) {
        SCOPED_TRACE(name);
        AuthenticationManager manager(name);
        auto [credentials, error] = read(manager);
        EXPECT_FALSE(credentials);
        EXPECT_FALSE(error.empty());
    }
}

TEST_F(CredentialsFile, ASecondLoadWhileReadingDoesNothing) {
    writeAppFile("credientals.xml", "<credientals username=\"ann\" password=\"x\"/>");
    AuthenticationManager manager;
    int ready = 0;
    auto c = manager.addEventListener(AuthenticationEvent::CREDIENTALS_READY,
                                      [&](platform::core::Event&) { ++ready; });
    // Both calls come before the loop runs, so the second finds the first read still pending.
    manager.loadCredentials();
    manager.loadCredentials();
    transport_test::pumpFor(30);
    EXPECT_EQ(1, ready);

    // Disposed before the read ran: nothing arrives.
    manager.loadCredentials();
    manager.dispose();
    transport_test::pumpFor(30);
    EXPECT_EQ(1, ready);
}

}  // namespace
