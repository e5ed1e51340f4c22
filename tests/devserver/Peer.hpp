/*
 * Helpers with which the server tests talk to a running Server over loopback. envelope builds a
 * request body and post sends it through httplib. Where the exact wire form matters, rawExchange
 * writes the bytes through a plain socket; rawGet goes through it, and statusOf reads the status
 * out of its reply.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include <httplib.h>

#include "devserver/Server.hpp"

namespace devserver::test {

inline std::string envelope(const std::string& root, const std::string& actionType,
                            const std::string& msgId = "") {
    std::string action = "<action actionType=\"" + actionType + "\"";
    // An empty msgId leaves the attribute out altogether, so a test can send a request that has
    // none.
    if (!msgId.empty()) {
        action += " msgId=\"" + msgId + "\"";
    }
    return "<" + root + "><xmlElement>" + action +
           " vers=\"1.11.1\"><messages><message "
           "type=\"Main\"/></messages></action></xmlElement></" +
           root + ">";
}

inline httplib::Result post(const Server& server, const std::string& path, const std::string& body,
                            int readTimeoutMs = 10000) {
    httplib::Client client(server.rootUrl());
    client.set_read_timeout(std::chrono::milliseconds(readTimeoutMs));
    return client.Post(path.c_str(), body, "text/xml");
}

// Sends bytes exactly as given (httplib's client sorts headers and tidies paths) and returns
// everything the server wrote until it closed the connection.
inline std::string rawExchange(int port, const std::string& request) {
    int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    // Bounds each recv to ten seconds, so a connection the server keeps open ends the read loop
    // instead of hanging the test.
    timeval timeout{10, 0};
    ::setsockopt(sock, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string reply;
    // A failed connect or a short send leaves the reply empty, which statusOf turns into 0.
    if (::connect(sock, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) == 0 &&
        ::send(sock, request.data(), request.size(), MSG_NOSIGNAL) ==
            static_cast<ssize_t>(request.size())) {
        char buf[4096];
        ssize_t got = 0;
        while ((got = ::recv(sock, buf, sizeof(buf), 0)) > 0) {
            reply.append(buf, static_cast<std::size_t>(got));
        }
    }
    ::close(sock);
    return reply;
}

inline std::string rawGet(int port, const std::string& target) {
    return rawExchange(
        port, "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
}

// The code follows the nine characters of "HTTP/1.1 ", so "HTTP/1.1 404 Not Found" gives 404.
inline int statusOf(const std::string& rawReply) {
    return rawReply.size() > 12 ? std::stoi(rawReply.substr(9, 3)) : 0;
}

}  // namespace devserver::test
