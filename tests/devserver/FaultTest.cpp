/*
 * Drives the loopback server's fault modes with real HTTP requests and checks what the client
 * gets, when it gets it, and how the server recovers. The fixture starts a server whose Spin gives
 * a fixed reply; a test sets a fault, posts a Spin and compares the outcome with that reply. Where
 * a request has to hang, it runs in a std::async task while the test thread waits for the server
 * to record it, then sends a resend or another action. Resends are told from new requests by their
 * msgId. The last test uses servers of its own to time stop().
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <thread>

#include "devserver/Actions.hpp"
#include "devserver/Peer.hpp"
#include "devserver/Server.hpp"

namespace devserver::test {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Rounds down to whole milliseconds, so a check for at least 300 cannot be met by 299.9. The
// steady clock keeps changes of the system time out of it.
long msSince(Clock::time_point start) {
    return static_cast<long>(
        std::chrono::duration_cast<milliseconds>(Clock::now() - start).count());
}

// The whole normal reply for msgId M1, spin()'s default id; a Spin with another id cannot be
// compared with it.
const std::string kSpinReply =
    "<ExecuteXml><action actionType=\"Spin\" msgId=\"M1\"><outcome "
    "win=\"0\"/></action></ExecuteXml>";

class Faults : public ::testing::Test {
  protected:
    void SetUp() override {
        registerDefaultActions(server);
        server.on("Spin", [](const Request&, pugi::xml_node action) {
            action.append_child("outcome").append_attribute("win") = "0";
        });
        port = server.start();
    }

    // The read timeout decides when the client gives up on a held request, so tests that hold one
    // for long pass a larger value, and those that want it abandoned a smaller one.
    httplib::Result spin(const std::string& msgId = "M1", int readTimeoutMs = 10000) {
        return post(server, "/ExecuteXml", envelope("ExecuteXml", "Spin", msgId), readTimeoutMs);
    }

    // Polls every 5 ms for up to 5 s. The condition is asked once more at the end, so it has to
    // stay true once it has become true.
    static bool eventually(const std::function<bool()>& condition) {
        auto deadline = Clock::now() + std::chrono::seconds(5);
        while (!condition() && Clock::now() < deadline) {
            std::this_thread::sleep_for(milliseconds(5));
        }
        return condition();
    }

    // Returns once the server has recorded n requests in all, answered or not, which is how a test
    // knows that a held request has arrived. On a timeout the assertion leaves only this helper,
    // and the test goes on with a failure noted.
    void waitForRequests(std::size_t n) {
        auto deadline = Clock::now() + std::chrono::seconds(5);
        while (server.requestCount() < n && Clock::now() < deadline) {
            std::this_thread::sleep_for(milliseconds(5));
        }
        ASSERT_GE(server.requestCount(), n);
    }

    Server server;
    int port = 0;
};

TEST_F(Faults, DelayAnswersLateWithTheNormalReply) {
    server.setFault("Spin", {Fault::Delay, 300});
    auto start = Clock::now();
    auto res = spin();
    ASSERT_TRUE(res);
    EXPECT_GE(msSince(start), 300);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(res->body, kSpinReply);
}

TEST_F(Faults, HttpStatusKeepsTheNormalBody) {
    // The fields are kind, delay in ms and HTTP status, so the 0 is there only to reach the
    // status.
    server.setFault("Spin", {Fault::HttpStatus, 0, 503});
    auto res = spin();
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 503);
    EXPECT_EQ(res->body, kSpinReply);
}

TEST_F(Faults, NotXmlAndNoActionBodies) {
    struct Case {
        Fault kind;
        std::string root, body;
    };
    for (const Case& c :
         {Case{Fault::NotXml, "ExecuteXml", "this is not xml <<<"},
          Case{Fault::NoAction, "ExecuteXml", "<ExecuteXml><xmlElement/></ExecuteXml>"},
          Case{Fault::NoAction, "PreExecuteXml", "<PreExecuteXml><xmlElement/></PreExecuteXml>"}}) {
        SCOPED_TRACE(c.body);
        // A count of 1 lets each case use up its own fault before the next is set.
        server.setFault("Spin", {c.kind}, 1);
        auto res = post(server, "/" + c.root, envelope(c.root, "Spin", "M1"));
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 200);
        EXPECT_EQ(res->body, c.body);
    }
}

TEST_F(Faults, CloseConnectionIsATransportFailure) {
    server.setFault("Spin", {Fault::CloseConnection});
    auto res = spin();
    EXPECT_FALSE(res);
    // A read error means the request went out and the connection broke while the reply was
    // awaited.
    EXPECT_EQ(res.error(), httplib::Error::Read);

    // On the wire: a length is declared and less than that arrives before the close.
    std::string body = envelope("ExecuteXml", "Spin", "M2");
    std::string raw = rawExchange(port, "POST /ExecuteXml HTTP/1.1\r\nHost: x\r\nContent-Length: " +
                                            std::to_string(body.size()) + "\r\n\r\n" + body);
    auto lengthAt = raw.find("Content-Length: ");
    ASSERT_NE(lengthAt, std::string::npos);
    // 16 is the length of "Content-Length: "; stoul stops at the carriage return after the digits.
    auto declared = std::stoul(raw.substr(lengthAt + 16));
    auto bodyAt = raw.find("\r\n\r\n");
    ASSERT_NE(bodyAt, std::string::npos);
    // The 4 is the blank line's \r\n\r\n, which leaves the count of body bytes that really came.
    EXPECT_LT(raw.size() - bodyAt - 4, declared);
}

TEST_F(Faults, NoAnswerHoldsTheRequestWhileOthersAreServed) {
    server.setFault("Spin", {Fault::NoAnswer});
    // The 800 ms timeout leaves time for the checks below while the request is held, and then has
    // the client give up by itself.
    auto held = std::async(std::launch::async, [&] { return spin("M1", 800); });
    waitForRequests(1);

    auto keepAlive = post(server, "/ExecuteXml", envelope("ExecuteXml", "KeepAlive"));
    ASSERT_TRUE(keepAlive);
    EXPECT_EQ(keepAlive->status, 200);

    // Polled, because a request may be recorded a moment before it counts as held.
    EXPECT_TRUE(eventually([&] { return server.heldCount() == 1; })) << "only the held one";

    auto res = held.get();
    EXPECT_FALSE(res);
    EXPECT_EQ(res.error(), httplib::Error::Read);
    EXPECT_EQ(server.requests()[0].msgId, "M1");
    // The client gave up and closed: nothing is held for it any more.
    EXPECT_TRUE(eventually([&] { return server.heldCount() == 0; }));
}

TEST_F(Faults, AnswerTwiceAnswersTheRequestAndItsResendAlike) {
    server.setFault("Spin", {Fault::AnswerTwice}, 1);
    auto first = std::async(std::launch::async, [&] { return spin("M1"); });
    waitForRequests(1);
    // With no resend yet, 200 ms pass without an answer; the resend below is what releases it.
    EXPECT_EQ(first.wait_for(milliseconds(200)), std::future_status::timeout);

    auto resend = spin("M1");
    auto original = first.get();
    ASSERT_TRUE(resend);
    ASSERT_TRUE(original);
    EXPECT_EQ(original->body, kSpinReply);
    EXPECT_EQ(resend->body, original->body);
    // The resend is recorded as a request of its own, though both get the same reply.
    EXPECT_EQ(server.requestCount(), 2u);
}

// The client resends after 7.5 s: the held request must still be there for it.
TEST_F(Faults, AnswerTwiceWaitsPastFiveSecondsForTheResendAndIgnoresOtherIds) {
    server.setFault("Spin", {Fault::AnswerTwice}, 1);
    // 20 s of read timeout, since the default 10 s would leave little room beyond the 5.5 s waited
    // below.
    auto first = std::async(std::launch::async, [&] { return spin("M1", 20000); });
    waitForRequests(1);

    // M1 has used up the single fault, so M2 is answered normally, and its arrival must not
    // release M1.
    auto other = spin("M2");
    ASSERT_TRUE(other);
    EXPECT_NE(other->body.find("msgId=\"M2\""), std::string::npos);
    EXPECT_EQ(first.wait_for(std::chrono::milliseconds(5500)), std::future_status::timeout);

    auto resend = spin("M1");
    auto original = first.get();
    ASSERT_TRUE(resend);
    ASSERT_TRUE(original);
    EXPECT_EQ(original->body, kSpinReply);
    EXPECT_EQ(resend->body, kSpinReply);
}

TEST_F(Faults, AnswerTwiceAnswersAloneWhenNoResendComes) {
    // For this mode the delay is how long to wait for a resend; after 300 ms without one the
    // original is answered anyway.
    server.setFault("Spin", {Fault::AnswerTwice, 300}, 1);
    auto start = Clock::now();
    auto original = spin("M1");
    ASSERT_TRUE(original);
    EXPECT_EQ(original->body, kSpinReply);
    EXPECT_GE(msSince(start), 300);
}

TEST_F(Faults, AnswerLateCrossesTheResendWhichIsAnsweredAtOnce) {
    int handled = 0;
    // Takes the place of the fixture's handler with the same reply, but counts how often it runs.
    server.on("Spin", [&](const Request&, pugi::xml_node action) {
        ++handled;
        action.append_child("outcome").append_attribute("win") = "0";
    });
    server.setFault("Spin", {Fault::AnswerLate, 1500}, 1);
    auto start = Clock::now();
    auto first = std::async(std::launch::async, [&] { return spin("M1"); });
    waitForRequests(1);

    auto resend = spin("M1");
    ASSERT_TRUE(resend);
    EXPECT_EQ(resend->body, kSpinReply);
    // Well under the 1500 ms of the fault, so the resend cannot have waited for the original's
    // late answer.
    EXPECT_LT(msSince(start), 1000);
    EXPECT_EQ(first.wait_for(milliseconds(0)), std::future_status::timeout) << "not yet";

    auto original = first.get();
    ASSERT_TRUE(original);
    EXPECT_EQ(original->body, kSpinReply);
    EXPECT_GE(msSince(start), 1500);
    // The handler ran once for two requests: the resend got the reply already made for M1, so a
    // spin is not played twice.
    EXPECT_EQ(handled, 1) << "one reply, given twice";
}

TEST_F(Faults, FaultsAreCountedPerActionAndNextFaultComesFirst) {
    auto faulted = [&](const std::string& action) {
        auto res = post(server, "/ExecuteXml", envelope("ExecuteXml", action, "X"));
        return res && res->body == "this is not xml <<<";
    };
    server.setFault("Spin", {Fault::NotXml}, 2);
    EXPECT_FALSE(faulted("KeepAlive"));
    EXPECT_TRUE(faulted("Spin"));
    EXPECT_TRUE(faulted("Spin"));
    EXPECT_FALSE(faulted("Spin"));
    // Let through first: a fault can fall on a later request of the action.
    server.setFault("Spin", {Fault::NotXml}, 1, 2);
    EXPECT_FALSE(faulted("KeepAlive"));
    EXPECT_FALSE(faulted("Spin"));
    EXPECT_FALSE(faulted("Spin"));
    EXPECT_TRUE(faulted("Spin"));
    EXPECT_FALSE(faulted("Spin"));

    // Without a count the fault stands until it is cleared, so it is still there after the
    // once-only fault has gone first.
    server.setFault("Spin", {Fault::HttpStatus, 0, 502});
    server.setNextFault({Fault::NotXml});
    EXPECT_TRUE(faulted("Spin"));  // the once-only fault wins and is used up
    auto res = spin();
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 502);
    res = spin();
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 502);  // -1: always

    server.setNextFault({Fault::NotXml});
    EXPECT_TRUE(faulted("KeepAlive"));  // of any action
    server.setNextFault({Fault::NotXml});
    // Drops both the waiting once-only fault and the standing 502 on Spin, as the two requests
    // below show.
    server.clearFaults();
    EXPECT_FALSE(faulted("KeepAlive"));
    res = spin();
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
}

TEST_F(Faults, StopIsPromptWhateverIsHeld) {
    struct Case {
        const char* name;
        FaultMode mode;
    };
    // The last case has an empty mode, which is Fault::None: its request is answered, and only the
    // open connection is left for stop() to deal with.
    for (const Case& c :
         {Case{"no answer", {Fault::NoAnswer}}, Case{"long delay", {Fault::Delay, 60000}},
          Case{"answer twice", {Fault::AnswerTwice}}, Case{"answer late", {Fault::AnswerLate}},
          Case{"idle kept-alive connection", {}}}) {
        SCOPED_TRACE(c.name);
        // A server for each case, so that stop() meets just the one kind of held work.
        Server local;
        local.on("Spin", [](const Request&, pugi::xml_node) {});
        local.setFault("Spin", c.mode);
        local.start();
        httplib::Client client(local.rootUrl());
        client.set_keep_alive(true);
        auto call = std::async(std::launch::async, [&] {
            return client.Post("/ExecuteXml", envelope("ExecuteXml", "Spin", "M1"), "text/xml");
        });
        auto deadline = Clock::now() + std::chrono::seconds(5);
        // stop() must come after the request has reached the server, or there would be nothing
        // held to time.
        while (local.requestCount() == 0 && Clock::now() < deadline) {
            std::this_thread::sleep_for(milliseconds(5));
        }
        if (c.mode.kind == Fault::None) {
            ASSERT_TRUE(call.get());  // answered; the connection now idles in keep-alive
        }
        auto start = Clock::now();
        local.stop();
        // The delay case would hold its request for 60 s, so stopping within 1 s shows that stop()
        // does not wait it out.
        EXPECT_LT(msSince(start), 1000);
        if (c.mode.kind != Fault::None) {
            // The held request ends without a response; get() also waits for the task, so it is
            // finished before the client and server go.
            EXPECT_FALSE(call.get());
        }
    }
}

}  // namespace
}  // namespace devserver::test
