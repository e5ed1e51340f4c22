#pragma once

#include <string>
#include <utility>
#include <vector>

#include <httplib.h>

namespace devserver {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

// httplib keeps request headers in a sorted map; the log needs them in wire order, and stop()
// must not wait out keep-alive or read timeouts. So connections run on our own stream, which
// records the header bytes and gives up as soon as the server stops.
class HttpHost : public httplib::Server {
  public:
    HttpHost();

    // For the request being handled on the calling thread.
    static HeaderList currentHeaders();
    // The connection of the request being handled on the calling thread writes nothing more
    // and is closed: the peer gets no response at all.
    static void abortCurrentConnection();
    // After bind: room for every connection a burst opens at once.
    void widenListenBacklog();
    // Whether the peer of the request being handled on the calling thread has hung up.
    static bool currentPeerClosed();

  private:
    bool process_and_close_socket(socket_t sock) override;
};

// Parses the header block of a raw request ("GET / HTTP/1.1\r\nName: value\r\n...\r\n\r\n").
HeaderList parseHeaderBlock(const std::string& raw);

}  // namespace devserver
