#include "devserver/HttpHost.hpp"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace devserver {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Waits are cut into slices so that a stopping server is noticed quickly.
constexpr milliseconds kWaitSlice{20};
constexpr std::size_t kMaxHeaderBytes = 64 * 1024;
// Replies up to this size go out in one send; larger ones in pieces of it.
constexpr std::size_t kSendBuffer = 64 * 1024;

class RecordingStream : public httplib::Stream {
  public:
    RecordingStream(socket_t sock, const std::atomic<socket_t>& listener, milliseconds readTimeout,
                    milliseconds writeTimeout)
        : sock_(sock),
          listener_(listener),
          readTimeout_(readTimeout),
          writeTimeout_(writeTimeout) {}

    bool is_readable() const override {
        return offset_ < buffer_.size() || waitFor(POLLIN, readTimeout_);
    }
    bool is_writable() const override { return !aborted_ && waitFor(POLLOUT, writeTimeout_); }

    ssize_t read(char* ptr, size_t size) override {
        if (offset_ == buffer_.size()) {
            // What the peer waits for ("100 Continue") must be out before we wait for it.
            if (!flush()) {
                return -1;
            }
            if (!waitFor(POLLIN, readTimeout_)) {
                return -1;
            }
            buffer_.resize(4096);
            ssize_t got = ::recv(sock_, buffer_.data(), buffer_.size(), 0);
            if (got <= 0) {
                buffer_.clear();
                offset_ = 0;
                return got;
            }
            buffer_.resize(static_cast<std::size_t>(got));
            offset_ = 0;
        }
        std::size_t n = std::min(size, buffer_.size() - offset_);
        std::memcpy(ptr, buffer_.data() + offset_, n);
        record(ptr, n);
        offset_ += n;
        return static_cast<ssize_t>(n);
    }

    // httplib writes the status line, the headers and the body apart; they are gathered here
    // and sent together (flush), so that a reply is one segment instead of a small one that
    // waits for the peer's delayed acknowledgement.
    ssize_t write(const char* ptr, size_t size) override {
        if (aborted_) {
            return -1;
        }
        pending_.append(ptr, size);
        if (pending_.size() >= kSendBuffer && !flush()) {
            return -1;
        }
        return static_cast<ssize_t>(size);
    }

    bool flush() {
        std::size_t sent = 0;
        while (sent < pending_.size()) {
            if (aborted_ || !waitFor(POLLOUT, writeTimeout_)) {
                pending_.clear();
                return false;
            }
            ssize_t n = ::send(sock_, pending_.data() + sent, pending_.size() - sent, MSG_NOSIGNAL);
            if (n < 0 && errno != EINTR && errno != EAGAIN) {
                pending_.clear();
                return false;
            }
            sent += n > 0 ? static_cast<std::size_t>(n) : 0;
        }
        pending_.clear();
        return true;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        address(::getpeername, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        address(::getsockname, ip, port);
    }
    socket_t socket() const override { return sock_; }

    // Keep-alive: true when the next request has started to arrive.
    bool waitForNextRequest(milliseconds idle) const {
        return offset_ < buffer_.size() || waitFor(POLLIN, idle);
    }
    void startRequest() {
        header_.clear();
        headerComplete_ = false;
    }
    const std::string& headerBytes() const { return header_; }
    void abort() {
        aborted_ = true;
        pending_.clear();
    }
    bool aborted() const { return aborted_; }
    // A hung-up peer reads as end of stream; bytes of a next request do not count.
    bool peerClosed() const {
        pollfd p{sock_, POLLIN | POLLRDHUP, 0};
        if (::poll(&p, 1, 0) <= 0) {
            return false;
        }
        if (p.revents & (POLLRDHUP | POLLHUP | POLLERR)) {
            return true;
        }
        char byte = 0;
        return ::recv(sock_, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
    }

  private:
    bool stopping() const { return listener_.load() == INVALID_SOCKET; }

    bool waitFor(short events, milliseconds timeout) const {
        auto deadline = Clock::now() + timeout;
        while (!stopping()) {
            pollfd p{sock_, events, 0};
            auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now());
            int slice = static_cast<int>(std::clamp(left, milliseconds{0}, kWaitSlice).count());
            int ready = ::poll(&p, 1, slice);
            if (ready > 0) {
                return (p.revents & (events | POLLHUP | POLLERR)) != 0;
            }
            if (ready < 0 && errno != EINTR) {
                return false;
            }
            if (Clock::now() >= deadline) {
                return false;
            }
        }
        return false;
    }

    void record(const char* ptr, std::size_t n) {
        if (headerComplete_) {
            return;
        }
        std::size_t from = header_.size() >= 3 ? header_.size() - 3 : 0;
        header_.append(ptr, std::min(n, kMaxHeaderBytes - header_.size()));
        headerComplete_ = header_.find("\r\n\r\n", from) != std::string::npos ||
                          header_.find("\n\n", from) != std::string::npos ||
                          header_.size() >= kMaxHeaderBytes;
    }

    using NameFn = int (*)(int, sockaddr*, socklen_t*);
    void address(NameFn fn, std::string& ip, int& port) const {
        sockaddr_storage addr{};
        socklen_t len = sizeof(addr);
        if (fn(sock_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
            return;
        }
        std::array<char, NI_MAXHOST> host{};
        std::array<char, NI_MAXSERV> serv{};
        if (::getnameinfo(reinterpret_cast<sockaddr*>(&addr), len, host.data(), host.size(),
                          serv.data(), serv.size(), NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
            ip = host.data();
            port = std::atoi(serv.data());
        }
    }

    socket_t sock_;
    const std::atomic<socket_t>& listener_;
    milliseconds readTimeout_;
    milliseconds writeTimeout_;
    std::string buffer_;
    std::size_t offset_ = 0;
    std::string pending_;
    std::string header_;
    bool headerComplete_ = false;
    bool aborted_ = false;
};

thread_local RecordingStream* tCurrentStream = nullptr;

// One thread per connection: held requests (no answer, answer twice) must never starve the
// others the way a fixed pool would.
class ThreadPerConnection : public httplib::TaskQueue {
  public:
    void enqueue(std::function<void()> fn) override {
        std::lock_guard lock(mutex_);
        reapFinished();
        auto done = std::make_shared<std::atomic<bool>>(false);
        workers_.push_back({std::thread([fn = std::move(fn), done] {
                                fn();
                                done->store(true);
                            }),
                            done});
    }

    void shutdown() override {
        std::vector<Worker> workers;
        {
            std::lock_guard lock(mutex_);
            workers.swap(workers_);
        }
        for (auto& w : workers) {
            w.thread.join();
        }
    }

  private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };

    void reapFinished() {
        auto finished = std::partition(workers_.begin(), workers_.end(),
                                       [](const Worker& w) { return !w.done->load(); });
        for (auto it = finished; it != workers_.end(); ++it) {
            it->thread.join();
        }
        workers_.erase(finished, workers_.end());
    }

    std::mutex mutex_;
    std::vector<Worker> workers_;
};

milliseconds toMs(time_t sec, time_t usec) {
    return milliseconds{sec * 1000 + usec / 1000};
}

}  // namespace

HttpHost::HttpHost() {
    // httplib takes ownership of the queue it is given.
    new_task_queue = [] { return new ThreadPerConnection; };
    // httplib closes a connection after 5 requests; the client keeps its connection for a whole
    // session and must not pay a new one every fifth reply.
    set_keep_alive_max_count(100000);
    // Plain SO_REUSEADDR: a second server on a port in use must fail to bind, not share it.
    set_socket_options([](socket_t sock) {
        int yes = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    });
}

void HttpHost::widenListenBacklog() {
    // httplib listens with a backlog of 5; a test's burst of connections must never be refused
    // or wait for a SYN retry. listen() again on a listening socket only changes the backlog.
    ::listen(svr_sock_, SOMAXCONN);
}

bool HttpHost::process_and_close_socket(socket_t sock) {
    // Replies must not wait for Nagle's algorithm.
    int yes = 1;
    ::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof(yes));
    RecordingStream stream(sock, svr_sock_, toMs(read_timeout_sec_, read_timeout_usec_),
                           toMs(write_timeout_sec_, write_timeout_usec_));
    tCurrentStream = &stream;
    bool ok = false;
    std::size_t left = keep_alive_max_count_;
    while (left > 0 && stream.waitForNextRequest(std::chrono::seconds(keep_alive_timeout_sec_))) {
        stream.startRequest();
        bool closed = false;
        ok = process_request(stream, left == 1, closed, {});
        ok = stream.flush() && ok;
        if (!ok || closed || stream.aborted()) {
            break;
        }
        --left;
    }
    tCurrentStream = nullptr;
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return ok;
}

HeaderList HttpHost::currentHeaders() {
    return tCurrentStream ? parseHeaderBlock(tCurrentStream->headerBytes()) : HeaderList{};
}

void HttpHost::abortCurrentConnection() {
    if (tCurrentStream) {
        tCurrentStream->abort();
    }
}

bool HttpHost::currentPeerClosed() {
    return tCurrentStream && tCurrentStream->peerClosed();
}

HeaderList parseHeaderBlock(const std::string& raw) {
    HeaderList headers;
    std::size_t pos = raw.find('\n');  // skip the request line
    while (pos != std::string::npos && pos + 1 < raw.size()) {
        std::size_t begin = pos + 1;
        std::size_t end = raw.find('\n', begin);
        std::string line = raw.substr(begin, end == std::string::npos ? end : end - begin);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty()) {
            break;
        }
        auto colon = line.find(':');
        if (colon != std::string::npos) {
            auto first = line.find_first_not_of(" \t", colon + 1);
            auto last = line.find_last_not_of(" \t");
            headers.emplace_back(line.substr(0, colon), first == std::string::npos
                                                            ? ""
                                                            : line.substr(first, last - first + 1));
        }
        pos = end;
    }
    return headers;
}

}  // namespace devserver
