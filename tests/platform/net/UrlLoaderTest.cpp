/*
 * Runs UrlLoader against real endpoints: raw loopback peers, a cpp-httplib server, a TLS server
 * and local files. A typical test creates a loader on the fixture's engine, attaches a Record to
 * its callbacks, starts a load and lets pump() call engine.poll() until the Record holds a result.
 * Servers and peers work on threads of their own, while a Record has no lock, so the tests count
 * on callbacks arriving on the thread that polls. The cases cover what goes over the wire, how
 * failures are classed, when callbacks may come, and the limits on time and size.
 */
#include "platform/net/UrlLoader.hpp"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include <unistd.h>

#include "devserver/LobbyResources.hpp"
#include "platform/net/RawPeer.hpp"

namespace {

using platform::net::LoadFailure;
using platform::net::NetEngine;
using platform::net::UrlLoader;
using platform::net::UrlRequest;
namespace fs = std::filesystem;

// What one loader reported, in order.
struct Record {
    std::vector<std::string> events;  // "progress", "status", "complete", "error"
    std::vector<std::pair<std::int64_t, std::int64_t>> progress;
    // Unset means that no status was reported, as for a local file or a refused connection.
    std::optional<int> status;
    std::optional<std::string> body;
    std::optional<LoadFailure> failure;
    std::string errorText;

    // A status alone does not end a load. An empty body does, since the optional then holds "".
    bool finished() const { return body || failure; }

    // The handlers capture this, so the Record must stay where it is for as long as the loader may
    // still report. Handlers set earlier on the loader are replaced.
    void attach(UrlLoader& loader) {
        loader.onProgress = [this](std::int64_t loaded, std::int64_t total) {
            events.push_back("progress");
            progress.emplace_back(loaded, total);
        };
        loader.onStatus = [this](int s) {
            events.push_back("status");
            status = s;
        };
        loader.onComplete = [this](const std::string& b) {
            events.push_back("complete");
            body = b;
        };
        loader.onError = [this](LoadFailure kind, const std::string& text) {
            events.push_back("error");
            failure = kind;
            errorText = text;
        };
    }
};

// Polls until done() holds and returns false if timeoutMs runs out first. The predicate is tested
// before the first poll, so one that already holds causes no poll at all. One that never holds
// turns this into polling for a fixed time, which some tests use to show that nothing more
// arrives.
template <typename Predicate>
bool pump(NetEngine& engine, Predicate done, int timeoutMs = 5000) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        engine.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// stop() before the listen loop started would be lost and the join would hang.
void waitUntilRunning(httplib::Server& server) {
    while (!server.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// A cpp-httplib server on a free loopback port, serving from a thread.
class HttpServer {
  public:
    HttpServer() {
        // One request per connection, so stop() does not wait out idle keep-alive connections.
        server.set_keep_alive_max_count(1);
        // Binding before the thread starts makes the port known to url() as soon as the
        // constructor returns.
        port_ = server.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server.listen_after_bind(); });
        waitUntilRunning(server);
    }
    ~HttpServer() {
        server.stop();
        thread_.join();
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int port() const { return port_; }

    httplib::Server server;

  private:
    int port_ = 0;
    std::thread thread_;
};

// Keeps the line break of the last header, so each header line ends in one and a search for
// "\r\nName: value\r\n" can match the last header too. For "A\r\nB\r\n\r\n" the blank line is
// found at 4 and the first 6 characters are returned. The input must contain a blank line.
std::string headerBlock(const std::string& raw) {
    return raw.substr(0, raw.find("\r\n\r\n") + 2);
}

class UrlLoaderTest : public ::testing::Test {
  protected:
    // Locals of a test body are destroyed before the fixture's members, so loaders made there are
    // gone before the engine they use.
    NetEngine engine;
    Record record;
};

TEST_F(UrlLoaderTest, SendsHeadersInOrderWithoutExpectAndBodyIntact) {
    nettest::RawPeer peer("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
    UrlLoader loader(engine);
    record.attach(loader);
    // Over 1 MiB, where curl would otherwise ask for "Expect: 100-continue".
    const std::string body = "<r>" + std::string(1100000, 'x') + "</r>";
    // The three headers are in neither rising nor falling alphabetical order, so a client that
    // sorted them would fail the position checks below.
    loader.load({peer.url("/ExecuteXml"),
                 "POST",
                 {{"X-Zeta", "1"}, {"Content-Type", "text/xml; charset=utf-8"}, {"X-Alpha", "2"}},
                 body});
    ASSERT_TRUE(pump(engine, [&] { return record.finished(); }));

    const std::string raw = peer.request();
    const std::string head = headerBlock(raw);
    // rfind() with position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(raw.rfind("POST /ExecuteXml HTTP/1.1\r\n", 0), 0u) << head;
    const auto zeta = head.find("\r\nX-Zeta: 1\r\n");
    const auto type = head.find("\r\nContent-Type: text/xml; charset=utf-8\r\n");
    const auto alpha = head.find("\r\nX-Alpha: 2\r\n");
    ASSERT_NE(zeta, std::string::npos) << head;
    ASSERT_NE(type, std::string::npos) << head;
    ASSERT_NE(alpha, std::string::npos) << head;
    EXPECT_LT(zeta, type);
    EXPECT_LT(type, alpha);
    // The first and the last match are the same, so the header was sent once and no default was
    // added next to the given one.
    EXPECT_EQ(head.find("Content-Type:"), head.rfind("Content-Type:")) << head;
    EXPECT_EQ(head.find("Expect:"), std::string::npos) << head;
    // Skips the 4 bytes of the blank line; what remains must be the body, byte for byte.
    EXPECT_EQ(raw.substr(raw.find("\r\n\r\n") + 4), body);
    EXPECT_EQ(record.status, 200);
    EXPECT_EQ(record.body, "ok");
}

// libcurl adds a form Content-Type to a POST unless it is told not to, so a request without that
// header needs its own check.
TEST_F(UrlLoaderTest, PostWithoutContentTypeSendsNone) {
    nettest::RawPeer peer("HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    UrlLoader loader(engine);
    record.attach(loader);
    loader.load({peer.url(), "POST", {}, "a=b"});
    ASSERT_TRUE(pump(engine, [&] { return record.finished(); }));
    EXPECT_EQ(headerBlock(peer.request()).find("Content-Type"), std::string::npos)
        << peer.request();
    // The body must be present and empty: an unset optional would not equal "".
    EXPECT_EQ(record.body, "");
}

TEST_F(UrlLoaderTest, PostBodyRoundTripsThroughServer) {
    HttpServer http;
    http.server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(req.body, "application/octet-stream");
    });
    UrlLoader loader(engine);
    record.attach(loader);
    // The length is given because the literal holds a NUL, where the plain constructor would stop
    // after "bin". The 21 bytes also include 0xff and a line break, so any text conversion on the
    // way would show.
    const std::string body("bin\0ary \xff\r\n<x a=\"1\"/>", 21);
    loader.load({http.url("/echo"), "POST", {{"Content-Type", "text/xml"}}, body});
    ASSERT_TRUE(pump(engine, [&] { return record.finished(); })) << record.errorText;
    EXPECT_EQ(record.status, 200);
    EXPECT_EQ(record.body, body);
}

TEST_F(UrlLoaderTest, ErrorStatusesStillCompleteWithTheirBody) {
    HttpServer http;
    http.server.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        res.status = std::stoi(req.matches[1]);
        res.set_content("body of " + std::string(req.matches[1]), "text/plain");
    });
    for (int status : {200, 404, 500, 503}) {
        // A fresh Record for each status, so that no result of the previous round can satisfy
        // finished().
        Record r;
        UrlLoader loader(engine);
        r.attach(loader);
        // With just a URL given, the request has to go out as a GET to reach this route.
        loader.load({http.url("/status/" + std::to_string(status))});
        ASSERT_TRUE(pump(engine, [&] { return r.finished(); })) << status;
        EXPECT_EQ(r.status, status);
        EXPECT_EQ(r.body, "body of " + std::to_string(status));
        EXPECT_FALSE(r.failure) << r.errorText;
        // Status comes before completion, and nothing after it.
        ASSERT_GE(r.events.size(), 2u);
        // Counted from the end, because progress events may come before the status.
        EXPECT_EQ(r.events[r.events.size() - 2], "status");
        EXPECT_EQ(r.events.back(), "complete");
    }
}

TEST_F(UrlLoaderTest, ProgressGrowsToTheFullSizeBeforeCompletion) {
    HttpServer http;
    const std::string big(300000, 'p');
    http.server.Get("/big", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content(big, "application/octet-stream");
    });
    UrlLoader loader(engine);
    record.attach(loader);
    loader.load({http.url("/big")});
    ASSERT_TRUE(pump(engine, [&] { return record.finished(); }));
    ASSERT_EQ(record.body->size(), big.size());
    ASSERT_FALSE(record.progress.empty());
    // Strictly greater: the same byte count must not be reported twice in a row.
    for (std::size_t i = 1; i < record.progress.size(); ++i) {
        EXPECT_GT(record.progress[i].first, record.progress[i - 1].first);
    }
    const auto total = static_cast<std::int64_t>(big.size());
    // The last report has to be (300000, 300000), with the total known from the declared length.
    EXPECT_EQ(record.progress.back(), std::make_pair(total, total));
    // The status is not reported when the headers arrive but after the data, so progress leads.
    EXPECT_EQ(record.events.front(), "progress");
}

TEST_F(UrlLoaderTest, NetworkFailuresAreIO) {
    {
        UrlLoader loader(engine);
        Record r;
        r.attach(loader);
        loader.load({"http://127.0.0.1:" + std::to_string(nettest::closedPort()) + "/"});
        ASSERT_TRUE(pump(engine, [&] { return r.finished(); }));
        EXPECT_EQ(r.failure, LoadFailure::IO) << "connection refused";
        // No response ever arrived, so there is no status to report.
        EXPECT_FALSE(r.status);
        EXPECT_FALSE(r.errorText.empty());
    }
    {
        // The peer promises 100 bytes and hangs up after 5.
        nettest::RawPeer peer("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nshort");
        UrlLoader loader(engine);
        Record r;
        r.attach(loader);
        loader.load({peer.url()});
        ASSERT_TRUE(pump(engine, [&] { return r.finished(); }));
        EXPECT_EQ(r.failure, LoadFailure::IO) << "closed mid-body";
        // The 5 bytes that did arrive must not be handed over as a body.
        EXPECT_FALSE(r.body);
    }
}

// TLS spoken to a plain HTTP port fails the handshake: a security failure, not an I/O one.
TEST_F(UrlLoaderTest, HttpsToPlainPortIsSecurityFailure) {
    HttpServer http;
    http.server.Get("/", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("plain", "text/plain");
    });
    UrlLoader loader(engine);
    record.attach(loader);
    loader.load({"https://127.0.0.1:" + std::to_string(http.port()) + "/"});
    ASSERT_TRUE(pump(engine, [&] { return record.finished(); }));
    // The server is up and accepts the connection, so it is the TLS handshake that fails here and
    // not the connect.
    EXPECT_EQ(record.failure, LoadFailure::Security) << record.errorText;
    EXPECT_FALSE(record.body);
}

TEST_F(UrlLoaderTest, SelfSignedCertificateIsSecurityFailure) {
    // The process id keeps test runs going on at the same time out of each other's files.
    const fs::path dir = fs::temp_directory_path() / ("urlloader-tls-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string key = (dir / "key.pem").string();
    const std::string cert = (dir / "cert.pem").string();
    // Creates a key and a certificate signed with that same key, so no known authority vouches for
    // it. With -nodes the key has no passphrase and the server can load it unattended.
    const std::string command =
        "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj "
        "/CN=127.0.0.1 -keyout " +
        key + " -out " + cert + " >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0)
        GTEST_SKIP() << "openssl is not available";

    httplib::SSLServer tls(cert.c_str(), key.c_str());
    ASSERT_TRUE(tls.is_valid());
    tls.Get("/", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("secret", "text/plain");
    });
    const int port = tls.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { tls.listen_after_bind(); });
    waitUntilRunning(tls);

    UrlLoader loader(engine);
    record.attach(loader);
    loader.load({"https://127.0.0.1:" + std::to_string(port) + "/"});
    // The result is kept and asserted only after the join. An ASSERT that returned from here would
    // destroy a joinable std::thread, and that ends the whole process.
    const bool finished = pump(engine, [&] { return record.finished(); });
    tls.stop();
    thread.join();
    fs::remove_all(dir);
    ASSERT_TRUE(finished);
    EXPECT_EQ(record.failure, LoadFailure::Security) << record.errorText;
    EXPECT_FALSE(record.body);
}

TEST_F(UrlLoaderTest, LoadsLocalFilesOnTheNextPoll) {
    const fs::path dir =
        fs::temp_directory_path() / ("urlloader-files-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path file = dir / "a file.xml";
    std::ofstream(file, std::ios::binary) << "<lobby/>";

    // Three spellings of one file: a plain path with a space, a file URL with the space
    // percent-encoded, and a file URL naming localhost as its host.
    const std::vector<std::string> urls = {file.string(),
                                           "file://" + (dir / "a%20file.xml").string(),
                                           "file://localhost" + file.string()};
    for (const auto& url : urls) {
        Record r;
        UrlLoader loader(engine);
        r.attach(loader);
        loader.load({url});
        // load() only queues the file: the loader counts as busy and no callback has run yet.
        EXPECT_TRUE(loader.loading());
        EXPECT_TRUE(r.events.empty()) << "delivered inside load(): " << url;
        // A single poll, not pump(), because one must be enough to deliver a local file.
        engine.poll();
        EXPECT_EQ(r.body, "<lobby/>") << url << " " << r.errorText;
        EXPECT_FALSE(r.status) << "no HTTP status for a file";
        EXPECT_FALSE(loader.loading());
    }
    // A missing file and a directory fail alike, through onError on the next poll, with the path
    // in the text.
    for (const auto& missing : {(dir / "missing.xml").string(), "file://" + dir.string()}) {
        Record r;
        UrlLoader loader(engine);
        r.attach(loader);
        loader.load({missing});
        engine.poll();
        EXPECT_EQ(r.failure, LoadFailure::IO) << missing;
        EXPECT_NE(r.errorText.find(dir.string()), std::string::npos) << r.errorText;
    }
    fs::remove_all(dir);
}

TEST_F(UrlLoaderTest, ClosedOrDestroyedLoaderGetsNoCallback) {
    HttpServer http;
    // The delay leaves both loads unanswered while the test closes one loader and destroys the
    // other.
    http.server.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        res.set_content("late", "text/plain");
    });
    UrlLoader closed(engine);
    record.attach(closed);
    Record destroyedRecord;
    auto destroyed = std::make_unique<UrlLoader>(engine);
    destroyedRecord.attach(*destroyed);
    closed.load({http.url("/slow")});
    destroyed->load({http.url("/slow")});
    engine.poll();
    EXPECT_EQ(engine.active(), 2u);

    closed.close();
    destroyed.reset();
    // Both loads leave the count at once, with no poll() in between.
    EXPECT_EQ(engine.active(), 0u);
    EXPECT_FALSE(closed.loading());
    // Keeps polling for 400 ms, well past the 150 ms the handler takes, so a late callback would
    // be recorded. The predicate never holds, so the result is of no use and is ignored.
    pump(
        engine, [] { return false; }, 400);
    EXPECT_TRUE(record.events.empty());
    EXPECT_TRUE(destroyedRecord.events.empty());

    // The closed loader is reusable.
    closed.load({http.url("/slow")});
    ASSERT_TRUE(pump(engine, [&] { return record.finished(); }));
    EXPECT_EQ(record.body, "late");
}

TEST_F(UrlLoaderTest, CallbacksMayReloadOrDestroyTheLoader) {
    HttpServer http;
    http.server.Get("/n", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(req.get_param_value("v"), "text/plain");
    });

    // A completion may start the next load on the same loader.
    UrlLoader loader(engine);
    std::vector<std::string> bodies;
    // The first body makes the size 1 and starts the second load from inside the callback; the
    // second makes it 2, which starts nothing and lets pump() return. The loader must therefore
    // count as idle before it calls onComplete, or load() would throw.
    loader.onComplete = [&](const std::string& body) {
        bodies.push_back(body);
        if (bodies.size() == 1)
            loader.load({http.url("/n?v=second")});
    };
    loader.load({http.url("/n?v=first")});
    ASSERT_TRUE(pump(engine, [&] { return bodies.size() == 2; }));
    EXPECT_EQ(bodies, (std::vector<std::string>{"first", "second"}));

    // Destroying the loader from onStatus ends the load there: no completion follows.
    auto doomed = std::make_unique<UrlLoader>(engine);
    bool statusSeen = false;
    bool completed = false;
    // The flag is set before reset(), because reset() destroys the loader that this handler is a
    // member of.
    doomed->onStatus = [&](int) {
        statusSeen = true;
        doomed.reset();
    };
    doomed->onComplete = [&](const std::string&) { completed = true; };
    doomed->load({http.url("/n?v=x")});
    ASSERT_TRUE(pump(engine, [&] { return statusSeen; }));
    // One more poll gives a completion that was still due the chance to show up.
    engine.poll();
    EXPECT_FALSE(completed);
    EXPECT_EQ(engine.active(), 0u);
}

// An unanswered request held its socket forever; one that stalls now fails and hangs up.
TEST_F(UrlLoaderTest, AStalledTransferFailsAndClosesItsConnection) {
    nettest::SilentPeer peer;
    UrlLoader loader(engine);
    record.attach(loader);
    UrlRequest request{peer.url(), "POST", {}, "<KeepAlive/>"};
    // Lowers the limit to one second, so the silent peer leads to a failure well inside the 15
    // seconds pump() allows.
    request.stallLimit = std::chrono::seconds(1);
    const auto started = std::chrono::steady_clock::now();
    loader.load(request);
    ASSERT_TRUE(pump(
        engine, [&] { return record.finished(); }, 15000));
    EXPECT_EQ(record.failure, LoadFailure::IO);
    EXPECT_NE(record.errorText.find("slow"), std::string::npos) << record.errorText;
    // The failure must come from the limit and not earlier; 900 ms leaves some slack for timer
    // rounding.
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(900));
    EXPECT_EQ(engine.active(), 0u);
    // The peer notices the close on its own thread, perhaps a little after the loader has
    // reported, so this is waited for as well.
    EXPECT_TRUE(pump(engine, [&] { return peer.hungUp(); }));
}

// One byte every half second never failed: the floor is a rate, not only "some bytes".
TEST_F(UrlLoaderTest, ATransferBelowItsFloorFails) {
    const auto root =
        std::filesystem::temp_directory_path() / ("trickle-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root);
    std::ofstream(root / "sheet.txt") << std::string(4000, 's');
    devserver::ResourceHost host;
    host.start(root);
    host.setFault("/sheet.txt", devserver::ResourceFault::Trickle);
    UrlLoader loader(engine);
    record.attach(loader);
    UrlRequest request{host.rootUrl() + "sheet.txt"};
    request.stallLimit = std::chrono::seconds(2);
    // Two bytes a second would keep a plain stall check content but are far below 1024. At that
    // pace the 4000 bytes would take 2000 seconds.
    request.minBytesPerSecond = 1024;
    loader.load(request);
    ASSERT_TRUE(pump(
        engine, [&] { return record.finished(); }, 15000));
    EXPECT_EQ(record.failure, LoadFailure::IO);
    EXPECT_NE(record.errorText.find("slow"), std::string::npos) << record.errorText;
    // The host is stopped before the directory it serves is removed.
    host.stop();
    std::filesystem::remove_all(root);
}

TEST_F(UrlLoaderTest, ADroppedLoaderHangsUp) {
    nettest::SilentPeer peer;
    auto loader = std::make_unique<UrlLoader>(engine);
    loader->load({peer.url(), "POST", {}, "<KeepAlive/>"});
    // Until the request is out, so that the peer holds the connection.
    pump(
        engine, [] { return false; }, 200);
    // No handlers are attached: what counts is that destroying the loader closes the connection,
    // not merely that it falls silent.
    loader.reset();
    EXPECT_EQ(engine.active(), 0u);
    EXPECT_TRUE(pump(engine, [&] { return peer.hungUp(); }));
}

TEST_F(UrlLoaderTest, ABodyOverItsLimitIsAFailedLoad) {
    HttpServer http;
    // n bytes with their length declared, or in chunks without it.
    http.server.Get(R"(/(sized|chunked)/(\d+))", [](const httplib::Request& req,
                                                    httplib::Response& res) {
        const std::size_t n = std::stoul(req.matches[2]);
        // n is captured by value because the provider runs after the route handler has returned.
        auto produce = [n](std::size_t offset, httplib::DataSink& sink) {
            static const std::string block(64 * 1024, 'z');
            // Called again with a growing offset until n bytes are out: 100000 bytes go as 65536
            // and then 34464.
            const std::size_t left = n - offset;
            return sink.write(block.data(), std::min(left, block.size()));
        };
        if (req.matches[1] == "sized") {
            res.set_content_provider(
                n, "text/plain", [produce](std::size_t offset, std::size_t, httplib::DataSink& s) {
                    return produce(offset, s);
                });
        } else {
            // The count has to outlive the handler and be shared by copies of the provider, hence
            // the shared pointer.
            auto sent = std::make_shared<std::size_t>(0);
            res.set_chunked_content_provider(
                "text/plain", [n, sent](std::size_t, httplib::DataSink& sink) {
                    static const std::string block(64 * 1024, 'z');
                    if (*sent >= n) {
                        sink.done();
                        return true;
                    }
                    // For n = 200000 the parts are three of 65536 bytes and a last one of 3392;
                    // the next call finds nothing left and ends the stream.
                    const std::size_t part = std::min(n - *sent, block.size());
                    *sent += part;
                    return sink.write(block.data(), part);
                });
        }
    });
    struct Case {
        std::string path;
        // 0 leaves the default limit of UrlRequest in place.
        std::size_t maxBody;
        bool loads;
    };
    const std::size_t hundredMegabytes = 100u << 20;
    // The limit is inclusive: 1000 bytes pass a limit of 1000 and 1001 do not. A chunked reply
    // declares no length, so its excess can be noticed only while the data comes in.
    const std::vector<Case> cases = {
        {"/sized/1000", 1000, true},
        {"/sized/1001", 1000, false},
        {"/chunked/1000", 1000, true},
        {"/chunked/200000", 1000, false},
        // The default limit is the one of a server reply.
        {"/sized/" + std::to_string(hundredMegabytes), 0, false},
        {"/chunked/" + std::to_string(hundredMegabytes), 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Record r;
        UrlLoader loader(engine);
        r.attach(loader);
        UrlRequest request{http.url(c.path)};
        if (c.maxBody)
            request.maxBody = c.maxBody;
        loader.load(request);
        ASSERT_TRUE(pump(
            engine, [&] { return r.finished(); }, 20000));
        if (c.loads) {
            // The cases that load have a body of exactly maxBody bytes, so the limit doubles as
            // the expected size.
            EXPECT_EQ(r.body->size(), c.maxBody) << r.errorText;
            continue;
        }
        EXPECT_EQ(r.failure, LoadFailure::IO);
        // Built from the request, so the text is checked against the default limit too when the
        // case sets none.
        EXPECT_NE(r.errorText.find("larger than the " + std::to_string(request.maxBody) +
                                   " bytes allowed"),
                  std::string::npos)
            << r.errorText;
        // Progress must not go beyond the limit, even when a received block crosses it.
        for (const auto& [loaded, total] : r.progress)
            EXPECT_LE(loaded, static_cast<std::int64_t>(request.maxBody));
    }
}

TEST_F(UrlLoaderTest, ALocalFileOverItsLimitIsAFailedLoad) {
    const fs::path dir = fs::temp_directory_path() / ("urlloader-cap-" + std::to_string(getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "tips.txt", std::ios::binary) << std::string(2000, 't');
    // A device has no size to check first: it is read up to the limit.
    for (const std::string& path : {(dir / "tips.txt").string(), std::string("/dev/zero")}) {
        Record r;
        UrlLoader loader(engine);
        r.attach(loader);
        UrlRequest request{path};
        request.maxBody = 1000;
        loader.load(request);
        engine.poll();
        EXPECT_EQ(r.failure, LoadFailure::IO) << path;
        EXPECT_NE(r.errorText.find("larger than the 1000 bytes"), std::string::npos) << r.errorText;
    }
    fs::remove_all(dir);
}

TEST_F(UrlLoaderTest, RefusesLoadsItCannotStart) {
    // In order: three schemes that are not loaded, an empty URL, a file URL with a foreign host, a
    // method that is not supported, and a header name whose line break would split it into two
    // lines.
    const std::vector<UrlRequest> refused = {
        {"ftp://127.0.0.1/x"},
        {"javascript:alert(1)"},
        {"data:text/plain,hi"},
        {""},
        {"file://example.com/etc/x"},
        {"http://127.0.0.1/", "PUT"},
        {"http://127.0.0.1/", "GET", {{"Bad\r\nHeader", "v"}}},
    };
    for (const auto& request : refused) {
        UrlLoader loader(engine);
        // These are refused by an exception from load() itself, not through onError, and the
        // loader stays idle.
        EXPECT_THROW(loader.load(request), std::runtime_error) << request.url << request.method;
        EXPECT_FALSE(loader.loading());
    }
    EXPECT_EQ(engine.active(), 0u);

    UrlLoader busy(engine);
    // The port refuses connections, but nothing polls before the second load(), so this one is
    // still running.
    busy.load({"http://127.0.0.1:" + std::to_string(nettest::closedPort()) + "/"});
    try {
        busy.load({"http://127.0.0.1/"});
        ADD_FAILURE() << "a second load while one is running must throw";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("already"), std::string::npos) << e.what();
    }
    // The refused second call must leave the first load in place.
    EXPECT_EQ(engine.active(), 1u);
}

TEST(NetEngineInstance, IsTheDefaultLoadersEngine) {
    EXPECT_EQ(&NetEngine::instance(), &NetEngine::instance());
    // Built without an engine, so it has to use the shared instance.
    UrlLoader loader;
    bool done = false;
    loader.onError = [&](LoadFailure, const std::string&) { done = true; };
    loader.load({"/nonexistent/for/sure"});
    // Exact because the fixture's tests run on engines of their own and leave nothing on the
    // shared one.
    EXPECT_EQ(NetEngine::instance().active(), 1u);
    NetEngine::instance().poll();
    EXPECT_TRUE(done);
}

}  // namespace
