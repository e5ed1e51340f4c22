/*
 * Drives the transport without a network: OfflineService records what would be posted, the tests
 * hand it replies and failures, and a manual clock fires its timers. Between them the tests fix
 * the life of a request: it is checked, stamped with an id, pooled, announced as accepted, loaded
 * and announced as sent, then checked after 4500 ms and resent after 7500 ms until a reply or a
 * cancel frees its id. Three automatic resends are allowed before a retry error, and the request
 * stays pending even then. Further tests cover what is sent untracked and what must stay out of
 * the logs.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/Errors.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Xml.hpp"
#include "support/ManualTime.hpp"
#include "vuvizodizav/errors/ServiceError.hpp"
#include "vuvizodizav/net/HeaderVersion.hpp"
#include "vuvizodizav/net/MessageUIDPool.hpp"
#include "vuvizodizav/net/TransportSupport.hpp"

namespace {

using namespace transport_test;
using vuvizodizav::errors::ServiceError;
using vuvizodizav::net::Header;
using vuvizodizav::net::HeaderVersion;
using vuvizodizav::net::Message;
using vuvizodizav::net::MessageUIDPool;

// Ids are made from the clock, so a fixed start makes them predictable: the first id of a test is
// encodeId(kStart).
constexpr std::int64_t kStart = 1'700'000'000'000;
// Only compared as text: OfflineService opens no connection, so nothing has to listen there.
constexpr const char* kRoot = "http://127.0.0.1:9/casino";

class OfflineTransport : public ::testing::Test {
  protected:
    // The clock is declared first so that it is in place before the service and the log are built,
    // and is removed after both are gone.
    support::ManualTime time{kStart};
    LogCapture log;
    std::shared_ptr<OfflineService> service = std::make_shared<OfflineService>(kRoot);
    EventLog events{*service};

    // Copies the ids in the pool's own order, so a list taken before a change can be compared with
    // one taken after it.
    std::vector<std::string> pendingIds() const {
        const auto& ids = service->pool().pendingIds();
        return {ids.begin(), ids.end()};
    }
};

TEST_F(OfflineTransport, RejectedSendsPoolAndPostNothing) {
    struct Case {
        const char* name;
        int version;
        std::shared_ptr<Message> message;
        std::string error;
    };
    // Text is refused under the XML versions, and XML is refused under numbers that are no known
    // version. A missing message has an error type of its own.
    const std::vector<Case> cases = {
        {"no message", 1, nullptr, "No message defined"},
        {"text under SOAP11", HeaderVersion::SOAP11, std::make_shared<Message>(std::string("x")),
         ServiceError::E_MESSAGE_CONTENT_INVALID},
        {"text under CUSTOM_XML", HeaderVersion::CUSTOM_XML,
         std::make_shared<Message>(std::string("x")), ServiceError::E_MESSAGE_CONTENT_INVALID},
        {"XML under version 0", 0, request("GetPlayerInfo"),
         ServiceError::E_MESSAGE_CONTENT_INVALID},
        {"XML under version 5", 5, request("GetPlayerInfo"),
         ServiceError::E_MESSAGE_CONTENT_INVALID},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = std::make_shared<OfflineService>(kRoot, Header(c.version));
        EventLog seen(*s);
        try {
            s->send(c.message, "/ExecuteXML");
            // Reached only if send accepted the message; FAIL leaves the test, so the cases after
            // it are not run.
            FAIL() << "send did not throw";
        } catch (const platform::core::ArgumentError& e) {
            EXPECT_EQ(c.error, e.what());
            // ArgumentError is reserved for the missing message; a bad combination of version and
            // content must come as ServiceError.
            EXPECT_EQ(nullptr, c.message);
        } catch (const ServiceError& e) {
            EXPECT_EQ(c.error, e.what());
        }
        // Refusal has to come before any side effect: nothing posted, nothing pooled and no event,
        // not even the accepted one.
        EXPECT_TRUE(s->posted.empty());
        EXPECT_EQ(0u, s->pool().poolSize());
        EXPECT_EQ(0u, seen.size());
        // The caller's document must come back unstamped. Text messages are skipped because they
        // have no action element to look at.
        if (c.message && c.message->isXml()) {
            EXPECT_EQ("", msgIdOf(*c.message));
        }
    }
    // The log covers the whole loop: versions 0 and 5 give one line each, while text under a known
    // version gives none.
    EXPECT_EQ(2, log.count("no header version found"));
}

TEST_F(OfflineTransport, PostsCompactBodyWithTheVersionsHeadersInOrder) {
    struct Case {
        int version;
        const char* contentType;
    };
    for (const Case c :
         {Case{HeaderVersion::SOAP11, "text/xml"}, Case{HeaderVersion::SOAP12, "text/soap+xml"},
          Case{HeaderVersion::CUSTOM_XML, "text/xml"},
          Case{HeaderVersion::PLAIN_TEXT, "text/plain"}}) {
        SCOPED_TRACE(c.version);
        // Whatever requestMethod says, requests are posted.
        auto s = std::make_shared<OfflineService>(kRoot, Header(c.version), "GET");
        auto doc = std::make_shared<pugi::xml_document>();
        // The line breaks and indents are there to be lost: the posted body below has none between
        // its elements.
        doc->load_string(
            "<ExecuteXML>\n  <xmlElement>\n    <action actionType=\"GetConfig\"/>\n"
            "  </xmlElement>\n</ExecuteXML>\n");
        s->send(std::make_shared<Message>(doc), "/ExecuteXML");
        ASSERT_EQ(1u, s->posted.size());
        const auto& r = s->posted[0];
        EXPECT_EQ(std::string(kRoot) + "/ExecuteXML", r.url);
        EXPECT_EQ("POST", r.method);
        EXPECT_EQ("GET", s->requestMethod());
        // Compared as a vector, so the order of the headers counts as well as their values.
        const std::vector<std::pair<std::string, std::string>> headers = {
            {"Cache-Control", "no-store, no-cache, must-revalidate"},
            {"Content-Type", c.contentType},
            {"pragma", "no-cache"},
            {"Expires", "Thu, 01 Jan 1970 00:00:00 GMT, -1"}};
        EXPECT_EQ(headers, r.headers);
        // Stamping changed the document itself, so a second Message around the same document reads
        // the id that was sent.
        std::string id = msgIdOf(Message(doc));
        EXPECT_EQ("<ExecuteXML><xmlElement><action actionType=\"GetConfig\" msgId=\"" + id +
                      "\" delay=\"0\"/></xmlElement></ExecuteXML>",
                  r.body);
    }
}

TEST_F(OfflineTransport, EmptyRelativePathPostsToTheRootItself) {
    service->send(request("GetConfig"));
    ASSERT_EQ(1u, service->posted.size());
    // The root is used as it stands, with no slash added at its end.
    EXPECT_EQ(kRoot, service->posted[0].url);
}

TEST_F(OfflineTransport, FirstSendStampsIdDelayAndClientIdBeforeListenersHearOfIt) {
    std::string idSeenOnAccept;
    // The listener overwrites the string on each accept, so after three sends it holds the third
    // id. The comparison further down shows that the id was stamped before the event went out.
    auto c = service->addEventListener(ServiceEvent::REQUEST_ACCEPTED, [&](auto& e) {
        idSeenOnAccept = msgIdOf(*static_cast<ServiceEvent&>(e).message());
    });

    auto before = request("GetPlayerInfo", " uToken=\"u\"");
    service->send(before, "/ExecuteXML");
    service->setGUID("device-7");
    auto after = request("GetPlayerInfo", " uToken=\"u\"");
    service->send(after, "/ExecuteXML");
    service->setGUID("");  // an empty id leaves the earlier one in force
    auto third = request("GetPlayerInfo");
    service->send(third, "/ExecuteXML");

    // Lists the attributes in document order, so the comparisons also prove that stamps are added
    // after the request's own attributes.
    auto attributes = [](const Message& m) {
        std::vector<std::pair<std::string, std::string>> out;
        for (auto a : m.firstAction().attributes())
            out.emplace_back(a.name(), a.value());
        return out;
    };
    // All three sends happen in the same millisecond. The first takes the clock's value and the
    // second the next number up.
    const std::string id0 = MessageUIDPool::encodeId(kStart);
    const std::string id1 = MessageUIDPool::encodeId(kStart + 1);
    using Attrs = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(
        (Attrs{{"actionType", "GetPlayerInfo"}, {"uToken", "u"}, {"msgId", id0}, {"delay", "0"}}),
        attributes(*before));
    EXPECT_EQ((Attrs{{"actionType", "GetPlayerInfo"},
                     {"uToken", "u"},
                     {"msgId", id1},
                     {"delay", "0"},
                     {"cId", "device-7"}}),
              attributes(*after));
    // Had the empty GUID replaced the earlier one, this request would carry no device id.
    EXPECT_EQ(std::string("device-7"), third->firstAction().attribute("cId").value());
    EXPECT_EQ(msgIdOf(*third), idSeenOnAccept);

    // A resend keeps what the request carries: the first request still has no cId.
    time.advance(7500);
    // Three first sends plus one resend of each make 6, and index 3 is the resend of the first
    // request.
    EXPECT_EQ(6u, service->posted.size());
    EXPECT_EQ(service->posted[0].body, service->posted[3].body);
    EXPECT_TRUE(before->firstAction().attribute("cId").empty());
}

TEST(MessageIds, AreBase36UpperCaseWithoutLeadingZeros) {
    struct Case {
        std::int64_t ms;
        const char* id;
    };
    // The cases sit on the digit borders: 35 is the last single digit, 36 is 1 * 36 + 0, and 1295
    // is 35 * 36 + 35.
    for (const Case c : {Case{0, "0"}, Case{35, "Z"}, Case{36, "10"}, Case{1295, "ZZ"},
                         Case{1'700'000'000'000, "LOYW3V28"}}) {
        EXPECT_EQ(c.id, MessageUIDPool::encodeId(c.ms)) << c.ms;
    }
}

TEST_F(OfflineTransport, SendsInOneMillisecondGetDistinctIdsThatAreNeverReused) {
    std::vector<std::string> ids;
    for (int i = 0; i < 3; ++i) {
        auto m = request("GetPlayerInfo");
        service->send(m, "/ExecuteXML");
        ids.push_back(msgIdOf(*m));
        service->cancelMessage(ids.back());  // a freed id is still not given out again
    }
    // The clock stands still here, so each new id is one above the last one given out, although
    // that one has already been freed.
    EXPECT_EQ((std::vector<std::string>{MessageUIDPool::encodeId(kStart),
                                        MessageUIDPool::encodeId(kStart + 1),
                                        MessageUIDPool::encodeId(kStart + 2)}),
              ids);
    // Once the clock has moved past the ids taken, it is read again.
    time.advance(10);
    auto m = request("GetPlayerInfo");
    service->send(m, "/ExecuteXML");
    // The last id taken was kStart + 2 and the clock is at kStart + 10, so the clock wins and the
    // numbers between are skipped.
    EXPECT_EQ(MessageUIDPool::encodeId(kStart + 10), msgIdOf(*m));
}

TEST_F(OfflineTransport, FreeingTheOldestKeepsTheOthersInOrderForResendAll) {
    std::vector<std::shared_ptr<Message>> sent;
    // Each request gets its own path, so the URL of a resend tells which request it was.
    for (const char* path : {"/a", "/b", "/c"}) {
        sent.push_back(request("GetPlayerInfo"));
        service->send(sent.back(), path);
    }
    const std::string a = msgIdOf(*sent[0]), b = msgIdOf(*sent[1]), c = msgIdOf(*sent[2]);
    ASSERT_EQ((std::vector<std::string>{a, b, c}), pendingIds());

    // The answer removes the first entry, the case in which a careless removal would be most
    // likely to upset the order of the rest.
    service->handleReply(reply("GetPlayerInfo", a));
    EXPECT_EQ((std::vector<std::string>{b, c}), pendingIds());
    EXPECT_EQ(2u, service->pool().poolSize());

    // Cleared so that index 0 is the first resend and not the first send.
    service->posted.clear();
    service->requestResendPendingMessages();
    ASSERT_EQ(2u, service->posted.size());
    EXPECT_EQ(std::string(kRoot) + "/b", service->posted[0].url);
    EXPECT_EQ(std::string(kRoot) + "/c", service->posted[1].url);
    EXPECT_NE(std::string::npos, service->posted[0].body.find("msgId=\"" + b + "\""));
    EXPECT_NE(std::string::npos, service->posted[1].body.find("msgId=\"" + c + "\""));
    EXPECT_EQ(0, service->pool().getMessage(b)->count);  // counts unchanged
    EXPECT_EQ((std::vector<std::string>{b, c}), pendingIds());

    // With nothing pending, a resend of everything must simply post nothing.
    auto empty = std::make_shared<OfflineService>(kRoot);
    empty->requestResendPendingMessages();
    EXPECT_TRUE(empty->posted.empty());
}

TEST_F(OfflineTransport, RetryAndCancelOfAnIdThatIsNotPendingDoNothing) {
    // Neither call may throw for an unknown id. The cancel still leaves a trace, with null in
    // place of the request text.
    service->retryMessage("NOPE");
    service->cancelMessage("NOPE");
    EXPECT_TRUE(service->posted.empty());
    EXPECT_EQ(0u, events.size());
    EXPECT_EQ(1, log.count("Message NOPE canceled null"));
}

TEST_F(OfflineTransport, CancelledRequestIsForgottenByRepliesAndTimers) {
    auto m = request("GetPlayerInfo");
    service->send(m, "/ExecuteXML");
    const std::string id = msgIdOf(*m);
    service->cancelMessage(id);
    EXPECT_EQ(1, log.count("Message " + id + " canceled <ExecuteXML>"));

    // The pool no longer knows the id, so a late reply gets the same treatment as a second one: a
    // trace and no event.
    service->handleReply(reply("GetPlayerInfo", id));
    time.advance(31'000);
    EXPECT_EQ(1u, service->posted.size());
    EXPECT_EQ(2u, events.size());  // accepted and sent, nothing after
    EXPECT_EQ(1, log.count("[WebService] :: Message received REPEATED :: " + id));
}

// The answer (or a cancel) stops the timers of every send of the request: nothing of it stays
// on the scheduler, and nothing of it fires later.
TEST_F(OfflineTransport, AnswerOrCancelLeavesNothingOnTheScheduler) {
    struct Case {
        const char* name;
        // What happens between the send and its end. Each variant leaves different timers behind,
        // and all of them have to go.
        std::function<void(const std::string& id)> before;
        bool cancel;
    };
    const std::vector<Case> cases = {
        {"answered at once", [](const std::string&) {}, false},
        {"answered after the check", [&](const std::string&) { time.advance(5000); }, false},
        {"answered after a resend", [&](const std::string&) { time.advance(8000); }, false},
        {"answered after a retry", [&](const std::string& id) { service->retryMessage(id); },
         false},
        {"answered after resend all",
         [&](const std::string&) { service->requestResendPendingMessages(); }, false},
        {"cancelled after a retry", [&](const std::string& id) { service->retryMessage(id); },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = request("GetPlayerInfo");
        service->send(m, "/ExecuteXML");
        const std::string id = msgIdOf(*m);
        c.before(id);
        if (c.cancel)
            service->cancelMessage(id);
        else
            service->handleReply(reply("GetPlayerInfo", id));
        // INT64_MAX is the deadline of an empty scheduler. The cases share one service and clock,
        // so a timer left by one would also spoil the next.
        EXPECT_EQ(INT64_MAX, time.scheduler().nextDeadline());
        // The list grows from case to case, so what matters is that it does not change from here
        // on.
        const std::size_t posted = service->posted.size();
        time.advance(31'000);
        EXPECT_EQ(posted, service->posted.size());
    }
}

TEST_F(OfflineTransport, RetryAfterTheLimitAllowsTwoMoreAutomaticResends) {
    auto m = request("GetPlayerInfo");
    service->send(m, "/ExecuteXML");
    const std::string id = msgIdOf(*m);
    // Exactly 30'000 is enough, since a timer due at the very moment the clock reaches fires too.
    time.advance(30'000);
    ASSERT_EQ(1u, events.of(ServiceErrorEvent::SERVICE_RETRY_ERROR).size());

    service->retryMessage(id);
    // A manual retry puts the count at 1, not 0, which leaves room for two resends before it
    // reaches 3 again.
    EXPECT_EQ(1, service->pool().getMessage(id)->count);
    EXPECT_EQ(1, log.count("[WebService] :: retryMessage message ::<ExecuteXML>"));
    time.advance(22'500);
    // The first four times are the send and its three resends. The retry goes out at 30'000 with
    // count 1, then resends follow at 37'500 with count 2 and at 45'000 with count 3.
    EXPECT_EQ((std::vector<std::int64_t>{0, 7500, 15'000, 22'500, 30'000, 37'500, 45'000}),
              events.timesOf(ServiceEvent::REQUEST_SENT, kStart));
    // The count is at 3 again after the send at 45'000, so 7500 ms later the limit is reported a
    // second time.
    EXPECT_EQ((std::vector<std::int64_t>{30'000, 52'500}),
              events.timesOf(ServiceErrorEvent::SERVICE_RETRY_ERROR, kStart));
    EXPECT_EQ(3, events.of(ServiceErrorEvent::SERVICE_RETRY_ERROR).back().count);
    // Every resend is dispatched with the same Message.
    for (const auto& e : events.of(ServiceEvent::REQUEST_ACCEPTED))
        EXPECT_EQ(m, e.message);
}

TEST_F(OfflineTransport, ResendGoesToTheRootInForceThen) {
    service->send(request("GetPlayerInfo"), "/ExecuteXML");
    // The request remembers its relative path; the root is joined to it anew for each load, so a
    // change reaches requests that are already pending.
    service->setRootURL("https://moved.example.invalid/x");
    time.advance(7500);
    ASSERT_EQ(2u, service->posted.size());
    EXPECT_EQ("https://moved.example.invalid/x/ExecuteXML", service->posted[1].url);
}

TEST_F(OfflineTransport, RefusedLoadThrowsAndLeavesTheRequestPendingWithoutTimers) {
    service->refuse = true;
    auto m = request("GetPlayerInfo");
    try {
        service->send(m, "/ExecuteXML");
        FAIL() << "send did not throw";
    } catch (const ServiceError& e) {
        // The caller sees the transport's own error; the reason thrown by the load is found in the
        // log instead, as the count below shows.
        EXPECT_STREQ(ServiceError::E_SENDING_MESSAGE_FAILED, e.what());
    }
    const std::string id = msgIdOf(*m);
    EXPECT_EQ(1, log.count("unsupported protocol in test URL"));
    time.advance(31'000);
    EXPECT_EQ(1u, events.size());  // accepted only: no sent, no timer events
    // The request was pooled before the load was tried and stays there, so its id can still be
    // retried.
    ASSERT_NE(nullptr, service->pool().getMessage(id));

    service->refuse = false;
    // A request whose first load was refused can be retried like any other, and this time the load
    // is recorded.
    service->retryMessage(id);
    EXPECT_EQ(1u, service->posted.size());
}

TEST_F(OfflineTransport, RefusedResendLeavesTheRequestPending) {
    auto m = request("GetPlayerInfo");
    service->send(m, "/ExecuteXML");
    service->refuse = true;
    time.advance(31'000);  // the resend step must not let the error escape the timer
    EXPECT_NE(nullptr, service->pool().getMessage(msgIdOf(*m)));
}

TEST_F(OfflineTransport, LoadFailureReportsAndKeepsTheRequestPending) {
    auto m = request("GetPlayerInfo");
    service->send(m, "/ExecuteXML");
    // A failed load is reported but does not count as an answer, so the timers of the send carry
    // on.
    service->handleFailure("Couldn't connect to server");
    auto errors = events.of(ServiceErrorEvent::SERVICE_ERROR);
    ASSERT_EQ(1u, errors.size());
    EXPECT_EQ("Couldn't connect to server", errors[0].text);
    // The check still fires at its usual 4500 ms, which shows that the failure stopped neither the
    // timer nor the tracking.
    time.advance(4500);
    EXPECT_EQ(1u, events.of(ServiceErrorEvent::SERVICE_MESSAGE_NOT_RECEIVED_ERROR).size());
}

TEST_F(OfflineTransport, RepliesWithoutAPendingIdOrAnActionAreDropped) {
    auto m = request("GetPlayerInfo");
    service->send(m, "/ExecuteXML");
    const std::string id = msgIdOf(*m);
    // In order: nothing, no XML, XML without an action, a document cut off inside the id, an id
    // nobody is waiting for, and an empty id. The cut-off one names the real id and still must not
    // count as its answer.
    for (const std::string& body :
         {std::string(""), std::string("not xml"),
          std::string("<ExecuteXML><xmlElement/></ExecuteXML>"),
          std::string("<a><action actionType=\"GetPlayerInfo\" msgId=\"") + id,
          reply("GetPlayerInfo", "OTHER"), reply("GetPlayerInfo", "")}) {
        service->handleReply(body);
    }
    EXPECT_TRUE(events.of(ServiceEvent::RESPONSE_RECEIVED).empty());
    EXPECT_EQ(1, log.count("[WebService] :: Message received REPEATED :: OTHER"));
    // None of the bodies above may have freed the request, or the real reply that follows would be
    // dropped.
    EXPECT_NE(nullptr, service->pool().getMessage(id));

    service->handleReply(reply("GetPlayerInfo", id));
    // The first of these two replies frees the id, so the second is dropped and a single event
    // remains.
    service->handleReply(reply("GetPlayerInfo", id));
    auto delivered = events.of(ServiceEvent::RESPONSE_RECEIVED);
    ASSERT_EQ(1u, delivered.size());
    EXPECT_EQ(reply("GetPlayerInfo", id), delivered[0].body);
}

TEST_F(OfflineTransport, KeepAliveIsUntrackedAndEveryReplyToItIsDelivered) {
    auto m = request("KeepAlive");
    service->setGUID("device-7");
    service->send(m, "/ExecuteXML");
    // Comparing the whole body shows that no msgId, delay or cId was added, even though a client
    // id is set.
    EXPECT_EQ(
        "<ExecuteXML><xmlElement><action actionType=\"KeepAlive\"/></xmlElement></ExecuteXML>",
        service->posted[0].body);
    EXPECT_EQ(0u, service->pool().poolSize());
    service->handleReply(reply("KeepAlive", ""));
    service->handleReply(reply("KeepAlive", ""));
    time.advance(31'000);
    EXPECT_EQ(2u, events.of(ServiceEvent::RESPONSE_RECEIVED).size());
    // Accepted, sent and two replies make 4. A check or retry event would raise the number, so the
    // 31 seconds passed without timers.
    EXPECT_EQ(4u, events.size());
}

TEST_F(OfflineTransport, PlainTextWithoutAnActionIsPostedUntracked) {
    auto s = std::make_shared<OfflineService>(kRoot, Header(HeaderVersion::PLAIN_TEXT));
    EventLog seen(*s);
    s->send(std::make_shared<Message>(std::string("ping=1")), "/status");
    ASSERT_EQ(1u, s->posted.size());
    EXPECT_EQ("ping=1", s->posted[0].body);
    // Text has no action element to carry an id, so a reply could not be matched to it and there
    // is nothing to pool.
    EXPECT_EQ(0u, s->pool().poolSize());
    // XML content under plain text is still tracked by its action element.
    auto m = request("GetConfig");
    s->send(m, "/status");
    EXPECT_EQ(1u, s->pool().poolSize());
    time.advance(31'000);
    EXPECT_EQ(5u, seen.of(ServiceEvent::REQUEST_SENT).size());  // two, and three resends of one
}

TEST_F(OfflineTransport, HttpStatusOtherThan200Or0IsOnlyTraced) {
    // 200 and 0 leave no trace; other codes do. No code dispatches an event, because the body that
    // comes with it decides the outcome.
    for (int status : {0, 200, 404, 500})
        service->handleStatus(status);
    EXPECT_EQ(0, log.count("HTTP status :: 0"));
    EXPECT_EQ(0, log.count("HTTP status :: 200"));
    EXPECT_EQ(1, log.count("HTTP status :: 404"));
    EXPECT_EQ(1, log.count("HTTP status :: 500"));
    EXPECT_EQ(0u, events.size());
}

TEST_F(OfflineTransport, SecretsNeverReachTracesOrEventTexts) {
    const std::vector<std::string> secrets = {"U-SECRET-1", "UGI-SECRET-2", "PWD-SECRET-3",
                                              "PLAIN-SECRET-4"};
    // The four secrets sit in different places: two attributes of the action, an attribute of a
    // child element and the text of an element. Masking has to cover them all.
    auto m = request("UserLogin", " ugiToken=\"UGI-SECRET-2\" uToken=\"U-SECRET-1\"",
                     "<userLogin uid=\"bob\" pwd=\"PWD-SECRET-3\"/>"
                     "<password>PLAIN-SECRET-4</password>");
    auto keep = request("UserLogin", " uToken=\"U-SECRET-1\"");
    service->send(m, "/ExecuteXML");
    service->send(keep, "/ExecuteXML");
    time.advance(31'000);  // check texts, resend traces, retry error texts
    service->retryMessage(msgIdOf(*m));
    // Cancelling traces the request text as well, so it belongs to the paths being checked.
    service->cancelMessage(msgIdOf(*m));
    service->cancelMessage(msgIdOf(*keep));

    // The loops below would pass on empty lists, so these two checks first make sure that error
    // texts and resend traces were really produced.
    ASSERT_FALSE(events.of(ServiceErrorEvent::SERVICE_RETRY_ERROR).empty());
    ASSERT_GT(log.count("[WebService] :: resending message ::"), 0);
    for (const auto& e : events.events)
        for (const auto& s : secrets)
            EXPECT_EQ(std::string::npos, e.text.find(s)) << e.text;
    for (const auto& l : log.lines)
        for (const auto& s : secrets)
            EXPECT_EQ(std::string::npos, l.text.find(s)) << l.text;
    // What is posted is not masked.
    EXPECT_NE(std::string::npos, service->posted[0].body.find("PWD-SECRET-3"));
}

// With the trace off the transport skips its trace texts, and nothing else.
TEST_F(OfflineTransport, DisabledTraceChangesNoResendRetryOrCancel) {
    // The switch is global. Keep ASSERT macros out of the lines up to where it is turned on again,
    // since one that returns early would leave tracing off for later tests.
    platform::core::setTraceEnabled(false);
    auto m = request("GetPlayerInfo");
    service->send(m, "/ExecuteXML");
    const std::string id = msgIdOf(*m);
    time.advance(30'000);
    service->retryMessage(id);
    service->handleStatus(500);
    service->cancelMessage(id);
    platform::core::setTraceEnabled(true);

    EXPECT_EQ(5u, service->posted.size());  // the send, three resends and the retry
    EXPECT_EQ(1u, events.of(ServiceErrorEvent::SERVICE_RETRY_ERROR).size());
    // Null because of the cancel: the request was still pending after its retry error and after
    // the manual retry.
    EXPECT_EQ(nullptr, service->pool().getMessage(id));
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(OfflineTransport, UnansweredRequestEventTextsNameTheIdAndTheRequest) {
    auto m = request("GetPlayerInfo");
    service->send(m, "/ExecuteXML");
    const std::string id = msgIdOf(*m);
    time.advance(30'000);
    // at(0) throws if the event is missing, so the test fails cleanly instead of reading past the
    // end.
    auto check = events.of(ServiceErrorEvent::SERVICE_MESSAGE_NOT_RECEIVED_ERROR).at(0);
    auto retry = events.of(ServiceErrorEvent::SERVICE_RETRY_ERROR).at(0);
    // The check text puts the request on the same line, while the retry text below starts a new
    // line before it.
    EXPECT_EQ("Message::" + id + " will be resend. Try ::" + m->toText(), check.text);
    EXPECT_EQ("Message::" + id + " could not be sent to server, number of tries exceeded::\n" +
                  m->toText(),
              retry.text);
    EXPECT_EQ(id, retry.id);
    EXPECT_EQ("GetPlayerInfo", retry.responseActionType);
    EXPECT_EQ(1, log.count("[WebService] :: Limit Exceded"));
}

}  // namespace

// Nobody may be listening at all, or a listener may change the request before it goes out again:
// either way a resend and a retry post the request as it stands, and their traces stay masked.
TEST(UnheardTransport, ResendsPostTheRequestAsItStands) {
    for (const bool editor : {false, true}) {
        SCOPED_TRACE(editor ? "a listener edits each request it accepts" : "nobody listens");
        support::ManualTime time{kStart};
        LogCapture log;
        auto service = std::make_shared<OfflineService>(kRoot);
        int accepted = 0;
        // Declared after the service and the counter its handler uses, so it is destroyed before
        // both.
        platform::core::ScopedConnection edit;
        if (editor) {
            edit = service->addEventListener(ServiceEvent::REQUEST_ACCEPTED, [&](auto& e) {
                auto m = static_cast<ServiceEvent&>(e).message();
                // The attribute is overwritten on each accept, so n rises through 1, 2 and 3 with
                // the send, the resend and the retry.
                platform::core::Xml::setAttribute(m->firstAction(), "n",
                                                  std::to_string(++accepted));
            });
        }
        auto m = request("GetPlayerInfo", " uToken=\"U-SECRET-1\"");
        service->send(m, "/ExecuteXML");
        // One resend falls due at 7500, and the retry follows at once, which gives the three posts
        // expected below.
        time.advance(7500);
        service->retryMessage(msgIdOf(*m));

        ASSERT_EQ(3u, service->posted.size());
        for (std::size_t i = 0; i < service->posted.size(); ++i) {
            const std::string& body = service->posted[i].body;
            EXPECT_NE(std::string::npos, body.find("U-SECRET-1")) << body;
            // Post i must carry n = i + 1, so the body is written after the accepted event and
            // includes the listener's change. With nobody listening the three bodies are
            // identical.
            if (editor)
                EXPECT_NE(std::string::npos, body.find(" n=\"" + std::to_string(i + 1) + "\""))
                    << body;
            else
                EXPECT_EQ(service->posted[0].body, body);
        }
        EXPECT_EQ(1, log.count("[WebService] :: resending message ::<ExecuteXML>"));
        EXPECT_EQ(1, log.count("[WebService] :: retryMessage message ::<ExecuteXML>"));
        // The token has to be in the posts and absent from the log, so masking must work on the
        // text for the trace and leave the request alone.
        for (const auto& l : log.lines)
            EXPECT_EQ(std::string::npos, l.text.find("U-SECRET-1")) << l.text;
    }
}
