/*
 * Runs a real WebService over HTTP against a loopback server and checks what becomes of requests
 * answered late, twice, wrongly or not at all. Two things move separately: time.advance fires the
 * transport's timers, while pumpUntil and pumpFor let posts go out and replies come in, so the
 * order of these calls is the scenario of a test. The outcome is read from the EventLog, from the
 * pool of pending ids and from the requests the server saw. The timings follow one cycle: a check
 * 4500 ms after a send, and the next step 3000 ms after the check.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <thread>

#include "devserver/Actions.hpp"
#include "devserver/Server.hpp"
#include "support/ManualTime.hpp"
#include "support/NetPump.hpp"
#include "vuvizodizav/net/TransportSupport.hpp"

namespace {

using namespace transport_test;
using devserver::Fault;
using devserver::FaultMode;
using vuvizodizav::net::WebService;

// Event times are compared as offsets from this start, so 1'700'000'007'500 reads as 7500 in the
// expectations.
constexpr std::int64_t kStart = 1'700'000'000'000;

// The real transport against the loopback server, on a manual clock: the test decides when
// timers fire and, by pumping the network, when replies arrive.
class LoopbackTransport : public ::testing::Test {
  protected:
    void SetUp() override {
        // The server starts first because the service takes its address from rootUrl() at
        // construction.
        server.start(0);
        devserver::registerDefaultActions(server);
        service = std::make_shared<WebService>(server.rootUrl());
        // The log subscribes to the service, so it can only be made once the service exists.
        events = std::make_unique<EventLog>(*service);
    }
    void TearDown() override { server.stop(); }

    // The id is stamped into the request during send, which is why it is read from the message
    // afterwards. Nothing is pumped here: the caller decides when the post may leave.
    std::string sendPlayerInfo() {
        auto m = request("GetPlayerInfo");
        service->send(m, "/ExecuteXml");
        return msgIdOf(*m);
    }
    // Waits for at least n, so one request too many does not hang the wait; tests that care about
    // the exact number check requestCount() as well.
    bool serverGot(std::size_t n) {
        return pumpUntil([&] { return server.requestCount() >= n; });
    }
    std::size_t replies() const { return events->of(ServiceEvent::RESPONSE_RECEIVED).size(); }
    // An id counts as pending for as long as the pool still finds a message under it.
    bool pending(const std::string& id) const { return service->pool().getMessage(id); }

    // Members are destroyed in reverse order: the event log goes before the service it listens to,
    // and the manual clock goes last, after everything that reads it.
    support::ManualTime time{kStart};
    LogCapture log;
    devserver::Server server;
    std::shared_ptr<WebService> service;
    std::unique_ptr<EventLog> events;
};

TEST_F(LoopbackTransport, UnansweredRequestIsResentThreeTimesThenReportedAndKeptPending) {
    server.setFault("GetPlayerInfo", FaultMode{Fault::NoAnswer});
    const std::string id = sendPlayerInfo();
    // Moving the clock alone would fire the timers without letting the posts out, and the older
    // loads would be closed before they reached the server. The pump lets the network run along
    // with the clock, so that all four sends arrive.
    support::NetPump pump{time};
    pump.watch(server);
    // The last step falls at 30'000, so 31'000 covers the whole sequence with a little to spare.
    pump.advance(31'000);

    // A resend comes 4500 + 3000 = 7500 ms after the send before it, so the third one leaves at 3
    // * 7500 = 22'500.
    EXPECT_EQ((std::vector<std::int64_t>{0, 7500, 15'000, 22'500}),
              events->timesOf(ServiceEvent::REQUEST_SENT, kStart));
    // Each check comes 4500 ms after its own send, for example 22'500 + 4500 = 27'000 for the
    // last.
    EXPECT_EQ((std::vector<std::int64_t>{4500, 12'000, 19'500, 27'000}),
              events->timesOf(ServiceErrorEvent::SERVICE_MESSAGE_NOT_RECEIVED_ERROR, kStart));
    std::vector<int> counts;
    for (const auto& e : events->of(ServiceErrorEvent::SERVICE_MESSAGE_NOT_RECEIVED_ERROR)) {
        counts.push_back(e.count);
        EXPECT_EQ(id, e.id);
    }
    // The count is the number of resends made so far, so the check on the first send reports 0.
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3}), counts);
    auto retry = events->of(ServiceErrorEvent::SERVICE_RETRY_ERROR);
    ASSERT_EQ(1u, retry.size());
    // The fourth send at 22'500 gets its full 7500 ms as well. At 30'000 the count is already 3,
    // so the error is dispatched in place of another resend.
    EXPECT_EQ(30'000, retry[0].atMs - kStart);
    EXPECT_EQ(3, retry[0].count);
    EXPECT_TRUE(pending(id));
    // Giving up closes the older loads; the newest may still bring a late reply.
    EXPECT_EQ(1u, platform::net::NetEngine::instance().active());

    // One first send and three resends reached the server, all under the same id.
    ASSERT_TRUE(serverGot(4));
    for (const auto& r : server.requests()) {
        EXPECT_EQ(id, r.msgId);
        EXPECT_EQ("/ExecuteXml", r.path);
    }
    EXPECT_EQ(3, log.count("[WebService] :: resending message ::"));
    // Silence is not a failed load: only the timer events report it.
    EXPECT_TRUE(events->of(ServiceErrorEvent::SERVICE_ERROR).empty());
}

TEST_F(LoopbackTransport, ReplyAfterTheCheckIsDeliveredAndStopsTheResend) {
    const std::string id = sendPlayerInfo();
    // 5000 lies past the check at 4500 and before the resend at 7500, so the request has been
    // reported missing but sent only once.
    time.advance(5000);  // the reply is only let in now
    ASSERT_EQ(1u, events->of(ServiceErrorEvent::SERVICE_MESSAGE_NOT_RECEIVED_ERROR).size());
    ASSERT_TRUE(pumpUntil([&] { return replies() == 1; }));
    EXPECT_FALSE(pending(id));

    // This brings the clock to 8000, past the 7500 at which a resend would have gone out.
    time.advance(3000);
    // A resend that was wrongly started would need the network to run before the server could
    // count it.
    pumpFor(50);
    EXPECT_EQ(1u, server.requestCount());
    EXPECT_EQ(1u, events->of(ServiceEvent::REQUEST_SENT).size());
}

TEST_F(LoopbackTransport, LateReplyAfterTheRetryErrorIsDeliveredAndTheOlderLoadsClosed) {
    // Nothing is pumped for 31 s: every post and every reply is late.
    const std::string id = sendPlayerInfo();
    // All four sends are started while the network stands still. Giving up closes three of them
    // unposted, which leaves one active load.
    time.advance(31'000);
    ASSERT_EQ(1u, events->of(ServiceErrorEvent::SERVICE_RETRY_ERROR).size());
    EXPECT_EQ(1u, platform::net::NetEngine::instance().active());

    ASSERT_TRUE(pumpUntil([&] { return replies() == 1; }));
    EXPECT_FALSE(pending(id));
    pumpFor(50);
    EXPECT_EQ(1u, server.requestCount()) << "only the newest send was still open";
    // One request reached the server, so there is no second reply to be dropped as repeated.
    EXPECT_EQ(0, log.count("[WebService] :: Message received REPEATED :: " + id));
}

// Two sends share one id. The first reply to arrive frees the id, so the next one finds nothing
// pending and is traced as repeated instead of being delivered.
TEST_F(LoopbackTransport, SecondAnswerToARequestAndItsResendIsDropped) {
    server.setFault("GetPlayerInfo", FaultMode{Fault::AnswerTwice}, 1);
    const std::string id = sendPlayerInfo();
    // The first request has to be at the server before the clock moves, because the 7500 ms step
    // then starts the resend.
    ASSERT_TRUE(serverGot(1));
    time.advance(7500);
    ASSERT_TRUE(pumpUntil(
        [&] { return log.count("[WebService] :: Message received REPEATED :: " + id) == 1; }));
    EXPECT_EQ(1u, replies());
    EXPECT_EQ(2u, server.requestCount());
}

TEST_F(LoopbackTransport, ReplyToACancelledRequestIsDropped) {
    const std::string id = sendPlayerInfo();
    // Cancelling forgets the id but does not stop the load: the request still goes out, and its
    // reply comes back to an id that is no longer pending.
    service->cancelMessage(id);
    ASSERT_TRUE(pumpUntil(
        [&] { return log.count("[WebService] :: Message received REPEATED :: " + id) == 1; }));
    time.advance(31'000);
    EXPECT_EQ(0u, replies());
    EXPECT_EQ(2u, events->size());  // accepted and sent only
}

TEST_F(LoopbackTransport, KeepAliveIsUntrackedAndEveryReplyIsDelivered) {
    // With a client id set, a tracked request would carry cId; the checks below show that a
    // KeepAlive goes without it.
    service->setGUID("device-1");
    for (int i = 0; i < 2; ++i)
        service->send(request("KeepAlive"), "/ExecuteXml");
    // Both replies count although neither has an id to match, so the rule that drops replies with
    // an unknown id does not apply to this action.
    ASSERT_TRUE(pumpUntil([&] { return replies() == 2; }));
    for (const auto& r : server.requests()) {
        EXPECT_EQ("", r.msgId);
        EXPECT_EQ(std::string::npos, r.body.find("delay="));
        EXPECT_EQ(std::string::npos, r.body.find("cId="));
    }
    EXPECT_EQ(0u, service->pool().poolSize());
    time.advance(31'000);
    EXPECT_EQ(6u, events->size());  // accepted, sent, received for each; no timer events
}

TEST_F(LoopbackTransport, EachServerFaultGivesItsEventAndLosesNoPendingRequest) {
    struct Case {
        const char* name;
        FaultMode fault;
        const char* event;  // what the fault leads to before any timer ("" for nothing)
        bool stillPending;
    };
    const std::vector<Case> cases = {
        {"late answer", {Fault::Delay, 100}, ServiceEvent::RESPONSE_RECEIVED, false},
        {"HTTP 500 with a reply",
         {Fault::HttpStatus, 0, 500},
         ServiceEvent::RESPONSE_RECEIVED,
         false},
        {"not XML", {Fault::NotXml}, "", true},
        {"no action element", {Fault::NoAction}, "", true},
        {"connection closed", {Fault::CloseConnection}, ServiceErrorEvent::SERVICE_ERROR, true},
        {"no answer", {Fault::NoAnswer}, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new service for each case starts with an empty pool, so no pending request is carried
        // over from the case before.
        auto s = std::make_shared<WebService>(server.rootUrl());
        EventLog seen(*s);
        server.setFault("GetPlayerInfo", c.fault, 1);
        // The server is shared by all the cases and its count keeps growing, so arrivals are
        // measured from here.
        const std::size_t before = server.requestCount();
        auto m = request("GetPlayerInfo");
        s->send(m, "/ExecuteXml");
        const std::string id = msgIdOf(*m);
        // The request must have arrived and its load must have ended, or the events would be read
        // too early. An unanswered load does not end by itself, so for that case arrival is
        // enough.
        ASSERT_TRUE(pumpUntil([&] {
            return server.requestCount() > before &&
                   (c.fault.kind == Fault::NoAnswer ||
                    platform::net::NetEngine::instance().active() == 0);
        }));
        pumpFor(20);

        std::vector<std::string> types;
        for (const auto& e : seen.events)
            if (e.type != ServiceEvent::REQUEST_ACCEPTED && e.type != ServiceEvent::REQUEST_SENT)
                types.push_back(e.type);
        // The dereference looks at the first character of the name: a case without an event name
        // expects an empty list.
        EXPECT_EQ(*c.event ? std::vector<std::string>{c.event} : std::vector<std::string>{}, types);
        EXPECT_EQ(c.stillPending, s->pool().getMessage(id) != nullptr);
        // A failed load names its request, so that the lobby can stop waiting for it.
        for (const auto& e : seen.of(ServiceErrorEvent::SERVICE_ERROR)) {
            EXPECT_EQ(id, e.id);
            EXPECT_EQ("GetPlayerInfo", e.responseActionType);
        }

        // A request still pending keeps its check timer.
        time.advance(4500);
        // An answered request has lost its check timer along with its id, so it gives no event
        // here.
        EXPECT_EQ(c.stillPending ? 1u : 0u,
                  seen.of(ServiceErrorEvent::SERVICE_MESSAGE_NOT_RECEIVED_ERROR).size());
        // This case's resend goes now; it must reach the server before the next case's fault
        // is set, or it would take that fault.
        time.advance(3000);
        // A pending request is at 4500 + 3000 = 7500 now and sends a second time. For an answered
        // one the first arrival already satisfies the wait.
        ASSERT_TRUE(pumpUntil(
            [&] { return server.requestCount() >= before + (c.stillPending ? 2u : 1u); }));
        server.clearFaults();
    }
    // The log spans all the cases, and one of them answers with 500. That status is traced even
    // though the reply is still delivered.
    EXPECT_EQ(1, log.count("[WebService] :: HTTP status :: 500"));
}

// A 100 MB reply was read whole (750 MB at the peak) and logged as one line: past the limit of a
// server reply the load fails, its request stays pending, and nothing long is logged.
TEST(TransportLimits, AReplyOverTheServerReplyLimitIsAFailedLoad) {
    support::ManualTime time{kStart};
    LogCapture log;
    httplib::Server http;
    http.Post("/ExecuteXml", [](const httplib::Request&, httplib::Response& res) {
        // The provider goes on running after this handler has returned, so the counter is shared
        // with it instead of living on the handler's stack.
        auto sent = std::make_shared<std::size_t>(0);
        // A chunked reply announces no length, so the client can only find out that it is too long
        // while reading it.
        res.set_chunked_content_provider("text/xml", [sent](std::size_t, httplib::DataSink& sink) {
            // The two tags take 3 + 4 = 7 bytes, so one block is exactly 65536 bytes. The 4194304
            // byte limit equals 64 blocks, while the full reply would be 1600.
            static const std::string block = "<a>" + std::string(64 * 1024 - 7, 'r') + "</a>";
            if (*sent >= (100u << 20)) {
                sink.done();
                return true;
            }
            *sent += block.size();
            return sink.write(block.data(), block.size());
        });
    });
    // Binding before the thread starts makes the port known here, in time for the service's root
    // address.
    const int port = http.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { http.listen_after_bind(); });
    // The stop() further down must meet a server that is already running, or the join could wait
    // forever.
    while (!http.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));

    auto service = std::make_shared<WebService>("http://127.0.0.1:" + std::to_string(port));
    EventLog events(*service);
    auto m = request("GetPlayerInfo");
    service->send(m, "/ExecuteXml");
    // The result is kept and asserted only after the join: an ASSERT returning from here would
    // destroy a joinable thread, which ends the whole program.
    const bool failed =
        pumpUntil([&] { return !events.of(ServiceErrorEvent::SERVICE_ERROR).empty(); }, 20000);
    http.stop();
    thread.join();
    ASSERT_TRUE(failed);
    // Taken by value because of() returns a temporary vector; a reference to its element would
    // dangle.
    const auto error = events.of(ServiceErrorEvent::SERVICE_ERROR)[0];
    EXPECT_NE(error.text.find("larger than the 4194304 bytes"), std::string::npos) << error.text;
    EXPECT_EQ(msgIdOf(*m), error.id);
    EXPECT_TRUE(events.of(ServiceEvent::RESPONSE_RECEIVED).empty());
    EXPECT_TRUE(service->pool().getMessage(msgIdOf(*m)));
    for (const auto& line : log.lines)
        EXPECT_LT(line.text.size(), 8192u);
}

}  // namespace
