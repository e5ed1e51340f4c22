/*
 * Gives client tests loopback TCP endpoints built on plain sockets, so a test can see the exact
 * bytes sent or control what comes back. Both peer classes listen in the constructor and then
 * serve a single connection on a thread of their own, so url() works as soon as the object exists.
 * Their destructors shut the listening socket down, which on Linux wakes a pending accept(), and
 * then join the thread. closedPort() covers the opposite case, an address where connecting is
 * refused.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace nettest {

// A socket listening for one connection on a free port of 127.0.0.1.
inline int listenOnLoopback(const char* who, int& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // sin_port stays 0 here, which makes bind() pick a free port.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(fd, 1) != 0) {
        if (fd >= 0)
            ::close(fd);
        throw std::runtime_error(std::string(who) + ": cannot listen");
    }
    // Reads back the port that bind() picked, in network byte order.
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    return fd;
}

// A one-connection HTTP peer on 127.0.0.1 that keeps the raw request bytes (header order and
// spelling exactly as sent) and answers with whatever bytes the test gives.
class RawPeer {
  public:
    explicit RawPeer(std::string reply) : reply_(std::move(reply)) {
        fd_ = listenOnLoopback("RawPeer", port_);
        // Started in the body, when fd_ and port_ are set and the members declared after thread_
        // are constructed too.
        thread_ = std::thread([this] { serve(); });
    }

    // The join can wait for a connection still being read, up to the receive timeout in serve().
    ~RawPeer() {
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        thread_.join();
    }

    int port() const { return port_; }
    std::string url(const std::string& path = "/") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // Empty until serve() has finished reading. The request is stored before the reply goes out,
    // so a client that has its reply will find it here.
    std::string request() const {
        std::lock_guard lock(mutex_);
        return request_;
    }

  private:
    void serve() {
        const int client = ::accept(fd_, nullptr, nullptr);
        if (client < 0)
            return;
        timeval timeout{2, 0};
        ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        std::string got;
        char buffer[4096];
        // Total size to read, unknown (npos) until the blank line arrives. With that line at
        // offset 100 and a Content-Length of 5, it becomes 100 + 4 + 5 = 109.
        std::size_t need = std::string::npos;
        while (need == std::string::npos || got.size() < need) {
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            got.append(buffer, static_cast<std::size_t>(n));
            const auto end = got.find("\r\n\r\n");
            if (need == std::string::npos && end != std::string::npos) {
                std::size_t length = 0;
                // The leading line break ties the match to the start of a header line, and the
                // whole pattern is 18 characters long. Without the header the length stays 0, so a
                // request with no body ends at its blank line.
                const auto at = got.find("\r\nContent-Length: ");
                if (at != std::string::npos && at < end)
                    length = std::stoul(got.substr(at + 18));
                need = end + 4 + length;
            }
        }
        {
            std::lock_guard lock(mutex_);
            request_ = got;
        }
        ::send(client, reply_.data(), reply_.size(), MSG_NOSIGNAL);
        ::shutdown(client, SHUT_RDWR);
        ::close(client);
    }

    std::string reply_;
    int fd_ = -1;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::string request_;
};

// A loopback peer that takes one connection, reads the request and never answers; it notes
// when the client hangs up.
class SilentPeer {
  public:
    SilentPeer() {
        fd_ = listenOnLoopback("SilentPeer", port_);
        thread_ = std::thread([this] {
            const int client = ::accept(fd_, nullptr, nullptr);
            if (client < 0)
                return;
            timeval timeout{10, 0};
            ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
            char buffer[4096];
            ssize_t n = 0;
            while ((n = ::recv(client, buffer, sizeof buffer, 0)) > 0) {
            }
            // recv() gives 0 when the client closes in order; a timeout or an error gives -1 and
            // leaves the flag false.
            hungUp_ = n == 0;
            ::close(client);
        });
    }
    ~SilentPeer() {
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        thread_.join();
    }
    std::string url(const std::string& path = "/") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    bool hungUp() const { return hungUp_; }

  private:
    int fd_ = -1;
    int port_ = 0;
    // Written by the peer's thread while the test thread polls it.
    std::atomic<bool> hungUp_{false};
    std::thread thread_;
};

// A loopback port that nothing listens on (bound, then released).
inline int closedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

}  // namespace nettest
