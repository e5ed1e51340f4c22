/*
 * Tests the server over real loopback connections: how a posted action reaches its handler and
 * comes back, what is refused, and what the request log keeps. Most tests run on a fixture that
 * registers the default actions and starts a fresh server, then add handlers of their own with
 * on(). Replies are mostly compared as whole strings. Where the form on the wire or the timing
 * counts, the tests use plain sockets instead of httplib's client.
 */
#include <gtest/gtest.h>
#include <poll.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "devserver/Actions.hpp"
#include "devserver/Peer.hpp"
#include "devserver/Server.hpp"

namespace devserver::test {
namespace {

// Each test has its own server and port, so its request log starts empty and requestCount() counts
// only what the test itself sent.
class DevServer : public ::testing::Test {
  protected:
    void SetUp() override {
        registerDefaultActions(server);
        port = server.start();
    }
    Server server;
    int port = 0;
};

TEST_F(DevServer, ListensOnLoopbackAtTheBoundPort) {
    EXPECT_GT(port, 0);
    EXPECT_EQ(server.rootUrl(), "http://127.0.0.1:" + std::to_string(port));
    // A server that is already running refuses a second start instead of moving to another port.
    EXPECT_THROW(server.start(), std::runtime_error);

    // Another server asking for the port in use gets an exception too, so a clash shows at once.
    Server second;
    EXPECT_THROW(second.start(port), std::runtime_error);
}

TEST_F(DevServer, ReplyWrapsHandlerContentInEchoedRootAndAction) {
    // The handler receives the reply's action element with actionType and msgId already set, which
    // is why "seen" comes after them in the expected text. pugixml copies the path into the
    // attribute.
    server.on("GetPlayerInfo", [](const Request& request, pugi::xml_node action) {
        action.append_attribute("seen") = request.path.c_str();
        action.append_child("player").append_attribute("id") = "7";
    });
    // The path and the root vary separately: "/ExecuteXML" is answered with the root ExecuteXml,
    // so the reply's root comes from the body and not from the path.
    struct Case {
        std::string path, root;
    };
    for (const Case& c : {Case{"/ExecuteXML", "ExecuteXml"}, Case{"/ExecuteXml", "ExecuteXml"},
                          Case{"/PreExecuteXml", "PreExecuteXml"}}) {
        SCOPED_TRACE(c.path);
        auto res = post(server, c.path, envelope(c.root, "GetPlayerInfo", "LQ3K9Z0A"));
        // The result is empty when no reply came, so this has to stop the test before res is
        // dereferenced.
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 200);
        EXPECT_EQ(res->get_header_value("Content-Type"), "text/xml");
        // Comparing the whole body also rules out an XML declaration, added whitespace and the
        // envelope's xmlElement around the action.
        EXPECT_EQ(res->body,
                  "<" + c.root +
                      "><action actionType=\"GetPlayerInfo\" msgId=\"LQ3K9Z0A\" seen=\"" + c.path +
                      "\"><player id=\"7\"/></action></" + c.root + ">");
    }
}

TEST_F(DevServer, ReplyHasNoMsgIdWhenRequestHadNone) {
    // A handler that adds nothing still gives a valid reply: the bare action element.
    server.on("Ping", [](const Request&, pugi::xml_node) {});
    auto res = post(server, "/ExecuteXml", envelope("ExecuteXml", "Ping"));
    ASSERT_TRUE(res);
    EXPECT_EQ(res->body, "<ExecuteXml><action actionType=\"Ping\"/></ExecuteXml>");
}

TEST_F(DevServer, FirstActionInDocumentOrderDecides) {
    server.on("First", [](const Request&, pugi::xml_node action) { action.append_child("one"); });
    server.on("Second", [](const Request&, pugi::xml_node action) { action.append_child("two"); });
    // First sits two levels deeper than Second but starts earlier in the text. A search level by
    // level would pick Second.
    auto res = post(server, "/ExecuteXml",
                    "<ExecuteXml><a><b><action actionType=\"First\" msgId=\"1\"/></b></a>"
                    "<action actionType=\"Second\" msgId=\"2\"/></ExecuteXml>");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->body,
              "<ExecuteXml><action actionType=\"First\" msgId=\"1\"><one/></action></ExecuteXml>");
}

TEST_F(DevServer, OnReplacesTheHandler) {
    server.on("Spin", [](const Request&, pugi::xml_node action) { action.append_child("old"); });
    // Handlers are held by action name, and the later one wins; running both would give
    // <old/><new/>.
    server.on("Spin", [](const Request&, pugi::xml_node action) { action.append_child("new"); });
    auto res = post(server, "/ExecuteXml", envelope("ExecuteXml", "Spin", "A"));
    ASSERT_TRUE(res);
    EXPECT_EQ(res->body,
              "<ExecuteXml><action actionType=\"Spin\" msgId=\"A\"><new/></action></ExecuteXml>");
}

TEST_F(DevServer, UnknownActionIsAnErrorInsideAnOkReply) {
    auto res = post(server, "/PreExecuteXml", envelope("PreExecuteXml", "NoSuchAction", "Z9"));
    ASSERT_TRUE(res);
    // The transport reports success, and the failure stands inside the action, where msgId still
    // ties it to its request.
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(res->body,
              "<PreExecuteXml><action actionType=\"NoSuchAction\" msgId=\"Z9\"><error "
              "HasError=\"true\" ErrorCode=\"UNKNOWN_ACTION\"/></action></PreExecuteXml>");
}

TEST_F(DevServer, FailingHandlerGivesServerError) {
    // The exception must not leave the server: it becomes a 500 whose body carries the exception's
    // text.
    server.on("Spin", [](const Request&, pugi::xml_node) { throw std::runtime_error("reel jam"); });
    auto res = post(server, "/ExecuteXml", envelope("ExecuteXml", "Spin", "A"));
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 500);
    EXPECT_NE(res->body.find("reel jam"), std::string::npos);
}

TEST_F(DevServer, OtherPathsAreNotFoundButLogged) {
    const std::string body = envelope("ExecuteXml", "KeepAlive");
    // Paths match exactly, in letter case and to the end. "/ExecuteXML" is accepted as a second
    // spelling, but "/PreExecuteXML" is not.
    for (const char* path :
         {"/executexml", "/ExecuteXml/", "/PreExecuteXML", "/", "/ExecuteXmlX"}) {
        SCOPED_TRACE(path);
        auto res = post(server, path, body);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 404);
        // The request is logged although it was refused, so a test can see where a client went
        // wrong.
        EXPECT_EQ(server.requests().back().path, path);
    }
    httplib::Client client(server.rootUrl());
    // The path is right here and only the method is wrong.
    auto get = client.Get("/ExecuteXml");
    ASSERT_TRUE(get);
    EXPECT_EQ(get->status, 404);
    EXPECT_EQ(server.requestCount(), 5u);  // GETs are not action requests
}

TEST_F(DevServer, BodyThatIsNotXmlIsABadRequest) {
    // The last body is cut off: its elements are never closed, so it counts as malformed although
    // it names a known action.
    for (const char* body : {"garbage", "", "<ExecuteXml><action actionType=\"KeepAlive\">"}) {
        SCOPED_TRACE(body);
        auto res = post(server, "/ExecuteXml", body);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 400);
        EXPECT_EQ(res->get_header_value("Content-Type"), "text/plain");
        // The log keeps the bytes as they came, while the fields read out of the XML stay empty.
        EXPECT_EQ(server.requests().back().body, body);
        EXPECT_EQ(server.requests().back().rootName, "");
    }
}

TEST_F(DevServer, ExternalEntitiesAreNotResolved) {
    // The file really exists, so a parser that did follow the entity would bring its text into the
    // reply or the log.
    auto secret = std::filesystem::temp_directory_path() / "devserver-entity-secret.txt";
    std::ofstream(secret) << "LEAKED";
    auto res = post(server, "/ExecuteXml",
                    "<!DOCTYPE ExecuteXml [<!ENTITY x SYSTEM \"file://" + secret.string() +
                        "\">]><ExecuteXml><action actionType=\"&x;\" msgId=\"&x;\"/></ExecuteXml>");
    // Removed before the first ASSERT, which would otherwise leave the file behind when it fails.
    std::filesystem::remove(secret);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->body.find("LEAKED"), std::string::npos);
    // The entity stands in actionType as well, so the parsed value in the log is checked besides
    // the reply.
    EXPECT_EQ(server.requests().back().actionType.find("LEAKED"), std::string::npos);
}

TEST_F(DevServer, LogKeepsEveryPostInOrder) {
    // The four posts are an accepted action, a body that is no XML, a path that is accepted but a
    // body without an action, and an action without msgId.
    post(server, "/PreExecuteXml", envelope("PreExecuteXml", "UserLogin", "M1"));
    post(server, "/ExecuteXml", "not xml");
    post(server, "/ExecuteXML", "<ExecuteXml><xmlElement/></ExecuteXml>");
    post(server, "/ExecuteXml", envelope("ExecuteXml", "KeepAlive"));

    std::vector<Request> log = server.requests();
    // Must hold before the loop, which uses the log's size to index the four expected entries.
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(server.requestCount(), 4u);
    struct Expected {
        std::string path, rootName, actionType, msgId;
    };
    // What could not be read stays an empty string. The third post still has its rootName, since
    // its XML is well formed and only the action is absent.
    const Expected expected[] = {
        {"/PreExecuteXml", "PreExecuteXml", "UserLogin", "M1"},
        {"/ExecuteXml", "", "", ""},
        {"/ExecuteXML", "ExecuteXml", "", ""},
        {"/ExecuteXml", "ExecuteXml", "KeepAlive", ""},
    };
    for (std::size_t i = 0; i < log.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(log[i].path, expected[i].path);
        EXPECT_EQ(log[i].rootName, expected[i].rootName);
        EXPECT_EQ(log[i].actionType, expected[i].actionType);
        EXPECT_EQ(log[i].msgId, expected[i].msgId);
        if (i > 0) {
            // Equal times are allowed, as two posts can arrive within the same millisecond.
            EXPECT_GE(log[i].receivedAtMs, log[i - 1].receivedAtMs);
        }
    }
    EXPECT_EQ(log[0].body, envelope("PreExecuteXml", "UserLogin", "M1"));
}

TEST_F(DevServer, LogHasHeadersInWireOrderAndSpelling) {
    const std::string body = envelope("ExecuteXml", "KeepAlive");
    // Sent raw because the log is to show the sender's own order and spelling. The lines include a
    // lower-case name, a value with no blank before it and one after it, and a name given twice.
    rawExchange(port,
                "POST /ExecuteXml HTTP/1.1\r\n"
                "Host: 127.0.0.1\r\n"
                "Cache-Control: no-store, no-cache, must-revalidate\r\n"
                "Content-Type: text/xml\r\n"
                "pragma: no-cache\r\n"
                "Expires:Thu, 01 Jan 1970 00:00:00 GMT, -1 \r\n"
                "X-Twice: 1\r\n"
                "X-Twice: 2\r\n"
                "Connection: close\r\n"
                "Content-Length: " +
                    std::to_string(body.size()) + "\r\n\r\n" + body);
    // Stops here if the request never arrived, before entry 0 of the log is read.
    ASSERT_EQ(server.requestCount(), 1u);
    using Headers = std::vector<std::pair<std::string, std::string>>;
    // Names keep their letter case, blanks around a value are dropped, and the two X-Twice lines
    // stay separate entries in their place.
    EXPECT_EQ(server.requests()[0].headers,
              (Headers{{"Host", "127.0.0.1"},
                       {"Cache-Control", "no-store, no-cache, must-revalidate"},
                       {"Content-Type", "text/xml"},
                       {"pragma", "no-cache"},
                       {"Expires", "Thu, 01 Jan 1970 00:00:00 GMT, -1"},
                       {"X-Twice", "1"},
                       {"X-Twice", "2"},
                       {"Connection", "close"},
                       {"Content-Length", std::to_string(body.size())}}));
}

TEST_F(DevServer, HeadersBelongToTheirOwnRequestOnAKeptAliveConnection) {
    httplib::Client client(server.rootUrl());
    // Both posts then share one connection, where headers kept per connection instead of per
    // request would turn up in the wrong entry.
    client.set_keep_alive(true);
    client.Post("/ExecuteXml", {{"X-First", "1"}}, envelope("ExecuteXml", "KeepAlive"), "text/xml");
    client.Post("/ExecuteXml", {{"X-Second", "2"}}, envelope("ExecuteXml", "KeepAlive"),
                "text/xml");
    auto log = server.requests();
    ASSERT_EQ(log.size(), 2u);
    // Compares names exactly, letter case included.
    auto has = [](const Request& r, const std::string& name) {
        for (const auto& [n, v] : r.headers) {
            if (n == name) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(has(log[0], "X-First"));
    EXPECT_FALSE(has(log[0], "X-Second"));
    EXPECT_TRUE(has(log[1], "X-Second"));
    EXPECT_FALSE(has(log[1], "X-First"));
}

// Headers and body in two sends would leave the body to Nagle's algorithm against the peer's
// delayed acknowledgement (about 40 ms per reply); httplib would also close after 5 requests.
TEST_F(DevServer, EachReplyOfAKeptAliveConnectionArrivesWhole) {
    // A plain socket shows how the reply is cut into pieces, which httplib's client would hide by
    // putting them together.
    const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    timeval timeout{10, 0};
    ::setsockopt(sock, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(sock, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)), 0);
    const std::string body = envelope("ExecuteXml", "KeepAlive", "K");
    const std::string request =
        "POST /ExecuteXml HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
        "text/xml\r\nContent-Length: " +
        std::to_string(body.size()) + "\r\n\r\n" + body;
    // Twelve rounds go well past the limit of 5 requests after which the connection would close.
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(::send(sock, request.data(), request.size(), MSG_NOSIGNAL),
                  static_cast<ssize_t>(request.size()));
        char buf[65536];
        // Deliberately a single recv and no loop: if headers and body came in two sends, this
        // would as a rule return the headers alone and the length check below would fail.
        const ssize_t got = ::recv(sock, buf, sizeof buf, 0);
        ASSERT_GT(got, 0);
        const std::string reply(buf, static_cast<std::size_t>(got));
        const auto headerEnd = reply.find("\r\n\r\n");
        ASSERT_NE(headerEnd, std::string::npos) << reply;
        const auto at = reply.find("Content-Length: ");
        ASSERT_NE(at, std::string::npos) << reply;
        // What follows the blank line, four characters long, must be as much as the header
        // announces. 16 is the length of "Content-Length: ", and stoul stops at the line end
        // behind the number.
        EXPECT_EQ(reply.size() - headerEnd - 4, std::stoul(reply.substr(at + 16))) << reply;
        // The header would announce that the server is about to give up the connection.
        EXPECT_EQ(reply.find("Connection: close"), std::string::npos) << reply;
    }
    ::close(sock);
}

// A burst larger than httplib's listen backlog of 5: a connection that overflows it waits a
// second for the SYN to be sent again.
TEST_F(DevServer, ABurstOfConnectionsIsTakenAtOnce) {
    // Forty times the backlog of 5, so a server that kept that value would overflow.
    constexpr int kBurst = 200;
    std::vector<int> socks;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    for (int i = 0; i < kBurst; ++i) {
        // Non-blocking, so connect returns at once and all attempts are under way together;
        // blocking calls would go one after the other and make no burst.
        const int sock = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        ::connect(sock, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
        socks.push_back(sock);
    }
    std::vector<pollfd> polls;
    for (int sock : socks) {
        // A socket becomes writable once its connection is made, so POLLOUT marks the ones that
        // got through.
        polls.push_back({sock, POLLOUT, 0});
    }
    int connected = 0;
    // Just under the second after which a lost SYN is sent again, so a connection that needed the
    // repeat comes too late to count.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(900);
    while (connected < kBurst && std::chrono::steady_clock::now() < deadline) {
        ::poll(polls.data(), polls.size(), 50);
        // Counted afresh each time, because poll fills in revents for all sockets again and those
        // already connected would be counted twice.
        connected = 0;
        for (auto& p : polls) {
            connected += (p.revents & POLLOUT) ? 1 : 0;
        }
    }
    for (int sock : socks) {
        ::close(sock);
    }
    EXPECT_EQ(connected, kBurst);
    // The burst's sockets were closed without sending a byte; the server must still answer a
    // normal request after them.
    auto res = post(server, "/ExecuteXml", envelope("ExecuteXml", "KeepAlive"));
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
}

// stop may be called before any start and twice in a row. The actions are registered once, before
// the first start, and the last post shows that they outlast a stop.
TEST(DevServerLifecycle, StopsAndStartsAgain) {
    Server server;
    registerDefaultActions(server);
    server.stop();  // never started: nothing to do
    server.start();
    server.stop();
    server.stop();
    server.start();
    auto res = post(server, "/ExecuteXml", envelope("ExecuteXml", "KeepAlive"));
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
}

}  // namespace
}  // namespace devserver::test
