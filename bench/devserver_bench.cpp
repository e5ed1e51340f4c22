// The loopback server's reply latency for a POST on a reused connection, as the client's
// libcurl sees it, against a bare loopback responder that answers the same request with the
// same bytes in one send. Run: build/release/bench/bench_devserver
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "devserver/Server.hpp"

namespace {

// Times one curl POST against two loopback servers, first a minimal socket responder and then
// devserver::Server. Both go through measure(), which opens the connection with an untimed post
// and then averages the rest. The first benchmark leaves its figure in gBareUs and the second
// divides by it, so the order of registration matters: run alone, the second reports no x_bare.
const std::string kRequest =
    "<ExecuteXml><xmlElement><action actionType=\"Spin\" msgId=\"1\" vers=\"1.11.1\"><messages>"
    "<message type=\"Main\"/></messages></action></xmlElement></ExecuteXml>";

// One kept-alive connection, as the client's transport holds it.
class Poster {
  public:
    explicit Poster(const std::string& url) : curl_(curl_easy_init()) {
        curl_easy_setopt(curl_, CURLOPT_URL, url.c_str());
        // libcurl keeps this pointer and copies nothing, so the request has to outlive the handle.
        curl_easy_setopt(curl_, CURLOPT_POSTFIELDS, kRequest.c_str());
        curl_easy_setopt(curl_, CURLOPT_POSTFIELDSIZE, static_cast<long>(kRequest.size()));
        curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, &Poster::collect);
        // The handle holds the address of body_, so a Poster must stay where it was built.
        curl_easy_setopt(curl_, CURLOPT_WRITEDATA, &body_);
        headers_ = curl_slist_append(nullptr, "Content-Type: text/xml");
        curl_easy_setopt(curl_, CURLOPT_HTTPHEADER, headers_);
    }
    ~Poster() {
        curl_slist_free_all(headers_);
        curl_easy_cleanup(curl_);
    }
    bool post() {
        body_.clear();
        // Success is a finished transfer with a non-empty body; the HTTP status is not looked at.
        const bool ok = curl_easy_perform(curl_) == CURLE_OK && !body_.empty();
        long opened = 0;
        // libcurl gives this count for the last transfer alone, 1 for a new connection and 0 for a
        // reused one, hence the running sum.
        curl_easy_getinfo(curl_, CURLINFO_NUM_CONNECTS, &opened);
        connections_ += opened;
        return ok;
    }
    long connectionsOpened() const { return connections_; }

  private:
    static size_t collect(char* data, size_t size, size_t n, void* out) {
        static_cast<std::string*>(out)->append(data, size * n);
        // Any other value than the bytes received would make libcurl abort the transfer.
        return size * n;
    }
    CURL* curl_;
    curl_slist* headers_ = nullptr;
    std::string body_;
    long connections_ = 0;
};

// Reads each request of a kept-alive connection and answers it in one send: the floor.
class BareResponder {
  public:
    BareResponder() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // The port stays 0, so the kernel picks a free one; getsockname reads it back for url().
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(listener_, 16);
        socklen_t len = sizeof addr;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~BareResponder() {
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        // serve() ends when its peer closes, so the Poster has to go first. BM_BareLoopbackPost
        // declares it after the responder, and locals are destroyed in reverse order.
        thread_.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/ExecuteXml"; }

  private:
    void serve() {
        const std::string body =
            "<ExecuteXml><action actionType=\"Spin\" msgId=\"1\"/></ExecuteXml>";
        const std::string reply = "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: " +
                                  std::to_string(body.size()) + "\r\n\r\n" + body;
        const int sock = ::accept(listener_, nullptr, nullptr);
        if (sock < 0)
            return;
        // Without this Nagle's algorithm may hold back a small reply while earlier data is
        // unacknowledged.
        int yes = 1;
        ::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        std::string in;
        char buf[4096];
        // A recv can bring part of a request or more than one, so bytes gather in the string and
        // leave it one whole request at a time.
        for (;;) {
            const auto headerEnd = in.find("\r\n\r\n");
            if (headerEnd != std::string::npos) {
                const auto at = in.find("Content-Length: ");
                // The header name with its colon and space is 16 characters long, and stoul stops
                // at the carriage return: "Content-Length: 150" gives 150.
                const std::size_t length =
                    at == std::string::npos ? 0 : std::stoul(in.substr(at + 16));
                // With the blank line found at 120 and a length of 150, the request is whole at
                // 120 + 4 + 150 = 274 bytes.
                if (in.size() >= headerEnd + 4 + length) {
                    in.erase(0, headerEnd + 4 + length);
                    ::send(sock, reply.data(), reply.size(), MSG_NOSIGNAL);
                    // The buffer may already hold the next request, so it is searched again before
                    // a recv that could block.
                    continue;
                }
            }
            const ssize_t n = ::recv(sock, buf, sizeof buf, 0);
            if (n <= 0)
                break;
            in.append(buf, static_cast<std::size_t>(n));
        }
        ::close(sock);
    }

    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
};

double gBareUs = 0;  // the bare responder's latency, measured first

// Microseconds per post; 0 when a post failed.
double measure(benchmark::State& state, Poster& poster) {
    poster.post();  // opens the connection; later posts reuse it
    const long opened = poster.connectionsOpened();
    std::int64_t posts = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        if (!poster.post()) {
            state.SkipWithError("a post failed");
            return 0;
        }
        ++posts;
    }
    // 500 posts in 40,000 us give 80 us each, shown as 0.08 ms. A run without posts divides by 1.
    const double us =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
            .count() /
        static_cast<double>(posts ? posts : 1);
    state.counters["latency_ms"] = us / 1000.0;
    // Connections opened while measuring: 0 when every post went on the first one.
    state.counters["reconnects"] = static_cast<double>(poster.connectionsOpened() - opened);
    return us;
}

void BM_BareLoopbackPost(benchmark::State& state) {
    BareResponder bare;
    Poster poster(bare.url());
    // The library may call this repeatedly with growing iteration counts; the last call's figure
    // is the one kept.
    gBareUs = measure(state, poster);
}

void BM_DevserverPostOnReusedConnection(benchmark::State& state) {
    devserver::Server server;
    // An empty handler leaves only the server's own work in the figure.
    server.on("Spin", [](const devserver::Request&, pugi::xml_node) {});
    server.start();
    Poster poster(server.rootUrl() + "/ExecuteXml");
    const double us = measure(state, poster);
    if (gBareUs > 0 && us > 0)
        state.counters["x_bare"] = us / gBareUs;
}

}  // namespace

BENCHMARK(BM_BareLoopbackPost)->MinTime(1.0);
BENCHMARK(BM_DevserverPostOnReusedConnection)->MinTime(1.0);

int main(int argc, char** argv) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    curl_global_cleanup();
    return 0;
}
