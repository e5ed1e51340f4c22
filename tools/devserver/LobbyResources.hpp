#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace devserver {

// What a resource GET gets instead of the file.
enum class ResourceFault {
    None,
    NotFound,      // 404 with a text body
    ServerError,   // 500 with a text body
    CloseMidBody,  // half the file, then the connection is closed
    HalfUnsized,   // no announced length: half the file, ended as if it were whole
    Trickle,       // the whole length announced, then one byte every 0.5 s
};

// A resource server on 127.0.0.1 that serves the files below a folder, like the devserver's
// GET, with a fault per path, and records which paths were asked for: for download tests.
class ResourceHost {
  public:
    ResourceHost();
    ~ResourceHost();
    ResourceHost(const ResourceHost&) = delete;
    ResourceHost& operator=(const ResourceHost&) = delete;

    // Returns the bound port; throws std::runtime_error.
    int start(const std::filesystem::path& root);
    void stop();
    // "http://127.0.0.1:PORT/", a resource root.
    std::string rootUrl() const;

    // path as requested, e.g. "/assets/a.png".
    void setFault(const std::string& path, ResourceFault fault);
    void clearFaults();
    std::vector<std::string> requestedPaths() const;
    void clearRequests();

  private:
    std::unique_ptr<httplib::Server> http_;
    std::thread thread_;
    int port_ = 0;
    std::filesystem::path root_;
    mutable std::mutex mutex_;
    std::map<std::string, ResourceFault> faults_;
    std::vector<std::string> requested_;
};

}  // namespace devserver
